#pragma once

#include <gtest/gtest.h>

#include <map>

#include "app/window/MainForm.h"
#include "sim/deck/DeckControl.h"
#include "tests/app/window/Fakes.h"
#include "tests/support/FakeShell.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Times.h"

namespace vantrel::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Texts = std::vector<std::wstring>;
using Commands = std::vector<std::string>;

/// The real window, with two simulated decks and a clock that stands still until the test moves it.
class WindowTest : public testing::Test {
protected:
    using Keys = std::map<std::wstring, std::wstring>;

    WindowTest();
    ~WindowTest() override;

    /// Adds the keys to the settings file, which chooses deck 0 and the folder `out`, and starts the program.
    void Open(const Keys& keys = {}, const Texts& arguments = {});
    /// Opens with these entries as the stored reservations.
    void OpenWithReserves(const Texts& entries, Keys keys = {});
    void Close();

    /// As the user would: each fails the test for a disabled control.
    static void Click(Control& button);
    static void Type(Edit& edit, const std::wstring& text);
    static void Choose(ComboBox& list, int index);
    static void SelectRow(StringGrid& grid, int row);
    void Drop(const Control& target, const Texts& paths);

    /// Runs the program's own message loop, ticks included.
    void WaitUntil(const std::function<bool()>& condition);
    /// Runs the kind of loop that a message box runs.
    static void WaitInsideBox(const std::function<bool()>& condition);
    void WaitForTapeEnd(int deck = 0);
    /// Sets the clock and runs each tick once.
    void TickAt(LocalTime time);

    /// The boxes shown since the last call, each as "caption: text". A test must ask for all of them.
    Texts Boxes();
    std::wstring StoredKey(const std::wstring& key) const;
    Texts StoredReserves() const;
    Texts OutputFiles() const;
    const ProgramFlags& Flags() const { return form->Program.Flags; }
    /// What the deck has been told, without the graph's own starting and stopping.
    static Commands DeckCommands(int deck = 0);

    const fs::path folder = FreshTestFolder();
    const fs::path out = folder / "out";
    const ProfileSection settings_file{folder / "Vantrel.INI", L"Capture"};
    sim::DeckSettings deck_settings{.tape = Tape("mp2-188"), .written_file = folder / "written.ts"};
    Locale locale;
    Journal journal;
    FakeClock clock{March(1, 12h), journal};
    FakePower power{journal};
    FakeDialogs dialogs;
    FakeShell shell;
    std::optional<TFormVantrel> form;
};

}  // namespace vantrel::test
