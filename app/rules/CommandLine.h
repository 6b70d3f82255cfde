#pragma once

#include <span>

#include "app/rules/OutputKind.h"

namespace vantrel {

struct CommandLine {
    /// "-S": record right after start-up, without a time limit.
    bool OptAutoStart = false;
    /// "-P": switch the deck on for that recording.
    bool OptPowerOn = false;
    /// Null when no switch chooses one.
    const OutputKind* output_kind = nullptr;
};

/// Case does not matter, unknown arguments are ignored, and the last output kind wins.
CommandLine ParseCommandLine(std::span<const std::wstring> arguments);

}  // namespace vantrel
