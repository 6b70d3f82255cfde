#pragma once

#include "app/workflows/Recorder.h"

namespace vantrel {

/// Plays a list of files into the deck. However the writing ends, a deck that was put into record is stopped:
/// left alone, it would go on erasing the tape.
class DeckWriter {
public:
    struct Options {
        bool repeat = false;
        /// Drive the deck into record first, and stop it at the end.
        bool record = false;
    };

    DeckWriter(ProgramContext& program, Recorder& recorder) : program_(program), recorder_(recorder) {}

    /// Blocks for the record-start delay.
    void Start(Options options);
    void Stop();
    /// Stops a running writing as a failure.
    void Abort();
    /// The status tick's share: goes on to the next file once one has been played.
    void AdvancePlaylist();

    /// Must not change while writing runs.
    std::vector<std::wstring> Playlist;

    /// The file at this index is the next to be played.
    std::function<void(size_t)> OnCurrentFile;

private:
    /// Builds the graph for the file at `index`.
    bool PrepareFile(size_t index);
    bool BuildPlaybackChain(const std::wstring& path);
    /// The text of the step that failed, or null.
    const wchar_t* StartDeckAndGraph();
    void ReportError(const wchar_t* text);
    /// For a failure that may have shown a message of its own since the count was taken.
    void ReportErrorUnlessReported(int post_count_before);

    ProgramContext& program_;
    Recorder& recorder_;
    Options options_;
    size_t current_ = 0;
};

}  // namespace vantrel
