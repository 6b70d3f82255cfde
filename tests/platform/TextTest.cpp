/*
 * Checks the longest prefix that CutToBytes keeps, with limits just below and exactly at a
 * character's end.
 */
#include <gtest/gtest.h>

#include "platform/windows/Text.h"

namespace vantrel {
namespace {

TEST(CutToBytes, CountsTheCodePageAndSplitsNoCharacter) {
    constexpr UINT kShiftJis = 932;
    // In code page 932 "a" takes one byte and each kanji two: 1 + 2 = 3 fits into 4, but 1 + 2 + 2
    // = 5 needs the next limit.
    EXPECT_EQ(CutToBytes(L"a録画", 4, kShiftJis), L"a録");
    EXPECT_EQ(CutToBytes(L"a録画", 5, kShiftJis), L"a録画");
    // The last character is a surrogate pair of four UTF-8 bytes; 1 + 4 exceeds 4, so both halves
    // must go.
    EXPECT_EQ(CutToBytes(L"a\U0001F4FC", 4, CP_UTF8), L"a");
}

}  // namespace
}  // namespace vantrel
