/*
 * Writes a file, reads it to its end, closes it and reads again, to keep apart three results: a
 * count, zero at the end of the data, and nullopt for a failure.
 */
#include "platform/File.h"

#include <gtest/gtest.h>

#include "tests/support/TestFiles.h"

namespace vantrel {
namespace {

TEST(FileTest, TellsTheEndOfTheFileFromAFailure) {
    const auto path = test::FreshTestFolder() / u8"録画.ts";
    const test::Bytes written{1, 2, 3};
    // A longer file stands at the path first, so a Size() of 3 below shows that Create dropped the
    // old 100 bytes.
    test::WriteBytes(path, test::Bytes(100));
    ASSERT_TRUE(File::Create(path).Write(written));

    File file = File::OpenForReading(path);
    test::Bytes buffer(10);
    EXPECT_EQ(file.Size(), 3);
    EXPECT_EQ(file.Read(buffer), 3u);
    EXPECT_EQ(file.Read(buffer), 0u);
    EXPECT_FALSE(file.Write(written));

    file.Close();
    EXPECT_EQ(file.Read(buffer), std::nullopt);
    EXPECT_FALSE(File::OpenForReading(path / "missing").IsOpen());
}

}  // namespace
}  // namespace vantrel
