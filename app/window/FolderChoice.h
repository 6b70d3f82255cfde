#pragma once

#include "app/workflows/ProgramContext.h"
#include "ui/Panel.h"

namespace vantrel {

/// For a panel that shows a folder.
constexpr TextPanel::Look kFolderLook{BDR_SUNKENOUTER, DT_LEFT | DT_PATH_ELLIPSIS};

/// Lets the user replace an output folder of the settings. False after a cancel.
bool ChooseOutputFolder(ProgramContext& program, std::wstring& folder);

}  // namespace vantrel
