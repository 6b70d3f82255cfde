#pragma once

#include <vector>

#include "ui/Panel.h"

namespace vantrel {

class TabSheet;

/// A strip of tabs and the frame around the page on show.
class PageControl : public Control {
public:
    PageControl(Window& parent, Bounds bounds);

    void ShowPage(const TabSheet& page);
    /// Turns the page on Ctrl+Tab and Ctrl+Shift+Tab. True when the message was one of those.
    bool HandleShortcut(const MSG& message);
    void ShowEnglishCaption() override;

private:
    friend class TabSheet;

    struct Tab {
        TabSheet* sheet;
        Bilingual caption;
    };

    void AddPage(TabSheet& sheet, Bilingual caption);
    void SetTab(UINT message, size_t index, const wchar_t* caption);
    void ShowPageAt(size_t index);
    void Notify(const NMHDR& notification) override;

    Window& parent_;
    Bounds bounds_;
    std::vector<Tab> tabs_;
};

/// One page. It is the strip's sibling, not its child, so that the Tab key stops at both.
class TabSheet : public Panel {
public:
    TabSheet(PageControl& pages, Bilingual caption) : Panel(pages.parent_, {}) {
        pages.AddPage(*this, caption);
    }
};

}  // namespace vantrel
