#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "graphs/Com.h"
#include "graphs/DeckGraph.h"
#include "graphs/DeviceLists.h"
#include "graphs/ErrorReporter.h"
#include "graphs/GrabberCallback.h"

namespace vantrel {

/// The filters that stand beside the deck in its graph. CDSCapture states the contracts.
class FilterChain {
public:
    FilterChain(const DeckGraph& graph, const ErrorReporter& errors) : graph_(graph), errors_(errors) {}
    ~FilterChain() { ClearChain(); }

    bool IsEmpty() const { return elements_.empty(); }
    void ClearChain();
    bool AppendChainMoniker(const TCapDeviceInfo& filter);
    bool LinkChain(bool forward);
    bool SetSourceFile(const std::filesystem::path& file_name);
    /// The handler must outlive the chain.
    bool InstallGrabber(TSampleGrabberCB& handler);

private:
    /// Only a filter that is in the graph becomes an element.
    struct Element {
        std::wstring name;
        ComPtr<IMoniker> moniker;
        ComPtr<IBaseFilter> filter;
    };

    bool Link(IBaseFilter& source, const Element& target, const std::wstring& element_name);
    template <class Interface>
    bool FindInterface(REFIID iid, ComPtr<Interface>& found) const;
    void DetachCallback();

    const DeckGraph& graph_;
    const ErrorReporter& errors_;
    std::vector<Element> elements_;
    bool ever_appended_ = false;
    ComPtr<CSampleGrabberCB> FCallback;
};

}  // namespace vantrel
