/*
 * Checks reservation entries, which are kept as one text, and the decisions taken from them at a
 * given time. An entry holds a start and an end of 19 characters each, then digits and an optional
 * file name. ReserveEntry parses that text, and NextStep and IsAboutToRecord judge the parsed
 * value against times in March 2027, where the 1st is a Monday.
 */
#include <gtest/gtest.h>

#include "app/rules/Schedule.h"
#include "tests/support/Times.h"

namespace vantrel {
namespace {

using namespace std::chrono_literals;
using test::March;

const Locale kLocale;

Reservation Parsed(const std::wstring& text) {
    // Value() is null for a malformed entry, so the text must be well formed. The result is a
    // copy, made before the temporary entry is destroyed.
    return *ReserveEntry(text, kLocale).Value();
}

TEST(ReserveEntry, KeepsItsTextAndShowsItsDays) {
    for (const wchar_t* const text : {L"W0111011   21:00:00W0111011   23:30:002140ニュース.ts",
                                      L"2027/03/01 21:00:002027/03/02 01:00:000-01"})
        EXPECT_EQ(ReserveEntry(Parsed(text), kLocale).Text(), text);

    // After the W, a 0 marks a chosen day, counted from Monday: 0111011 is Monday and Friday. The
    // 2 after the times is the status, shown as Abort.
    const ReserveEntry weekly(L"W0111011   21:00:00W0111011   23:30:002001", kLocale);
    using Cells = std::array<std::wstring, 3>;
    EXPECT_EQ(weekly.Cells(kLocale, true), (Cells{L"MoFr 21:00:00", L"MoFr 23:30:00", L"Abort"}));
    EXPECT_EQ(weekly.Cells(kLocale, false), (Cells{L"月金 21:00:00", L"月金 23:30:00", L"中断"}));
}

TEST(ReserveEntry, AMalformedOneIsShownAsItStandsAndNeverChanged) {
    // Wrong in turn: too short, 30 February, hour 24, dots for slashes, a letter among the digits,
    // nothing after the end time.
    for (const std::wstring text :
         {L"W", L"2027/02/30 21:00:002027/03/02 01:00:000001", L"2027/03/01 24:00:002027/03/02 01:00:000001",
          L"2027.03.01 21:00:002027.03.02 01:00:000001", L"2027/03/01 21:00:002027/03/02 01:00:00x001",
          L"2027/03/01 21:00:002027/03/02 01:00:00"}) {
        ReserveEntry entry(text, kLocale);
        entry.SetStatus(ReserveStatus::Done);
        EXPECT_EQ(entry.Value(), nullptr) << text;
        const auto [start, end, rest] = entry.Cells(kLocale, true);
        // Joined together, the cells must give back the raw text, even after SetStatus.
        EXPECT_EQ(std::wstring(start).append(end).append(rest), text);
    }
}

TEST(Schedule, NextStep) {
    using enum ScheduleStep;
    const std::wstring once = L"2027/03/01 21:00:002027/03/01 22:00:00";
    const std::wstring monday_night = L"W0111111   23:00:00W0111111   01:00:00";
    // With a lead of 2 s, 2001 ms before 21:00 is too early and 2000 ms prepares the deck. The end
    // is inclusive: 22:00 still starts, 1 ms later does not. Monday's entry from 23:00 to 01:00
    // starts at 23:59 but no longer at 00:30 on Tuesday; with status 2 it is left alone at 23:00
    // and rearmed at 02:00 the next day.
    const struct {
        std::wstring entry;
        LocalTime now;
        ScheduleStep step;
    } cases[] = {
        {once + L"0001", March(1, 21h - 2001ms), None},
        {once + L"0001", March(1, 21h - 2s), PrepareDeck},
        {once + L"0001", March(1, 21h), Start},
        {once + L"0001", March(1, 22h), Start},
        {once + L"0001", March(1, 22h + 1ms), None},
        {once + L"0000", March(1, 21h), None},
        {once + L"3001", March(2, 0h), None},
        {once + L"7001", March(1, 21h), None},
        {monday_night + L"0001", March(8, 23h + 59min), Start},
        {monday_night + L"0001", March(9, 30min), None},
        {monday_night + L"0001", March(9, 23h), None},
        {monday_night + L"2001", March(8, 23h), None},
        {monday_night + L"2001", March(9, 2h), Rearm},
        {monday_night + L"3000", March(9, 2h), None},
        {L"W0011111   00:00:00W0011111   01:00:000001", March(1, 24h - 2s), PrepareDeck},
        {L"W1111111   21:00:00W1111111   22:00:000001", March(1, 21h), None},
    };
    for (const auto& [entry, now, step] : cases)
        EXPECT_EQ(NextStep(Parsed(entry), now, 2s), step)
            << entry << " at " << now.time_since_epoch().count();
}

TEST(Schedule, AFollowingReservationMayCrossMidnight) {
    const Reservation late = Parsed(L"W0111111   23:00:00W0111111   01:00:000001");
    // The lead is 5 s here, so 6 s before the start is too early.
    EXPECT_FALSE(IsAboutToRecord(late, March(1, 23h - 6s)));
    EXPECT_TRUE(IsAboutToRecord(late, March(1, 23h - 5s)));
    // It is still Monday, 23:59:58, but the start that counts is Tuesday's at 00:00.
    EXPECT_TRUE(IsAboutToRecord(Parsed(L"W0011111   00:00:00W0011111   01:00:000001"), March(1, 24h - 2s)));
}

}  // namespace
}  // namespace vantrel
