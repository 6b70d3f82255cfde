/*
 * Queues a message and a quit request, then checks that two calls of PumpOneMessage, and no more,
 * find something.
 */
#include "platform/MessagePump.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace vantrel {
namespace {

TEST(PumpOneMessage, TakesOneMessageAtATimeAndDropsAQuit) {
    PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0);
    PostQuitMessage(0);
    EXPECT_TRUE(PumpOneMessage());
    EXPECT_TRUE(PumpOneMessage());
    EXPECT_FALSE(PumpOneMessage());
}

}  // namespace
}  // namespace vantrel
