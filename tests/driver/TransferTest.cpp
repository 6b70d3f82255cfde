// Whole streams from open to close: the data, and every request that the class driver sees.

#include <algorithm>

#include "driver/FrameCallbacks.h"
#include "tests/driver/TestStack.h"

namespace vantrel::test {
namespace {

constexpr unsigned kBuffers = 4;
constexpr unsigned kFrames = 10;

struct Transfer {
    const char* name;
    ULONG data_flow;
    AVCSTRM_FORMAT_INFO format;
    size_t packet_bytes;  ///< On the bus.
    size_t header_bytes;  ///< What the client does not get of each packet.
    // The requests that differ.
    std::string connect;
    std::string attach;
    std::string start;
};

AVCSTRM_FORMAT_INFO With(AVCSTRM_FORMAT_INFO format, ULONG code, ULONG option_flags = 0) {
    format.AVCStrmFormat = AVCSTRM_FORMAT{code};
    format.OptionFlags = option_flags;
    return format;
}

/// Something else in every field of the CIP header, and ones in the bits between them.
AVCSTRM_FORMAT_INFO UnknownFormat() {
    AVCSTRM_FORMAT_INFO format = With(Mpeg2TsFormat(), 7);
    format.cipHdr1 = 0xFF09ABFF;  // DBS 9, FN 2, QPC 5, no SPH
    format.cipHdr2 = 0xE181FFFF;  // FMT 33, FDF 129
    return format;
}

const Transfer kTransfers[] = {
    {"DV capture", kCapture, DvNtscFormat(), 480, 0, "out0->pc type=1 format=0,0,0,0,0,0,0,0,3280",
     "frame=120000 source=480 cip=0x41 validated", "Listen #1"},
    {"DV render", kRender, With(DvNtscFormat(), 6), 480, 0, "pc->in2 type=1 format=0,0,0,0,0,0,120,0,3280",
     "frame=120000 source=480 cip=0x10", "Talk #1"},
    {"TS capture", kCapture, Mpeg2TsFormat(), 192, 0, "out0->pc type=1 format=0,0,0,0,0,0,0,0,192",
     "frame=3072 source=192 cip=0", "Listen #1"},
    {"TS capture without headers", kCapture, With(Mpeg2TsFormat(), 2, 1), 192, 4,
     "out0->pc type=1 format=0,0,0,0,0,0,0,0,192", "frame=3008 source=188 cip=0x4", "Listen #1"},
    {"TS render", kRender, Mpeg2TsFormat(), 192, 0, "pc->in2 type=1 format=32,0,0,0,1,0,6,3,192",
     "frame=3072 source=192 cip=0", "Talk #1 flags=0x3"},
    {"render of an unknown format", kRender, UnknownFormat(), 144, 0,
     "pc->in2 type=1 format=33,129,0,0,0,5,9,2,192", "frame=2304 source=144 cip=0", "Talk #1"},
};

Bytes BusBytes(const Transfer& transfer, unsigned frame) {
    Bytes bytes = Noise(transfer.format.SrcPacketsPerFrame * transfer.packet_bytes, frame);
    std::ranges::copy(kDvFrameStart, bytes.begin());
    return bytes;
}

Bytes ClientBytes(const Transfer& transfer, unsigned frame) {
    Bytes bytes;
    for (size_t at = 0; const uint8_t byte : BusBytes(transfer, frame)) {
        if (at++ % transfer.packet_bytes >= transfer.header_bytes)
            bytes.push_back(byte);
    }
    return bytes;
}

Lines ExpectedRequests(const Transfer& transfer) {
    const bool is_capture = transfer.data_flow == kCapture;
    const std::string plug_state = is_capture ? "GetPlugState out0" : "GetPlugState in2";
    const std::string attach = "AttachFrame #1 " + transfer.attach;

    Lines lines{"GetUnitCapabilities level=2",
                is_capture ? "GetPlugHandle number=0 type=0" : "GetPlugHandle number=2 type=1",
                "Connect " + transfer.connect, plug_state};
    lines.insert(lines.end(), kBuffers, attach);
    lines.push_back(transfer.start);
    lines.insert(lines.end(), kFrames, attach);
    lines.emplace_back("Stop #1");
    lines.insert(lines.end(), kBuffers, "CancelFrame #1");
    lines.insert(lines.end(),
                 {"GetDiagLevel level=6", plug_state, "SetDiagLevel level=1 value=0", "Disconnect #1"});
    return lines;
}

/// Like a real client, keeps all its buffers queued.
void RunTransfer(const Transfer& transfer, Timing timing) {
    StartedStack stack;
    stack.below.SetPolicy([timing](std::string_view) { return Answer{STATUS_SUCCESS, timing}; });
    const bool is_capture = transfer.data_flow == kCapture;
    Stream stream{stack.filter};
    std::deque<Frame> frames;
    const auto queue_next = [&] {
        const Bytes bytes = ClientBytes(transfer, frames.size());
        is_capture ? stream.Read(frames.emplace_back(bytes.size()))
                   : stream.Write(frames.emplace_back(bytes));
    };

    ASSERT_EQ(stream.Open(transfer.data_flow, transfer.format), STATUS_SUCCESS);
    EXPECT_EQ(stream.SetState(KSSTATE_ACQUIRE), STATUS_SUCCESS);
    EXPECT_EQ(stream.SetState(KSSTATE_PAUSE), STATUS_SUCCESS);
    while (frames.size() < kBuffers)
        queue_next();
    EXPECT_EQ(stream.SetState(KSSTATE_RUN), STATUS_SUCCESS);

    for (unsigned i = 0; i < kFrames; ++i) {
        BusFrame on_bus{is_capture ? BusBytes(transfer, i) : Bytes()};
        EXPECT_FALSE(frames[i].IsComplete());
        EXPECT_EQ(stack.below.bus.FinishFrame(InstanceOf(stream).Connection.Load(), on_bus), kCipAccepted);
        EXPECT_EQ(frames[i].Wait(), STATUS_SUCCESS);
        EXPECT_TRUE(frames[i].bytes == ClientBytes(transfer, i) && on_bus.packets == BusBytes(transfer, i));
        EXPECT_EQ(frames[i].header.DataUsed, is_capture ? frames[i].bytes.size() : 0);
        queue_next();
    }
    EXPECT_EQ(InstanceOf(stream).Flow->FrameNumber, kFrames);
    EXPECT_EQ(InstanceOf(stream).Flow->FramesDone, kFrames);

    for (const ULONG state : {KSSTATE_PAUSE, KSSTATE_ACQUIRE, KSSTATE_STOP})
        EXPECT_EQ(stream.SetState(state), STATUS_SUCCESS);
    EXPECT_EQ(stream.Close(), STATUS_SUCCESS);
    for (unsigned i = kFrames; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].Wait(), STATUS_CANCELLED);
    EXPECT_EQ(stack.below.TakeLog(), ExpectedRequests(transfer));
}

TEST(Transfer, CarriesTheDataWithExactlyTheseRequests) {
    for (const Transfer& transfer : kTransfers) {
        SCOPED_TRACE(transfer.name);
        RunTransfer(transfer, Timing::kAtOnce);
        RunTransfer(transfer, Timing::kLater);
    }
}

TEST(Transfer, DvFrameBeginsOnlyAtItsFirstHeaderBlock) {
    // The bits of each byte that tell.
    constexpr uint8_t kSignificant[] = {0xF0, 0xFF, 0xFF, 0x3F, 0x00, 0x80, 0x80, 0x80};
    for (size_t bit = 0; bit < 8 * sizeof(kSignificant); ++bit) {
        Bytes packet(std::begin(kDvFrameStart), std::end(kDvFrameStart));
        const unsigned mask = 1 << bit % 8;
        packet[bit / 8] ^= mask;
        CIP_VALIDATE_INFO info{nullptr, nullptr, 0, packet.data()};
        EXPECT_EQ(ValidateDvFrameStart(&info), kSignificant[bit / 8] & mask ? kCipRefused : kCipAccepted)
            << bit;
    }
    CIP_VALIDATE_INFO no_packet{};
    EXPECT_EQ(ValidateDvFrameStart(&no_packet), kCipRefused);
}

}  // namespace
}  // namespace vantrel::test
