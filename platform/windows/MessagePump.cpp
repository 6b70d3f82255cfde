#include "platform/MessagePump.h"

#include <windows.h>

namespace vantrel {

bool PumpOneMessage() {
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (message.message != WM_QUIT) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

}  // namespace vantrel
