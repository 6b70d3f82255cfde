/*
 * Checks how settings are read, corrected and written back, and how command line switches are
 * parsed. Parse feeds a map to ParseSettings in place of a settings file, and Stored joins what
 * SettingsToStore returns into one line, so that a round trip can be compared as text.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/rules/CommandLine.h"

namespace vantrel {
namespace {

using Keys = std::map<std::wstring, std::wstring>;

AppSettings Parse(const Keys& keys) {
    // An absent key gives nullopt, which differs from an empty value: PS_EXT stays empty if given
    // so, but becomes .mpg if absent.
    return ParseSettings(
        [&](const wchar_t* key) { return keys.contains(key) ? std::optional(keys.at(key)) : std::nullopt; });
}

std::wstring Stored(const AppSettings& settings) {
    std::wstring text;
    for (const auto& [key, value] : SettingsToStore(settings))
        text += key + (L"=" + value) + L" ";
    return text;
}

TEST(Settings, TheDefaultsAreWrittenInOrder) {
    EXPECT_EQ(
        Stored(Parse({})),
        L"Device=-1 FileName=0 SaveDir=C:\\ TrimPacket=1 FULL=0 LPCM=0 LastTime=30 LastFile=!! ConvPES=0 "
        L"PowerOn=0 PowerOff=0 FileExists=0 AddDelay=0 AddDate=0 DateFormat=YYYYMMDD SyncByte=1 "
        L"PS_EXT=.mpg TS188_EXT=.mpg TS192_EXT=.mpg NameFormat=YYMMDDHHNNSS Folder=1 TaskTray=0 "
        L"ReservePowerOff=0 ReservePowerOn=0 OutDir=C:\\ Wait=10000 ");
}

TEST(Settings, OddValuesAreMadeSound) {
    // A Device of 12 is clamped to 9, while a number that is unreadable or too large to hold gives
    // the default. ConvPES forces TrimPacket on. LastFile is stored between exclamation marks,
    // which preserve its outer spaces. When read, it needs the leading mark and loses its last
    // character, whatever that is: !abc gives ab.
    const struct {
        Keys file;
        const wchar_t* stored;
    } cases[] = {
        {{{L"Device", L"12"}}, L"Device=9 "},
        {{{L"Device", L"99999999999"}}, L"Device=-1 "},
        {{{L"LastTime", L"ten"}}, L"LastTime=30 "},
        {{{L"FULL", L"-7"}}, L"FULL=1 "},
        {{{L"SyncByte", L"no"}}, L"SyncByte=1 "},
        {{{L"ConvPES", L"1"}, {L"TrimPacket", L"0"}}, L"TrimPacket=1 "},
        {{{L"SaveDir", L"D:\\Video"}}, L"SaveDir=D:\\Video\\ "},
        {{{L"PS_EXT", L""}}, L"PS_EXT= "},
        {{{L"LastFile", L"! a!!b !"}}, L"LastFile=! a!!b ! "},
        {{{L"LastFile", L"!my !!file! !"}}, L"LastFile=!my !!file! "},
        {{{L"LastFile", L"abc"}}, L"LastFile=!! "},
        {{{L"LastFile", L"!abc"}}, L"LastFile=!ab! "},
    };
    for (const auto& [file, stored] : cases)
        EXPECT_NE(Stored(Parse(file)).find(stored), std::wstring::npos) << stored;

    // These two keys are not among the stored ones, so the fields are checked directly.
    const AppSettings wild = Parse({{L"MaxReserve", L"2000000000"}, {L"PowerOnSec", L"-5"}});
    EXPECT_EQ(wild.MaxReserve, 999);
    EXPECT_EQ(wild.PowerOnSec, 0);
}

TEST(CommandLine, SwitchesAreWholeWordsInEitherCaseAndTheLastKindWins) {
    const CommandLine options =
        ParseCommandLine(std::vector<std::wstring>{L"-e", L"-s", L"-9", L"-PX", L"-88"});
    // A switch is not recognised by its beginning: -PX leaves OptPowerOn unset, and -88 after -9
    // leaves TS-192 in place.
    EXPECT_TRUE(options.OptAutoStart);
    EXPECT_FALSE(options.OptPowerOn);
    EXPECT_STREQ(options.output_kind->name, L"TS-192");
}

}  // namespace
}  // namespace vantrel
