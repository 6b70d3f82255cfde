#include "tests/graphs/GraphTest.h"

#include <objbase.h>

#include <utility>

namespace vantrel::test {

GraphTest::GraphTest() {
    CoInitialize(nullptr);
    sim::Reset();
    Restart();
}

GraphTest::~GraphTest() {
    DSCap.reset();
    EXPECT_EQ(messages_, Texts{});
    EXPECT_EQ(sim::LiveComObjects(), 0);
    CoUninitialize();
}

void GraphTest::Restart() {
    DSCap.emplace(engine, [this](const std::wstring& text) { messages_.push_back(text); });
}

void GraphTest::OpenDeck(const sim::DeckSettings& settings) {
    Restart();
    sim::Reset();
    sim::PlugIn(0, settings);
    ASSERT_TRUE(DSCap->LoadDevices());
    ASSERT_TRUE(DSCap->UseDevice(0));
}

Texts GraphTest::TakeMessages() {
    return std::exchange(messages_, {});
}

bool GraphTest::StartRecording(File file, OutputKind kind) {
    DSCap->ClearChain();
    if (!DSCap->AppendChainFilter(kGrabber) || !DSCap->LinkChain(true) || !DSCap->InstallGrabber())
        return false;
    engine.CaptureRestart = true;
    DSCap->BeginCapture(std::move(file), kind.trim_packet, kind.conv_pes);
    DSCap->ResetCarry();
    return DSCap->RunGraph();
}

bool GraphTest::StartPlaying(const std::filesystem::path& path) {
    DSCap->ClearChain();
    return DSCap->AppendChainFilter(kFileSource) && DSCap->SetSourceFile(path) &&
           DSCap->AppendChainFilter(kPacketiser) && DSCap->LinkChain(false) && DSCap->RunGraph();
}

Bytes GraphTest::RecordWholeTape(const std::filesystem::path& path, OutputKind kind) {
    EXPECT_TRUE(StartRecording(File::Create(path), kind) &&
                Eventually([] { return sim::Status(0).tape_finished; }));
    EXPECT_TRUE(DSCap->HaltGraph());
    EXPECT_TRUE(DSCap->EndCapture());
    EXPECT_FALSE(DSCap->CaptureWriteFailed());
    return ReadBytes(path);
}

}  // namespace vantrel::test
