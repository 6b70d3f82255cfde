/*
 * Declares the filter that joins a simulated deck to a DirectShow graph. It owns its pins and
 * control interfaces as members, which all refer back to it, while the deck itself is shared and
 * outlives it. Starts and stops set a moment at which the filter counts as settled, and until then
 * its state is reported as intermediate.
 */
#pragma once

#include <atomic>
#include <chrono>

#include "sim/deck/Deck.h"
#include "sim/deck/ExternalControls.h"
#include "sim/deck/Filter.h"
#include "sim/deck/OutputPin.h"
#include "sim/deck/RecordingPin.h"

namespace vantrel::sim {

/// A deck as DirectShow sees it: a capture pin, an input pin and the external controls.
class DeckFilter final : public Filter {
public:
    DeckFilter(const CLSID& clsid, Deck& deck);
    ~DeckFilter() override;

    // A lost filter refuses before the deck's own setting is asked.
    HRESULT AllowConnection() override { return IsLost() ? kNotConnected : deck_.Refusal(Call::Connect); }

    STDMETHODIMP Stop() override;
    STDMETHODIMP Pause() override;
    STDMETHODIMP Run(REFERENCE_TIME start) override;
    STDMETHODIMP GetState(DWORD timeout, FILTER_STATE* state) override;

private:
    using Clock = std::chrono::steady_clock;

    /// Makes the graph wait for this filter's EC_COMPLETE.
    class RendererFlag final : public Facet<IAMFilterMiscFlags> {
    public:
        using Facet::Facet;
        STDMETHODIMP_(ULONG) GetMiscFlags() override { return AM_FILTER_MISC_FLAGS_IS_RENDERER; }
    };

    IUnknown* FindInterface(REFIID iid) override;
    std::vector<ComPtr<IPin>> Pins() override { return {&capture_pin_, &recording_pin_}; }
    // The initial moment is the clock's epoch, so a new filter is settled.
    bool IsSettled() const { return Clock::now() >= settled_at_.load(); }

    // Must stay ahead of the members below, whose initializers use it.
    Deck& deck_;
    ExternalDevice device_{*this, deck_};
    ExternalTransport transport_{*this, deck_};
    RendererFlag renderer_flag_{*this};
    OutputPin capture_pin_{*this};
    RecordingPin recording_pin_{*this, deck_};

    // Atomic, so that GetState can read it while another thread starts or stops the filter.
    std::atomic<Clock::time_point> settled_at_{};
    // Set when the deck refuses to halt; Pause then answers VFW_E_WRONG_STATE to a start.
    bool refused_to_stop_ = false;
};

}  // namespace vantrel::sim
