/*
 * Writes awkward values to a single key, one after another, and expects the same text back each
 * time.
 */
#include "platform/windows/ProfileSection.h"

#include <gtest/gtest.h>

#include "tests/support/TestFiles.h"

namespace vantrel {
namespace {

TEST(ProfileSection, EveryValueComesBackAsItWasWritten) {
    const ProfileSection file(test::FreshTestFolder() / "test.ini", L"Section");
    // A missing key is nullopt; the empty value in the loop must instead come back as an empty
    // string.
    EXPECT_EQ(file.Read(L"Key"), std::nullopt);
    for (const wchar_t* const value :
         {L"", L"a=b;c", LR"("["YYMMDD"]")", L"'a'", L" YYYY", L"x ", L"\"", L" "}) {
        ASSERT_TRUE(file.Write(L"Key", value));
        EXPECT_EQ(file.Read(L"Key"), value);
    }
}

}  // namespace
}  // namespace vantrel
