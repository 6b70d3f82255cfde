/*
 * Lists the capture decks and switches to the one chosen. ListCaptureDevices has to run before
 * Select, because it sets the deck count that Select checks an index against; until then the count
 * is 0 and any index becomes -1.
 */
#include "app/workflows/DeckSelection.h"

#include <algorithm>

#include "app/rules/Ascii.h"
#include "app/rules/Messages.h"

namespace vantrel {

namespace {

// Calls `next` until it yields an empty name; the member pointer lets one loop serve both devices
// and filters.
std::vector<std::wstring> AllNames(CDSCapture& capture, void (CDSCapture::*next)(std::wstring&)) {
    std::vector<std::wstring> names;
    for (std::wstring name; (capture.*next)(name), !name.empty();)
        names.push_back(name);
    return names;
}

}  // namespace

std::vector<std::wstring> DeckSelection::ListCaptureDevices() {
    ProgramFlags& flags = program_.Flags;
    flags.DeviceFound = program_.DSCap.LoadDevices();
    if (!flags.DeviceFound) {
        program_.Boxes.PostError(messages::kNoDeck);
        return {};
    }
    std::vector<std::wstring> decks = AllNames(program_.DSCap, &CDSCapture::NextDeviceName);
    deck_count_ = static_cast<int>(decks.size());

    const std::vector<std::wstring> filters = AllNames(program_.DSCap, &CDSCapture::NextFilterName);
    flags.GrabberReady = std::any_of(filters.begin(), filters.end(), [](const std::wstring& name) {
        return UpperCase(name) == L"SAMPLEGRABBER";
    });
    if (!flags.GrabberReady)
        program_.Boxes.PostError(messages::kNoGrabber);
    return decks;
}

void DeckSelection::Select(int index) {
    // With two decks, 0 and 1 are valid and 2 becomes -1.
    if (index < 0 || index >= deck_count_)
        index = -1;
    program_.Settings.DeviceIndex = index;
    // Choosing the deck already in use does not open it again.
    if (index >= 0 && index != CurrentDevice) {
        CurrentDevice = index;
        program_.Flags.DeviceFound = program_.DSCap.UseDevice(index);
        if (program_.Flags.DeviceFound)
            program_.SaveSettings();
    }
    program_.UpdateControls();
}

}  // namespace vantrel
