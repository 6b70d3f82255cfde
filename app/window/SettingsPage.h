/*
 * Declares the settings page, whose controls are built by default member initializers that call
 * Box, LabelAt and EditAt. Those helpers read program_ and TabSheet5, and members are initialized
 * in the order of declaration, so both must stay above the controls. A new setting needs a member
 * of AppSettings and a control here, and an entry in UpdateControls if it is to be locked while
 * the program works.
 */
#pragma once

#include "app/rules/Captions.h"
#include "app/window/FolderChoice.h"
#include "app/window/OptionControls.h"
#include "ui/Label.h"
#include "ui/PageControl.h"

namespace vantrel {

/// The stream and the deck on the left, file names on the right, the recording folder below.
class SettingsPage {
    ProgramContext& program_;

public:
    SettingsPage(PageControl& pages, ProgramContext& program);

    void UpdateControls();

    TabSheet TabSheet5;
    // The numbers are column and row. While this setting is on, UpdateControls disables
    // chkTrimPacket below it.
    OptionBox chkPES = Box(0, 0, captions::chkPES, &AppSettings::ConvPES);
    OptionBox chkTrimPacket = Box(0, 1, captions::chkTrimPacket, &AppSettings::TrimPacket);
    OptionBox chkIFrame = Box(0, 2, captions::chkIFrame, &AppSettings::CheckPts);
    OptionBox chkSyncByte = Box(0, 3, captions::chkSyncByte, &AppSettings::TrimToSync);
    OptionBox chkPrivateStream = Box(0, 4, captions::chkPrivateStream, &AppSettings::IncludePrivateStream);
    OptionBox chkPowerOn = Box(0, 5, captions::chkPowerOn, &AppSettings::PowerOn);
    OptionBox chkPowerOff = Box(0, 6, captions::chkPowerOff, &AppSettings::PowerOff);
    OptionBox chkReservePowerOn = Box(0, 7, captions::chkReservePowerOn, &AppSettings::ReservePowerOn);
    OptionBox chkReservePowerOff = Box(0, 8, captions::chkReservePowerOff, &AppSettings::ReservePowerOff);
    OptionBox chkTaskTray = Box(0, 9, captions::chkTaskTray, &AppSettings::TaskTray);

    OptionBox chkFileExist = Box(1, 0, captions::chkFileExist, &AppSettings::FileExists);
    OptionBox chkAddDelay = Box(1, 1, captions::chkAddDelay, &AppSettings::AddDelay);
    OptionBox chkDateFormat = Box(1, 2, captions::chkDateFormat, &AppSettings::AddDate);
    // Label and edit share row 3 and are enabled only while AddDate is set. Row 4 stays empty and
    // separates them from the extensions.
    Label lblDateFormat = LabelAt(3, captions::lblDateFormat);
    OptionEdit edtDateFormat = EditAt(3, &AppSettings::DateFormat);
    Label lblPSExt = LabelAt(5, captions::lblPSExt);
    OptionEdit edtPSExt = EditAt(5, &AppSettings::PS_EXT);
    Label lblTS188Ext = LabelAt(6, captions::lblTS188Ext);
    OptionEdit edtTS188Ext = EditAt(6, &AppSettings::TS188_EXT);
    Label lblTS192Ext = LabelAt(7, captions::lblTS192Ext);
    OptionEdit edtTS192Ext = EditAt(7, &AppSettings::TS192_EXT);
    Label lblNameFormat = LabelAt(8, captions::lblNameFormat);
    OptionEdit edtNameFormat = EditAt(8, &AppSettings::NameFormat);
    // A second label under the name format, with no edit of its own in row 9.
    Label lblNameFormat2 = LabelAt(9, captions::lblNameFormat2);

    // The folder line has fixed coordinates: row 9 ends at 224 + 21 = 245, so 253 clears it. A
    // further row would start at 248 and overlap this line.
    Button btnDir{TabSheet5, {10, 253, 104, 25}, captions::btnDir};
    TextPanel pnlDir{TabSheet5, {120, 254, 394, 23}, kFolderLook};
    Button btnFolderOpen{TabSheet5, {520, 253, 128, 25}, captions::btnFolderOpen};

private:
    OptionBox Box(int column, int row, Bilingual caption, bool AppSettings::*setting);
    Label LabelAt(int row, Bilingual caption);
    OptionEdit EditAt(int row, std::wstring AppSettings::*setting);

    void btnDirClick();
    // Reads SaveDir at the click, so a folder chosen a moment ago is the one that opens.
    void btnFolderOpenClick() const { program_.Env.shell.ExploreFolder(program_.Settings.SaveDir); }
};

}  // namespace vantrel
