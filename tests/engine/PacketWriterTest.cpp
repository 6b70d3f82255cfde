/*
 * Checks that a failed write is final: once a flush to a File that was never opened has failed,
 * giving that same File a real one neither clears Failed nor lets later bytes through.
 */
#include "engine/PacketWriter.h"

#include <gtest/gtest.h>

#include "tests/support/TestFiles.h"

namespace vantrel::test {
namespace {

TEST(PacketWriter, AFailedWriteStandsEvenWhenTheNextWouldSucceed) {
    const Bytes packet(100);
    File file;
    PacketWriter writer;
    writer.SetOutputFile(&file);
    writer.Write(packet);
    writer.FlushOutput();

    file = File::Create(FreshTestFolder() / "out.mpg");
    writer.Write(packet);
    writer.FlushOutput();
    EXPECT_TRUE(writer.Failed());
    EXPECT_EQ(file.Size(), 0);
}

}  // namespace
}  // namespace vantrel::test
