#include "graphs/SampleHandler.h"

#include <utility>

#include "engine/StreamEngine.h"

namespace vantrel {

void TSampleGrabberCB::BeginCapture(File file, bool trim_packet, bool conv_pes) {
    const std::lock_guard lock(mutex_);
    CaptureFile = std::move(file);
    TrimPacket = trim_packet;
    ConvPES = conv_pes;
    CaptureAudioPid = 0;
    CaptureVideoPid = 0;
    write_failed_ = false;
    captured_bytes_ = 0;
}

bool TSampleGrabberCB::EndCapture() {
    const std::lock_guard lock(mutex_);
    const bool was_open = CaptureFile.IsOpen();
    CaptureFile.Close();
    return was_open;
}

void TSampleGrabberCB::ResetCarry() {
    const std::lock_guard lock(mutex_);
    aligner_.ResetCarry();
}

bool TSampleGrabberCB::BufferCB(std::span<const uint8_t> sample) {
    const std::lock_guard lock(mutex_);
    if (!CaptureFile.IsOpen())
        return false;
    captured_bytes_ += sample.size();
    if (write_failed_)
        return false;

    CallbackBusy = true;
    const bool stored = Store(sample);
    write_failed_ = !stored;
    CallbackBusy = false;
    return stored;
}

bool TSampleGrabberCB::Store(std::span<const uint8_t> sample) {
    const std::span<const uint8_t> packets = aligner_.AlignPackets(sample);
    if (!ConvPES && !CaptureFile.Write(TrimPacket ? packets : sample))
        return false;
    return engine_.ProcessCapturedPackets(packets, CaptureAudioPid, CaptureVideoPid,
                                          ConvPES ? &CaptureFile : nullptr);
}

}  // namespace vantrel
