#pragma once

#include <wdm.h>

#include <string_view>

namespace vantrel::sim {

/// Runs the rest of the scope at DISPATCH_LEVEL, like a deferred procedure call.
class DispatchLevelScope {
public:
    DispatchLevelScope();
    DispatchLevelScope(const DispatchLevelScope&) = delete;
    ~DispatchLevelScope();

private:
    KIRQL previous_;
};

/// Reports "<action> at raised IRQL" if this thread's level is raised.
void RequirePassiveLevel(std::string_view action);

bool HoldsSpinLock();

}  // namespace vantrel::sim
