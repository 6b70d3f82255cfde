#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>
#include <thread>

#include "sim/deck/Pin.h"

namespace vantrel::sim {

/// Pushes source packets to its peer from a thread of its own.
class OutputPin final : public Pin {
public:
    static constexpr size_t kLargestSample = 192000;

    explicit OutputPin(Filter& filter) : Pin(filter, PINDIR_OUTPUT, MEDIASUBTYPE_MPEG2_TRANSPORT_STRIDE) {}

    /// Runs `stream` on the pin's thread, unless the pin is unconnected or streams already.
    void StartStreaming(std::function<void(const std::stop_token&)> stream);
    void StopStreaming();

    // For the pin's thread.

    /// False when the peer wants no more.
    bool Deliver(std::span<const uint8_t> bytes);
    void DeliverEndOfStream() { peer_->EndOfStream(); }

    STDMETHODIMP Connect(IPin* input, const AM_MEDIA_TYPE* type) override;

private:
    HRESULT OnConnect(IPin& input) override;
    void OnDisconnect() override;

    ComPtr<IMemInputPin> receiver_;
    ComPtr<IMemAllocator> allocator_;
    std::jthread thread_;
};

}  // namespace vantrel::sim
