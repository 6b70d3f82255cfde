#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/StreamEngine.h"
#include "graphs/DSCapture.h"
#include "sim/deck/DeckControl.h"
#include "tests/support/Eventually.h"
#include "tests/support/TestFiles.h"

namespace vantrel::test {

using Texts = std::vector<std::wstring>;
using Commands = std::vector<std::string>;

constexpr auto kGrabber = L"SampleGrabber";
constexpr auto kFileSource = L"File Source (Async.)";
constexpr auto kPacketiser = L"MPEG2 Transport to Source Packets";

struct OutputKind {
    bool trim_packet;
    bool conv_pes;
};
constexpr OutputKind kTs192{false, false};
constexpr OutputKind kTs188{true, false};
constexpr OutputKind kPs{true, true};

/// A controller on the simulated decks. Every test must take the messages it causes, and leave no object.
class GraphTest : public testing::Test {
protected:
    GraphTest();
    ~GraphTest() override;

    /// Replaces the controller, as if the program had been started again.
    void Restart();
    /// Restarts with this deck as the only one, and selects it.
    void OpenDeck(const sim::DeckSettings& settings);
    /// The messages shown since the last call.
    Texts TakeMessages();

    // These take the steps of the main window.
    bool StartRecording(File file, OutputKind kind);
    bool StartPlaying(const std::filesystem::path& path);
    /// Records until the tape ends, and returns what the file holds.
    Bytes RecordWholeTape(const std::filesystem::path& path, OutputKind kind);

    const std::filesystem::path folder = FreshTestFolder();
    StreamEngine engine{[] { return false; }};
    std::optional<CDSCapture> DSCap;

private:
    Texts messages_;
};

}  // namespace vantrel::test
