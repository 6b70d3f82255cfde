/*
 * Lets a DirectShow client work the deck's power switch and transport. Each setter first answers
 * kNotConnected if the filter has lost its device, then looks the mode up in a table and puts the
 * matching command to the deck. It writes the settings only when the deck returns no refusal. Both
 * setters write the same in_record setting, so power and transport have to agree on it.
 */
#include "sim/deck/ExternalControls.h"

namespace vantrel::sim {
namespace {

struct PowerMode {
    LONG mode;
    Power power;
    const char* command;
};

constexpr PowerMode kPowerModes[] = {
    {ED_POWER_ON, Power::On, "power on"},
    {ED_POWER_STANDBY, Power::Standby, "power standby"},
    {ED_POWER_OFF, Power::Off, "power off"},
};

struct TransportMode {
    LONG mode;
    Call call;
    const char* command;
};

constexpr TransportMode kTransportModes[] = {
    {ED_MODE_RECORD_FREEZE, Call::RecordPause, "record-pause"},
    {ED_MODE_RECORD, Call::Record, "record"},
    {ED_MODE_STOP, Call::TransportStop, "stop"},
};

}  // namespace

STDMETHODIMP ExternalDevice::GetCapability(LONG capability, LONG* value, double*) {
    if (capability != ED_DEVCAP_DEVICE_TYPE)
        return E_NOTIMPL;
    *value = deck_.Settings().is_vcr ? ED_DEVTYPE_VCR : ED_DEVTYPE_LASERDISK;
    return S_OK;
}

STDMETHODIMP ExternalDevice::put_DevicePower(LONG mode) {
    if (filter_.IsLost())
        return kNotConnected;
    for (const PowerMode& known : kPowerModes) {
        if (known.mode != mode)
            continue;
        if (const HRESULT refusal = deck_.TakeCommand(known.command, Call::SwitchPower))
            return refusal;
        deck_.With([&](Deck::State& state) {
            state.settings.power = known.power;
            // Standby and off clear the flag. Switching on leaves it as it was, so that alone
            // never starts a recording.
            state.settings.in_record &= known.power == Power::On;
        });
        return S_OK;
    }
    // A mode outside the table is turned away before the deck is given a command.
    return E_INVALIDARG;
}

STDMETHODIMP ExternalDevice::get_DevicePower(LONG* mode) {
    if (filter_.IsLost())
        return kNotConnected;
    if (const HRESULT refusal = deck_.Refusal(Call::ReadPower))
        return refusal;
    const Power power = deck_.Settings().power;
    // Each Power value stands once in the table, so the loop needs no early exit.
    for (const PowerMode& known : kPowerModes) {
        if (known.power == power)
            *mode = known.mode;
    }
    return S_OK;
}

STDMETHODIMP ExternalTransport::put_Mode(LONG mode) {
    if (filter_.IsLost())
        return kNotConnected;
    for (const TransportMode& known : kTransportModes) {
        if (known.mode != mode)
            continue;
        if (const HRESULT refusal = deck_.TakeCommand(known.command, known.call))
            return refusal;
        deck_.With([&](Deck::State& state) {
            // Record-pause and stop both clear the flag. So does record while the power is not on:
            // the call still returns S_OK once the deck has taken the command.
            state.settings.in_record = mode == ED_MODE_RECORD && state.settings.power == Power::On;
        });
        return S_OK;
    }
    return E_INVALIDARG;
}

}  // namespace vantrel::sim
