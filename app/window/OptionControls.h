#pragma once

#include "app/workflows/ProgramContext.h"
#include "ui/Buttons.h"
#include "ui/Edit.h"

namespace vantrel {

/// A control that shows one of the settings and changes it.
class OptionControl {
public:
    virtual void ShowSetting() = 0;

protected:
    ~OptionControl() = default;
};

class OptionBox final : public CheckBox, public OptionControl {
public:
    /// When a click writes the settings file.
    enum class Saves { Never, WithDeck, Always };

    OptionBox(Window& parent, Bounds bounds, Bilingual caption, ProgramContext& program,
              bool AppSettings::*setting, Saves saves = Saves::WithDeck);

    void ShowSetting() override { SetChecked(setting_); }

private:
    bool& setting_;
};

/// What is typed is written with the next save.
class OptionEdit final : public Edit, public OptionControl {
public:
    OptionEdit(Window& parent, Bounds bounds, std::wstring& setting, ImeMode ime_mode);

    void ShowSetting() override { SetText(setting_); }

private:
    std::wstring& setting_;
};

/// Brings every option control inside the window in line with its setting.
void ShowSettings(const Window& window);

}  // namespace vantrel
