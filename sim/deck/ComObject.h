#pragma once

#include <atomic>

#include "graphs/Com.h"

namespace vantrel::sim {

inline std::atomic<int> live_com_objects = 0;

/// Answers a QueryInterface with `found`, which is null for an interface that is not there.
inline HRESULT HandOut(IUnknown* found, void** object) {
    *object = found;
    if (!found)
        return E_NOINTERFACE;
    found->AddRef();
    return S_OK;
}

/// A counted object on the heap. It starts without a reference.
template <class Interface, const IID& kIid>
class ComObject : public Interface {
public:
    ComObject() { ++live_com_objects; }
    ComObject(const ComObject&) = delete;
    virtual ~ComObject() { --live_com_objects; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        return HandOut(iid == IID_IUnknown || iid == kIid ? this : FindInterface(iid), object);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    /// The object's further interfaces.
    virtual IUnknown* FindInterface(REFIID) { return nullptr; }

private:
    std::atomic<ULONG> references_ = 0;
};

/// Gives the caller a reference to the object.
template <class Interface, class Object>
HRESULT HandOver(Object* object, Interface** receiver) {
    object->AddRef();
    *receiver = object;
    return S_OK;
}

/// One more interface of an object, implemented by a member of it.
template <class Interface>
class Facet : public Interface {
public:
    explicit Facet(IUnknown& owner) : owner_(owner) {}
    virtual ~Facet() = default;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        return owner_.QueryInterface(iid, object);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return owner_.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return owner_.Release(); }

private:
    IUnknown& owner_;
};

}  // namespace vantrel::sim
