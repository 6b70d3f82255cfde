/*
 * Checks how date patterns become text and how a recording gets its path. The cases share the
 * fixed time kNow, so expected strings can be written out in full. The naming tests go through
 * PathOf, which replaces the disk with a countdown of occupied names and turns a refused name into
 * "(none)".
 */
#include <gtest/gtest.h>

#include "app/rules/DatePattern.h"
#include "app/rules/RecordingName.h"
#include "tests/support/Times.h"

namespace vantrel {
namespace {

using namespace std::chrono_literals;

constexpr LocalTime kNow = test::March(5, 15h + 4min + 9s + 7ms);

TEST(DatePattern, Letters) {
    Locale locale;
    locale.date_separator = L'-';
    locale.time_separator = L'.';
    locale.short_days[4] = L"Fri";
    locale.long_months[2] = L"March";
    locale.pm = L"午後";
    locale.era_of = [](LocalTime) { return Era{L"令和", 9}; };
    // Letters depend on their neighbours: mm after hh gives minutes (04), while the MM that
    // follows gives the month (03). An h counts to 12 only if an am/pm mark follows it, so "hh
    // ampm h" gives 03 and then 15.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"YYMMDDHHNNSS", L"270305150409"},
        {L"yyyy/m/d h:n:s", L"2027-3-5 15.4.9"},
        {L"hh:mm MM", L"15.04 03"},
        {L"\"D\"YY'my/'_zzz", L"D27my/_007"},
        {L"ddd mmmm", L"Fri March"},
        {L"h am/pm hA/P hh ampm h", L"3 pm 3P 03 午後 15"},
        {L"ggee", L"令和09"},
        {L"c", L"2027-03-05 15.04.09"},
        {L"\"open", L"(error)"},
        {L"", L"(error)"},
    };
    for (const auto& [pattern, text] : cases)
        EXPECT_EQ(FormatDateTime(pattern, kNow, locale).value_or(L"(error)"), text);
}

std::wstring PathOf(StartCause cause, const AppSettings& settings, const std::wstring& reserved = L"",
                    int files_there = 0) {
    // The first files_there names asked about count as taken, the next one as free.
    const auto name = NameRecording(cause, reserved, settings, kNow, {},
                                    [&](const std::wstring&) { return files_there-- > 0; });
    return name ? name->Path() : L"(none)";
}

TEST(RecordingName, DependsOnWhoStarts) {
    using enum StartCause;
    AppSettings settings;
    settings.AddDate = true;
    settings.FileName = true;
    EXPECT_EQ(PathOf(Manual, settings), L"C:\\270305150409.mpg");
    settings.LastFile = L"v1.0\\film.part.ts";
    // Only the last extension is cut off before the date is appended.
    EXPECT_EQ(PathOf(Manual, settings), L"C:\\v1.0\\film.part20270305.mpg");
    EXPECT_EQ(PathOf(CommandLine, settings), L"C:\\270305150409.mpg");
    EXPECT_EQ(PathOf(Reservation, settings), L"C:\\270305150409.mpg");
    EXPECT_EQ(PathOf(Reservation, settings, L"news.ts", 2), L"C:\\news202703050003.mpg");
}

TEST(RecordingName, NoEarlierRecordingIsOverwrittenOrHidden) {
    using enum StartCause;
    AppSettings settings;
    // A reserved name is numbered from 0001 at once, so 9998 taken names lead to the last
    // four-digit number and one more leaves no name.
    EXPECT_EQ(PathOf(Reservation, settings, L"news", 9998), L"C:\\news9999.mpg");
    EXPECT_EQ(PathOf(Reservation, settings, L"news", 9999), L"(none)");
    // The plain time is tried first, then 0001; both are taken, so 0002 is used.
    EXPECT_EQ(PathOf(Reservation, settings, L"", 2), L"C:\\2703051504090002.mpg");
    EXPECT_EQ(PathOf(CommandLine, settings, L"", 1), L"C:\\270305150409.mpg") << "the user's own choice";
    EXPECT_EQ(PathOf(Reservation, settings, L"1/2"), L"C:\\1_20001.mpg");
    settings.NameFormat = L"HH:NN";
    // A colon cannot stand in a file name: a manual start is refused, while a reservation gets an
    // underscore instead.
    EXPECT_EQ(PathOf(Manual, settings), L"(none)");
    EXPECT_EQ(PathOf(Reservation, settings), L"C:\\15_04.mpg");
}

TEST(RecordingName, EachKindHasItsExtension) {
    AppSettings settings;
    settings.NameFormat = L"D";
    settings.TS188_EXT = L"ts";
    settings.TS192_EXT = L"";
    EXPECT_EQ(PathOf(StartCause::Manual, settings), L"C:\\5.ts");
    settings.ConvPES = true;
    EXPECT_EQ(PathOf(StartCause::Manual, settings), L"C:\\5.mpg");
    // With ConvPES off, TrimPacket decides between TS188_EXT and TS192_EXT. An empty extension
    // leaves no dot behind.
    settings.ConvPES = settings.TrimPacket = false;
    EXPECT_EQ(PathOf(StartCause::Manual, settings), L"C:\\5");
}

}  // namespace
}  // namespace vantrel
