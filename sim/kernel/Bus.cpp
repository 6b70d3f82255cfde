/*
 * Holds the state that class requests act on, and moves data between a BusFrame and the buffers
 * attached to a connection. Serve changes that state when a request arrives, while FinishFrame
 * takes the oldest attached frame, transfers its data and runs its notify routine. Both use
 * `connections_` under `mutex_`. A notification and a cancellation also hold `notifying_`, so they
 * exclude each other.
 */
#include "sim/kernel/Bus.h"

#include <span>

#include "sim/kernel/RequestText.h"
#include "sim/kernel/Synchronization.h"

namespace vantrel::sim {

using namespace plugward;

namespace {

/// False when the packets do not fill the frame.
bool Capture(const AttachFrameParameters& attach, BusFrame& source) {
    const CIP_FRAME& frame = *attach.Frame;
    const size_t header_bytes = frame.Flags & CIP_STRIP_SOURCE_HEADER ? 4 : 0;
    // The buffer gets SourceLength bytes of each packet. With a length of 188 and the header
    // stripped, each step passes 192 bytes of the source, so a FrameLength of 1880 takes ten
    // packets, or 1920 bytes.
    const size_t packet_bytes = attach.SourceLength + header_bytes;

    size_t filled = 0;
    for (std::span rest(source.packets); rest.size() >= packet_bytes && filled < attach.FrameLength;
         rest = rest.subspan(packet_bytes)) {
        // Packets are offered until one is accepted, and the skipped ones are lost to this frame.
        // Once the first is in place, the rest follow without a check. The routine runs with both
        // locks held, so it must not send requests to this bus.
        if (filled == 0 && frame.Flags & CIP_VALIDATE_FIRST_SOURCE) {
            CIP_VALIDATE_INFO info{attach.Connection, frame.ValidateContext, source.timestamp, rest.data()};
            if (frame.pfnValidate(&info) != kCipAccepted)
                continue;
        }
        std::memcpy(frame.Packet + filled, rest.data() + header_bytes, attach.SourceLength);
        filled += attach.SourceLength;
    }
    return filled == attach.FrameLength;
}

}  // namespace

void Bus::Serve(AV_61883_REQUEST& request, bool succeeds) {
    if (request.Version != 1)
        Kernel::Current().Fault("class request of a wrong version");
    // A cancel fails when the frame is gone already, so either way the frame is.
    if (request.Function == Av61883_CancelFrame)
        Withdraw(request.CancelFrame);
    else if (succeeds)
        Apply(request);
}

std::optional<ULONG> Bus::FinishFrame(HANDLE connection, BusFrame& frame) {
    // Held until the notify routine returns. `mutex_` is free again by then, so the routine may
    // attach its next frame, but it must not cancel one, because Withdraw takes this lock.
    const std::lock_guard lock(notifying_);
    const DispatchLevelScope raised;
    const NoAllocationScope no_allocation;
    const auto finished = TransferOldest(connection, frame);
    if (!finished)
        return std::nullopt;

    CIP_FRAME& descriptor = *finished->Frame;
    descriptor.Timestamp = frame.timestamp;
    descriptor.Status = frame.status;
    CIP_NOTIFY_INFO info{connection, descriptor.NotifyContext, &descriptor};
    return descriptor.pfnNotify(&info);
}

std::vector<HANDLE> Bus::Connections() {
    const std::lock_guard lock(mutex_);
    std::vector<HANDLE> handles;
    handles.reserve(connections_.size());
    for (const auto& [handle, connection] : connections_)
        handles.push_back(handle);
    return handles;
}

size_t Bus::AttachedFrames() {
    const std::lock_guard lock(mutex_);
    size_t count = 0;
    for (const auto& [handle, connection] : connections_)
        count += connection.frames.size();
    return count;
}

// The caller must hold `mutex_`, and the reference lasts only until the connection is erased.
Bus::Connection& Bus::Find(HANDLE connection) {
    const auto found = connections_.find(connection);
    if (found == connections_.end())
        Kernel::Current().Panic("class request for a connection that does not exist");
    return found->second;
}

void Bus::Apply(AV_61883_REQUEST& request) {
    const std::lock_guard lock(mutex_);
    switch (request.Function) {
    case Av61883_GetUnitInfo:
        if (request.UnitInfo.Level == kGetCapabilitiesLevel)
            *static_cast<UNIT_CAPABILITIES*>(request.UnitInfo.Information) = {output_plugs, input_plugs, 0, 0,
                                                                              0};
        else
            *static_cast<ULONG*>(request.UnitInfo.Information) = diag_level;
        break;
    case Av61883_SetUnitInfo:
        diag_level = *static_cast<ULONG*>(request.UnitInfo.Information);
        break;
    case Av61883_GetPlugHandle:
        request.PlugHandle.Plug = PlugHandle(request.PlugHandle.PlugType, request.PlugHandle.PlugNumber);
        break;
    case Av61883_GetPlugState:
        request.PlugState.PP_Connections = point_to_point_connections;
        break;
    case Av61883_Connect:
        // Counting up before use makes the first handle 1, so a handle is not null, and a closed
        // connection's handle is not given out again.
        request.Connect.Connection = reinterpret_cast<HANDLE>(++last_connection_);
        connections_[request.Connect.Connection].is_capture = request.Connect.OutputPlug != nullptr;
        break;
    case Av61883_Disconnect:
        if (!Find(request.Connection).frames.empty())
            Kernel::Current().Fault("disconnect with frames attached");
        connections_.erase(request.Connection);
        break;
    case Av61883_AttachFrame:
        Find(request.AttachFrame.Connection).frames.push_back(request.AttachFrame);
        break;
    default:  // talk, listen and stop
        Find(request.Connection).is_running = request.Function != Av61883_Stop;
    }
}

void Bus::Withdraw(const CancelFrameParameters& cancel) {
    // Waits for a running notification to end. After this function the frame is no longer
    // attached, so no later FinishFrame can notify its owner.
    const std::lock_guard notifying(notifying_);
    const std::lock_guard lock(mutex_);
    std::erase_if(Find(cancel.Connection).frames,
                  [&](const AttachFrameParameters& attached) { return attached.Frame == cancel.Frame; });
}

std::optional<AttachFrameParameters> Bus::TransferOldest(HANDLE connection, BusFrame& frame) {
    const std::lock_guard lock(mutex_);
    const auto found = connections_.find(connection);
    if (found == connections_.end() || !found->second.is_running || found->second.frames.empty())
        return std::nullopt;

    // A copy, because removing the entry from the queue destroys it.
    const AttachFrameParameters oldest = found->second.frames.front();
    if (!found->second.is_capture)
        frame.packets.assign(oldest.Frame->Packet, oldest.Frame->Packet + oldest.FrameLength);
    else if (!Capture(oldest, frame))
        return std::nullopt;
    found->second.frames.pop_front();
    return oldest;
}

}  // namespace vantrel::sim
