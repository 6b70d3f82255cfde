#pragma once

#include <span>
#include <vector>

#include "ui/Control.h"

namespace vantrel {

class StatusBar : public Control {
public:
    struct Section {
        int width;
        bool centred;
    };

    /// The last panel takes whatever width is left.
    StatusBar(Window& parent, Bounds bounds, std::span<const Section> sections);

    const std::wstring& PanelText(size_t index) const { return texts_[index]; }
    /// Repaints only when the text changes.
    void SetPanelText(size_t index, const std::wstring& text);

private:
    std::vector<Section> sections_;
    std::vector<std::wstring> texts_;
};

}  // namespace vantrel
