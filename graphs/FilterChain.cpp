#include "graphs/FilterChain.h"

#include <algorithm>
#include <optional>

namespace vantrel {
namespace {

using Pins = std::vector<ComPtr<IPin>>;

/// Empty when the pins cannot be enumerated.
std::optional<Pins> PinsOf(IBaseFilter& filter) {
    ComPtr<IEnumPins> enumerator;
    if (FAILED(filter.EnumPins(enumerator.GetAddressOf())))
        return std::nullopt;
    Pins pins;
    for (ComPtr<IPin> next; enumerator->Next(1, next.ReleaseAndGetAddressOf(), nullptr) == S_OK;)
        pins.push_back(next);
    return pins;
}

Pins Facing(PIN_DIRECTION direction, Pins pins) {
    std::erase_if(pins, [&](const ComPtr<IPin>& pin) {
        PIN_INFO info{};
        if (FAILED(pin->QueryPinInfo(&info)))
            return true;
        if (info.pFilter)
            info.pFilter->Release();
        return info.dir != direction;
    });
    return pins;
}

}  // namespace

template <class Interface>
bool FilterChain::FindInterface(REFIID iid, ComPtr<Interface>& found) const {
    return std::any_of(elements_.begin(), elements_.end(), [&](const Element& element) {
        return SUCCEEDED(element.filter->QueryInterface(iid, OutPointer(found)));
    });
}

void FilterChain::ClearChain() {
    DetachCallback();
    for (const Element& element : elements_)
        graph_.Manager()->RemoveFilter(element.filter.Get());
    elements_.clear();
}

bool FilterChain::AppendChainMoniker(const TCapDeviceInfo& filter) {
    const auto is_same = [&](const Element& element) {
        return element.moniker.Get() == filter.Moniker.Get();
    };
    if (std::any_of(elements_.begin(), elements_.end(), is_same))
        return errors_.ReportError(filter.Name + L"is already added");
    ever_appended_ = true;

    Element element{filter.Name, filter.Moniker, nullptr};
    const HRESULT bound =
        filter.Moniker->BindToObject(nullptr, nullptr, IID_IBaseFilter, OutPointer(element.filter));
    if (!element.filter)
        return errors_.ReportError(L"Error %x: Cannot find " + filter.Name, bound);
    if (!graph_.HasDeck())
        return false;

    const HRESULT added = graph_.Manager()->AddFilter(element.filter.Get(), filter.Name.c_str());
    // VFW_S_DUPLICATE_NAME is reported, but has put the filter into the graph all the same.
    if (SUCCEEDED(added))
        elements_.push_back(element);
    return added == S_OK || errors_.ReportError(L"Error %x: Cannot add " + filter.Name + L"to graph", added);
}

bool FilterChain::LinkChain(bool forward) {
    if (!graph_.HasDeck())
        return false;

    std::vector<Element> line = elements_;
    line.insert(forward ? line.begin() : line.end(), {graph_.DeckName(), nullptr, graph_.Deck()});
    for (size_t step = 0; step + 1 < line.size(); ++step) {
        const Element& source = line[step];
        const Element& target = line[step + 1];
        if (!Link(*source.filter.Get(), target, forward ? target.name : source.name))
            return false;
    }
    return true;
}

bool FilterChain::Link(IBaseFilter& source, const Element& target, const std::wstring& element_name) {
    const std::optional<Pins> source_pins = PinsOf(source);
    if (!source_pins)
        return false;
    if (source_pins->empty())
        return errors_.ReportError(L"Error : Cannot connect " + element_name);

    for (const ComPtr<IPin>& output : Facing(PINDIR_OUTPUT, *source_pins)) {
        for (const ComPtr<IPin>& input :
             Facing(PINDIR_INPUT, PinsOf(*target.filter.Get()).value_or(Pins{}))) {
            if (const HRESULT result = graph_.Manager()->Connect(output.Get(), input.Get()); result != S_OK)
                return errors_.ReportError(L"Error %x: Cannot connect " + target.name + L" ", result);
        }
    }
    return true;
}

bool FilterChain::SetSourceFile(const std::filesystem::path& file_name) {
    if (!ever_appended_)
        return false;
    ComPtr<IFileSourceFilter> source;
    if (!FindInterface(IID_IFileSourceFilter, source))
        return errors_.ReportError(L"Error : Cannot find IFileSourceFilter");
    if (const HRESULT result = source->Load(file_name.c_str(), nullptr); result != S_OK)
        return errors_.ReportError(L"Error %x: Cannot set filename", result);
    return true;
}

bool FilterChain::InstallGrabber(TSampleGrabberCB& handler) {
    if (!ever_appended_)
        return false;
    ComPtr<ISampleGrabber> grabber;
    if (!FindInterface(IID_ISampleGrabber, grabber))
        return errors_.ReportError(L"Error : Cannot find ISampleGrabber");

    AM_MEDIA_TYPE type{};
    type.majortype = MEDIATYPE_Video;
    type.subtype = MEDIASUBTYPE_MPEG2_VIDEO;
    type.formattype = FORMAT_MPEG2Video;
    if (const HRESULT result = grabber->SetMediaType(&type); result != S_OK)
        return errors_.ReportError(L"Error %x: Cannot create mediatype", result);
    grabber->SetBufferSamples(TRUE);
    grabber->SetOneShot(FALSE);

    constexpr LONG kCallBufferCB = 1;
    DetachCallback();
    FCallback = new CSampleGrabberCB(handler);
    if (const HRESULT result = grabber->SetCallback(FCallback.Get(), kCallBufferCB); result != S_OK)
        return errors_.ReportError(L"Error %x: Cannot set callback", result);
    return true;
}

void FilterChain::DetachCallback() {
    if (FCallback)
        FCallback->Detach();
    FCallback.Reset();
}

}  // namespace vantrel
