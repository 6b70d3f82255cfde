/*
 * Wires the workflows to the pages and runs start-up, the periodic ticks and shut-down. Open loads
 * the settings, shows the window, then selects the deck, starts the ticks and loads the
 * reservations. From then on messages arrive through FilterMessage and WindowProc, and
 * UpdateControls brings all pages in line with the shared flags and settings. A close is only
 * requested while messages are handled; the work is wound up in FormCloseQuery after the loop has
 * ended.
 */
#include "app/window/MainForm.h"

#include "app/resources/Icons.h"
#include "platform/windows/Process.h"
#include "ui/Exceptions.h"
#include "ui/Resources.h"

namespace vantrel {

// Program receives a callback into UpdateControls before the pages exist, because it is the first
// member. Nothing may call it until the members are built.
TFormVantrel::TFormVantrel(Environment environment)
    : Form(kWindowClass, {685, 453}, MakeFont(L"Terminal", 13), ICON_PROGRAM),
      Program(std::move(environment), Handle(), [this] { UpdateControls(); }) {
    SetText(L"D-VHS Strandel v" + GetExeFileVersion());
    SetExceptionHandler([this](const std::wstring& text) { Program.ReportGeneralError(text); });

    cmbVid.OnClick = [this] { cmbVidClick(); };
    Recording.OnStarted = [this] { pgPage.ShowPage(DataTab.TabSheet2); };
    Recording.OnStopped = [this](const StreamSnapshot& stream) { DataTab.ShowStamps(stream); };
    Batch.OnJobConverted = [this](const StreamSnapshot& stream) {
        BatchTab.ResetProgress();
        DataTab.ShowStamps(stream);
    };

    ttTask.SetHint(L"Vantrel");
    ttTask.SetIcon(LoadIconResource(ICON_PROGRAM, 32).get());
    ttTask.SetVisible(false);
    ttTask.OnClick = [this] { ttTaskClick(); };
    ttTask.Loaded();
}

TFormVantrel::~TFormVantrel() {
    // The handler captures this window, so it is removed before the members are destroyed, which
    // happens after this body.
    SetExceptionHandler(nullptr);
    ShowWindow(Handle(), SW_HIDE);  // so that no control is seen to go, or takes the focus while they do
}

// The settings come first because FormShow copies them into the controls and FormActivate selects
// the saved deck.
void TFormVantrel::Open() {
    Program.LoadSettings();
    ApplyLanguage();
    FormShow();
    FormActivate();
}

bool TFormVantrel::ServeOneMessage() {
    HandleNextMessage();
    // Boxes still pending when a close is requested are left for the end of FormCloseQuery.
    if (!Program.Flags.CloseRequested)
        Program.Boxes.ShowPending();
    return !Program.Flags.CloseRequested;
}

void TFormVantrel::FormCloseQuery() {
    Program.SaveSettings();
    // The ticks end first, so that neither a status refresh nor a reservation check runs into the
    // stopping work. Without a listed deck both are empty and the resets do nothing. The chain is
    // cleared only after the work that may use it has been stopped.
    TimeThread.reset();
    TimerThread.reset();
    StopRunningWork();
    Program.DSCap.ClearChain();
    Program.Boxes.ShowPending();
}

void TFormVantrel::RefreshStatus() {
    const ProgramFlags& flags = Program.Flags;
    if (!flags.DeviceFound)
        return;
    // Writing to the deck needs only the playlist moved on; no stream data is shown for it.
    if (flags.WritingToDeck)
        return Writer.AdvancePlaylist();
    if (!flags.Recording && !flags.Converting)
        return;

    // One snapshot serves the data page and the recorder's watch, so both judge the same state.
    const StreamSnapshot stream = Program.Engine.Info.Snapshot();
    DataTab.ShowStream(stream);
    if (flags.Converting)
        return BatchTab.ShowProgress();
    Status.ShowRecording(Recording);
    Recording.Watch(stream);
}

void TFormVantrel::ApplyLanguage() {
    if (!Program.UseEnglish)
        return;
    ForEachControl(*this, [](Control& control) { control.ShowEnglishCaption(); });
    RecordBar.edtFileName.SetImeMode(ImeMode::Closed);
}

void TFormVantrel::FormShow() {
    UpdateControls();
    pgPage.ShowPage(ReserveTab.TabSheet1);
    ShowWindow(Handle(), SW_SHOWDEFAULT);
}

// Not left to the first activation: a window started minimised or in the background gets none, and its
// reservations must run all the same.
void TFormVantrel::FormActivate() {
    RepairNameFormat(Program.Settings, Program.Env.clock.Now(), Program.Env.locale);
    // The list is filled before the saved index is selected from it.
    cmbVid.SetItems(Decks.ListCaptureDevices());
    Decks.Select(Program.Settings.DeviceIndex);
    if (Program.Flags.DeviceFound)
        ReadCommandLine();
    // Also when the saved deck cannot be opened: another may be chosen, by the user or by a reservation.
    if (Decks.AnyListed()) {
        TimeThread.emplace([this] { RefreshStatus(); });
        TimerThread.emplace([this] { Schedule.CheckReserves(); });
        if (!Decks.HasDeckInUse())
            cmbVid.Focus();  // it is no tab stop
    }
    UpdateControls();
    Reserves.LoadReserves();
    ReserveTab.ShowList();
    // Comes last, so that an automatic start finds the deck selected and the reservations loaded.
    if (Recording.Options.OptAutoStart)
        RecordBar.btnRecClick();
}

void TFormVantrel::ReadCommandLine() {
    Recording.Options = ParseCommandLine(Program.Env.arguments);
    // Null means that no output kind was given, and the settings stay. Otherwise the choice is
    // saved and also holds for later starts.
    if (const OutputKind* const kind = Recording.Options.output_kind) {
        Program.Settings.ConvPES = kind->ConvPES;
        Program.Settings.TrimPacket = kind->TrimPacket;
        Program.SaveSettings();
    }
}

void TFormVantrel::StopRunningWork() {
    if (Program.Flags.Recording)
        RecordBar.btnStopClick();
    if (Program.Flags.WritingToDeck)
        Writer.Stop();
}

void TFormVantrel::UpdateControls() {
    const ProgramFlags& flags = Program.Flags;
    // Settings are shown first; the pages then set which controls can be used.
    ShowSettings(*this);
    cmbVid.SetItemIndex(Program.Settings.DeviceIndex);
    cmbVid.SetEnabled(!flags.Busy());
    RecordBar.UpdateControls();
    BatchTab.UpdateControls();
    WriteTab.UpdateControls();
    SettingsTab.UpdateControls();
    Status.UpdateControls();
    ShowHourglass(flags.Converting || flags.SearchingPids);
}

// A refused click is undone by UpdateControls, which puts the box back to the saved device index.
void TFormVantrel::cmbVidClick() {
    // A list that was left open can still be clicked after a reservation has started.
    if (Program.Flags.Busy())
        return UpdateControls();
    Decks.Select(cmbVid.ItemIndex());
    ReserveTab.DeckChosen();
}

// The two batch fields take a file dropped on them; a drop elsewhere joins the playlist. While the
// playlist field is disabled such a drop is taken and discarded, and the message still counts as
// handled.
bool TFormVantrel::DropFilesHook(const MSG& message) {
    if (message.message != WM_DROPFILES)
        return false;
    const std::wstring path = TakeDroppedFile(reinterpret_cast<HDROP>(message.wParam));
    if (message.hwnd == BatchTab.edtOpen.Handle())
        BatchTab.edtOpen.SetText(path);
    else if (message.hwnd == BatchTab.edtSave.Handle())
        BatchTab.edtSave.SetText(path);
    else if (WriteTab.edtFile.Enabled())
        WriteTab.AppendPlaylistEntry(path);
    return true;
}

bool TFormVantrel::SysCommandMessage(WPARAM command) {
    constexpr WPARAM kCommandBits = 0xFFF0;
    // From a second start: the way back when the shell has lost the icon.
    if ((command & kCommandBits) == SC_RESTORE && !IsWindowVisible(Handle()))
        ttTaskClick();
    // Windows uses the low four bits of the command itself, so 0xF022 must be masked to 0xF020 to
    // match SC_MINIMIZE. A restore also ends here and goes on to the default handling.
    if ((command & kCommandBits) != SC_MINIMIZE || !Program.Settings.TaskTray)
        return false;
    ShowWindow(Handle(), SW_HIDE);
    ttTask.SetVisible(true);
    return true;
}

void TFormVantrel::ttTaskClick() {
    ShowWindow(Handle(), SW_SHOW);
    ttTask.SetVisible(false);
}

bool TFormVantrel::FilterMessage(const MSG& message) {
    return DropFilesHook(message) || pgPage.HandleShortcut(message);
}

LRESULT TFormVantrel::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_SYSCOMMAND && SysCommandMessage(wparam))
        return 0;
    // Returning 0 keeps the default handling from destroying the window at once; ServeOneMessage
    // ends the loop instead.
    if (message == WM_CLOSE) {
        Program.RequestClose();
        return 0;
    }
    // Not returned from, so the base class sees the suspend message too.
    if (message == WM_POWERBROADCAST && wparam == PBT_APMSUSPEND) {
        Recording.NoteInterruption();
        Writer.Abort();
    }
    // A zero wparam means that the session is not ending after all.
    if (message == WM_ENDSESSION && wparam) {
        // Windows may end the process as soon as this returns.
        Program.RequestClose();
        Program.SaveSettings();
        StopRunningWork();
        return 0;
    }
    return Form::WindowProc(message, wparam, lparam);
}

}  // namespace vantrel
