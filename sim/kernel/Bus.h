#pragma once

#include <deque>
#include <optional>

#include "driver/Iec61883Interface.h"
#include "sim/kernel/Kernel.h"

namespace vantrel::sim {

/// How a DV frame begins: the header DIF block of DIF sequence 0 (IEC 61834).
constexpr uint8_t kDvFrameStart[] = {0x1F, 0x07, 0x00, 0x3F, 0x68, 0x78, 0x78, 0x78};

/// One frame as it passes over the cable.
struct BusFrame {
    Bytes packets{};  ///< Whole source packets: given for capture, filled in for render.
    ULONG timestamp = 0;
    ULONG status = plugward::CIP_STATUS_SUCCESS;
};

/// The unit and the isochronous connections to it: what the class driver's requests act on.
/// No frame moves until a test says so.
class Bus {
public:
    /// Carries out a request, or what is left of it when it fails.
    void Serve(plugward::AV_61883_REQUEST& request, bool succeeds);

    /// Fills or sends the connection's oldest frame and notifies its owner at DISPATCH_LEVEL.
    /// Returns the notify routine's result, or nothing if no frame finished.
    std::optional<ULONG> FinishFrame(HANDLE connection, BusFrame& frame);

    std::vector<HANDLE> Connections();
    /// Of all connections.
    size_t AttachedFrames();

    // The unit's answers.
    ULONG output_plugs = 2;
    ULONG input_plugs = 3;
    ULONG point_to_point_connections = 1;
    ULONG diag_level = 0;

private:
    struct Connection {
        bool is_capture = false;
        bool is_running = false;
        std::deque<plugward::AttachFrameParameters> frames;
    };

    Connection& Find(HANDLE connection);
    void Apply(plugward::AV_61883_REQUEST& request);
    void Withdraw(const plugward::CancelFrameParameters& cancel);
    std::optional<plugward::AttachFrameParameters> TransferOldest(HANDLE connection, BusFrame& frame);

    std::mutex notifying_;  ///< Taken first. A frame's notification ends before its cancellation does.
    std::mutex mutex_;
    std::map<HANDLE, Connection> connections_;
    uintptr_t last_connection_ = 0;
};

}  // namespace vantrel::sim
