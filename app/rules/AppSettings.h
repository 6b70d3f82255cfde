#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

/// Everything in the settings file but the reservations, with the value that a missing key stands for.
struct AppSettings {
    /// The deck selected in the list, or -1.
    int DeviceIndex = -1;
    /// The minutes of a manual recording, as typed.
    std::wstring LastTime = L"30";
    /// Whether a manual recording is named LastFile.
    bool FileName = false;
    std::wstring LastFile;
    std::wstring NameFormat = L"YYMMDDHHNNSS";
    bool AddDate = false;
    std::wstring DateFormat = L"YYYYMMDD";
    bool AddDelay = false;
    /// Ask before a typed name overwrites a file.
    bool FileExists = false;
    std::wstring SaveDir = L"C:\\";

    bool TrimPacket = true;
    /// Implies TrimPacket.
    bool ConvPES = false;
    std::wstring PS_EXT = L".mpg";
    std::wstring TS188_EXT = L".mpg";
    std::wstring TS192_EXT = L".mpg";
    bool IncludePrivateStream = false;
    bool CheckPts = true;
    bool TrimToSync = true;

    /// Switch the deck with a manual recording.
    bool PowerOn = false;
    bool PowerOff = false;
    /// Do *not* switch the deck with a reserved one.
    bool ReservePowerOn = false;
    bool ReservePowerOff = false;
    /// How many seconds before a reservation the deck is switched on.
    int PowerOnSec = 2;
    int MaxReserve = 30;

    bool TaskTray = false;
    /// Whether new batch jobs write to OutDir.
    bool Folder = true;
    std::wstring OutDir = L"C:\\";
    /// The milliseconds between record-pause and record when writing to the deck, as typed.
    std::wstring Wait = L"10000";
};

/// `read` gives the text stored under a key, or nothing.
AppSettings ParseSettings(const std::function<std::optional<std::wstring>(const wchar_t* key)>& read);

struct StoredSetting {
    const wchar_t* key;
    std::wstring text;
};

/// What a save writes, in order.
std::vector<StoredSetting> SettingsToStore(const AppSettings& settings);

}  // namespace vantrel
