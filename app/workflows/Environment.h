#pragma once

#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Locale.h"
#include "platform/PowerActions.h"
#include "platform/windows/ShellCalls.h"
#include "ui/Dialogs.h"

namespace vantrel {

/// What the program is handed from outside.
struct Environment {
    Clock& clock;
    Dialogs& dialogs;
    PowerActions& power;
    ShellCalls& shell;
    Locale locale;
    std::wstring settings_path;
    std::vector<std::wstring> arguments;
};

}  // namespace vantrel
