#pragma once

#include "app/rules/CommandLine.h"
#include "app/rules/RecordingName.h"
#include "app/workflows/DeckSelection.h"
#include "app/workflows/ReserveList.h"

namespace vantrel {

/// Starts, watches and stops a recording.
class Recorder {
public:
    /// What the scheduler hands over with an entry that it has marked as running.
    struct ReserveRecording {
        ReserveList::Id entry;
        LocalTime RecordEnd;
        std::wstring ReserveFileName;
        int PowerAction;
    };

    Recorder(ProgramContext& program, const DeckSelection& decks, ReserveList& reserves)
        : program_(program), decks_(decks), reserves_(reserves) {}

    /// By hand, or for "-S" as long as that has not run.
    void Start();
    /// A start that fails marks the entry as aborted.
    void StartReserved(const ReserveRecording& reserved);
    /// May also be called while nothing is being recorded.
    void Stop() { EndRecording(/*end_reached=*/false); }

    /// The status tick's share: follows the delay, and stops at the end time or when the file fails.
    void Watch(const StreamSnapshot& stream);

    /// Data is being missed. The recording goes on, in case more comes, and its stop reports the loss.
    void NoteInterruption() { interrupted_ = true; }

    void Extend(std::chrono::minutes time) { RecordEnd += time; }
    /// Negative once the end has passed. Without a time limit the end is the start.
    std::chrono::milliseconds TimeLeft() const { return RecordEnd - program_.Env.clock.Now(); }
    /// The name that the file gets when the recording stops.
    std::wstring FinalPath() const { return name_.Path(DelaySuffix); }

    CommandLine Options;

    std::function<void()> OnMinutesMissing;
    std::function<void()> OnStarted;
    /// The stream as it was at the end.
    std::function<void(const StreamSnapshot&)> OnStopped;

private:
    /// Each is false after a failure, which it has reported, or after the user's No.
    bool BeginRecording(StartCause cause);
    bool BuildCaptureChain();
    bool ChooseName(StartCause cause);
    bool RunCapture();
    bool PowersDeckOn(StartCause cause) const;
    std::optional<std::chrono::minutes> TypedMinutes() const;

    void EndRecording(bool end_reached);
    std::optional<Bilingual> LossToReport(bool end_reached) const;
    void SettleReservation(bool done);
    void RunPowerAction(int action) const;

    ProgramContext& program_;
    const DeckSelection& decks_;
    ReserveList& reserves_;

    RecordingName name_;
    std::wstring DelaySuffix;
    LocalTime RecordEnd;
    bool NoTimeLimit = false;
    std::optional<ReserveRecording> reserved_;

    uint64_t bytes_at_last_tick_ = 0;
    int ticks_without_data_ = 0;
    bool interrupted_ = false;
};

}  // namespace vantrel
