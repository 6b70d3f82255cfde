#pragma once

#include "driver/AvcStreamInterface.h"
#include "driver/Iec61883Interface.h"

namespace plugward {

NTSTATUS ValidateFormatInfo(const AVCSTRM_FORMAT_INFO& format);

/// Every other format is treated as MPEG2-TS.
bool IsDvFormat(const AVCSTRM_FORMAT_INFO& format);

/// The size of one source packet as the class driver delivers it.
ULONG SourcePacketBytes(const AVCSTRM_FORMAT_INFO& format);

/// What the class driver needs to write the CIP headers of a rendered stream.
CIP_DATA_FORMAT RenderDataFormat(const AVCSTRM_FORMAT_INFO& format);

}  // namespace plugward
