/*
 * Builds deck settings from the SIMDECK variables when the first deck is asked for. Small readers
 * turn each variable into a path, a number or a word from a fixed table, and an unset variable
 * yields its default. Text that a number or word reader does not accept ends the process through
 * Reject.
 */
#include "sim/deck/DeckEnvironment.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace vantrel::sim {
namespace {

template <class Value>
using Words = std::map<std::wstring, Value>;

/// Empty when the variable is not set.
std::wstring Text(const wchar_t* variable) {
    const wchar_t* text = _wgetenv(variable);
    return text ? text : L"";
}

// _Exit runs no destructors or exit handlers and need not flush streams, so the message is flushed
// first.
[[noreturn]] void Reject(const wchar_t* variable) {
    std::fwprintf(stderr, L"SimDeck cannot understand %ls=%ls\n", variable, Text(variable).c_str());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

// Wine shows the Linux root as drive Z:, so "/tmp/a.ts" becomes "Z:/tmp/a.ts". An unset variable
// gives an empty path, which means no file.
std::filesystem::path Path(const wchar_t* variable) {
    const std::wstring text = Text(variable);
    return text.starts_with(L'/') ? L"Z:" + text : text;
}

uint64_t Number(const wchar_t* variable, uint64_t otherwise, uint64_t highest) {
    const std::wstring text = Text(variable);
    if (text.empty())
        return otherwise;
    const bool endless = text == L"endless";
    // "endless" becomes the largest number, so it passes only where `highest` is kEndless; for
    // SIMDECK_COUNT it exceeds 10 and is rejected.
    const uint64_t number = endless ? kEndless : std::wcstoull(text.c_str(), nullptr, 10);
    // wcstoull would take "-1" or read "5x" as 5, so anything but digits is rejected here.
    if (number > highest || (!endless && text.find_first_not_of(L"0123456789") != std::wstring::npos))
        Reject(variable);
    return number;
}

// The word must match exactly, letter case included.
template <class Value>
Value Meaning(const wchar_t* variable, const std::wstring& word, const Words<Value>& words) {
    const auto found = words.find(word);
    if (found == words.end())
        Reject(variable);
    return found->second;
}

Power PowerState(const wchar_t* variable) {
    // The empty word stands for an unset variable.
    const Words<Power> states = {
        {L"", Power::On}, {L"on", Power::On}, {L"standby", Power::Standby}, {L"off", Power::Off}};
    return Meaning(variable, Text(variable), states);
}

std::map<Call, int32_t> Refusals(const wchar_t* variable) {
    // "halt" refuses the filter's Stop, while "stop" refuses the transport command.
    const Words<Call> calls = {
        {L"connect", Call::Connect},   {L"run", Call::Run},
        {L"halt", Call::Stop},         {L"read-power", Call::ReadPower},
        {L"power", Call::SwitchPower}, {L"record-pause", Call::RecordPause},
        {L"record", Call::Record},     {L"stop", Call::TransportStop},
        {L"playback", Call::Playback},
    };
    std::map<Call, int32_t> refusals;
    std::wistringstream list(Text(variable));
    // An unset variable yields no words. In "run,,stop" the middle word is empty, matches nothing
    // and is rejected.
    for (std::wstring word; std::getline(list, word, L',');)
        refusals[Meaning(variable, word, calls)] = kRefused;
    return refusals;
}

}  // namespace

std::vector<DeckSettings> DecksOfEnvironment() {
    // These variables are read and checked even when SIMDECK_COUNT is 0.
    const DeckSettings settings{
        .tape = Path(L"SIMDECK_TAPE"),
        .passes = Number(L"SIMDECK_PASSES", 1, kEndless),
        .paced = Number(L"SIMDECK_PACED", 0, 1) == 1,
        .silent_after = Number(L"SIMDECK_SILENT_AFTER", kEndless, kEndless),
        .written_file = Path(L"SIMDECK_WRITTEN"),
        .log_file = Path(L"SIMDECK_LOG"),
        .power = PowerState(L"SIMDECK_POWER"),
        .in_record = Number(L"SIMDECK_IN_RECORD", 0, 1) == 1,
        .refusals = Refusals(L"SIMDECK_REFUSE"),
    };
    return std::vector<DeckSettings>(Number(L"SIMDECK_COUNT", 0, kDeckCount), settings);
}

}  // namespace vantrel::sim
