#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "graphs/ErrorReporter.h"
#include "platform/File.h"

namespace vantrel {

class StreamEngine;

/// The program's one DirectShow controller. Main thread only, with COM initialised for as long as it lives.
///
/// True means done. An operation that returns false has shown its own message or has none, and the caller
/// ends its workflow there.
///
/// Recording:    ClearChain, AppendChainFilter, LinkChain(true), InstallGrabber, BeginCapture, ResetCarry,
///               RunGraph ... HaltGraph, EndCapture.
/// Deck writing: ClearChain, AppendChainFilter, SetSourceFile, AppendChainFilter, LinkChain(false),
///               RunGraph ... PollCompletion ... HaltGraph.
class CDSCapture {
public:
    /// What PollCompletion gives for a file that has been played completely.
    static constexpr int32_t kPlayedCompletely = 1;

    /// The engine must outlive the controller.
    CDSCapture(StreamEngine& engine, ErrorDisplay display);
    ~CDSCapture();

    /// Lists the decks and the registered filters; call it once. True when there is a deck.
    bool LoadDevices();
    /// Each gives an empty name after the last one, and then starts again.
    void NextDeviceName(std::wstring& name);
    void NextFilterName(std::wstring& name);
    /// Opens the graph of a listed deck. False for the deck that is selected already. True, after its
    /// messages, also for a deck whose filter cannot be opened.
    bool UseDevice(int index);
    /// Binds the selected deck anew if it has been unplugged, which clears the chain. False, and silent,
    /// while it is away. RunGraph and the deck commands do this themselves.
    bool ReconnectDeck();

    /// Does not stop the graph.
    void ClearChain();
    /// Adds the registered filter of this friendly name.
    bool AppendChainFilter(std::wstring name);
    /// Forward, the deck feeds the chain; backward, the chain feeds the deck.
    bool LinkChain(bool forward);
    bool SetSourceFile(const std::filesystem::path& file_name);
    bool InstallGrabber();

    /// Takes over the capture file, zeroes the two PIDs and forgets an earlier write failure.
    void BeginCapture(File file, bool trim_packet, bool conv_pes);
    /// Closes the capture file. No callback uses it or the engine afterwards, even if the graph still runs.
    /// True when a file was open.
    bool EndCapture();
    /// A write has failed since BeginCapture. Nothing is written after it, so the file has no hole.
    bool CaptureWriteFailed() const;
    /// The bytes received from the deck since BeginCapture, written or not. Never waits.
    uint64_t CapturedBytes() const;
    /// Forgets the incomplete packet and the packet size of the last recording.
    void ResetCarry();

    /// True: running. After a failure the graph has been stopped again.
    bool RunGraph();
    /// True: stopped, and no buffer callback is running. After a failure the next chain gets a new graph.
    bool HaltGraph();
    /// The event code that ended the current run; 0 while it goes on, and from HaltGraph on. Never waits.
    /// Any code but kPlayedCompletely means that the run was aborted, and it stays until HaltGraph.
    int32_t PollCompletion();

    // The deck commands show no message.

    /// True when the deck was switched, so false when it is in that state already.
    bool DeckPowerOn();
    bool DeckPowerOff();
    /// True also for a deck without transport control. The first two switch the deck on when needed.
    bool DeckRecordPause();
    bool DeckRecord();
    bool DeckStop();

private:
    struct Members;  // keeps the DirectShow headers away from the callers
    std::unique_ptr<Members> m_;
};

}  // namespace vantrel
