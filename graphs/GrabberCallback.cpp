#include "graphs/GrabberCallback.h"

namespace vantrel {

void CSampleGrabberCB::Detach() {
    const std::lock_guard lock(mutex_);
    FHandler = nullptr;
}

STDMETHODIMP CSampleGrabberCB::QueryInterface(REFIID iid, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_ISampleGrabberCB)
        return E_NOINTERFACE;
    *object = static_cast<ISampleGrabberCB*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) CSampleGrabberCB::AddRef() {
    return ++references_;
}

STDMETHODIMP_(ULONG) CSampleGrabberCB::Release() {
    const ULONG left = --references_;
    if (left == 0)
        delete this;
    return left;
}

STDMETHODIMP CSampleGrabberCB::SampleCB(double, IMediaSample*) {
    return E_NOTIMPL;
}

STDMETHODIMP CSampleGrabberCB::BufferCB(double, BYTE* buffer, LONG buffer_len) {
    const std::lock_guard lock(mutex_);
    if (!FHandler || buffer_len < 0)
        return S_FALSE;
    return FHandler->BufferCB({buffer, static_cast<size_t>(buffer_len)}) ? S_OK : S_FALSE;
}

}  // namespace vantrel
