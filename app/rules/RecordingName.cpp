/*
 * Builds a recording's path from the cause of its start, the settings and the clock. NameRecording
 * picks a source for the name, replaces or refuses forbidden characters, adds the extension of the
 * current output kind and, for reservations, looks for a free counter. It creates no file, so a
 * free name is free only at the moment of the check. The repair functions belong before it,
 * because a pattern that cannot be formatted counts as empty text there.
 */
#include "app/rules/RecordingName.h"

#include <algorithm>

#include "app/rules/DatePattern.h"
#include "app/rules/NumberText.h"
#include "app/rules/OutputKind.h"
#include "app/rules/PathText.h"

namespace vantrel {
namespace {

constexpr int kLastCounter = 9999;

// NTFS would accept a ":" and hide the recording in an alternate stream of an empty file.
bool IsForbiddenInFileName(wchar_t character) {
    return std::wstring_view(L":*?\"<>|").find(character) != std::wstring_view::npos;
}

std::wstring OutputExtension(const AppSettings& settings) {
    // The row's member pointer selects the extension setting: "mpg" becomes ".mpg", while an empty
    // one stays empty.
    const std::wstring& typed = settings.*OutputKindOf(settings).extension;
    return typed.empty() || typed.starts_with(L'.') ? typed : L'.' + typed;
}

}  // namespace

void RepairNameFormat(AppSettings& settings, LocalTime now, const Locale& locale) {
    if (!FormatDateTime(settings.NameFormat, now, locale))
        settings.NameFormat = L"\"D\"YYMMDDHHNNSS";
}

void RepairDateFormat(AppSettings& settings, LocalTime now, const Locale& locale) {
    if (settings.AddDate && !FormatDateTime(settings.DateFormat, now, locale))
        settings.DateFormat = AppSettings().DateFormat;
}

std::optional<RecordingName> NameRecording(StartCause cause, const std::wstring& reserve_file_name,
                                           const AppSettings& settings, LocalTime now, const Locale& locale,
                                           const std::function<bool(const std::wstring&)>& file_exists) {
    const auto format = [&](const std::wstring& pattern) {
        return FormatDateTime(pattern, now, locale).value_or(L"");
    };
    const std::wstring DatePart = settings.AddDate ? format(settings.DateFormat) : L"";
    const bool typed = cause == StartCause::Manual && settings.FileName && !settings.LastFile.empty();
    const bool named = cause == StartCause::Reservation && !reserve_file_name.empty();

    // Stem drops a given extension, as OutputExtension supplies the final one. The date follows
    // typed and reserved names, not those made from NameFormat.
    std::wstring name = typed || named ? Stem(typed ? settings.LastFile : reserve_file_name) + DatePart
                                       : format(settings.NameFormat);
    if (cause == StartCause::Reservation) {
        std::replace_if(name.begin(), name.end(), IsForbiddenInFileName, L'_');
        std::replace(name.begin(), name.end(), L'/', L'_');  // "Drama 1/2" names no folder
    } else if (std::any_of(name.begin(), name.end(), IsForbiddenInFileName)) {
        return std::nullopt;
    }

    RecordingName result{settings.SaveDir + name, OutputExtension(settings), typed};
    // A named reservation is numbered from the first recording on, "News0001"; one without a name
    // gets a number only if its plain path is taken.
    const bool counted = named || (cause == StartCause::Reservation && file_exists(result.Path()));
    if (!counted)
        return result;
    for (int counter = 1; counter <= kLastCounter; ++counter) {
        if (const std::wstring number = Padded(counter, 4); !file_exists(result.Path(number))) {
            result.OutputBase += number;
            return result;
        }
    }
    return std::nullopt;
}

}  // namespace vantrel
