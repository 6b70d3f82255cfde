/*
 * Plays the files of Playlist through a graph into the deck. Start builds the chain for the first
 * file, brings the deck into record if asked, runs the graph and sets WritingToDeck. From then on
 * AdvancePlaylist must be called repeatedly: it polls for completion and either goes on to the
 * next file or calls Stop. options_ and current_ carry the state between these calls.
 */
#include "app/workflows/DeckWriter.h"

#include <algorithm>

#include "app/rules/Messages.h"
#include "app/rules/NumberText.h"
#include "ui/Window.h"

namespace vantrel {

namespace {

constexpr wchar_t kTransportError[] = L"Transport Start Error !";
/// The least time that the deck is given to reach record-pause, and the time it is given to reach record.
constexpr int kSettleMilliseconds = 1000;

}  // namespace

void DeckWriter::Start(Options options) {
    if (Playlist.empty())
        return;
    if (!program_.DSCap.ReconnectDeck())
        return program_.Boxes.PostError(messages::kNoDeck);
    options_ = options;

    // Taken before the first step that may post a message, so that a generic error is added only
    // if none was posted.
    const int post_count = program_.Boxes.PostCount();
    if (!PrepareFile(0)) {
        program_.DSCap.ClearChain();  // lets go of the file
        ReportErrorUnlessReported(post_count);
    } else if (const wchar_t* const failure = StartDeckAndGraph()) {
        ReportError(failure);
        // WritingToDeck is not set yet, but the deck may already be in record, so Stop must still
        // run.
        Stop();
        recorder_.Stop();
    } else {
        program_.SetFlag(&ProgramFlags::WritingToDeck, true);
    }
}

void DeckWriter::Stop() {
    program_.SetFlag(&ProgramFlags::WritingToDeck, false);
    program_.DSCap.HaltGraph();
    // A deck that was not put into record is not told to stop. If the stop fails, the chain is
    // cleared all the same.
    if (options_.record && !program_.DSCap.DeckStop())
        ReportError(L"Record Stop Error !");
    program_.DSCap.ClearChain();
}

void DeckWriter::Abort() {
    if (!program_.Flags.WritingToDeck)
        return;
    ReportError(kTransportError);
    Stop();
}

void DeckWriter::AdvancePlaylist() {
    const int32_t completion = program_.DSCap.PollCompletion();
    if (completion == 0)
        return;

    const int post_count = program_.Boxes.PostCount();
    const bool played = completion == CDSCapture::kPlayedCompletely;
    // With three files, (2 + 1) % 3 = 0 after the last one: the end without repeat, the first file
    // again with it. Start refuses an empty list, which keeps the divisor above 0.
    const size_t next = (current_ + 1) % Playlist.size();
    const bool finished = played && next == 0 && !options_.repeat;
    if (played && !finished) {
        // Only the graph is halted between files; the deck gets no command and keeps recording.
        program_.DSCap.HaltGraph();
        if (PrepareFile(next) && program_.DSCap.RunGraph())
            return;
    }
    if (!finished)
        ReportErrorUnlessReported(post_count);
    Stop();
}

bool DeckWriter::PrepareFile(size_t index) {
    current_ = index;
    Raise(OnCurrentFile, index);
    program_.DSCap.ClearChain();
    return BuildPlaybackChain(Playlist[index]);
}

bool DeckWriter::BuildPlaybackChain(const std::wstring& path) {
    CDSCapture& graph = program_.DSCap;
    // Each step needs the one before it, and the first failure skips the rest.
    return graph.AppendChainFilter(L"File Source (Async.)") && graph.SetSourceFile(path) &&
           graph.AppendChainFilter(L"MPEG2 Transport to Source Packets") &&
           graph.LinkChain(/*forward=*/false);
}

const wchar_t* DeckWriter::StartDeckAndGraph() {
    if (options_.record) {
        Clock& clock = program_.Env.clock;
        if (!program_.DSCap.DeckRecordPause())
            return L"Record Pause Error !";
        // Wait is text in milliseconds: "3000" waits 3000, while "500" or text that is no number
        // waits 1000.
        clock.WaitMilliseconds(
            std::max(ParseInteger(program_.Settings.Wait).value_or(0), kSettleMilliseconds));
        if (!program_.DSCap.DeckRecord())
            return L"Record Start Error !";
        clock.WaitMilliseconds(kSettleMilliseconds);
    }
    return program_.DSCap.RunGraph() ? nullptr : kTransportError;
}

void DeckWriter::ReportError(const wchar_t* text) {
    program_.Boxes.Post({text, L"Error"});
}

void DeckWriter::ReportErrorUnlessReported(int post_count_before) {
    if (program_.Boxes.PostCount() == post_count_before)
        ReportError(kTransportError);
}

}  // namespace vantrel
