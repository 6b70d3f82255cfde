/*
 * Asks for an output folder and stores it with a trailing backslash, then refreshes the controls;
 * a cancel leaves the folder untouched and refreshes nothing.
 */
#include "app/window/FolderChoice.h"

#include "app/rules/PathText.h"
#include "platform/windows/Paths.h"

namespace vantrel {

bool ChooseOutputFolder(ProgramContext& program, std::wstring& folder) {
    const std::optional<std::wstring> chosen =
        program.Env.dialogs.ChooseFolder(program.MainWindow, L"Please select output folder");
    if (!chosen)
        return false;
    folder = WithTrailingBackslash(StorablePath(*chosen));
    program.UpdateControls();
    return true;
}

}  // namespace vantrel
