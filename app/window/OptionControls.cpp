/*
 * Ties check boxes and edit fields to settings by reference, so that user input goes straight into
 * the setting and ShowSettings carries changes back to the screen.
 */
#include "app/window/OptionControls.h"

namespace vantrel {

OptionBox::OptionBox(Window& parent, Bounds bounds, Bilingual caption, ProgramContext& program,
                     bool AppSettings::*setting, Saves saves)
    : CheckBox(parent, bounds, caption), setting_(program.Settings.*setting) {
    OnClick = [this, &program, saves] {
        setting_ = Checked();
        // ConvPES forces TrimPacket on. If the user unticks TrimPacket while ConvPES is set, it
        // becomes true again here, and the refresh below restores the tick.
        program.Settings.TrimPacket |= program.Settings.ConvPES;
        program.UpdateControls();
        if (saves == Saves::Always || (saves == Saves::WithDeck && program.Flags.DeviceFound))
            program.SaveSettings();
    };
}

OptionEdit::OptionEdit(Window& parent, Bounds bounds, std::wstring& setting, ImeMode ime_mode)
    : Edit(parent, bounds), setting_(setting) {
    SetImeMode(ime_mode);
    OnChange = [this] { setting_ = Text(); };
}

void ShowSettings(const Window& window) {
    ForEachControl(window, [](Control& control) {
        // Controls that are not bound to a setting give null and are skipped.
        if (auto* const option = dynamic_cast<OptionControl*>(&control))
            option->ShowSetting();
    });
}

}  // namespace vantrel
