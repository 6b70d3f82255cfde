#pragma once

#include <cstring>
#include <functional>
#include <optional>

#include "engine/EngineSettings.h"
#include "engine/PesPacket.h"
#include "engine/StreamId.h"
#include "engine/SubStreamHeader.h"
#include "engine/TsPacket.h"

namespace vantrel {

/// Finds the PES packets in the bytes of one PID and cuts them into packets of at most 4096 bytes. The
/// first piece keeps the input's header; the others get a short one without time stamps.
///
/// Bare AC-3, which has no sub-stream header, is cut between its frames: a player takes the first byte of
/// any other piece of private stream 1 for a sub-stream id.
class PesRepacker {
public:
    /// `consumer` receives every finished packet. An MPEG-2 packet always holds its whole header.
    PesRepacker(const EngineSettings& settings, std::function<void(ipack_s&)> consumer)
        : settings_(settings), consumer_(std::move(consumer)) {}

    /// Drops what is held, for a new run.
    void RearmRepacker();
    /// Takes the next bytes, in pieces of any size.
    void FeedRepacker(std::span<const uint8_t> bytes) {
        // Nine payloads in ten go this way, where a copy of known size needs no call.
        constexpr size_t kFullPayload = kTsPacketSize - kTsHeaderSize;
        if (bytes.size() == kFullPayload && NeedsOnlyCopying(kFullPayload)) {
            std::memcpy(&out_.out_buf[out_.out_len], bytes.data(), kFullPayload);
            out_.out_len += kFullPayload;
            pes_.parsed += kFullPayload;
        } else {
            TakeBytes(bytes);
        }
    }
    /// Emits what is held of the open PES, whatever its length field promised, and looks for the next one.
    void ClosePes();

    /// In this run, wanted or not.
    StreamKinds Carried() const { return carried_; }

private:
    /// What the next input byte is.
    enum class Step {
        StartCode,
        StreamId,
        LengthHigh,
        LengthLow,
        FirstFlags,
        SecondFlags,
        HeaderDataLength,
        Mpeg1Stuffing,
        Mpeg1BufferSize,
        Mpeg1StampMarker,
        Stamps,
        Body,
    };

    /// Stands for a length field of 0: the PES lasts until it is closed.
    static constexpr int64_t kUnbounded = int64_t{1} << 62;
    /// When more than one packet but less than this is left of a PES, it is cut in the middle.
    static constexpr int64_t kHalvingBound = ipack_s::buffer_size * 3 / 2;

    /// How far the current input PES has been read.
    struct InputPes {
        Step step = Step::StartCode;
        int64_t parsed = 0;  ///< bytes taken, start code included
        int64_t pes_length = kUnbounded;
        uint8_t stream_id = 0;
        bool skip_body = false;  ///< an unwanted stream
        uint8_t flags_first = 0;
        uint8_t flags_second = 0;
        uint8_t header_data_len = 0;
        size_t stamp_bytes = 0;  ///< the size of the time stamps being read
        size_t stamp_bytes_taken = 0;
        size_t packet_limit = ipack_s::buffer_size;
        bool cut_anywhere = false;  ///< it has turned out to be no bare AC-3 that can be followed
        SubStreamHeader sub_stream;

        /// Negative when the header has run past the length it declared.
        int64_t BytesLeft() const { return pes_length + int64_t{kPesPrefixSize} - parsed; }
    };

    /// The bytes are wanted, fit in the packet, and lie too far from the end of the PES to move a cut.
    bool NeedsOnlyCopying(size_t count) const {
        return pes_.step == Step::Body && !pes_.skip_body && out_.out_len + count < pes_.packet_limit &&
               pes_.BytesLeft() >= static_cast<int64_t>(count) + kHalvingBound;
    }

    void RestartRepacker();
    void TakeBytes(std::span<const uint8_t> bytes);
    void TakeHeaderByte(uint8_t byte);
    void TakeStartCodeByte(uint8_t byte);
    void TakeMpeg1HeaderByte(uint8_t byte);
    void TakeStampByte(uint8_t byte);
    void CopyHeaderByte(uint8_t byte);
    /// Returns the number of bytes taken.
    size_t TakeBody(std::span<const uint8_t> bytes);
    void AppendToPacket(std::span<const uint8_t> bytes);
    /// The size of the whole frames in the packet. Empty for any other payload.
    std::optional<size_t> BareAc3Held();
    /// Returns the number of bytes taken.
    size_t AppendToAc3(std::span<const uint8_t> bytes, size_t whole_frames);
    void AvoidShortLastPacket(size_t appending);
    void CopyToPacket(std::span<const uint8_t> bytes);
    bool IsMpeg2PrivateStream() const;
    void EmitRepackedPacket();

    const EngineSettings& settings_;
    std::function<void(ipack_s&)> consumer_;
    InputPes pes_;
    ipack_s out_;
    StreamKinds carried_;
};

}  // namespace vantrel
