#include "driver/StreamFormat.h"

namespace plugward {

namespace {

constexpr ULONG kSourcePacketHeaderBytes = 4;

/// The fields of the two CIP header quadlets (IEC 61883-1).
class CipHeader {
public:
    explicit CipHeader(const AVCSTRM_FORMAT_INFO& format) : first_(format.cipHdr1), second_(format.cipHdr2) {}

    UCHAR DataBlockQuadlets() const { return first_ >> 16 & 0xFF; }      // DBS
    UCHAR FractionNumber() const { return first_ >> 14 & 0x3; }          // FN
    UCHAR PaddingQuadlets() const { return first_ >> 11 & 0x7; }         // QPC
    UCHAR HasSourcePacketHeader() const { return first_ >> 10 & 0x1; }   // SPH
    UCHAR FormatId() const { return second_ >> 24 & 0x3F; }              // FMT
    UCHAR FormatDependentField() const { return second_ >> 16 & 0xFF; }  // FDF

private:
    ULONG first_;
    ULONG second_;
};

}  // namespace

NTSTATUS ValidateFormatInfo(const AVCSTRM_FORMAT_INFO& format) {
    const bool valid = format.SizeOfThisBlock == sizeof(format) && format.SrcPacketsPerFrame != 0 &&
                       (format.NumOfRcvBuffers != 0 || format.NumOfXmtBuffers != 0) &&
                       format.BlockPeriod != 0 && CipHeader(format).DataBlockQuadlets() != 0;
    return valid ? STATUS_SUCCESS : STATUS_INVALID_PARAMETER;
}

bool IsDvFormat(const AVCSTRM_FORMAT_INFO& format) {
    return format.AVCStrmFormat <= kLastDvFormat && format.AVCStrmFormat != AVCSTRM_FORMAT_MPEG2TS;
}

ULONG SourcePacketBytes(const AVCSTRM_FORMAT_INFO& format) {
    const CipHeader header(format);
    const ULONG bytes = 4U * header.DataBlockQuadlets() << header.FractionNumber();
    return format.OptionFlags != 0 ? bytes - kSourcePacketHeaderBytes : bytes;
}

CIP_DATA_FORMAT RenderDataFormat(const AVCSTRM_FORMAT_INFO& format) {
    const CipHeader header(format);
    return {.FMT = header.FormatId(),
            .FDF_hi = header.FormatDependentField(),
            .FDF_mid = 0,
            .FDF_lo = 0,
            .bHeader = header.HasSourcePacketHeader(),
            .Padding = header.PaddingQuadlets(),
            .BlockSize = header.DataBlockQuadlets(),
            .Fraction = header.FractionNumber(),
            .BlockPeriod = format.BlockPeriod};
}

}  // namespace plugward
