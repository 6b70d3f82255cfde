/*
 * Lists pins or media types to COM callers from a private copy of the items. A position moves
 * through that copy, and the GiveAway overload for the item type decides what the receiver gets
 * and must release.
 */
#pragma once

#include <new>
#include <utility>
#include <vector>

#include "sim/deck/ComObject.h"

namespace vantrel::sim {

/// What an enumerator gives away: a new reference, or a copy for the receiver to free.
inline IPin* GiveAway(const ComPtr<IPin>& pin) {
    // The copy adds a reference, and Detach passes it on without releasing it.
    return ComPtr<IPin>(pin).Detach();
}

// Copies the structure alone, so a type with a format block would share that block with its copy.
// The receiver frees it with CoTaskMemFree, hence this allocator.
inline AM_MEDIA_TYPE* GiveAway(const AM_MEDIA_TYPE& type_without_format) {
    return new (CoTaskMemAlloc(sizeof(AM_MEDIA_TYPE))) AM_MEDIA_TYPE(type_without_format);
}

template <class Interface, const IID& kIid, class Item>
class Enumerator final : public ComObject<Interface, kIid> {
public:
    explicit Enumerator(std::vector<Item> items, size_t next = 0) : items_(std::move(items)), next_(next) {}

    // With two items left, a request for three gives two, sets the count to 2 and returns S_FALSE.
    STDMETHODIMP Next(ULONG wanted, decltype(GiveAway(std::declval<Item>()))* given, ULONG* count) override {
        ULONG taken = 0;
        while (taken < wanted && next_ < items_.size())
            given[taken++] = GiveAway(items_[next_++]);
        if (count)
            *count = taken;
        return taken == wanted ? S_OK : S_FALSE;
    }
    STDMETHODIMP Skip(ULONG count) override {
        // The position may pass the end; Next then gives nothing until Reset.
        next_ += count;
        return next_ <= items_.size() ? S_OK : S_FALSE;
    }
    STDMETHODIMP Reset() override {
        next_ = 0;
        return S_OK;
    }
    // The copy starts at the same position. A new object has no reference, and HandOver adds the
    // caller's.
    STDMETHODIMP Clone(Interface** copy) override { return HandOver(new Enumerator(items_, next_), copy); }

private:
    std::vector<Item> items_;
    size_t next_;
};

using PinEnumerator = Enumerator<IEnumPins, IID_IEnumPins, ComPtr<IPin>>;
using MediaTypeEnumerator = Enumerator<IEnumMediaTypes, IID_IEnumMediaTypes, AM_MEDIA_TYPE>;

}  // namespace vantrel::sim
