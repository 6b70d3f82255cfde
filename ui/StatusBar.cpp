#include "ui/StatusBar.h"

#include <commctrl.h>

namespace vantrel {

StatusBar::StatusBar(Window& parent, Bounds bounds, std::span<const Section> sections)
    : Control(parent, STATUSCLASSNAMEW, CCS_NORESIZE | CCS_NOPARENTALIGN, 0, bounds),
      sections_(sections.begin(), sections.end()),
      texts_(sections.size()) {
    std::vector<int> right_edges;
    int right = 0;
    for (const Section& section : sections)
        right_edges.push_back(right += section.width);
    right_edges.back() = -1;
    Send(SB_SETPARTS, right_edges.size(), reinterpret_cast<LPARAM>(right_edges.data()));
    DrawDoubleBuffered();
}

void StatusBar::SetPanelText(size_t index, const std::wstring& text) {
    if (text == texts_[index])
        return;
    texts_[index] = text;
    const std::wstring shown = sections_[index].centred ? L"\t" + text : text;
    Send(SB_SETTEXTW, index, reinterpret_cast<LPARAM>(shown.c_str()));
}

}  // namespace vantrel
