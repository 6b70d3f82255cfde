/*
 * Pulls a file through the input pin's IAsyncReader and pushes it on from the output pin's thread.
 * Run starts that thread in Stream, where the packet reader fetches bytes through ReadAt and each
 * sample goes to Deliver.
 */
#include "sim/deck/Packetiser.h"

#include <algorithm>

#include "sim/deck/SourcePackets.h"

namespace vantrel::sim {

STDMETHODIMP Packetiser::Stop() {
    // The thread must end before the state changes: pins can be disconnected once the filter is
    // stopped, and that would release the reader while Stream still uses it.
    output_.StopStreaming();
    return Filter::Stop();
}

STDMETHODIMP Packetiser::Run(REFERENCE_TIME start) {
    if (input_.IsConnected())
        output_.StartStreaming([this](const std::stop_token& stop) { Stream(stop); });
    return Filter::Run(start);
}

void Packetiser::Stream(const std::stop_token& stop) {
    constexpr size_t kSampleSize = 256 * kSourcePacketSize;
    SourcePacketReader file(
        [&](uint64_t offset, std::span<uint8_t> buffer) { return input_.ReadAt(offset, buffer); }, 1);
    for (auto sample = file.Read(kSampleSize); !sample.empty(); sample = file.Read(kSampleSize)) {
        // A stream cut short here sends no end of stream.
        if (stop.stop_requested() || !output_.Deliver(sample))
            return;
    }
    output_.DeliverEndOfStream();
}

size_t Packetiser::PullingPin::ReadAt(uint64_t offset, std::span<uint8_t> buffer) {
    const auto position = static_cast<LONGLONG>(offset);
    LONGLONG length = 0;
    LONGLONG available = 0;
    HRESULT result = reader_->Length(&length, &available);
    // Never asks for more than the file has left: of 1000 bytes, offset 900 and a buffer of 256
    // give 100. At or past the end the count is 0 and SyncRead is skipped.
    const auto count = static_cast<LONG>(std::clamp<LONGLONG>(length - position, 0, std::ssize(buffer)));
    if (result == S_OK && count > 0)
        result = reader_->SyncRead(position, count, buffer.data());
    if (result == S_OK)
        return count;
    filter_.Notify(EC_ERRORABORT, result, 0);
    return 0;
}

HRESULT Packetiser::PullingPin::OnConnect(IPin& output) {
    return output.QueryInterface(IID_IAsyncReader, OutPointer(reader_));
}

}  // namespace vantrel::sim
