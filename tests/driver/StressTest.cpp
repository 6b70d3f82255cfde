// Several clients do anything at any time to the same streams, while the class driver answers late or
// fails at random. Among them an orderly one keeps interrupting a stream of its own, which has to flow again
// each time. The seed fixes what each thread does, though not how the threads interleave.

#include <array>
#include <atomic>
#include <random>

#include "tests/driver/TestStack.h"

namespace vantrel::test {
namespace {

constexpr unsigned kSeeds = 4;
constexpr unsigned kClients = 4;
constexpr int kActionsPerClient = 4000;
constexpr int kInterruptions = 300;

/// What the clients share.
struct Commons {
    StartedStack stack;
    /// More than the driver has room for. Whoever takes a context out closes the stream.
    std::array<std::atomic<void*>, kMaxStreams + 1> contexts{};
    std::atomic<int> frames_notified = 0;
    std::atomic<int> frames_succeeded = 0;
    std::atomic<int> frames_cancelled = 0;
};

class RandomClient {
public:
    RandomClient(Commons& commons, unsigned seed) : commons_(commons), random_(seed) {
        while (frames_.size() < 12)
            frames_.emplace_back(kTsFrameBytes);
    }

    void Run() {
        for (int i = 0; i < kActionsPerClient; ++i)
            Act();
    }

    /// Every request has to be complete by now; the kernel has seen that none was completed twice.
    void CollectAll() {
        for (Frame& frame : frames_)
            EXPECT_TRUE(Collect(frame));
    }

private:
    size_t Below(size_t limit) { return random_() % limit; }

    void Act() {
        const size_t index = Below(commons_.contexts.size());
        const bool is_capture = index % 2 == 0;
        std::atomic<void*>& shared = commons_.contexts[index];
        const Stream stream{commons_.stack.filter, shared};

        const size_t percent = Below(100);
        if (percent < 40)
            Submit(stream, is_capture ? AVCSTRM_READ : AVCSTRM_WRITE);
        else if (percent < 65)
            FinishFrames();
        else if (percent < 83)
            stream.SetState((stream.State().value_or(0) + 1) % 4);
        else if (percent < 87)
            stream.SetState(Below(4));
        else if (percent < 90)
            stream.Abort();
        else if (percent < 98)
            Open(shared, is_capture ? kCapture : kRender);
        else
            Close(shared.exchange(nullptr));
    }

    void Submit(const Stream& stream, AVCSTRM_FUNCTION function) {
        Frame& frame = frames_[Below(frames_.size())];
        if (Collect(frame))
            stream.Submit(function, frame);
    }

    /// Counts the frame's result. False while its request is out.
    bool Collect(Frame& frame) {
        if (!frame.request)
            return true;
        if (!frame.IsComplete())
            return false;
        commons_.frames_succeeded += frame.Wait() == STATUS_SUCCESS;
        commons_.frames_cancelled += frame.Wait() == STATUS_CANCELLED;
        frame.request.reset();
        return true;
    }

    void FinishFrames() {
        Bus& bus = commons_.stack.below.bus;
        for (HANDLE connection : bus.Connections())
            commons_.frames_notified += bus.FinishFrame(connection, on_bus_) == kCipAccepted;
    }

    void Open(std::atomic<void*>& shared, ULONG data_flow) const {
        Stream stream{commons_.stack.filter};
        void* vacant = nullptr;
        if (stream.Open(data_flow, Mpeg2TsFormat()) == STATUS_SUCCESS &&
            !shared.compare_exchange_strong(vacant, stream.context))
            Close(stream.context);
    }

    void Close(void* context) const {
        EXPECT_EQ((Stream{commons_.stack.filter, context}.Close()),
                  context ? STATUS_SUCCESS : STATUS_INVALID_PARAMETER);
    }

    Commons& commons_;
    std::mt19937 random_;
    std::deque<Frame> frames_;
    BusFrame on_bus_{Bytes(kTsFrameBytes)};
};

/// Pauses and resumes, or aborts and restarts, while the other clients have the bus finish its frames.
void InterruptAndSeeFramesFlow(Commons& commons, TestStream& stream) {
    const struct {
        bool aborts;
        std::vector<ULONG> states;
    } interruptions[] = {
        {false, {KSSTATE_PAUSE, KSSTATE_RUN}},
        {true, {KSSTATE_PAUSE, KSSTATE_RUN}},
        {true, {KSSTATE_STOP, KSSTATE_ACQUIRE, KSSTATE_PAUSE, KSSTATE_RUN}},
    };
    const auto finish_frame = [&] {
        const std::optional<ULONG> result = stream.Finish();
        commons.frames_notified += result == kCipAccepted;
        return result.has_value();
    };
    for (int round = 0; round < kInterruptions; ++round) {
        const auto& [aborts, states] = interruptions[round % std::size(interruptions)];
        Frame &first = stream.Queue(), &second = stream.Queue();
        if (aborts)
            stream.Abort();
        for (const ULONG state : states) {
            while (stream.SetState(state) != STATUS_SUCCESS)
                std::this_thread::yield();
            finish_frame();
        }
        Frame& afterwards = stream.Queue();
        while (finish_frame()) {
        }
        commons.stack.below.WaitUntilIdle();

        for (Frame* frame : {&first, &second, &afterwards}) {
            ASSERT_TRUE(frame->IsComplete()) << "round " << round;
            const NTSTATUS status = frame->Wait();
            commons.frames_succeeded += status == STATUS_SUCCESS;
            const bool may_be_cancelled = aborts && frame != &afterwards;
            ASSERT_TRUE(status == STATUS_SUCCESS || status == kRefused ||
                        (may_be_cancelled && status == STATUS_CANCELLED))
                << "round " << round << ", status " << std::hex << status;
        }
    }
}

void RunStress(unsigned seed) {
    Commons commons;
    TestStream orderly(commons.stack, seed % 2 == 0 ? kCapture : kRender, KSSTATE_RUN);
    commons.stack.below.StopLogging();
    commons.stack.below.SetPolicy([random = std::mt19937(seed)](std::string_view) mutable {
        return Answer{random() % 25 == 0 ? kRefused : STATUS_SUCCESS,
                      random() % 3 == 0 ? Timing::kLater : Timing::kAtOnce};
    });

    std::deque<RandomClient> clients;
    {
        std::vector<std::jthread> threads(kClients);
        for (std::jthread& thread : threads)
            thread = std::jthread(&RandomClient::Run,
                                  &clients.emplace_back(commons, seed * kClients + clients.size()));
        InterruptAndSeeFramesFlow(commons, orderly);
    }
    orderly.Close();
    for (void* context : commons.contexts)
        Stream{commons.stack.filter, context}.Close();
    commons.stack.below.WaitUntilIdle();
    for (RandomClient& client : clients)
        client.CollectAll();

    EXPECT_EQ(ExtensionOf(commons.stack.filter).OpenCount, 0U);
    EXPECT_EQ(commons.frames_succeeded, commons.frames_notified);
    EXPECT_GT(commons.frames_succeeded, 0);
    EXPECT_GT(commons.frames_cancelled, 0);
}

TEST(Stress, EveryRequestCompletesExactlyOnceAndFramesFlowAgain) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RunStress(seed);
    }
}

}  // namespace
}  // namespace vantrel::test
