#pragma once

#include "app/window/BatchPage.h"
#include "app/window/DataPage.h"
#include "app/window/DeckWritePage.h"
#include "app/window/RecordPanel.h"
#include "app/window/ReservePage.h"
#include "app/window/SettingsPage.h"
#include "app/window/StatusLine.h"
#include "app/workflows/Scheduler.h"
#include "ui/Form.h"
#include "ui/PacingThread.h"
#include "ui/TaskTrayIcon.h"

namespace vantrel {

using TThTime = PacingThread;
using TThTimer = PacingThread;

/// The main window: it puts the workflows and the pages together and runs start-up and shut-down.
/// Its life is Open, ServeOneMessage until that gives false, FormCloseQuery.
class TFormVantrel : public Form {
public:
    static constexpr wchar_t kWindowClass[] = L"TFormVantrel";

    /// COM must be initialised for as long as the window lives.
    explicit TFormVantrel(Environment environment);
    ~TFormVantrel() override;

    void Open();
    /// One turn of the outermost loop. False once a close has been requested; no handler is running then.
    bool ServeOneMessage();
    void FormCloseQuery();

    /// The status tick.
    void RefreshStatus();

    ProgramContext Program;
    DeckSelection Decks{Program};
    ReserveList Reserves{Program};
    Recorder Recording{Program, Decks, Reserves};
    Scheduler Schedule{Program, Decks, Reserves, Recording};
    BatchConverter Batch{Program};
    DeckWriter Writer{Program, Recording};

    Panel Bevel1{*this, {0, 0, 685, 431}, BDR_SUNKENOUTER};
    GroupBox grpGroup{Bevel1, {11, 4, 638, 45}, captions::grpGroup};
    ComboBox cmbVid{grpGroup, {12, 16, 613, 200}, /*tab_stop=*/false};
    RecordPanel RecordBar{Bevel1, Program, Recording};
    PageControl pgPage{Bevel1, {8, 108, 669, 317}};
    ReservePage ReserveTab{pgPage, Program, Decks, Reserves};
    DataPage DataTab{pgPage, Program.Env.locale.decimal_separator};
    BatchPage BatchTab{pgPage, Program, Batch};
    DeckWritePage WriteTab{pgPage, Program, Writer};
    SettingsPage SettingsTab{pgPage, Program};
    StatusLine Status{*this, Program};
    TTaskTrayIcon ttTask{Program.Env.shell, Handle()};

private:
    void ApplyLanguage();
    void FormShow();
    void FormActivate();
    void ReadCommandLine();
    /// Leaves no file open and no deck in record.
    void StopRunningWork();

    void UpdateControls();
    void cmbVidClick();
    bool DropFilesHook(const MSG& message);
    /// True when the command has been dealt with.
    bool SysCommandMessage(WPARAM command);
    void ttTaskClick();

    bool FilterMessage(const MSG& message) override;
    HWND FallbackFocus() const override { return pgPage.Handle(); }
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

    std::optional<TThTime> TimeThread;
    std::optional<TThTimer> TimerThread;
};

}  // namespace vantrel
