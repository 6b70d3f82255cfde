/*
 * Keeps the state that the simulated routines share: tracked resources, lock ranks, the allocation
 * count, debug lines and blocked threads, guarded by one mutex. The routines find the kernel
 * through Current, which is valid only between its constructor and destructor. An allocation asks
 * MayAllocate and is then tracked; Untrack or Retire ends that, and the destructor reports what
 * remains.
 */
#include "sim/kernel/Kernel.h"

#include <cstdio>
#include <cstdlib>

namespace vantrel::sim {

namespace {

Kernel* current_kernel = nullptr;
// Per thread, so a scope on one thread leaves the allocations of others alone.
thread_local int no_allocation_scopes = 0;

uintptr_t KeyOf(const void* address) {
    return reinterpret_cast<uintptr_t>(address);
}

}  // namespace

Kernel::Kernel(FaultHandler on_fault) : on_fault_(std::move(on_fault)) {
    current_kernel = this;
}

Kernel::~Kernel() {
    // Queued jobs may still release resources, so leaks are counted only after the last one.
    work_queue_.WaitUntilIdle();
    for (const auto& [address, resource] : resources_)
        Fault(resource.describe_leak());
    current_kernel = nullptr;
}

Kernel& Kernel::Current() {
    return *current_kernel;
}

void Kernel::FailAllocation(size_t index) {
    const std::lock_guard lock(mutex_);
    allocations_ = 0;
    failing_allocation_ = index;
}

size_t Kernel::Allocations() {
    const std::lock_guard lock(mutex_);
    return allocations_;
}

void Kernel::RankLock(size_t record_size, size_t offset, int rank) {
    const std::lock_guard lock(mutex_);
    lock_ranks_[{record_size, offset}] = rank;
}

Lines Kernel::DebugOutput() {
    const std::lock_guard lock(mutex_);
    return debug_output_;
}

bool Kernel::IsBlocked(std::thread::id thread) {
    const std::lock_guard lock(mutex_);
    return blocked_threads_.contains(thread);
}

void Kernel::Panic(const std::string& text) const {
    std::fprintf(stderr, "kernel panic: %s\n", text.c_str());
    std::abort();
}

bool Kernel::MayAllocate() {
    if (no_allocation_scopes > 0)
        Fault("allocation on the frame path");
    const std::lock_guard lock(mutex_);
    // Compares the count from before this call: after FailAllocation(2) two calls succeed, the
    // third fails and later ones succeed again.
    return allocations_++ != failing_allocation_;
}

void Kernel::Track(Resource resource) {
    // Taken before the move below, which empties the resource.
    const uintptr_t key = KeyOf(resource.memory.get());
    const std::lock_guard lock(mutex_);
    resources_.emplace(key, std::move(resource));
}

std::shared_ptr<void> Kernel::Untrack(const void* address) {
    const std::lock_guard lock(mutex_);
    auto node = resources_.extract(KeyOf(address));
    if (node)
        return std::move(node.mapped().memory);
    // The mutex is still held here, so the fault handler must not call a method that locks it.
    Fault("release of something that is not allocated");
    return nullptr;
}

void Kernel::Retire(const void* address) {
    // Done before locking, since Untrack takes the same mutex, which is not recursive.
    std::shared_ptr<void> memory = Untrack(address);
    const std::lock_guard lock(mutex_);
    retired_.push_back(std::move(memory));
}

int Kernel::RankOf(const void* lock) {
    const std::lock_guard guard(mutex_);
    // The first block that starts after the lock; the one before it is the only block that can
    // contain it. A lock at 1016 in a block of 64 bytes at 1000 is looked up as {64, 16}. The
    // result 0 means unranked.
    const auto behind = resources_.upper_bound(KeyOf(lock));
    if (behind == resources_.begin())
        return 0;
    const auto& [start, record] = *std::prev(behind);
    const auto rank = lock_ranks_.find({record.size, KeyOf(lock) - start});
    return rank == lock_ranks_.end() ? 0 : rank->second;
}

void Kernel::NoteBlocked(bool blocked) {
    const std::lock_guard lock(mutex_);
    if (blocked)
        blocked_threads_.insert(std::this_thread::get_id());
    else
        blocked_threads_.erase(std::this_thread::get_id());
}

void Kernel::Print(std::string line) {
    const std::lock_guard lock(mutex_);
    debug_output_.push_back(std::move(line));
}

NoAllocationScope::NoAllocationScope() {
    ++no_allocation_scopes;
}

NoAllocationScope::~NoAllocationScope() {
    --no_allocation_scopes;
}

}  // namespace vantrel::sim
