/*
 * Checks the form's geometry and tab order, once with English and once with Japanese captions. The
 * fixture takes the language from the test parameter and sets it before it opens the form. One
 * test measures controls in screen coordinates against their parent, their caption and the
 * siblings that follow them. The other walks the Tab chain on four pages and compares it with the
 * set of usable controls.
 */
#include <set>

#include "tests/app/window/WindowTest.h"

namespace vantrel::test {
namespace {

class Layout : public WindowTest, public testing::WithParamInterface<bool> {
protected:
    Layout() {
        locale.japanese = GetParam();
        Open();
    }
};

RECT ScreenRect(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return rect;
}

// Measures in the control's own font, because a fresh device context has the system font selected.
// Other kinds of control give 0, so the width check passes for them.
int CaptionWidth(const Control& control) {
    const HDC context = GetDC(control.Handle());
    const HGDIOBJ usual_font = SelectObject(context, control.Font());
    const std::wstring text = control.Text();
    SIZE size{};
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(context, usual_font);
    ReleaseDC(control.Handle(), context);

    constexpr int kTickBox = 17, kButtonFrame = 8;
    // A caption 60 pixels wide needs 77 in a check box, 68 in a button and 60 in a label.
    if (dynamic_cast<const CheckBox*>(&control))
        return size.cx + kTickBox;
    if (dynamic_cast<const Button*>(&control))
        return size.cx + kButtonFrame;
    return dynamic_cast<const Label*>(&control) ? size.cx : 0;
}

TEST_P(Layout, NothingIsClippedOrOverlaps) {
    EXPECT_EQ(form->RecordBar.btnRec.Text(), locale.japanese ? L"開 始" : L"Rec.");
    ForEachControl(*form, [](Control& control) {
        const RECT rect = ScreenRect(control.Handle());
        const RECT parent = ScreenRect(GetParent(control.Handle()));
        RECT common;
        IntersectRect(&common, &rect, &parent);
        EXPECT_TRUE(EqualRect(&common, &rect)) << control.Text() << " at " << rect.left << "," << rect.top;
        EXPECT_LE(CaptionWidth(control), rect.right - rect.left) << control.Text();

        // GW_HWNDNEXT goes forward only, so each pair of siblings is compared once. A following
        // tab sheet is exempt, since pages share one area.
        for (HWND next = control.Handle(); (next = GetWindow(next, GW_HWNDNEXT));) {
            const RECT other = ScreenRect(next);
            const bool is_page = dynamic_cast<TabSheet*>(Window::FromHandle(next));
            EXPECT_TRUE(is_page || !IntersectRect(&common, &rect, &other)) << control.Text();
        }
    });
}

TEST_P(Layout, TheTabKeyReachesEveryUsableControlOfThePageOnShow) {
    Click(form->ReserveTab.chkTimer);
    for (const TabSheet* const page : {&form->ReserveTab.TabSheet1, &form->BatchTab.TabSheet3,
                                       &form->WriteTab.TabSheet4, &form->SettingsTab.TabSheet5}) {
        form->pgPage.ShowPage(*page);
        std::set<HWND> usable, reached;
        ForEachControl(*form, [&](Control& control) {
            if (control.Enabled() && IsWindowVisible(control.Handle()) &&
                (GetWindowLongW(control.Handle(), GWL_STYLE) & WS_TABSTOP))
                usable.insert(control.Handle());
        });
        // Ends at the first handle met twice, so a chain that loops without returning to its start
        // cannot hang the test.
        for (HWND stop = form->pgPage.Handle(); reached.insert(stop).second;)
            stop = GetNextDlgTabItem(form->Handle(), stop, FALSE);
        EXPECT_EQ(reached, usable);
    }
}

INSTANTIATE_TEST_SUITE_P(Japanese, Layout, testing::Bool());

}  // namespace
}  // namespace vantrel::test
