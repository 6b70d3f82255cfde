/*
 * Translates between the stored key texts and AppSettings by means of one table. Each row of kKeys
 * joins a key name to a member pointer wrapped in a kind, and the kind does the conversion both
 * ways. ParseSettings starts from the defaults and visits the rows to read; SettingsToStore visits
 * the same rows to write. A new setting therefore needs a member, a row and, if its text form is
 * new, another kind in the variant.
 */
#include "app/rules/AppSettings.h"

#include <algorithm>
#include <variant>

#include "app/rules/NumberText.h"
#include "app/rules/PathText.h"

namespace vantrel {
namespace {

// Each kind of key knows how its value is read from and written to text. A text that does not parse
// leaves the default in place.

struct Flag {
    bool AppSettings::*value;
    // Set when the key means the opposite of the member. FULL=1 reads as CheckPts false, and
    // CheckPts true is written as FULL=0.
    bool inverted = false;

    void Read(const std::wstring& text, AppSettings& settings) const {
        if (const auto number = ParseInteger(text))
            settings.*value = (*number != 0) != inverted;
    }
    std::wstring Write(const AppSettings& settings) const {
        return settings.*value != inverted ? L"1" : L"0";
    }
};

struct Number {
    int AppSettings::*value;
    // Both bounds are inclusive. A number outside them is moved to the nearer one instead of being
    // refused: Device=12 becomes 9.
    int lowest, highest;

    void Read(const std::wstring& text, AppSettings& settings) const {
        if (const auto number = ParseInteger(text))
            settings.*value = std::clamp(*number, lowest, highest);
    }
    std::wstring Write(const AppSettings& settings) const { return std::to_wstring(settings.*value); }
};

struct Text {
    std::wstring AppSettings::*value;

    // Taken as it stands, so a key stored with an empty text replaces the default by an empty one.
    void Read(const std::wstring& text, AppSettings& settings) const { settings.*value = text; }
    std::wstring Write(const AppSettings& settings) const { return settings.*value; }
};

/// A number in the file, a text in its edit box.
struct TypedNumber {
    std::wstring AppSettings::*value;

    // Going through a number tidies the text: "+030" becomes "30".
    void Read(const std::wstring& text, AppSettings& settings) const {
        if (const auto number = ParseInteger(text))
            settings.*value = std::to_wstring(*number);
    }
    std::wstring Write(const AppSettings& settings) const {
        // The box can hold anything that was typed; what is not a whole number is stored as 0.
        return std::to_wstring(ParseInteger(settings.*value).value_or(0));
    }
};

/// Between two "!", which keep the blanks at its ends; a "!" inside is doubled.
struct QuotedText {
    std::wstring AppSettings::*value;

    // Appends to the member, so it relies on the value being empty beforehand, as LastFile is in
    // fresh settings.
    void Read(const std::wstring& text, AppSettings& settings) const {
        if (!text.starts_with(L'!'))
            return;
        // The last character is the closing mark, or is dropped in its place.
        for (size_t at = 1; at + 1 < text.size(); ++at) {
            // The first "!" of a pair is stepped over and the second is kept; a single one ends
            // the value. "!a!!b!" gives "a!b". The loop condition guarantees that the character
            // after `at` exists.
            if (text[at] == L'!' && text[++at] != L'!')
                break;
            settings.*value += text[at];
        }
    }
    std::wstring Write(const AppSettings& settings) const {
        std::wstring text = L"!";
        for (const wchar_t character : settings.*value)
            text.append(character == L'!' ? 2 : 1, character);
        return text + L'!';
    }
};

struct Key {
    const wchar_t* name;
    std::variant<Flag, Number, Text, TypedNumber, QuotedText> kind;
    // False for keys that are read but left out of a save, such as MaxReserve.
    bool written = true;
};

// The order of the rows is the order in which a save lists the keys. Reading does not depend on
// it, since no two rows share a member. The key names belong to the file format and need not match
// the member: SyncByte sets TrimToSync.
constexpr Key kKeys[] = {
    {L"Device", Number{&AppSettings::DeviceIndex, -1, 9}},
    {L"FileName", Flag{&AppSettings::FileName}},
    {L"SaveDir", Text{&AppSettings::SaveDir}},
    {L"TrimPacket", Flag{&AppSettings::TrimPacket}},
    {L"FULL", Flag{&AppSettings::CheckPts, /*inverted=*/true}},
    {L"LPCM", Flag{&AppSettings::IncludePrivateStream}},
    {L"LastTime", TypedNumber{&AppSettings::LastTime}},
    {L"LastFile", QuotedText{&AppSettings::LastFile}},
    {L"ConvPES", Flag{&AppSettings::ConvPES}},
    {L"PowerOn", Flag{&AppSettings::PowerOn}},
    {L"PowerOff", Flag{&AppSettings::PowerOff}},
    {L"FileExists", Flag{&AppSettings::FileExists}},
    {L"AddDelay", Flag{&AppSettings::AddDelay}},
    {L"AddDate", Flag{&AppSettings::AddDate}},
    {L"DateFormat", Text{&AppSettings::DateFormat}},
    {L"SyncByte", Flag{&AppSettings::TrimToSync}},
    {L"PS_EXT", Text{&AppSettings::PS_EXT}},
    {L"TS188_EXT", Text{&AppSettings::TS188_EXT}},
    {L"TS192_EXT", Text{&AppSettings::TS192_EXT}},
    {L"NameFormat", Text{&AppSettings::NameFormat}},
    {L"Folder", Flag{&AppSettings::Folder}},
    {L"TaskTray", Flag{&AppSettings::TaskTray}},
    {L"ReservePowerOff", Flag{&AppSettings::ReservePowerOff}},
    {L"ReservePowerOn", Flag{&AppSettings::ReservePowerOn}},
    {L"OutDir", Text{&AppSettings::OutDir}},
    {L"Wait", Text{&AppSettings::Wait}},
    {L"MaxReserve", Number{&AppSettings::MaxReserve, 0, 999}, /*written=*/false},
    {L"PowerOnSec", Number{&AppSettings::PowerOnSec, 0, 3600}, /*written=*/false},
};

}  // namespace

AppSettings ParseSettings(const std::function<std::optional<std::wstring>(const wchar_t* key)>& read) {
    AppSettings settings;
    // A key for which `read` gives nothing keeps the default from AppSettings.
    for (const Key& key : kKeys) {
        if (const std::optional<std::wstring> stored = read(key.name))
            std::visit([&, text = *stored](const auto& kind) { kind.Read(text, settings); }, key.kind);
    }
    // Done after the loop, when both flags are known: a file with ConvPES=1 and TrimPacket=0 still
    // ends up with TrimPacket set.
    settings.TrimPacket |= settings.ConvPES;
    // Applied after the loop too, so that stored and default folders go through the same step.
    settings.SaveDir = WithTrailingBackslash(settings.SaveDir);
    settings.OutDir = WithTrailingBackslash(settings.OutDir);
    return settings;
}

std::vector<StoredSetting> SettingsToStore(const AppSettings& settings) {
    std::vector<StoredSetting> stored;
    for (const Key& key : kKeys) {
        if (key.written)
            stored.push_back(
                {key.name, std::visit([&](auto& kind) { return kind.Write(settings); }, key.kind)});
    }
    return stored;
}

}  // namespace vantrel
