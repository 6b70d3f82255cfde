#pragma once

#include <optional>
#include <string>

#include "platform/Locale.h"

namespace vantrel {

/// The program's own date and time forms, whatever the user's regional settings.
constexpr wchar_t kDateForm[] = L"YYYY/MM/DD";
constexpr wchar_t kTimeForm[] = L"HH:NN:SS";

/// Writes a time by a pattern such as "YYMMDDHHNNSS" (the user guide lists the letters).
/// Fails for a pattern that leaves a quote open or gives no text.
std::optional<std::wstring> FormatDateTime(const std::wstring& pattern, LocalTime time, const Locale& locale);

}  // namespace vantrel
