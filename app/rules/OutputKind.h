/*
 * Turns the two settings ConvPES and TrimPacket into one table row with a format's name, switch
 * and extension setting.
 */
#pragma once

#include "app/rules/AppSettings.h"

namespace vantrel {

struct OutputKind {
    const wchar_t* name;
    /// The command-line switch that selects it.
    const wchar_t* option;
    bool ConvPES;
    bool TrimPacket;
    std::wstring AppSettings::*extension;
};

inline constexpr OutputKind kOutputKinds[] = {
    {L"PS", L"-E", true, true, &AppSettings::PS_EXT},
    {L"TS-188", L"-8", false, true, &AppSettings::TS188_EXT},
    {L"TS-192", L"-9", false, false, &AppSettings::TS192_EXT},
};

inline const OutputKind& OutputKindOf(const AppSettings& settings) {
    // ConvPES wins over TrimPacket, and the indexes rely on the order of the rows above.
    return kOutputKinds[settings.ConvPES ? 0 : settings.TrimPacket ? 1 : 2];
}

}  // namespace vantrel
