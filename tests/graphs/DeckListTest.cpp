#include <algorithm>

#include "tests/graphs/ClassSpy.h"
#include "tests/graphs/GraphTest.h"

namespace vantrel::test {
namespace {

class DeckList : public GraphTest {
protected:
    Texts Names(void (CDSCapture::*next)(std::wstring&)) {
        Texts names;
        for (std::wstring name; (*DSCap.*next)(name), !name.empty();)
            names.push_back(name);
        return names;
    }
};

TEST_F(DeckList, NumbersEqualDecksAndLeavesOutOtherDevices) {
    for (const int deck : {0, 1, 2, 3, 5})
        sim::PlugIn(deck);
    sim::PlugIn(4, {.is_vcr = false});
    ASSERT_TRUE(DSCap->LoadDevices());

    const Texts expected = {L"D-VHS Deck (Simulated SD-1 #1)", L"D-VHS Deck (Simulated SD-1 #2)",
                            L"D-VHS Deck (Unknown Video #1)", L"D-VHS Deck (Unknown Video #2)",
                            L"D-VHS Deck (Simulated SD-2 #1)"};
    EXPECT_EQ(Names(&CDSCapture::NextDeviceName), expected);
    EXPECT_EQ(Names(&CDSCapture::NextDeviceName), expected) << "starts again after the end";
}

TEST_F(DeckList, HoldsNineDecksAtMost) {
    for (int deck = 0; deck < 10; ++deck)
        sim::PlugIn(deck);
    ASSERT_TRUE(DSCap->LoadDevices());
    EXPECT_EQ(Names(&CDSCapture::NextDeviceName).size(), 9U);
}

TEST_F(DeckList, WithoutADeckListsTheFiltersAndRefusesEverythingElseSilently) {
    EXPECT_FALSE(DSCap->LoadDevices());
    const Texts filters = Names(&CDSCapture::NextFilterName);
    for (const wchar_t* name : {kGrabber, kFileSource, kPacketiser})
        EXPECT_EQ(std::count(filters.begin(), filters.end(), name), 1) << name;

    EXPECT_FALSE(DSCap->UseDevice(0));
    EXPECT_FALSE(DSCap->SetSourceFile(Tape("mp2-188")));
    for (const auto operation :
         {&CDSCapture::InstallGrabber, &CDSCapture::RunGraph, &CDSCapture::HaltGraph,
          &CDSCapture::DeckPowerOn, &CDSCapture::DeckPowerOff, &CDSCapture::DeckRecordPause,
          &CDSCapture::DeckRecord, &CDSCapture::DeckStop})
        EXPECT_FALSE((*DSCap.*operation)());
    EXPECT_FALSE(DSCap->AppendChainFilter(kGrabber));
    EXPECT_FALSE(DSCap->LinkChain(true));
    EXPECT_EQ(DSCap->PollCompletion(), 0);
}

TEST_F(DeckList, OnlyAnotherDeckReplacesTheGraphAndItsChain) {
    sim::PlugIn(0);
    sim::PlugIn(3);
    ASSERT_TRUE(DSCap->LoadDevices() && DSCap->UseDevice(0) && DSCap->AppendChainFilter(kGrabber));
    EXPECT_FALSE(DSCap->UseDevice(0));
    EXPECT_TRUE(DSCap->InstallGrabber());

    EXPECT_TRUE(DSCap->UseDevice(1));
    EXPECT_FALSE(DSCap->InstallGrabber());
    EXPECT_EQ(TakeMessages(), Texts{L"Error : Cannot find ISampleGrabber"});
    EXPECT_TRUE(DSCap->DeckStop());
    EXPECT_EQ(sim::Status(0).commands, Commands{});
    EXPECT_EQ(sim::Status(3).commands, Commands{"stop"});
}

TEST_F(DeckList, ADeckThatCannotBeOpenedIsReportedButSelectedAndTriedAgain) {
    OpenDeck({});
    sim::Unplug(0);
    const std::wstring not_added = L"Error 80004003: Cannot add vidcap to filtergraph";
    EXPECT_TRUE(DSCap->UseDevice(-1));
    EXPECT_EQ(TakeMessages(), (Texts{L"Error 0: Cannot create video capture filter", not_added}));
    EXPECT_TRUE(DSCap->UseDevice(0));
    EXPECT_EQ(TakeMessages(), (Texts{L"Error 8007048F: Cannot create video capture filter", not_added}));
    EXPECT_FALSE(DSCap->AppendChainFilter(kGrabber));
    EXPECT_EQ(TakeMessages().size(), 2);
    sim::PlugIn(0);
    EXPECT_TRUE(DSCap->AppendChainFilter(kGrabber));
}

TEST_F(DeckList, AMissingPieceOfDirectShowIsSilentWhenListingAndReportedWhenOpening) {
    sim::PlugIn(0);
    for (const auto& [clsid, message] :
         {std::pair{CLSID_CaptureGraphBuilder2, L"Cannot instantiate graph builder"},
          {CLSID_FilterGraph, L"Cannot instantiate filtergraph"}}) {
        Restart();
        ASSERT_TRUE(DSCap->LoadDevices());
        ClassSpy spy(clsid);
        spy.Refuse();
        EXPECT_FALSE(DSCap->UseDevice(0));
        EXPECT_FALSE(DSCap->RunGraph());
        Restart();
        EXPECT_FALSE(DSCap->LoadDevices());
        EXPECT_EQ(TakeMessages(), Texts{message});
    }
}

}  // namespace
}  // namespace vantrel::test
