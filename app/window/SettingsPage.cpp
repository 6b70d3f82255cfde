/*
 * Lays out the settings controls in rows and two columns and matches their enabled state to the
 * program. Box, LabelAt and EditAt compute the positions, and a pointer to a member of AppSettings
 * ties a control to its setting. UpdateControls derives everything from the current flags and
 * settings, so it must run again when one of them changes.
 */
#include "app/window/SettingsPage.h"

namespace vantrel {

namespace {

constexpr int kRowHeight = 21;

// Row 0 starts at 8 and row 9 at 8 + 9 * 24 = 224. The row height of 21 leaves 3 free between
// rows.
int TopOf(int row) {
    return 8 + row * 24;
}

}  // namespace

SettingsPage::SettingsPage(PageControl& pages, ProgramContext& program)
    : program_(program), TabSheet5(pages, captions::TabSheet5) {
    btnDir.OnClick = [this] { btnDirClick(); };
    btnFolderOpen.OnClick = [this] { btnFolderOpenClick(); };
}

void SettingsPage::UpdateControls() {
    const bool idle = program_.Flags.Idle();
    const AppSettings& settings = program_.Settings;
    SetUsable({chkPES,         chkIFrame,    chkSyncByte,       chkPrivateStream,
               chkPowerOn,     chkPowerOff,  chkReservePowerOn, chkReservePowerOff,
               chkTaskTray,    chkFileExist, chkAddDelay,       chkDateFormat,
               lblPSExt,       edtPSExt,     lblTS188Ext,       edtTS188Ext,
               lblTS192Ext,    edtTS192Ext,  lblNameFormat,     edtNameFormat,
               lblNameFormat2, btnDir},
              idle);
    // Needs more than an idle program: trimming is not offered while ConvPES is set.
    chkTrimPacket.SetEnabled(idle && !settings.ConvPES);
    lblDateFormat.SetEnabled(idle && settings.AddDate);
    edtDateFormat.SetEnabled(idle && settings.AddDate);
    edtDateFormat.SetGreyed(!settings.AddDate);
    pnlDir.SetText(L" " + settings.SaveDir);
}

OptionBox SettingsPage::Box(int column, int row, Bilingual caption, bool AppSettings::*setting) {
    // Column 0 starts at 10 and column 1 at 322, where LabelAt also places its labels.
    return {TabSheet5, {10 + column * 312, TopOf(row), 304, kRowHeight}, caption, program_, setting};
}

Label SettingsPage::LabelAt(int row, Bilingual caption) {
    return {TabSheet5, {322, TopOf(row), 192, kRowHeight}, caption, SS_RIGHT};
}

OptionEdit SettingsPage::EditAt(int row, std::wstring AppSettings::*setting) {
    return {TabSheet5, {520, TopOf(row), 128, kRowHeight}, program_.Settings.*setting, ImeMode::Disabled};
}

void SettingsPage::btnDirClick() {
    // The folder is asked for first; the settings are saved only if one was chosen and a deck was
    // found.
    if (ChooseOutputFolder(program_, program_.Settings.SaveDir) && program_.Flags.DeviceFound)
        program_.SaveSettings();
}

}  // namespace vantrel
