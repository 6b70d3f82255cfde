#pragma once

#include <windows.h>

namespace vantrel::sim {

/// Holds a streaming thread until `ready`. False when `cancelled` comes first.
template <class Ready, class Cancelled>
bool HoldUntil(Ready ready, Cancelled cancelled) {
    for (; !cancelled(); Sleep(2)) {
        if (ready())
            return true;
    }
    return false;
}

}  // namespace vantrel::sim
