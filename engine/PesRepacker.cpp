/*
 * Parses PES packets out of a byte stream split at arbitrary points and re-emits each wanted one
 * in one or more pieces. Header bytes go singly through a state machine in pes_, wanted body bytes
 * go in bulk, and both reach out_ through AppendToPacket, which decides where to cut. A cut hands
 * out_ to the consumer and begins the next piece in the same buffer. pes_ lasts for one input PES.
 * A PES without a length ends only when the owner calls ClosePes.
 */
#include "engine/PesRepacker.h"

#include <algorithm>

#include "engine/Ac3Frames.h"

namespace vantrel {
namespace {

constexpr uint8_t kMpeg1ContinuationHeader[] = {0x0F};
constexpr uint8_t kMpeg2ContinuationHeader[] = {0x80, 0x00, 0x00};
/// Anything shorter could be a continuation header with nothing behind it.
constexpr size_t kShortestPacket = kMpeg2FixedHeaderSize + 1;

}  // namespace

void PesRepacker::RearmRepacker() {
    RestartRepacker();
    // These describe a whole run, so RestartRepacker, which runs after each PES, must leave them
    // alone.
    out_.audio_seen = out_.video_seen = out_.ac3_seen = false;
    carried_ = {};
}

void PesRepacker::RestartRepacker() {
    pes_ = InputPes();
    out_.pes_syntax = PesSyntax::Undecided;
    out_.out_len = kPesPrefixSize;
}

void PesRepacker::TakeBytes(std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        if (pes_.step == Step::Body) {
            bytes = bytes.subspan(TakeBody(bytes));
        } else {
            TakeHeaderByte(bytes.front());
            bytes = bytes.subspan(1);
        }
    }
}

void PesRepacker::ClosePes() {
    // For MPEG-2 the Body step can begin before the header ends, so the step alone does not prove
    // the header whole. A header_data_len of 10 needs 9 + 10 = 19 bytes parsed. What is held of a
    // PES that fails this is dropped.
    const bool header_is_whole = pes_.step == Step::Body && pes_.BytesLeft() >= 0 &&
                                 pes_.parsed >= int64_t{kMpeg2FixedHeaderSize} + pes_.header_data_len;
    if (header_is_whole && out_.out_len >= kShortestPacket)
        EmitRepackedPacket();
    RestartRepacker();
}

void PesRepacker::TakeHeaderByte(uint8_t byte) {
    switch (pes_.step) {
    case Step::StartCode:
        return TakeStartCodeByte(byte);
    case Step::StreamId:
        // The rejected byte may itself begin the next start code: in 00 00 01 00 00 01 E0 the
        // fourth byte is the first zero of the real one.
        if (!IsPesStreamId(byte)) {
            RestartRepacker();
            return TakeStartCodeByte(byte);
        }
        pes_.stream_id = byte;
        carried_.Add(byte);
        // An unwanted PES is still followed by its length, so that its body is not searched for
        // start codes.
        pes_.skip_body = !IsVideoId(byte) && !IsAudioId(byte, settings_.IncludePrivateStream);
        pes_.step = Step::LengthHigh;
        break;
    case Step::LengthHigh:
        pes_.pes_length = byte << 8;
        pes_.step = Step::LengthLow;
        break;
    case Step::LengthLow:
        pes_.pes_length |= byte;
        if (pes_.pes_length == 0)
            pes_.pes_length = kUnbounded;
        pes_.step = pes_.skip_body ? Step::Body : Step::FirstFlags;
        break;
    case Step::FirstFlags:
        if ((byte & 0xC0) != 0x80) {
            out_.pes_syntax = PesSyntax::Mpeg1;
            pes_.step = Step::Mpeg1Stuffing;
            return TakeMpeg1HeaderByte(byte);
        }
        out_.pes_syntax = PesSyntax::Mpeg2;
        pes_.flags_first = byte;
        pes_.step = Step::SecondFlags;
        break;
    case Step::SecondFlags:
        pes_.flags_second = byte;
        pes_.step = Step::HeaderDataLength;
        break;
    case Step::HeaderDataLength:
        pes_.header_data_len = byte;
        pes_.stamp_bytes = kPtsFieldSize;
        // Only the PTS is picked out. A DTS and the other optional fields are copied as if they
        // were body.
        pes_.step = pes_.flags_second & kPtsFlag ? Step::Stamps : Step::Body;
        // Counted first and appended singly: the sizes of the pieces depend on it.
        ++pes_.parsed;
        for (const uint8_t held : {pes_.flags_first, pes_.flags_second, pes_.header_data_len})
            AppendToPacket({&held, 1});
        return;
    case Step::Stamps:
        return TakeStampByte(byte);
    default:
        return TakeMpeg1HeaderByte(byte);
    }
    ++pes_.parsed;
}

void PesRepacker::TakeStartCodeByte(uint8_t byte) {
    if (byte == 0) {
        // Until the start code is found, parsed counts zeros, capped at 2 so that 00 00 00 01
        // still matches.
        pes_.parsed = std::min<int64_t>(pes_.parsed + 1, 2);
    } else if (byte == 1 && pes_.parsed == 2) {
        pes_.parsed = 3;
        pes_.step = Step::StreamId;
    } else {
        pes_.parsed = 0;
    }
}

// An MPEG-1 header is stuffing, an optional two-byte buffer size, then 0x0F, a PTS, or a PTS and a DTS.
// It is copied as it is, and walked only to find the PTS.
void PesRepacker::TakeMpeg1HeaderByte(uint8_t byte) {
    if (pes_.step == Step::Mpeg1BufferSize) {
        pes_.step = Step::Mpeg1StampMarker;
    } else if (pes_.step == Step::Mpeg1Stuffing && (byte & 0xC0) == 0x40) {
        pes_.step = Step::Mpeg1BufferSize;
    } else if (byte != 0xFF && (byte & 0x20)) {
        // MPEG-1 gives no header length, so a DTS has to be walked too: 0x21 starts 5 bytes, 0x31
        // starts 10.
        pes_.stamp_bytes = byte & 0x10 ? 2 * kPtsFieldSize : kPtsFieldSize;
        pes_.step = Step::Stamps;
        return TakeStampByte(byte);
    } else if (byte != 0xFF || pes_.step != Step::Mpeg1Stuffing) {
        pes_.step = Step::Body;
    }
    CopyHeaderByte(byte);
}

void PesRepacker::TakeStampByte(uint8_t byte) {
    if (pes_.stamp_bytes_taken < kPtsFieldSize)
        out_.pts_field[pes_.stamp_bytes_taken] = byte;
    if (++pes_.stamp_bytes_taken == pes_.stamp_bytes)
        pes_.step = Step::Body;
    CopyHeaderByte(byte);
}

void PesRepacker::CopyHeaderByte(uint8_t byte) {
    AppendToPacket({&byte, 1});
    ++pes_.parsed;
}

size_t PesRepacker::TakeBody(std::span<const uint8_t> bytes) {
    // A length too short for its own header says nothing of where the PES ends: wait for it to be closed.
    if (pes_.BytesLeft() < 0)
        return bytes.size();
    const int64_t count = std::min<int64_t>(std::ssize(bytes), pes_.BytesLeft());
    if (!pes_.skip_body)
        AppendToPacket(bytes.first(static_cast<size_t>(count)));
    pes_.parsed += count;
    // If the header ended exactly with the PES, count is 0. ClosePes then changes the step, so
    // TakeBytes does not spin on the same byte.
    if (pes_.BytesLeft() == 0)
        ClosePes();
    return static_cast<size_t>(count);
}

void PesRepacker::AppendToPacket(std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        AvoidShortLastPacket(bytes.size());
        if (out_.out_len + bytes.size() < pes_.packet_limit)
            return CopyToPacket(bytes);
        // The limit may just have dropped below what is held.
        const size_t room = pes_.packet_limit - std::min(out_.out_len, pes_.packet_limit);
        CopyToPacket(bytes.first(room));
        bytes = bytes.subspan(room);
        if (const std::optional<size_t> whole_frames = BareAc3Held()) {
            bytes = bytes.subspan(AppendToAc3(bytes, *whole_frames));
        } else {
            pes_.cut_anywhere = true;
            EmitRepackedPacket();
        }
    }
}

// An empty result means the packet can be cut at any byte. AppendToPacket then sets cut_anywhere,
// so the rest of the PES is not tested again.
std::optional<size_t> PesRepacker::BareAc3Held() {
    if (pes_.cut_anywhere || !IsMpeg2PrivateStream())
        return std::nullopt;
    return SizeOfWholeAc3Frames(out_.Payload());
}

// Goes past the packet limit, since half a packet can be less than a frame. A full packet is cut only when
// more is to come, so that a PES that just fits stays whole.
size_t PesRepacker::AppendToAc3(std::span<const uint8_t> bytes, size_t whole_frames) {
    const size_t count = std::min(bytes.size(), ipack_s::buffer_size - out_.out_len);
    if (count > 0 || bytes.empty()) {
        CopyToPacket(bytes.first(count));
    } else {
        // The view still shows the frame's old place after the packet has gone out, and
        // CopyToPacket moves the bytes down behind the new header. The returned 0 makes
        // AppendToPacket go round again with the same input.
        const auto begun_frame = out_.Payload().subspan(whole_frames);
        out_.out_len -= begun_frame.size();
        out_.ac3_seen = true;
        EmitRepackedPacket();
        CopyToPacket(begun_frame);
    }
    return count;
}

// Evens out the last pieces by lowering the limit, at most once for a PES. With 5000 bytes left,
// between 4096 and 6144, it becomes 2500 instead of leaving about 900 for the end. An unbounded
// PES never comes into that range.
void PesRepacker::AvoidShortLastPacket(size_t appending) {
    constexpr int64_t kFull = ipack_s::buffer_size;
    const int64_t left =
        pes_.BytesLeft() + static_cast<int64_t>(out_.out_len) - static_cast<int64_t>(appending);
    if (left < kHalvingBound && left > kFull && pes_.packet_limit == kFull)
        pes_.packet_limit = static_cast<size_t>(left / 2);
}

void PesRepacker::CopyToPacket(std::span<const uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), out_.out_buf.data() + out_.out_len);
    out_.out_len += bytes.size();
}

bool PesRepacker::IsMpeg2PrivateStream() const {
    return out_.pes_syntax == PesSyntax::Mpeg2 && pes_.stream_id == kPrivateStream1;
}

// FinishPiece runs before the consumer because it can rewrite the sub-stream header inside the
// payload. Its result goes behind the continuation header, to open the next payload. When ClosePes
// is the caller, RestartRepacker discards that prepared start.
void PesRepacker::EmitRepackedPacket() {
    out_.out_buf[3] = pes_.stream_id;
    out_.WriteLengthField();
    std::span<const uint8_t> next_sub_stream_header;
    if (IsMpeg2PrivateStream())
        next_sub_stream_header = pes_.sub_stream.FinishPiece(out_.Payload());

    consumer_(out_);

    out_.out_len = kPesPrefixSize;
    if (out_.pes_syntax == PesSyntax::Mpeg2)
        CopyToPacket(kMpeg2ContinuationHeader);
    else
        CopyToPacket(kMpeg1ContinuationHeader);
    CopyToPacket(next_sub_stream_header);
}

}  // namespace vantrel
