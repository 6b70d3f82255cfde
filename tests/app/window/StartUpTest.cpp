#include "tests/app/window/WindowTest.h"

namespace vantrel::test {
namespace {

using StartUp = WindowTest;

TEST_F(StartUp, WithoutADeckOnlyTheFileWorkIsOffered) {
    sim::Reset();
    fs::remove(settings_file.Path());
    locale.japanese = true;
    Open({}, {L"-S", L"-E"});
    EXPECT_EQ(Boxes(), Texts{L"エラー: キャプチャデバイスが見つかりません。"});
    EXPECT_EQ(form->Text(), L"D-VHS Strandel v0.3.0.6");
    EXPECT_FALSE(Flags().Recording || form->RecordBar.btnRec.Enabled() || form->SettingsTab.chkPES.Enabled());
    EXPECT_TRUE(form->cmbVid.Enabled() && form->BatchTab.btnStart.Enabled() &&
                form->WriteTab.btnFile.Enabled());
    EXPECT_EQ(form->Status.sbStatus.PanelText(StatusLine::kOutputKind), L"TS-188");
    // Opening alone writes no settings file. Closing does, with -1 for no deck.
    EXPECT_FALSE(fs::exists(settings_file.Path()));
    Close();
    EXPECT_EQ(StoredKey(L"Device"), L"-1");
}

TEST_F(StartUp, ASavedDeckThatIsGoneMustBeChosenAgain) {
    // No deck has the number 5, and the name format has a quote that is never closed. The deck is
    // left unselected rather than replaced by another, and the format falls back to a working one.
    Open({{L"Device", L"5"}, {L"NameFormat", L"'open"}});
    EXPECT_EQ(form->cmbVid.ItemIndex(), -1);
    EXPECT_EQ(form->SettingsTab.edtNameFormat.Text(), L"\"D\"YYMMDDHHNNSS");
    Click(form->RecordBar.btnRec);
    EXPECT_EQ(Boxes(), Texts{L"ERROR: Cannot find capture device"});

    Choose(form->cmbVid, 1);
    // The choice is saved at once, not just when the form closes.
    EXPECT_EQ(StoredKey(L"Device"), L"1");
    Click(form->RecordBar.btnRec);
    WaitForTapeEnd(1);
}

TEST_F(StartUp, EveryOptionBoxSavesItsOwnKeyAndComesBack) {
    Open({{L"MaxReserve", L"5"}});
    // Holds pointers to members rather than to the boxes themselves, since the second half of the
    // test looks up the same boxes in a newly opened form.
    const std::pair<OptionBox SettingsPage::*, const wchar_t*> options[] = {
        {&SettingsPage::chkTrimPacket, L"TrimPacket"},
        {&SettingsPage::chkIFrame, L"FULL"},
        {&SettingsPage::chkSyncByte, L"SyncByte"},
        {&SettingsPage::chkPrivateStream, L"LPCM"},
        {&SettingsPage::chkPowerOn, L"PowerOn"},
        {&SettingsPage::chkPowerOff, L"PowerOff"},
        {&SettingsPage::chkReservePowerOn, L"ReservePowerOn"},
        {&SettingsPage::chkReservePowerOff, L"ReservePowerOff"},
        {&SettingsPage::chkTaskTray, L"TaskTray"},
        {&SettingsPage::chkFileExist, L"FileExists"},
        {&SettingsPage::chkAddDelay, L"AddDelay"},
        {&SettingsPage::chkDateFormat, L"AddDate"},
    };
    std::vector<bool> ticked;
    for (const auto& [box, key] : options) {
        const std::wstring before = StoredKey(key);
        Click(form->SettingsTab.*box);
        // A stored 0 must turn into 1, and any other value, a missing key included, into 0. A box
        // that saved another box's key would leave its own unchanged and fail here.
        EXPECT_EQ(StoredKey(key), before == L"0" ? L"1" : L"0") << key;
        ticked.push_back((form->SettingsTab.*box).Checked());
    }
    Type(form->SettingsTab.edtTS192Ext, L"m2ts");
    Close();

    Open();
    for (size_t index = 0; index < ticked.size(); ++index)
        EXPECT_EQ((form->SettingsTab.*options[index].first).Checked(), ticked[index])
            << options[index].second;
    EXPECT_EQ(form->SettingsTab.edtTS192Ext.Text(), L"m2ts");
    // Five reservations and a heading row.
    EXPECT_EQ(form->ReserveTab.sgTimer.RowCount(), 6);
    // The loop unticked chkTrimPacket, so packets keep their 192 bytes. Trimmed ones would show as
    // TS-188.
    EXPECT_EQ(form->Status.sbStatus.PanelText(StatusLine::kOutputKind), L"TS-192");
    EXPECT_EQ(form->Status.sbStatus.PanelText(StatusLine::kPtsMode), L"ALL");

    Click(form->SettingsTab.chkPES);
    // A program stream needs trimmed packets, so chkPES ticks the box that the loop had unticked
    // and locks it.
    EXPECT_TRUE(form->SettingsTab.chkTrimPacket.Checked() && !form->SettingsTab.chkTrimPacket.Enabled());
    EXPECT_EQ(form->Status.sbStatus.PanelText(StatusLine::kOutputKind), L"PS");
}

TEST_F(StartUp, AChosenFolderIsShownSavedAndOpened) {
    Open();
    dialogs.choice = L"D:\\Video";
    Click(form->SettingsTab.btnDir);
    // No choice stands for a cancelled dialog, which must leave the folder just chosen as it is.
    dialogs.choice.reset();
    Click(form->SettingsTab.btnDir);
    Click(form->SettingsTab.btnFolderOpen);
    // The saved path gains a closing backslash. The leading space belongs to the panel's text
    // only.
    EXPECT_EQ(form->SettingsTab.pnlDir.Text(), L" D:\\Video\\");
    EXPECT_EQ(StoredKey(L"SaveDir"), L"D:\\Video\\");
    EXPECT_EQ(shell.explored, L"D:\\Video\\");
}

TEST_F(StartUp, AFolderThatTheSettingsFileCannotSpellSurvivesARestart) {
    fs::create_directory(out / L"録画");
    Open();
    dialogs.choice = out / L"録画";
    Click(form->SettingsTab.btnDir);
    Close();
    Open();
    // Recording into the folder proves more than comparing texts would: the path read back after
    // the restart has to name the real directory.
    Click(form->RecordBar.btnRec);
    WaitForTapeEnd();
    EXPECT_FALSE(fs::is_empty(out / L"録画"));
}

TEST_F(StartUp, UnwritableSettingsStopNeitherAReservationNorTheClose) {
    OpenWithReserves({L"2027/03/01 13:00:002027/03/01 14:00:000001"});
    const Texts complaint{L"D-VHS Strandel by Halvik: " + settings_file.Path() + L" に書き込めません"};
    fs::remove(settings_file.Path());
    // A directory with the name of the settings file makes every attempt to write that file fail.
    fs::create_directory(settings_file.Path());

    Click(form->RecordBar.btnRec);
    // A start by hand is refused when the settings cannot be saved, whereas the reservation below
    // reports the same error and records all the same.
    EXPECT_FALSE(Flags().Recording);
    EXPECT_EQ(Boxes(), complaint);
    TickAt(March(1, 13h));
    EXPECT_EQ(Boxes(), complaint);
    WaitForTapeEnd();
    Close();
    EXPECT_EQ(Boxes(), complaint);
    EXPECT_EQ(ReadBytes(out / "270301130000.mpg"), ReadBytes(deck_settings.tape));
}

TEST_F(StartUp, MinimisingHidesInTheTrayUntilTheIconIsClicked) {
    Open({{L"TaskTray", L"1"}});
    EXPECT_TRUE(shell.icon_messages.empty());
    SendMessageW(form->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // The window is hidden rather than minimised, so it has no button on the taskbar either.
    EXPECT_FALSE(IsWindowVisible(form->Handle()) || IsIconic(form->Handle()));
    EXPECT_STREQ(shell.icon.szTip, L"Vantrel");
    EXPECT_NE(shell.icon.hIcon, nullptr);
    shell.UseMouse(WM_RBUTTONUP);
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
    // The icon is added once on minimising and removed once on return, with no other message in
    // between.
    EXPECT_EQ(shell.icon_messages, (std::vector<DWORD>{NIM_ADD, NIM_DELETE}));
}

TEST_F(StartUp, ADropGivesItsFirstPathWhole) {
    Open({{L"Folder", L"0"}});
    // Longer than MAX_PATH, which is 260 characters, so a buffer of that fixed size would cut it
    // short.
    const std::wstring long_path = L"C:\\" + std::wstring(400, L'x') + L".ts";
    Drop(form->BatchTab.edtOpen, {long_path, L"C:\\second.ts"});
    Drop(form->BatchTab.edtSave, {L"C:\\out.mpg"});
    Drop(form->WriteTab.TabSheet4, {long_path});
    EXPECT_EQ(form->BatchTab.edtOpen.Text(), long_path);
    EXPECT_EQ(form->BatchTab.edtSave.Text(), L"C:\\out.mpg");

    Click(form->RecordBar.btnRec);
    WaitForTapeEnd();
    Drop(form->WriteTab.TabSheet4, {L"C:\\while busy.ts"});
    // The drop during the recording was ignored, so the playlist still holds just the earlier
    // path.
    EXPECT_EQ(form->Writer.Playlist, Texts{long_path});
}

}  // namespace
}  // namespace vantrel::test
