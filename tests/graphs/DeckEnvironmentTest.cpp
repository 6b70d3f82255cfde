#include <gtest/gtest.h>
#include <objbase.h>

#include <cstdlib>
#include <map>
#include <string>

#include "engine/StreamEngine.h"
#include "graphs/DSCapture.h"
#include "tests/support/Eventually.h"
#include "tests/support/TestFiles.h"

namespace vantrel::test {
namespace {

// A process reads its environment once, so this program has room for one test.
TEST(DeckEnvironment, SteersTheDecksOfAProgramThatKnowsNothingOfThem) {
    const std::filesystem::path folder = FreshTestFolder();
    const Bytes tape = ReadBytes(Tape("mp2-192"));
    Bytes expected = tape;
    expected.insert(expected.end(), tape.begin(), tape.begin() + 1000);

    const std::map<std::wstring, std::wstring> environment = {
        {L"SIMDECK_COUNT", L"2"},
        {L"SIMDECK_TAPE", Tape("mp2-192").wstring()},
        {L"SIMDECK_PASSES", L"endless"},
        {L"SIMDECK_SILENT_AFTER", std::to_wstring(expected.size())},
        {L"SIMDECK_POWER", L"standby"},
        {L"SIMDECK_REFUSE", L"record,stop"},
        {L"SIMDECK_LOG", (folder / "log").wstring()},
    };
    for (const auto& [name, value] : environment)
        _wputenv_s(name.c_str(), value.c_str());

    CoInitialize(nullptr);
    StreamEngine engine([] { return false; });
    CDSCapture capture(engine, [](const std::wstring& text) { ADD_FAILURE() << text; });
    ASSERT_TRUE(capture.LoadDevices() && capture.UseDevice(1));
    EXPECT_FALSE(capture.DeckRecord());
    EXPECT_FALSE(capture.DeckStop());

    ASSERT_TRUE(capture.AppendChainFilter(L"SampleGrabber") && capture.LinkChain(true) &&
                capture.InstallGrabber());
    capture.BeginCapture(File::Create(folder / "capture"), false, false);
    ASSERT_TRUE(capture.RunGraph());
    EXPECT_TRUE(Eventually([&] { return capture.CapturedBytes() == expected.size(); }));
    EXPECT_TRUE(capture.HaltGraph() && capture.EndCapture());

    EXPECT_TRUE(ReadBytes(folder / "capture") == expected);
    const Bytes log = ReadBytes(folder / "log");
    EXPECT_EQ(std::string(log.begin(), log.end()), "1 power on\n1 record\n1 stop\n1 run\n1 halt\n");
}

}  // namespace
}  // namespace vantrel::test
