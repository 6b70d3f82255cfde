/*
 * Sends power and transport commands to the deck through the control interfaces that its graph
 * finds. The power state is read before it is written, so a deck outside the expected states is
 * not touched. Recording modes take the power step first.
 */
#include "graphs/DeckCommands.h"

#include <algorithm>
#include <initializer_list>

namespace vantrel {
namespace {

PowerSwitch SwitchPower(const DeckGraph& graph, std::initializer_list<LONG> from, LONG to) {
    ComPtr<IAMExtDevice> ExtDevice;
    LONG state = 0;
    if (!graph.FindDeckControl(IID_IAMExtDevice, ExtDevice) || FAILED(ExtDevice->get_DevicePower(&state)) ||
        std::find(from.begin(), from.end(), state) == from.end())
        return PowerSwitch::LeftAlone;
    return ExtDevice->put_DevicePower(to) == S_OK ? PowerSwitch::Switched : PowerSwitch::Refused;
}

}  // namespace

PowerSwitch SwitchDeckOn(const DeckGraph& graph) {
    return SwitchPower(graph, {ED_POWER_OFF, ED_POWER_STANDBY}, ED_POWER_ON);
}

PowerSwitch SwitchDeckOff(const DeckGraph& graph) {
    return SwitchPower(graph, {ED_POWER_ON}, ED_POWER_OFF);
}

bool SetTransportMode(const DeckGraph& graph, LONG mode) {
    // Checked separately, because FindDeckControl also fails without a deck, and that must not
    // count as a deck worked by hand.
    if (!graph.HasDeck())
        return false;
    ComPtr<IAMExtTransport> transport;
    return !graph.FindDeckControl(IID_IAMExtTransport, transport) || transport->put_Mode(mode) == S_OK;
}

bool SetRecordingMode(const DeckGraph& graph, LONG mode) {
    // LeftAlone goes on as well: the deck may be on already or offer no power control.
    return SwitchDeckOn(graph) != PowerSwitch::Refused && SetTransportMode(graph, mode);
}

}  // namespace vantrel
