#pragma once

#include <vector>

#include "app/workflows/Environment.h"

namespace vantrel::test {

/// The waits and the power actions in the order in which they were asked for.
using Journal = std::vector<std::string>;

// Time moves only by the waits asked for or when a test sets `now`. The journal is held by
// reference and must outlive the clock.
struct FakeClock final : Clock {
    FakeClock(LocalTime now, Journal& journal) : now(now), journal(journal) {}
    LocalTime Now() override { return now; }
    void WaitMilliseconds(int32_t milliseconds) override {
        journal.push_back("wait " + std::to_string(milliseconds));
        now += std::chrono::milliseconds(milliseconds);
        // The hook is emptied before it is called, so a wait inside it does not run it again, and
        // it may set a new one.
        if (during_wait)
            std::exchange(during_wait, nullptr)();
    }

    /// Runs once, in the next wait.
    std::function<void()> during_wait;
    LocalTime now;
    Journal& journal;
};

struct FakePower final : PowerActions {
    explicit FakePower(Journal& journal) : journal(journal) {}
    void ShutdownWindows() override { journal.emplace_back("shutdown"); }
    void StandbySystem() override { journal.emplace_back("standby"); }
    void HibernateSystem() override { journal.emplace_back("hibernate"); }
    void PowerOffWindows() override { journal.emplace_back("power off"); }
    // Kept as a state and not in the journal, so it does not disturb the expected order of waits
    // and power actions.
    void KeepAwake(bool awake) override { kept_awake = awake; }

    bool kept_awake = false;
    Journal& journal;
};

struct FakeDialogs final : Dialogs {
    int ShowMessage(HWND, const Message& message) override {
        // An empty caption still leaves the ": " in front, so expected texts may begin with it.
        shown.push_back(message.caption + L": " + message.text);
        if (while_open)
            std::exchange(while_open, nullptr)();
        return answer;
    }
    std::optional<std::wstring> ChooseFile(HWND, const FileDialog&) override { return choice; }
    std::optional<std::wstring> ChooseFolder(HWND, const wchar_t*) override { return choice; }

    std::vector<std::wstring> shown;
    /// Runs once, while the next box waits for its answer.
    std::function<void()> while_open;
    int answer = IDYES;
    // Serves both choosers and stays set for later calls; without a value they return nothing.
    std::optional<std::wstring> choice;
};

}  // namespace vantrel::test
