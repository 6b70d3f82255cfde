/*
 * Drives the real form on the test's own thread: the input helpers change a control or send it key
 * messages, and the waiting helpers pump messages until a condition holds. The constructor
 * prepares the simulated decks and the settings file, which must exist before Open builds the form
 * around the fixture's fakes. Boxes empties the list of recorded dialogs, and the destructor fails
 * a test that has left one there.
 */
#include "tests/app/window/WindowTest.h"

#include <shlobj.h>

#include "app/rules/NumberText.h"
#include "platform/MessagePump.h"

namespace vantrel::test {
namespace {

void Notify(const Control& control, WORD code) {
    ASSERT_TRUE(control.Enabled()) << control.Text();
    // The ID in the low word is 0, so the receiver must tell the control by the handle in lParam.
    SendMessageW(GetParent(control.Handle()), WM_COMMAND, MAKEWPARAM(0, code),
                 reinterpret_cast<LPARAM>(control.Handle()));
}

void RepeatUntil(const std::function<bool()>& condition, const std::function<void()>& serve_message) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // Wakes a serve_message that sleeps until a message comes, so that the condition and the
    // deadline are looked at about every 10 ms.
    const UINT_PTR wake_up = SetTimer(nullptr, 0, 10, nullptr);
    bool met = false;
    // The condition is asked before the clock, so one met by the very last message still counts.
    while (!(met = condition()) && std::chrono::steady_clock::now() < deadline)
        serve_message();
    KillTimer(nullptr, wake_up);
    EXPECT_TRUE(met) << "Waited in vain";
}

}  // namespace

WindowTest::WindowTest() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    fs::create_directory(out);
    sim::Reset();
    sim::PlugIn(0, deck_settings);
    sim::PlugIn(1, deck_settings);
    EXPECT_TRUE(settings_file.Write(L"Device", L"0") && settings_file.Write(L"SaveDir", out) &&
                settings_file.Write(L"OutDir", out));
}

WindowTest::~WindowTest() {
    // Closing comes before the checks, since a form that is still open may hold COM objects, and
    // closing may itself show a box.
    Close();
    EXPECT_EQ(dialogs.shown, Texts{});
    EXPECT_EQ(sim::LiveComObjects(), 0);
    CoUninitialize();
}

void WindowTest::Open(const Keys& keys, const Texts& arguments) {
    // A failed write leaves Open with no form built.
    for (const auto& [key, value] : keys)
        ASSERT_TRUE(settings_file.Write(key, value));
    form.emplace(Environment{clock, dialogs, power, shell, locale, settings_file.Path(), arguments});
    form->Open();
}

void WindowTest::OpenWithReserves(const Texts& entries, Keys keys) {
    // Entries count from 0 and keys from 1, as StoredReserves reads them back.
    for (int index = 0; index < std::ssize(entries); ++index)
        keys[L"Reserve" + Padded(index + 1, 2)] = entries[index];
    Open(keys);
}

void WindowTest::Close() {
    if (!form)
        return;
    SendMessageW(form->Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(form->ServeOneMessage());
    form->FormCloseQuery();
    // An empty form makes a second Close, such as the destructor's, do nothing.
    form.reset();
}

void WindowTest::Click(Control& button) {
    // The box changes before the notification, so a handler that reads it finds the new state.
    if (auto* const box = dynamic_cast<CheckBox*>(&button))
        box->SetChecked(!box->Checked());
    Notify(button, BN_CLICKED);
}

void WindowTest::Type(Edit& edit, const std::wstring& text) {
    ASSERT_TRUE(edit.Enabled()) << text;
    edit.SetText(L"");
    for (const wchar_t key : text)
        SendMessageW(edit.Handle(), WM_CHAR, key, 0);
}

void WindowTest::Choose(ComboBox& list, int index) {
    // Windows sends CBN_SELCHANGE for a user's choice but not for CB_SETCURSEL, so it is sent by
    // hand.
    list.SetItemIndex(index);
    Notify(list, CBN_SELCHANGE);
}

void WindowTest::SelectRow(StringGrid& grid, int row) {
    ASSERT_TRUE(grid.Enabled());
    SendMessageW(grid.Handle(), WM_KEYDOWN, VK_HOME, 0);
    // Rows count from 1: row 3 takes Home and two Downs, row 1 takes Home alone.
    for (int step = 1; step < row; ++step)
        SendMessageW(grid.Handle(), WM_KEYDOWN, VK_DOWN, 0);
}

void WindowTest::Drop(const Control& target, const Texts& paths) {
    ASSERT_TRUE(GetWindowLongW(target.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    std::wstring list;
    for (const std::wstring& path : paths)
        list += path + L'\0';
    // GHND zeroes the block, so the extra character is the second null that ends the list. The
    // paths "a" and "bc" fill 5 characters, and 6 are reserved.
    const HGLOBAL drop = GlobalAlloc(GHND, sizeof(DROPFILES) + (list.size() + 1) * sizeof(wchar_t));
    auto* const header = static_cast<DROPFILES*>(GlobalLock(drop));
    *header = {sizeof(DROPFILES), {}, FALSE, /*fWide=*/TRUE};
    list.copy(reinterpret_cast<wchar_t*>(header + 1), list.size());
    GlobalUnlock(drop);
    PostMessageW(target.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    // RepeatUntil asks again only after a message has been served, so the drop has been handled
    // when none is queued.
    WaitUntil([] {
        MSG message;
        return !PeekMessageW(&message, nullptr, WM_DROPFILES, WM_DROPFILES, PM_NOREMOVE);
    });
}

void WindowTest::WaitUntil(const std::function<bool()>& condition) {
    RepeatUntil(condition, [this] { form->ServeOneMessage(); });
}

void WindowTest::WaitInsideBox(const std::function<bool()>& condition) {
    RepeatUntil(condition, [] {
        if (!PumpOneMessage())
            WaitMessage();
    });
}

void WindowTest::WaitForTapeEnd(int deck) {
    // Without a recording this fails at once and not after 60 seconds.
    ASSERT_TRUE(Flags().Recording);
    WaitUntil([=] { return sim::Status(deck).tape_finished; });
}

void WindowTest::TickAt(LocalTime time) {
    clock.now = time;
    form->RefreshStatus();
    form->Schedule.CheckReserves();
}

Texts WindowTest::Boxes() {
    if (form)
        form->Program.Boxes.ShowPending();
    return std::exchange(dialogs.shown, {});
}

std::wstring WindowTest::StoredKey(const std::wstring& key) const {
    return settings_file.Read(key).value_or(L"(missing)");
}

Texts WindowTest::StoredReserves() const {
    Texts entries;
    // Gaps are closed up: entries 1 and 3 alone come back as two neighbours.
    for (int number = 1; number <= 30; ++number) {
        if (const auto entry = settings_file.Read(L"Reserve" + Padded(number, 2)); entry && !entry->empty())
            entries.push_back(*entry);
    }
    return entries;
}

Texts WindowTest::OutputFiles() const {
    Texts names;
    for (const fs::directory_entry& file : fs::directory_iterator(out))
        names.push_back(file.path().filename());
    // The directory iterator promises no order.
    std::sort(names.begin(), names.end());
    return names;
}

Commands WindowTest::DeckCommands(int deck) {
    Commands commands = sim::Status(deck).commands;
    std::erase_if(commands, [](const std::string& command) { return command == "run" || command == "halt"; });
    return commands;
}

}  // namespace vantrel::test
