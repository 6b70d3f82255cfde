#pragma once

#include "app/workflows/ProgramContext.h"

namespace vantrel {

/// The listed decks, the one selected (Settings.DeviceIndex) and the one whose graph is open.
class DeckSelection {
public:
    explicit DeckSelection(ProgramContext& program) : program_(program) {}

    /// Sets DeviceFound and GrabberReady, and reports what is missing. Gives the decks' names.
    std::vector<std::wstring> ListCaptureDevices();

    /// An index outside the list selects nothing and leaves the deck in use. Never while the program is busy.
    void Select(int index);

    bool AnyListed() const { return deck_count_ > 0; }
    bool HasDeckInUse() const { return CurrentDevice >= 0 && program_.Flags.DeviceFound; }

private:
    ProgramContext& program_;
    int deck_count_ = 0;
    int CurrentDevice = -1;
};

}  // namespace vantrel
