/*
 * Simulates the path of an IRP through a stack of drivers and reports breaches of the rules as
 * faults. Behind each IRP is a Packet with one Level per stack location. IoCallDriver fills the
 * next level, goes one deeper and runs the dispatch routine; IoCompleteRequest climbs back level
 * by level and runs the completion routines on the way. A DispatchCall is shared by the call and
 * its level, because the IRP may be gone before the dispatch routine returns.
 */
#include "sim/kernel/Irps.h"

#include <algorithm>
#include <atomic>

#include "sim/kernel/Kernel.h"
#include "sim/kernel/Synchronization.h"

using namespace vantrel::sim;

namespace {

void Fault(const std::string& text) {
    Kernel::Current().Fault(text);
}

/// One run of a dispatch routine. Its return and the IRP's completion come in either order and from
/// different threads, and the IRP may be freed in between; whichever comes last compares the two.
class DispatchCall {
public:
    void NoteReturn(NTSTATUS status) {
        // A pending return sets two bits, so that it differs both from another status and from not
        // having returned yet.
        const unsigned facts = Note(kReturned | (status == STATUS_PENDING ? kReturnedPending : 0));
        // Any status but STATUS_PENDING says the request is over, so its completion must have been
        // noted by now. After STATUS_PENDING it may still come.
        if (status != STATUS_PENDING && !(facts & kCompleted))
            Fault("IRP neither completed nor pending");
    }

    void NoteCompletion(bool marked_pending) { Note(kCompleted | (marked_pending ? kMarked : 0)); }

private:
    static constexpr unsigned kReturned = 1, kReturnedPending = 2, kCompleted = 4, kMarked = 8;

    // Adds the news and judges the sum. Only the later of return and completion sees both bits, so
    // a mismatch is reported once. A pending return gives 1 + 2 = 3; an unmarked completion then
    // makes 7, the first fault, while a marked one makes 15, which matches neither.
    unsigned Note(unsigned news) {
        // fetch_or gives the bits from before, so the news is added again. Relaxed order is
        // enough, since no other data depends on these bits.
        const unsigned facts = facts_.fetch_or(news, std::memory_order_relaxed) | news;
        if (facts == (kReturned | kCompleted | kReturnedPending))
            Fault("pending status without the mark");
        if (facts == (kReturned | kCompleted | kMarked))
            Fault("pending mark without the status");
        return facts;
    }

    std::atomic<unsigned> facts_ = 0;
};

// What the packet keeps for one driver on the way down. A null device means that the level is not
// in use.
struct Level {
    IO_STACK_LOCATION location{};
    DEVICE_OBJECT* device = nullptr;
    std::shared_ptr<DispatchCall> call;
    bool marked_pending = false;
    bool started_next_power_irp = false;
    // Set by the driver one level up.
    PIO_COMPLETION_ROUTINE completion = nullptr;
    void* context = nullptr;
    bool on_success = false;
    bool on_error = false;
};

// The vector gets its full size at once and never grows, so pointers to a location stay valid
// while the packet lives.
struct Packet : IRP {
    explicit Packet(int stack_size) : IRP{}, levels(stack_size) {}

    bool IsBelow() const { return depth > 0; }
    Level& Current() { return levels.at(depth - 1); }
    // The level below the current one, or the topmost while the sender has the IRP.
    Level& Next() {
        if (depth == levels.size())
            Kernel::Current().Panic("IRP has no stack location left");
        return levels[depth];
    }

    std::vector<Level> levels;  ///< From the top down.
    size_t depth = 0;           ///< The levels in use; 0 while the IRP is with its sender.
};

// Holds only for IRPs made by NewIrp, since the cast checks nothing.
Packet& PacketOf(IRP* irp) {
    return *static_cast<Packet*>(irp);
}

void CheckNewCapabilitiesQuery(const IO_STACK_LOCATION& location) {
    if (location.MajorFunction != IRP_MJ_PNP || location.MinorFunction != IRP_MN_QUERY_CAPABILITIES)
        return;
    const DEVICE_CAPABILITIES* capabilities = location.Parameters.DeviceCapabilities.Capabilities;
    if (!capabilities || capabilities->Address != MAXULONG || capabilities->UINumber != MAXULONG)
        Fault("capabilities query without Address and UINumber of -1");
}

/// Takes the IRP up by one level. False once a completion routine has taken it over.
bool CompleteLevel(Packet& packet) {
    // Moved out first: the completion routine may free or reuse the IRP, and the level is still
    // needed until then.
    const Level level = std::move(packet.Current());
    // Clears the device too, or IoCallDriver would take a second send to it for a loop.
    packet.Current() = {};
    --packet.depth;
    if (level.location.MajorFunction == IRP_MJ_POWER && !level.started_next_power_irp)
        Fault("power IRP completed without PoStartNextPowerIrp");
    level.call->NoteCompletion(level.marked_pending);
    packet.PendingReturned = level.marked_pending;

    // The status is read afresh at each level, so a completion routine that changes it also
    // changes which routines above will run.
    if (level.completion && (NT_SUCCESS(packet.IoStatus.Status) ? level.on_success : level.on_error)) {
        // The routine was set by the driver above, so it gets that driver's device, or null if the
        // sender set it.
        DEVICE_OBJECT* device = packet.IsBelow() ? packet.Current().device : nullptr;
        // After STATUS_MORE_PROCESSING_REQUIRED the packet may no longer exist, so nothing below
        // may touch it.
        return level.completion(device, &packet, level.context) != STATUS_MORE_PROCESSING_REQUIRED;
    }
    // Without a routine to run, the mark moves up by itself. A routine that does run has to pass
    // it on with IoMarkIrpPending.
    if (packet.IsBelow() && level.marked_pending)
        packet.Current().marked_pending = true;
    return true;
}

}  // namespace

IRP* vantrel::sim::NewIrp(int stack_size) {
    const auto packet = std::make_shared<Packet>(stack_size);
    // The kernel owns the packet, so the leak text can hold a plain reference to it. IoFreeIrp
    // looks it up by the IRP's address, which is why IRP must stay the first base of Packet.
    Kernel::Current().Track(
        {[&left = *packet] { return left.IsBelow() ? "IRP never completed" : "IRP left allocated"; },
         packet});
    return packet.get();
}

IRP* IoAllocateIrp(int stack_size, BOOLEAN /*charge_quota*/) {
    return Kernel::Current().MayAllocate() ? NewIrp(stack_size) : nullptr;
}

void IoReuseIrp(IRP* irp, NTSTATUS status) {
    // Resets only the part that drivers see; the levels were cleared one by one on the way up.
    if (PacketOf(irp).IsBelow())
        Kernel::Current().Panic("IRP reused while it is still below");
    *irp = {{status}, FALSE};
}

void IoFreeIrp(IRP* irp) {
    // An IRP that is still below stays tracked, so the drivers holding it do not lose its memory.
    if (PacketOf(irp).IsBelow())
        Fault("IRP freed while it is still below");
    else
        Kernel::Current().Untrack(irp);
}

IO_STACK_LOCATION* IoGetCurrentIrpStackLocation(IRP* irp) {
    return &PacketOf(irp).Current().location;
}

IO_STACK_LOCATION* IoGetNextIrpStackLocation(IRP* irp) {
    return &PacketOf(irp).Next().location;
}

void IoCopyCurrentIrpStackLocationToNext(IRP* irp) {
    Packet& packet = PacketOf(irp);
    // Also drops any completion routine set there, so IoSetCompletionRoutine has to come after the
    // copy.
    packet.Next() = {};
    packet.Next().location = packet.Current().location;
}

void IoSetCompletionRoutine(IRP* irp, PIO_COMPLETION_ROUTINE routine, void* context, BOOLEAN on_success,
                            BOOLEAN on_error, BOOLEAN /*on_cancel*/) {
    // Kept in the level below, because it runs when that level completes.
    Level& next = PacketOf(irp).Next();
    next.completion = routine;
    next.context = context;
    next.on_success = on_success;
    next.on_error = on_error;
}

void IoMarkIrpPending(IRP* irp) {
    if (PacketOf(irp).IsBelow())
        PacketOf(irp).Current().marked_pending = true;
    else
        Fault("IRP marked pending after its completion");
}

NTSTATUS IoCallDriver(DEVICE_OBJECT* device, IRP* irp) {
    Packet& packet = PacketOf(irp);
    // Levels that are not in use have a null device, so a match means that this device still has
    // the IRP.
    if (std::ranges::count(packet.levels, device, &Level::device) > 0) {
        Fault("IRP sent again while it is still below");
        return STATUS_UNSUCCESSFUL;
    }
    // With 3 levels and 1 in use, a device of StackSize 2 just fits, while one of 3 is a fault.
    if (std::ssize(packet.levels) < int(packet.depth) + device->StackSize)
        Fault("IRP with too few stack locations");

    const auto call = std::make_shared<DispatchCall>();
    Level& level = packet.Next();
    if (!packet.IsBelow())
        CheckNewCapabilitiesQuery(level.location);
    level.device = device;
    level.call = call;
    ++packet.depth;
    // From here on the packet may be completed and freed, even before the call returns; only the
    // local call is used afterwards.
    const NTSTATUS status = device->DriverObject->MajorFunction[level.location.MajorFunction](device, irp);
    call->NoteReturn(status);
    return status;
}

void IoCompleteRequest(IRP* irp, int /*boost*/) {
    Packet& packet = PacketOf(irp);
    if (!packet.IsBelow())
        return Fault("IRP completed twice");
    if (HoldsSpinLock())
        Fault("IRP completed under a spin lock");
    if (irp->IoStatus.Status == STATUS_PENDING)
        Fault("IRP completed with a pending status");

    // The climb should end with a completion routine that keeps the IRP. The sender needs one too,
    // to get its IRP back.
    while (CompleteLevel(packet)) {
        // No IRP here belongs to a thread, so there is nobody above its sender to hand it to.
        if (!packet.IsBelow())
            return Fault("IRP not taken back by its sender");
    }
}

NTSTATUS PoCallDriver(DEVICE_OBJECT* device, IRP* irp) {
    return IoCallDriver(device, irp);
}

void PoStartNextPowerIrp(IRP* irp) {
    // Belongs to the current level alone, so each driver has to call this before its own level
    // completes.
    PacketOf(irp).Current().started_next_power_irp = true;
}
