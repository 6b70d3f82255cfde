#pragma once

#include <atomic>
#include <mutex>

#include "graphs/Com.h"
#include "graphs/SampleHandler.h"

// Needs dshow.h before it.
#include <qedit.h>

namespace vantrel {

/// The COM object that the Sample Grabber calls. It starts without a reference and ends with its last one.
class CSampleGrabberCB final : public ISampleGrabberCB {
public:
    explicit CSampleGrabberCB(TSampleGrabberCB& handler) : FHandler(&handler) {}

    /// Drops every further sample. A graph that would not stop may keep this object for long, and must
    /// neither reach the next recording nor outlive the handler.
    void Detach();

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP SampleCB(double sample_time, IMediaSample* sample) override;
    STDMETHODIMP BufferCB(double sample_time, BYTE* buffer, LONG buffer_len) override;

private:
    ~CSampleGrabberCB() = default;

    std::atomic<ULONG> references_ = 0;
    std::mutex mutex_;
    TSampleGrabberCB* FHandler;
};

}  // namespace vantrel
