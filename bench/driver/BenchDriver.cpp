// Frames per second through the simulated stack. The bus copies each frame once, so a bare copy, timed in
// the same run, is the floor; the rest is Plugward and the checking kernel.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "sim/kernel/DeviceStack.h"

namespace {

using namespace plugward;
using namespace vantrel::sim;

constexpr int kRounds = 5;
constexpr size_t kFramesPerRound = 50'000;

[[noreturn]] void Fail(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::abort();
}

/// The rate of the best round.
template <typename MoveFrame>
double FramesPerSecond(MoveFrame move_frame) {
    double best = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < kFramesPerRound; ++i)
            move_frame();
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
        best = std::max(best, kFramesPerRound / time.count());
    }
    return best;
}

void Measure(const char* name, ULONG data_flow, const AVCSTRM_FORMAT_INFO& format) {
    DeviceStack stack(Fail);
    stack.below.StopLogging();
    stack.AddDevice();
    stack.Pnp(IRP_MN_START_DEVICE);
    Stream stream{stack.filter};
    stream.Open(data_flow, format);
    for (const ULONG state : {KSSTATE_ACQUIRE, KSSTATE_PAUSE, KSSTATE_RUN})
        stream.SetState(state);
    if (stream.State() != KSSTATE_RUN)
        Fail("the stream does not run");

    const StreamInstance& instance = InstanceOf(stream);
    BusFrame on_bus{Bytes(instance.Flow->FrameBytes)};
    std::ranges::copy(kDvFrameStart, on_bus.packets.begin());
    Frame frame(on_bus.packets);

    const double through_stack = FramesPerSecond([&] {
        instance.IsCapture() ? stream.Read(frame) : stream.Write(frame);
        if (stack.below.bus.FinishFrame(instance.Connection.Load(), on_bus) != kCipAccepted)
            Fail("a frame was lost");
    });
    // Through a volatile pointer, so that every copy is made.
    auto* volatile copy = &std::memcpy;
    const double copied =
        FramesPerSecond([&] { copy(frame.bytes.data(), on_bus.packets.data(), frame.bytes.size()); });

    std::printf("%-17s %6zu bytes  %8.0f frames/s  %5.1f x a bare copy (+%.2f us)\n", name,
                frame.bytes.size(), through_stack, copied / through_stack,
                1e6 / through_stack - 1e6 / copied);
    stream.Close();
}

}  // namespace

int main() {
    Measure("DV capture", KSPIN_DATAFLOW_OUT, DvNtscFormat());
    Measure("DV render", KSPIN_DATAFLOW_IN, DvNtscFormat());
    Measure("MPEG2-TS capture", KSPIN_DATAFLOW_OUT, Mpeg2TsFormat());
    Measure("MPEG2-TS render", KSPIN_DATAFLOW_IN, Mpeg2TsFormat());
}
