/*
 * Drives a TTaskTrayIcon through a fake shell that records the messages and the data it is given.
 * The tests then send mouse messages to the window named in that data, as the real shell would, so
 * the icon must have been added before UseMouse can reach it. SendMessageW returns only after the
 * handlers have run, which lets each result be checked at once.
 */
#include "ui/TaskTrayIcon.h"

#include <gtest/gtest.h>

#include "tests/support/FakeShell.h"

namespace vantrel {
namespace {

TEST(TaskTrayIcon, TheShellHearsOnlyOfChangesToAnIconOnShow) {
    test::FakeShell shell;
    {
        TTaskTrayIcon tray(shell, nullptr);
        tray.SetVisible(false);
        tray.Loaded();
        tray.SetHint(std::wstring(100, L'x'));
        tray.SetVisible(true);
        tray.SetVisible(true);
        // The hint was set while the icon was hidden, yet it arrives with the icon, cut from 100
        // characters to 63.
        EXPECT_EQ(shell.icon.szTip, std::wstring(63, L'x'));
        tray.SetIcon(LoadIconW(nullptr, IDI_APPLICATION));
        // An answer of 1 lets the Windows session end.
        EXPECT_EQ(SendMessageW(shell.icon.hWnd, WM_QUERYENDSESSION, 0, 0), 1);
    }
    // The inner scope has destroyed the tray by now, so the list includes what its destructor
    // sent. Showing the icon twice in a row leaves a single NIM_ADD.
    EXPECT_EQ(shell.icon_messages, (std::vector<DWORD>{NIM_ADD, NIM_MODIFY, NIM_DELETE, NIM_DELETE}));
}

TEST(TaskTrayIcon, EachMouseMessageRaisesItsEventsInOrder) {
    test::FakeShell shell;
    TTaskTrayIcon tray(shell, nullptr);
    tray.Loaded();
    std::string events;
    const auto note = [&](const char* name) {
        return [&, name](MouseButton button, ShiftState shift, POINT) {
            // The enum values index the letters, so the strings depend on the order of the
            // enumerators. A left press with the left button held gives "down " + "Ll ".
            events +=
                name + std::string{"LRM"[static_cast<int>(button)], "-lrm2"[static_cast<int>(shift)], ' '};
        };
    };
    tray.OnMouseDown = note("down ");
    tray.OnMouseUp = note("up ");
    tray.OnMouseMove = [&](ShiftState, POINT) { events += "move"; };
    tray.OnClick = [&] { events += "click"; };
    tray.OnDblClick = [&] { events += "double "; };

    const std::pair<LPARAM, const char*> cases[] = {
        {WM_MOUSEMOVE, "move"},        {WM_LBUTTONDOWN, "down Ll "},  {WM_LBUTTONDBLCLK, "double down L2 "},
        {WM_RBUTTONUP, "up Rr click"}, {WM_MBUTTONUP, "up Mm click"}, {WM_MBUTTONDBLCLK, ""},
    };
    for (const auto& [message, expected] : cases) {
        shell.UseMouse(message);
        // The exchange empties the log, so each case sees its own events only. A left double click
        // must log "double " before "down L2 ", and a middle one nothing.
        EXPECT_EQ(std::exchange(events, ""), expected);
    }
}

TEST(TaskTrayIcon, AButtonPopsUpItsOwnMenuWhileThatExists) {
    test::FakeShell shell;
    TTaskTrayIcon tray(shell, nullptr);
    tray.Loaded();
    auto menu = std::make_shared<PopupMenu>();
    int chosen = 0;
    menu->Add(L"&Go", [&] { ++chosen; });
    tray.SetPopUpMenuR(menu);

    shell.UseMouse(WM_LBUTTONDOWN);
    // The character waits in the queue until the menu's own loop fetches it; "g" is the mnemonic
    // of "&Go", so it chooses the item and closes the menu. The left press above comes before it,
    // when a menu on show would have nothing to close it.
    PostMessageW(shell.icon.hWnd, WM_CHAR, L'g', 0);
    shell.UseMouse(WM_RBUTTONDOWN);
    // Drops the test's reference to the menu. No character is queued for the second right press,
    // so it must return without showing one.
    menu.reset();
    shell.UseMouse(WM_RBUTTONDOWN);
    EXPECT_EQ(chosen, 1);
}

}  // namespace
}  // namespace vantrel
