#pragma once

// The requests of the IEC 61883 class driver below. The class driver relies on these layouts.

#include "driver/Kernel.h"

namespace plugward {

constexpr ULONG IOCTL_61883_CLASS = 0x220245;
constexpr ULONG kRequestVersion = 1;

enum AV_61883_FUNCTION : ULONG {
    Av61883_GetUnitInfo = 0,
    Av61883_SetUnitInfo = 1,
    Av61883_GetPlugHandle = 3,
    Av61883_GetPlugState = 4,
    Av61883_Connect = 5,
    Av61883_Disconnect = 6,
    Av61883_AttachFrame = 7,
    Av61883_CancelFrame = 8,
    Av61883_Talk = 9,
    Av61883_Listen = 10,
    Av61883_Stop = 11,
};

// Unit information levels.
constexpr ULONG kGetCapabilitiesLevel = 2;
constexpr ULONG kGetDiagLevel = 6;
constexpr ULONG kSetDiagLevel = 1;

constexpr ULONG kCapturePlugType = 0;
constexpr ULONG kRenderPlugType = 1;
constexpr ULONG kPointToPointConnection = 1;
constexpr ULONG kMpeg2TsTalkFlags = 3;

// CIP_FRAME::Flags
constexpr ULONG CIP_VALIDATE_FIRST_SOURCE = 0x1;
constexpr ULONG CIP_STRIP_SOURCE_HEADER = 0x4;
constexpr ULONG CIP_DV_STYLE_SYT = 0x10;
constexpr ULONG CIP_RESET_FRAME_ON_DISCONTINUITY = 0x40;

// CIP_FRAME::Status
constexpr ULONG CIP_STATUS_SUCCESS = 0;
constexpr ULONG CIP_STATUS_CORRUPT_FRAME = 1;
constexpr ULONG CIP_STATUS_FIRST_FRAME = 2;

// What a validate or notify routine returns.
constexpr ULONG kCipAccepted = 0;
constexpr ULONG kCipRefused = 1;

struct UNIT_CAPABILITIES {
    ULONG NumOutputPlugs;
    ULONG NumInputPlugs;
    ULONG TopDataRate;
    ULONG CommandSetFlags;
    ULONG HardwareFlags;
};

struct CIP_DATA_FORMAT {
    UCHAR FMT;
    UCHAR FDF_hi;
    UCHAR FDF_mid;
    UCHAR FDF_lo;
    UCHAR bHeader;
    UCHAR Padding;
    UCHAR BlockSize;
    UCHAR Fraction;
    ULONG BlockPeriod;
};

struct CIP_FRAME;

struct CIP_VALIDATE_INFO {
    HANDLE Connection;
    void* Context;
    ULONG Timestamp;
    UCHAR* Packet;
};

struct CIP_NOTIFY_INFO {
    HANDLE Connection;
    void* Context;
    CIP_FRAME* Frame;
};

struct CIP_FRAME {
    void* Reserved;
    ULONG Flags;
    ULONG(NTAPI* pfnValidate)(CIP_VALIDATE_INFO*);
    void* ValidateContext;
    ULONG(NTAPI* pfnNotify)(CIP_NOTIFY_INFO*);
    void* NotifyContext;
    ULONG Timestamp;  ///< IEEE 1394 cycle time
    ULONG Status;
    UCHAR* Packet;
};

struct UnitInfoParameters {
    ULONG Level;
    void* Information;
};

struct PlugHandleParameters {
    ULONG PlugNumber;
    ULONG PlugType;
    HANDLE Plug;
};

struct PlugStateParameters {
    HANDLE Plug;
    ULONG State;
    ULONG DataRate;
    ULONG Payload;
    ULONG BroadcastConnections;
    ULONG PP_Connections;
};

/// A null plug is the PC's side.
struct ConnectParameters {
    HANDLE OutputPlug;
    HANDLE InputPlug;
    ULONG Type;
    CIP_DATA_FORMAT Format;
    HANDLE Connection;
};

struct AttachFrameParameters {
    HANDLE Connection;
    ULONG FrameLength;
    ULONG SourceLength;
    CIP_FRAME* Frame;
};

struct CancelFrameParameters {
    HANDLE Connection;
    CIP_FRAME* Frame;
};

struct AV_61883_REQUEST {
    AV_61883_FUNCTION Function;
    ULONG Version;
    ULONG Flags;
    union {
        UnitInfoParameters UnitInfo;
        PlugHandleParameters PlugHandle;
        PlugStateParameters PlugState;
        ConnectParameters Connect;
        AttachFrameParameters AttachFrame;
        CancelFrameParameters CancelFrame;
        HANDLE Connection;  ///< disconnect, talk, listen and stop
    };
};

static_assert(sizeof(UNIT_CAPABILITIES) == 20);
static_assert(sizeof(CIP_DATA_FORMAT) == 12);
static_assert(sizeof(CIP_FRAME) == ByPointerWidth(36, 64));
static_assert(sizeof(AV_61883_REQUEST) == ByPointerWidth(40, 56));
static_assert(offsetof(AV_61883_REQUEST, Connection) == ByPointerWidth(12, 16));

}  // namespace plugward
