/*
 * Builds filter graphs on a simulated deck and checks how filters are found, added and linked,
 * which text each failure shows, and that a failed attempt does not spoil the next one. The last
 * two tests cover message formatting and the detaching of the grabber callback.
 */
#include "graphs/GrabberCallback.h"
#include "tests/graphs/ClassSpy.h"
#include "tests/graphs/GraphTest.h"

namespace vantrel::test {
namespace {

using Chain = GraphTest;

TEST_F(Chain, FindsAFilterByItsExactNameAndTakesItOnce) {
    OpenDeck({});
    EXPECT_TRUE(DSCap->LinkChain(true)) << "nothing to link";
    EXPECT_FALSE(DSCap->AppendChainFilter(L"samplegrabber"));
    EXPECT_TRUE(DSCap->AppendChainFilter(L"&SampleGrabber"));
    EXPECT_FALSE(DSCap->AppendChainFilter(L"&SampleGrabber"));
    // One message for two refusals: a name that is not found fails without a text.
    EXPECT_EQ(TakeMessages(), Texts{L"SampleGrabberis already added"});
    EXPECT_TRUE(DSCap->LinkChain(true));
}

TEST_F(Chain, EachFailureHasItsText) {
    // This refusal of connections stays in force until it is lifted near the end of the test.
    OpenDeck({.refusals = {{sim::Call::Connect, sim::kRefused}}});
    EXPECT_FALSE(StartRecording({}, kTs192));
    EXPECT_FALSE(DSCap->SetSourceFile(Tape("mp2-188")));
    EXPECT_FALSE(StartPlaying(Tape("mp2-188")));
    EXPECT_FALSE(StartPlaying(folder / "missing.ts"));
    EXPECT_FALSE(DSCap->LinkChain(false)) << "a file source without a file has no pin";
    {
        // The block ends the spy's life, and with it the refusal, before the final recording,
        // which needs a grabber.
        ClassSpy grabbers(CLSID_SampleGrabber);
        grabbers.Refuse();
        EXPECT_FALSE(StartRecording({}, kTs192));
    }
    // One text for each of the six failures above, in the order of the calls, so moving a step
    // means moving its text.
    EXPECT_EQ(TakeMessages(), (Texts{
                                  L"Error 80040217: Cannot connect SampleGrabber ",
                                  L"Error : Cannot find IFileSourceFilter",
                                  L"Error 80040217: Cannot connect D-VHS Deck (Simulated SD-1 #1) ",
                                  L"Error 80070002: Cannot set filename",
                                  L"Error : Cannot connect File Source (Async.)",
                                  L"Error 8007000E: Cannot find SampleGrabber",
                              }));

    sim::Refuse(0, sim::Call::Connect, 0);
    EXPECT_TRUE(StartRecording({}, kTs192)) << "the failures have left nothing in the graph";
}

TEST_F(Chain, ANameInAMessageIsTakenLiterally) {
    std::wstring shown;
    const ErrorReporter errors([&](const std::wstring& text) { shown = text; });
    // Only the first %x takes the number. The later %x and %s belong to the name and have no
    // arguments to draw on.
    errors.ReportError(L"Error %x: Cannot find 100%x %s", 0xAB);
    EXPECT_EQ(shown, L"Error AB: Cannot find 100%x %s");
}

TEST_F(Chain, TheCallbackOfAnAbandonedGraphNoLongerReachesTheFile) {
    TSampleGrabberCB handler(engine);
    handler.BeginCapture(File::Create(folder / "capture"), false, false);
    const ComPtr<CSampleGrabberCB> callback = new CSampleGrabberCB(handler);
    BYTE sample[] = {1, 2, 3};
    EXPECT_EQ(callback->BufferCB(0, sample, 3), S_OK);
    // Detached while the capture is still open, so the detaching alone must keep the second sample
    // out of the file.
    callback->Detach();
    EXPECT_EQ(callback->BufferCB(0, sample, 3), S_FALSE);
    handler.EndCapture();
    EXPECT_EQ(ReadBytes(folder / "capture"), (Bytes{1, 2, 3}));
}

}  // namespace
}  // namespace vantrel::test
