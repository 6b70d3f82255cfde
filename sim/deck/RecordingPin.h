#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include "sim/deck/Deck.h"
#include "sim/deck/Pacer.h"
#include "sim/deck/Pin.h"

namespace vantrel::sim {

/// The deck's input: takes whole source packets, and puts them on tape while the deck is in record.
class RecordingPin final : public Pin {
public:
    RecordingPin(Filter& filter, Deck& deck)
        : Pin(filter, PINDIR_INPUT, MEDIASUBTYPE_MPEG2_TRANSPORT_STRIDE), deck_(deck) {}

    /// Before the filter starts to run.
    void BeginRun() { pacer_ = {}; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP EndOfStream() override;
    STDMETHODIMP BeginFlush() override;
    STDMETHODIMP EndFlush() override;

private:
    class Transport final : public Facet<IMemInputPin> {
    public:
        explicit Transport(RecordingPin& pin) : Facet(pin), pin_(pin) {}

        STDMETHODIMP GetAllocator(IMemAllocator**) override { return VFW_E_NO_ALLOCATOR; }
        STDMETHODIMP NotifyAllocator(IMemAllocator*, BOOL) override { return S_OK; }
        STDMETHODIMP GetAllocatorRequirements(ALLOCATOR_PROPERTIES*) override { return E_NOTIMPL; }
        STDMETHODIMP Receive(IMediaSample* sample) override;
        STDMETHODIMP ReceiveMultiple(IMediaSample**, LONG, LONG*) override { return E_NOTIMPL; }
        STDMETHODIMP ReceiveCanBlock() override { return S_OK; }

    private:
        RecordingPin& pin_;
    };

    HRESULT Take(std::span<const uint8_t> source_packets);
    bool IsCancelled() const { return flushing_ || filter_.IsLost() || filter_.State() == State_Stopped; }
    /// Waits while the filter is paused or the deck is stalled.
    bool AwaitRunningDeck();

    Deck& deck_;
    Transport transport_{*this};
    Pacer pacer_;
    std::atomic<bool> flushing_ = false;
};

}  // namespace vantrel::sim
