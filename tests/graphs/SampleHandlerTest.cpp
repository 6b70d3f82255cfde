#include "graphs/SampleHandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/StreamEngine.h"
#include "tests/graphs/Packets.h"

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

namespace vantrel::test {
namespace {

class SampleHandler : public testing::Test {
protected:
    StreamEngine engine{[] { return false; }};
    TSampleGrabberCB handler{engine};
    const std::filesystem::path output = FreshTestFolder() / "capture";
    const Bytes stream = ReadBytes(Tape("mp2-192"));
};

#ifndef _WIN32
TEST_F(SampleHandler, WritesNothingMoreAfterAShortWriteEvenWhenThereIsRoomAgain) {
    constexpr size_t kRoom = 10000;
    const auto half = std::span(stream).first(stream.size() / 192 / 2 * 192);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full_disk{kRoom, usual.rlim_max};

    for (const auto& [trim_packet, conv_pes] : {std::pair{false, false}, {true, false}, {true, true}}) {
        SCOPED_TRACE(trim_packet + conv_pes);
        engine.CaptureRestart = true;
        handler.BeginCapture(File::Create(output), trim_packet, conv_pes);
        EXPECT_FALSE(handler.CaptureWriteFailed());

        setrlimit(RLIMIT_FSIZE, &full_disk);
        const bool stored = handler.BufferCB(half);
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_FALSE(stored);
        EXPECT_FALSE(handler.BufferCB(std::span(stream).subspan(half.size())));
        EXPECT_EQ(handler.CapturedBytes(), stream.size()) << "a full disk is no silent deck";

        EXPECT_TRUE(handler.EndCapture());
        EXPECT_TRUE(handler.CaptureWriteFailed());
        EXPECT_EQ(std::filesystem::file_size(output), kRoom);
    }
}
#endif

TEST_F(SampleHandler, CanBeEndedWhileSamplesKeepComing) {
    const auto sample = std::span(stream).first(100 * 192);
    std::atomic<size_t> stored = 0;
    std::jthread deck([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::yield())
            stored += handler.BufferCB(sample);
    });

    size_t written = 0;
    for (int recording = 0; recording < 20; ++recording) {
        handler.BeginCapture(File::Create(output), false, false);
        while (stored * sample.size() <= written)
            std::this_thread::yield();
        EXPECT_TRUE(handler.EndCapture());
        EXPECT_FALSE(handler.EndCapture());
        handler.ResetCarry();
        EXPECT_FALSE(handler.CaptureWriteFailed());
        written += std::filesystem::file_size(output);
    }
    deck = {};
    EXPECT_EQ(written, stored * sample.size());
}

}  // namespace
}  // namespace vantrel::test
