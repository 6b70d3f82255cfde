/*
 * Turns a request into a short line for a log. ClassRequestOf tells class requests from the rest
 * by the current stack location, so the IRP must be with a driver at the time. RequestName picks
 * the name, and RequestText adds the parameters that belong to that kind of request. PlugHandle
 * and PlugText are each other's reverse and share the layout set by kPlugsPerType.
 */
#include "sim/kernel/RequestText.h"

#include <sstream>

namespace vantrel::sim {

using namespace plugward;

namespace {

// A handle holds the plug number in its low 8 bits and the type above them, so numbers must stay
// below 0x100.
constexpr uintptr_t kPlugsPerType = 0x100;

// The base prefix is left out for zero: 31 gives "0x1f", but 0 gives "0".
std::string Hex(ULONG value) {
    std::ostringstream text;
    text << std::hex << std::showbase << value;
    return text.str();
}

std::string PlugText(HANDLE plug) {
    const auto value = reinterpret_cast<uintptr_t>(plug);
    if (value == 0)
        return "pc";
    // Handle 0x100 has 1 above the low byte and reads "out0"; 0x201 has 2 there and reads "in1".
    return (value / kPlugsPerType == 1 ? "out" : "in") + std::to_string(value % kPlugsPerType);
}

std::string ConnectionText(HANDLE connection) {
    return " #" + std::to_string(reinterpret_cast<uintptr_t>(connection));
}

std::string ConnectText(const ConnectParameters& connect) {
    const CIP_DATA_FORMAT& format = connect.Format;
    std::ostringstream text;
    text << ' ' << PlugText(connect.OutputPlug) << "->" << PlugText(connect.InputPlug)
         << " type=" << connect.Type << " format=";
    // Listed as int so that a field of byte size prints as a number and not as a character.
    for (const int field : {format.FMT, format.FDF_hi, format.FDF_mid, format.FDF_lo, format.bHeader,
                            format.Padding, format.BlockSize, format.Fraction})
        text << field << ',';
    // Written outside the loop, so that no comma follows the last field.
    text << format.BlockPeriod;
    return text.str();
}

// Logs whether a validation routine is set and not its address, which could differ from run to
// run. The frame must not be null.
std::string AttachText(const AttachFrameParameters& attach) {
    return ConnectionText(attach.Connection) + " frame=" + std::to_string(attach.FrameLength) +
           " source=" + std::to_string(attach.SourceLength) + " cip=" + Hex(attach.Frame->Flags) +
           (attach.Frame->pfnValidate ? " validated" : "");
}

// Each text starts with a space, since RequestText joins it straight to the name.
std::string ParametersText(const AV_61883_REQUEST& request) {
    switch (request.Function) {
    case Av61883_GetUnitInfo:
        return " level=" + std::to_string(request.UnitInfo.Level);
    case Av61883_SetUnitInfo:
        // The information has to point to a ULONG for this request.
        return " level=" + std::to_string(request.UnitInfo.Level) +
               " value=" + Hex(*static_cast<ULONG*>(request.UnitInfo.Information));
    case Av61883_GetPlugHandle:
        return " number=" + std::to_string(request.PlugHandle.PlugNumber) +
               " type=" + std::to_string(request.PlugHandle.PlugType);
    case Av61883_GetPlugState:
        return ' ' + PlugText(request.PlugState.Plug);
    case Av61883_Connect:
        return ConnectText(request.Connect);
    case Av61883_AttachFrame:
        return AttachText(request.AttachFrame);
    case Av61883_CancelFrame:
        return ConnectionText(request.CancelFrame.Connection);
    // A function without a case of its own is logged by its connection alone.
    default:
        return ConnectionText(request.Connection);
    }
}

std::string_view ClassRequestName(const AV_61883_REQUEST& request) {
    // By function number, written out so that a wrong number in the driver's declarations shows.
    constexpr std::string_view kNames[] = {"GetDiagLevel", "SetDiagLevel", "?",          "GetPlugHandle",
                                           "GetPlugState", "Connect",      "Disconnect", "AttachFrame",
                                           "CancelFrame",  "Talk",         "Listen",     "Stop"};
    // Two requests share this function number and differ only in the level, so the level is
    // checked before the table is used.
    if (request.Function == Av61883_GetUnitInfo && request.UnitInfo.Level == kGetCapabilitiesLevel)
        return "GetUnitCapabilities";
    // The function number is the index and must be below 12, the length of the table: 3 gives
    // "GetPlugHandle".
    return kNames[request.Function];
}

std::string_view PnpName(UCHAR minor_function) {
    switch (minor_function) {
    case IRP_MN_START_DEVICE:
        return "StartDevice";
    case IRP_MN_QUERY_CAPABILITIES:
        return "QueryCapabilities";
    case IRP_MN_SURPRISE_REMOVAL:
        return "SurpriseRemoval";
    case IRP_MN_REMOVE_DEVICE:
        return "RemoveDevice";
    default:
        // RequestText looks for this very name to add the minor number.
        return "Pnp";
    }
}

}  // namespace

AV_61883_REQUEST* ClassRequestOf(IRP* irp) {
    const IO_STACK_LOCATION& location = *IoGetCurrentIrpStackLocation(irp);
    const bool is_class_request = location.MajorFunction == IRP_MJ_INTERNAL_DEVICE_CONTROL &&
                                  location.Parameters.DeviceIoControl.IoControlCode == 0x220245;
    // The argument is trusted to be a class request only because the major function and the
    // control code both match.
    return is_class_request ? static_cast<AV_61883_REQUEST*>(location.Parameters.Others.Argument1) : nullptr;
}

HANDLE PlugHandle(ULONG type, ULONG number) {
    // The added 1 keeps type 0 off the null handle, which stands for "pc": type 0, number 0 gives
    // 0x100, and type 1, number 1 gives 0x201.
    return reinterpret_cast<HANDLE>((type + 1) * kPlugsPerType + number);
}

std::string_view RequestName(IRP* irp) {
    if (const AV_61883_REQUEST* request = ClassRequestOf(irp))
        return ClassRequestName(*request);
    const IO_STACK_LOCATION& location = *IoGetCurrentIrpStackLocation(irp);
    if (location.MajorFunction == IRP_MJ_PNP)
        return PnpName(location.MinorFunction);
    return location.MajorFunction == IRP_MJ_POWER ? "Power" : "Other";
}

std::string RequestText(IRP* irp) {
    std::string text(RequestName(irp));
    if (const AV_61883_REQUEST* request = ClassRequestOf(irp))
        return text + ParametersText(*request) + (request->Flags ? " flags=" + Hex(request->Flags) : "");

    const IO_STACK_LOCATION& location = *IoGetCurrentIrpStackLocation(irp);
    // The two catch-all names say too little alone, so the number follows: minor function 1 gives
    // "Pnp 1".
    if (text == "Pnp")
        text += ' ' + std::to_string(location.MinorFunction);
    if (text == "Other")
        text += ' ' + std::to_string(location.MajorFunction);
    // Checked for any request that is not a class request, so this pointer must be null unless it
    // leads to real capabilities.
    if (const DEVICE_CAPABILITIES* capabilities = location.Parameters.DeviceCapabilities.Capabilities)
        text += " size=" + std::to_string(capabilities->Size) +
                " version=" + std::to_string(capabilities->Version);
    // A Plug and Play request starts out as not supported, until some driver says otherwise.
    if (location.MajorFunction == IRP_MJ_PNP && irp->IoStatus.Status != STATUS_NOT_SUPPORTED)
        text += " status=" + Hex(irp->IoStatus.Status);
    return text;
}

}  // namespace vantrel::sim
