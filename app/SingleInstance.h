#pragma once

#include "platform/windows/Handle.h"

namespace vantrel {

/// Gives the mutex that marks this process as the running instance, to be held until it ends. Null when
/// another instance or the sibling writer program runs, which has then been brought forward.
Owned<HANDLE> ClaimSingleInstance();

}  // namespace vantrel
