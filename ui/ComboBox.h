#pragma once

#include <vector>

#include "ui/Control.h"

namespace vantrel {

/// A drop-down list. The system greys it while it is disabled.
class ComboBox : public Control {
public:
    /// The height is that of the opened list.
    ComboBox(Window& parent, Bounds bounds, bool tab_stop = true);

    void SetItems(const std::vector<std::wstring>& items);
    /// -1 when nothing is selected.
    int ItemIndex() const;
    /// An index that the list does not hold selects nothing. Raises no event.
    void SetItemIndex(int index);

    std::function<void()> OnClick;

private:
    void Command(WORD code) override;
};

}  // namespace vantrel
