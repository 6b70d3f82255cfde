/*
 * Runs a PacingThread against a hand-written message loop until three ticks have ended, the first
 * of them by throwing. The counters need no lock because the ticks run on the thread that pumps
 * the messages.
 */
#include "ui/PacingThread.h"

#include <gtest/gtest.h>

#include "platform/MessagePump.h"
#include "ui/Exceptions.h"

namespace vantrel {
namespace {

TEST(PacingThread, TicksRunOnTheMainThreadOneAtATimeAndOutliveAnException) {
    std::wstring reported;
    SetExceptionHandler([&](const std::wstring& text) { reported += text; });
    int begun = 0, ended = 0;
    {
        const PacingThread thread([&, main_thread = GetCurrentThreadId()] {
            EXPECT_EQ(GetCurrentThreadId(), main_thread);
            // The counts are equal only while no other tick is under way. The pump call below
            // would dispatch a second tick from inside this one if one were queued, and begun
            // would then be ahead of ended.
            EXPECT_EQ(begun++, ended);
            PumpOneMessage();
            if (++ended == 1)
                throw std::runtime_error("first tick");
        });
        while (ended < 3) {
            WaitMessage();
            while (PumpOneMessage()) {
            }
        }
        WaitMessage();  // the thread now waits for a tick that the message loop will never run
    }
    EXPECT_EQ(reported, L"first tick");
    // The handler refers to the local string above, so it must not outlive this test.
    SetExceptionHandler(nullptr);
}

}  // namespace
}  // namespace vantrel
