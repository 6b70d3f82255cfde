/*
 * Builds events, mutexes, spin locks and the IRQL from standard threads, and checks how the driver
 * uses them. The level and the list of held locks belong to the thread, so they need no guard, and
 * a lock must be released by the thread that took it. Events and mutexes share one wait and one
 * way to signal; spin locks spin on an atomic flag instead.
 */
#include "sim/kernel/Synchronization.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>

#include "sim/kernel/Kernel.h"

namespace vantrel::sim {

namespace {

struct HeldLock {
    const void* lock;
    int rank;
};

thread_local KIRQL irql = PASSIVE_LEVEL;
thread_local std::vector<HeldLock> held_locks;
// Counted apart, because held_locks also lists mutexes.
thread_local int held_spin_locks = 0;

/// Where the threads wait for an object. It lies outside the object, which may be freed the moment it is
/// signalled, and there are many, since a single one would order all threads and hide their races.
struct WaitingRoom {
    std::mutex mutex;
    std::condition_variable changed;
};

WaitingRoom& RoomOf(const WaitableObject* object) {
    // Objects can share a room. The size is prime because addresses are aligned: with 256 rooms,
    // addresses in steps of 16 would reach only 16 of them.
    static std::array<WaitingRoom, 251> rooms;
    return rooms[reinterpret_cast<uintptr_t>(object) % rooms.size()];
}

void Signal(WaitableObject* object, bool signalled) {
    WaitingRoom& room = RoomOf(object);
    // The flag changes under the room's lock, so a waiter cannot miss the signal between its test
    // and its sleep.
    const std::lock_guard lock(room.mutex);
    object->Signalled = signalled;
    // Wakes everyone, since the room may hold waiters for other objects; each tests its own flag
    // again.
    if (signalled)
        room.changed.notify_all();
}

// Called before the lock is taken, so a wrong order shows even if no deadlock comes of it. After
// rank 1, rank 2 is fine, but 1 or 0 is a fault. Ranks rise, so comparing with the last lock is
// enough.
void NoteTaking(const void* lock, int rank) {
    if (!held_locks.empty() && (held_locks.back().rank == 0 || held_locks.back().rank >= rank))
        Kernel::Current().Fault("broken lock order");
    held_locks.push_back({lock, rank});
}

void NoteRelease(const void* lock) {
    // Searches the whole list, since locks may be released in any order.
    if (std::erase_if(held_locks, [lock](const HeldLock& held) { return held.lock == lock; }) == 0)
        Kernel::Current().Fault("release of a lock that is not held");
}

}  // namespace

DispatchLevelScope::DispatchLevelScope() : previous_(std::exchange(irql, DISPATCH_LEVEL)) {}

DispatchLevelScope::~DispatchLevelScope() {
    irql = previous_;
}

void RequirePassiveLevel(std::string_view action) {
    if (irql != PASSIVE_LEVEL)
        Kernel::Current().Fault(std::string(action) + " at raised IRQL");
}

bool HoldsSpinLock() {
    return held_spin_locks > 0;
}

}  // namespace vantrel::sim

using namespace vantrel::sim;

void KeInitializeEvent(KEVENT* event, EVENT_TYPE /*type*/, BOOLEAN signalled) {
    *event = {{WaitableObject::kEvent, signalled, 0}};
}

void KeSetEvent(KEVENT* event, LONG /*boost*/, BOOLEAN /*wait_follows*/) {
    Signal(event, true);
}

void KeClearEvent(KEVENT* event) {
    Signal(event, false);
}

// The rank is looked up here once, so the block must be tracked and RankLock called before this.
void KeInitializeMutex(KMUTEX* mutex, ULONG /*level*/) {
    *mutex = {{WaitableObject::kMutex, true, Kernel::Current().RankOf(mutex)}};
}

void KeReleaseMutex(KMUTEX* mutex, BOOLEAN /*wait_follows*/) {
    NoteRelease(mutex);
    Signal(mutex, true);
}

NTSTATUS KeWaitForSingleObject(void* object, KWAIT_REASON /*reason*/, KPROCESSOR_MODE /*mode*/,
                               BOOLEAN /*alertable*/, std::nullptr_t /*timeout*/) {
    Kernel& kernel = Kernel::Current();
    auto* waitable = static_cast<WaitableObject*>(object);
    RequirePassiveLevel("wait");
    if (waitable->Kind == WaitableObject::kMutex)
        NoteTaking(object, waitable->Rank);
    else if (waitable->Kind != WaitableObject::kEvent)
        kernel.Panic("wait for an object that is not initialised");

    WaitingRoom& room = RoomOf(waitable);
    // Held from the test until the mutex is taken below, or two threads could both find it free.
    std::unique_lock lock(room.mutex);
    if (!waitable->Signalled) {
        // Set while the room is locked: whoever sees this thread as blocked can signal without the
        // signal being lost.
        kernel.NoteBlocked(true);
        if (!room.changed.wait_for(lock, kPatience, [waitable] { return waitable->Signalled; }))
            kernel.Panic("a wait never ends");
        kernel.NoteBlocked(false);
    }
    // The waiter takes the mutex by clearing its flag. An event stays signalled for further waits.
    if (waitable->Kind == WaitableObject::kMutex)
        waitable->Signalled = false;
    return STATUS_SUCCESS;
}

void KeInitializeSpinLock(KSPIN_LOCK* lock) {
    *lock = {false, Kernel::Current().RankOf(lock)};
}

void KeAcquireSpinLock(KSPIN_LOCK* lock, KIRQL* previous) {
    NoteTaking(lock, lock->Rank);
    // Unlike a processor at DISPATCH_LEVEL, the holder can be preempted.
    while (std::atomic_ref(lock->Held).exchange(true, std::memory_order_acquire))
        std::this_thread::yield();
    ++held_spin_locks;
    *previous = std::exchange(irql, DISPATCH_LEVEL);
}

void KeReleaseSpinLock(KSPIN_LOCK* lock, KIRQL previous) {
    NoteRelease(lock);
    --held_spin_locks;
    irql = previous;
    // Comes last, because from here on another thread may own the lock, or free the memory it lies
    // in.
    std::atomic_ref(lock->Held).store(false, std::memory_order_release);
}
