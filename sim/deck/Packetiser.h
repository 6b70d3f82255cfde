#pragma once

#include <stop_token>

#include "sim/deck/Filter.h"
#include "sim/deck/OutputPin.h"

namespace vantrel::sim {

/// Stands in for "MPEG2 Transport to Source Packets": pulls a file from a file source and pushes it on as
/// source packets.
class Packetiser final : public Filter {
public:
    using Filter::Filter;

    STDMETHODIMP Stop() override;
    STDMETHODIMP Run(REFERENCE_TIME start) override;

private:
    class PullingPin final : public Pin {
    public:
        explicit PullingPin(Filter& filter) : Pin(filter, PINDIR_INPUT, GUID_NULL) {}
        size_t ReadAt(uint64_t offset, std::span<uint8_t> buffer);

    private:
        HRESULT OnConnect(IPin& output) override;
        void OnDisconnect() override { reader_.Reset(); }

        ComPtr<IAsyncReader> reader_;
    };

    std::vector<ComPtr<IPin>> Pins() override { return {&input_, &output_}; }
    void Stream(const std::stop_token& stop);

    PullingPin input_{*this};
    OutputPin output_{*this};
};

}  // namespace vantrel::sim
