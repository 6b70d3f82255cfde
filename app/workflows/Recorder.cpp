#include "app/workflows/Recorder.h"

#include <algorithm>

#include "app/rules/Messages.h"
#include "app/rules/NumberText.h"
#include "app/rules/Schedule.h"
#include "app/rules/StreamTexts.h"
#include "platform/windows/Paths.h"
#include "ui/Window.h"

namespace vantrel {

namespace {

/// About ten seconds. Counted in ticks, so that setting the clock does not look like a silence.
constexpr int kTicksOfSilence = 200;

}  // namespace

void Recorder::Start() {
    const bool by_option = Options.OptAutoStart;
    if (!BeginRecording(by_option ? StartCause::CommandLine : StartCause::Manual))
        return;
    Options.OptAutoStart = false;
    const std::chrono::minutes length = by_option ? std::chrono::minutes(0) : *TypedMinutes();
    NoTimeLimit = length.count() == 0;
    RecordEnd = program_.Env.clock.Now() + length;
}

void Recorder::StartReserved(const ReserveRecording& reserved) {
    reserved_ = reserved;
    NoTimeLimit = false;
    RecordEnd = reserved.RecordEnd;
    if (!BeginRecording(StartCause::Reservation))
        SettleReservation(/*done=*/false);
}

void Recorder::Watch(const StreamSnapshot& stream) {
    const std::wstring delay = DelayText(stream, program_.Env.locale.decimal_separator);
    DelaySuffix = program_.Settings.AddDelay && !delay.empty() ? L" Delay " + delay + L"ms" : L"";

    const uint64_t bytes = program_.DSCap.CapturedBytes();
    ticks_without_data_ = std::exchange(bytes_at_last_tick_, bytes) == bytes ? ticks_without_data_ + 1 : 0;

    if (const int32_t ending = program_.DSCap.PollCompletion();
        ending != 0 && ending != CDSCapture::kPlayedCompletely)
        NoteInterruption();

    if (program_.DSCap.CaptureWriteFailed())
        Stop();
    else if (!NoTimeLimit && TimeLeft().count() < 0)
        EndRecording(/*end_reached=*/true);
}

bool Recorder::BeginRecording(StartCause cause) {
    if (!BuildCaptureChain())
        return false;

    const LocalTime now = program_.Env.clock.Now();
    RepairNameFormat(program_.Settings, now, program_.Env.locale);
    RepairDateFormat(program_.Settings, now, program_.Env.locale);
    program_.UpdateControls();
    // An unattended recording matters more than the settings file.
    if (!program_.SaveSettings() && cause == StartCause::Manual)
        return false;

    if (cause == StartCause::Manual && !TypedMinutes()) {
        program_.Boxes.PostError(messages::kNoMinutes);
        Raise(OnMinutesMissing);
        return false;
    }
    if (!ChooseName(cause))
        return false;
    if (PowersDeckOn(cause))
        program_.DSCap.DeckPowerOn();
    if (!RunCapture())
        return false;

    program_.SetFlag(&ProgramFlags::Recording, true);
    Raise(OnStarted);
    return true;
}

bool Recorder::BuildCaptureChain() {
    if (!decks_.HasDeckInUse() || !program_.DSCap.ReconnectDeck()) {
        program_.Boxes.PostError(messages::kNoDeck);
        return false;
    }
    CDSCapture& graph = program_.DSCap;
    graph.ClearChain();
    return graph.AppendChainFilter(L"SampleGrabber") && graph.LinkChain(/*forward=*/true) &&
           graph.InstallGrabber();
}

bool Recorder::ChooseName(StartCause cause) {
    const std::optional<RecordingName> name =
        NameRecording(cause, reserved_ ? reserved_->ReserveFileName : L"", program_.Settings,
                      program_.Env.clock.Now(), program_.Env.locale, IsExistingFile);
    if (!name) {
        program_.Boxes.PostError(messages::kCannotOpenOutput);
        return false;
    }
    name_ = *name;
    if (!name_.typed || !program_.Settings.FileExists || !IsExistingFile(name_.Path()))
        return true;

    program_.SetFlag(&ProgramFlags::AwaitingAnswer, true);
    const bool overwrite = program_.Boxes.Confirm(messages::kOverwrite);
    program_.SetFlag(&ProgramFlags::AwaitingAnswer, false);
    return overwrite && BuildCaptureChain();  // again: the deck may have been unplugged meanwhile
}

bool Recorder::RunCapture() {
    File file = File::Create(name_.Path());
    if (!file.IsOpen()) {
        program_.Boxes.PostError(messages::kCannotOpenOutput);
        return false;
    }
    program_.PrepareEngine();
    DelaySuffix.clear();
    bytes_at_last_tick_ = 0;
    ticks_without_data_ = 0;
    interrupted_ = false;

    CDSCapture& graph = program_.DSCap;
    graph.BeginCapture(std::move(file), program_.Settings.TrimPacket, program_.Settings.ConvPES);
    graph.ResetCarry();
    if (graph.RunGraph())
        return true;
    graph.EndCapture();
    return false;
}

// For a reservation the scheduler has done it.
bool Recorder::PowersDeckOn(StartCause cause) const {
    return (cause == StartCause::Manual && program_.Settings.PowerOn) ||
           (cause == StartCause::CommandLine && Options.OptPowerOn);
}

std::optional<std::chrono::minutes> Recorder::TypedMinutes() const {
    const int minutes = ParseInteger(program_.Settings.LastTime).value_or(-1);
    if (minutes < 0)
        return std::nullopt;
    return std::chrono::minutes(minutes);
}

void Recorder::EndRecording(bool end_reached) {
    CDSCapture& graph = program_.DSCap;
    graph.HaltGraph();
    const bool had_file = graph.EndCapture();
    graph.ResetCarry();

    // Judged only now, because the very last write can fail too.
    const std::optional<Bilingual> loss = had_file ? LossToReport(end_reached) : std::nullopt;
    if (loss)
        program_.Boxes.PostError(*loss);
    if (had_file)
        RenameWithoutReplacing(name_.Path(), FinalPath());

    // A shutdown would take the message of a loss with it.
    const bool stays_up = program_.Flags.CloseRequested || loss;
    const int power_action = reserved_ && !stays_up ? reserved_->PowerAction : 0;
    if (reserved_)
        SettleReservation(end_reached && !loss);
    else if (program_.Settings.PowerOff)
        graph.DeckPowerOff();

    program_.SetFlag(&ProgramFlags::Recording, false);
    Raise(OnStopped, program_.Engine.Info.Snapshot());
    program_.Engine.Info.ClearVideoStamps();
    program_.Engine.Info.ClearAudioStamps();
    RunPowerAction(power_action);
}

std::optional<Bilingual> Recorder::LossToReport(bool end_reached) const {
    if (program_.DSCap.CaptureWriteFailed())
        return messages::kCannotWriteOutput;
    const ConversionResult streams =
        program_.Settings.ConvPES ? program_.Engine.CaptureResult() : ConversionResult::Complete;
    if (std::error_code unknown;
        std::filesystem::file_size(name_.Path(), unknown) == 0 || streams == ConversionResult::NothingWritten)
        return messages::kNothingRecorded;
    if (streams == ConversionResult::NoAudioWritten)
        return messages::kNoSoundRecorded;
    if (streams == ConversionResult::NoVideoWritten)
        return messages::kNoPicturesRecorded;
    if (interrupted_ || (end_reached && ticks_without_data_ >= kTicksOfSilence))
        return messages::kDeckFellSilent;
    return std::nullopt;
}

void Recorder::SettleReservation(bool done) {
    const LocalTime now = program_.Env.clock.Now();
    const auto follows = [&](const ReserveList::Item& item) {
        return item.entry.Value() && IsAboutToRecord(*item.entry.Value(), now);
    };
    const std::vector<ReserveList::Item>& items = reserves_.Items();
    if (!program_.Settings.ReservePowerOff && std::none_of(items.begin(), items.end(), follows))
        program_.DSCap.DeckPowerOff();

    reserves_.Change(reserved_->entry, [&](ReserveEntry& entry) {
        entry.SetStatus(StatusAfterRecording(*entry.Value(), done));
    });
    reserves_.SaveReserves();
    reserved_.reset();
}

void Recorder::RunPowerAction(int action) const {
    constexpr void (PowerActions::*kActions[])() = {
        &PowerActions::ShutdownWindows, &PowerActions::StandbySystem, &PowerActions::HibernateSystem,
        &PowerActions::PowerOffWindows};
    constexpr int kShutdown = 1, kPowerOff = 4;
    // These two end the program, and with it the box of an earlier failure.
    if (action == 0 || ((action == kShutdown || action == kPowerOff) && program_.Boxes.AnyUnanswered()))
        return;
    program_.Env.clock.WaitMilliseconds(3000);
    if (action <= std::ssize(kActions))
        (program_.Env.power.*kActions[action - 1])();
}

}  // namespace vantrel
