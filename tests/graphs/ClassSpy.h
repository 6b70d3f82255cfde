#pragma once

#include <vector>

#include "graphs/Com.h"

// MinGW has it in its library, but in no header.
extern "C" const CLSID CLSID_SampleGrabber;

namespace vantrel::test {

/// While it lives, every object of one of the platform's classes is made through it.
class ClassSpy final : public IClassFactory {
public:
    explicit ClassSpy(REFCLSID clsid) {
        CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, OutPointer(factory_));
        CoRegisterClassObject(clsid, this, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &registration_);
    }
    ~ClassSpy() { CoRevokeClassObject(registration_); }

    /// Makes every further creation fail.
    void Refuse() { refuses_ = true; }

    const std::vector<ComPtr<IUnknown>>& Made() const { return made_; }
    /// Lets go of the objects, and returns how many of them somebody else still holds.
    int CountLeaks() {
        int leaks = 0;
        for (ComPtr<IUnknown>& object : made_)
            leaks += object.Detach()->Release() > 0;
        made_.clear();
        return leaks;
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        *object = iid == IID_IUnknown || iid == IID_IClassFactory ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        *object = nullptr;
        const HRESULT result = refuses_ ? E_OUTOFMEMORY : factory_->CreateInstance(outer, iid, object);
        if (SUCCEEDED(result))
            made_.emplace_back(static_cast<IUnknown*>(*object));
        return result;
    }

private:
    ComPtr<IClassFactory> factory_;
    DWORD registration_ = 0;
    bool refuses_ = false;
    std::vector<ComPtr<IUnknown>> made_;
};

}  // namespace vantrel::test
