#pragma once

#include "app/rules/AppSettings.h"
#include "platform/Locale.h"

namespace vantrel {

enum class StartCause { Manual, CommandLine, Reservation };

/// Where a recording goes: `OutputBase` + `OutputExt`.
struct RecordingName {
    /// The whole path but the extension.
    std::wstring OutputBase;
    /// With its ".", or empty.
    std::wstring OutputExt;
    /// The user typed the name, and so may be asked before its file is overwritten.
    bool typed = false;

    std::wstring Path(const std::wstring& suffix = {}) const { return OutputBase + suffix + OutputExt; }
};

/// Puts a default in place of a pattern that cannot be formatted.
void RepairNameFormat(AppSettings& settings, LocalTime now, const Locale& locale);
/// The same for the date pattern, while it is in use.
void RepairDateFormat(AppSettings& settings, LocalTime now, const Locale& locale);

/// Empty when no file can be given: every counter is taken, or the name is not one that a file can have.
/// A reservation, which nobody is there to correct, gets "_" in place of a forbidden character instead,
/// and never the name of a file that exists.
std::optional<RecordingName> NameRecording(StartCause cause, const std::wstring& reserve_file_name,
                                           const AppSettings& settings, LocalTime now, const Locale& locale,
                                           const std::function<bool(const std::wstring&)>& file_exists);

}  // namespace vantrel
