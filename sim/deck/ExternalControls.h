/*
 * Gives a deck filter the interfaces for its device and its transport. Both classes work on the
 * Deck they are handed, so a power change made through one decides whether the other can set the
 * deck to record. They hold plain references, so the filter and the deck must outlive them. Calls
 * that the simulation does not model answer E_NOTIMPL.
 */
#pragma once

#include "sim/deck/Deck.h"
#include "sim/deck/Filter.h"

namespace vantrel::sim {

/// The deck's kind and its power switch.
class ExternalDevice final : public Facet<IAMExtDevice> {
public:
    ExternalDevice(Filter& filter, Deck& deck) : Facet(filter), filter_(filter), deck_(deck) {}

    // Knows only ED_DEVCAP_DEVICE_TYPE, which it answers from the deck's is_vcr setting. Another
    // capability gives E_NOTIMPL with value left untouched, and real_value is not written in
    // either case.
    STDMETHODIMP GetCapability(LONG capability, LONG* value, double* real_value) override;
    // A lost device is reported before the mode is looked at, so even an unknown mode then gives
    // kNotConnected.
    STDMETHODIMP put_DevicePower(LONG mode) override;
    // Reads the power from the deck's settings, where put_DevicePower stores it, unless the deck
    // refuses Call::ReadPower.
    STDMETHODIMP get_DevicePower(LONG* mode) override;

    // These stubs write nothing to their out parameters, so a caller must check the result before
    // it reads them.
    STDMETHODIMP get_ExternalDeviceID(LPOLESTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ExternalDeviceVersion(LPOLESTR*) override { return E_NOTIMPL; }
    STDMETHODIMP Calibrate(HEVENT, LONG, LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_DevicePort(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_DevicePort(LONG*) override { return E_NOTIMPL; }

private:
    // Const, because the controls only ask it whether the device is lost.
    const Filter& filter_;
    Deck& deck_;
};

/// The deck's record, record-pause and stop buttons. It records only while the power is on.
class ExternalTransport final : public Facet<IAMExtTransport> {
public:
    ExternalTransport(Filter& filter, Deck& deck) : Facet(filter), filter_(filter), deck_(deck) {}

    // Takes ED_MODE_RECORD, ED_MODE_RECORD_FREEZE and ED_MODE_STOP. Other modes, play among them,
    // give E_INVALIDARG.
    STDMETHODIMP put_Mode(LONG mode) override;

    STDMETHODIMP GetCapability(LONG, LONG*, double*) override { return E_NOTIMPL; }
    STDMETHODIMP put_MediaState(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_MediaState(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_LocalControl(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_LocalControl(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP GetStatus(LONG, LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTransportBasicParameters(LONG, LONG*, LPOLESTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetTransportBasicParameters(LONG, LONG, LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP GetTransportVideoParameters(LONG, LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP SetTransportVideoParameters(LONG, LONG) override { return E_NOTIMPL; }
    STDMETHODIMP GetTransportAudioParameters(LONG, LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP SetTransportAudioParameters(LONG, LONG) override { return E_NOTIMPL; }
    // The mode cannot be read back here; what put_Mode stores is the deck's in_record setting.
    STDMETHODIMP get_Mode(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Rate(double) override { return E_NOTIMPL; }
    STDMETHODIMP get_Rate(double*) override { return E_NOTIMPL; }
    STDMETHODIMP GetChase(LONG*, LONG*, HEVENT*) override { return E_NOTIMPL; }
    STDMETHODIMP SetChase(LONG, LONG, HEVENT) override { return E_NOTIMPL; }
    STDMETHODIMP GetBump(LONG*, LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP SetBump(LONG, LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_AntiClogControl(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_AntiClogControl(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP GetEditPropertySet(LONG, LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP SetEditPropertySet(LONG*, LONG) override { return E_NOTIMPL; }
    STDMETHODIMP GetEditProperty(LONG, LONG, LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP SetEditProperty(LONG, LONG, LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_EditStart(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_EditStart(LONG) override { return E_NOTIMPL; }

private:
    const Filter& filter_;
    Deck& deck_;
};

}  // namespace vantrel::sim
