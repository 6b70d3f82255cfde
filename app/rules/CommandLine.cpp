/*
 * Folds the arguments into one CommandLine, comparing each in upper case. Flags are only ever set,
 * so repeating a switch changes nothing.
 */
#include "app/rules/CommandLine.h"

#include "app/rules/Ascii.h"

namespace vantrel {

CommandLine ParseCommandLine(std::span<const std::wstring> arguments) {
    CommandLine options;
    for (const std::wstring& typed : arguments) {
        const std::wstring argument = UpperCase(typed);
        options.OptAutoStart |= argument == L"-S";
        options.OptPowerOn |= argument == L"-P";
        for (const OutputKind& kind : kOutputKinds) {
            // The argument is already in upper case, so an option in kOutputKinds must be spelt
            // that way to match.
            if (argument == kind.option)
                options.output_kind = &kind;
        }
    }
    return options;
}

}  // namespace vantrel
