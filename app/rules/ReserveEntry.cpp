/*
 * Keeps a reservation in two forms, the stored text and the value parsed from it. Both
 * constructors end in Parse, and the setters change text and value together so that the two agree.
 * When parsing fails the value stays empty, the setters do nothing and Cells shows the raw text.
 */
#include "app/rules/ReserveEntry.h"

#include "app/rules/Captions.h"
#include "app/rules/NumberText.h"

namespace vantrel {
namespace {

constexpr size_t kField = ReserveTime::kFieldLength;
// With fields of 19 characters, status is at 38, deck at 39, power action at 40, skip at 41, and
// the file name starts at 42.
enum Position : size_t { kStatus = 2 * kField, kDeck, kPowerAction, kSkip, kFileName };
constexpr wchar_t kSkipped = L'0';

/// Always one character, so that the later positions never move.
wchar_t DigitOrDash(int value) {
    return value >= 0 && value <= 9 ? static_cast<wchar_t>(L'0' + value) : L'-';
}

std::optional<Reservation> Parse(std::wstring text, const Locale& locale) {
    // Padding makes the fixed positions readable in a short text. A blank status still makes the
    // entry malformed, but a blank deck becomes -1, a blank power action 0 and a blank skip flag
    // false.
    text.resize(std::max<size_t>(text.size(), kFileName), L' ');
    const auto start = ParseReserveTime(text.substr(0, kField), locale);
    const auto end = ParseReserveTime(text.substr(kField, kField), locale);
    const auto status = DigitValue(text[kStatus]);
    if (!start || !end || !status)
        return std::nullopt;
    return Reservation{*start,
                       *end,
                       static_cast<ReserveStatus>(*status),
                       DigitValue(text[kDeck]).value_or(-1),
                       DigitValue(text[kPowerAction]).value_or(0),
                       text[kSkip] == kSkipped,
                       text.substr(kFileName)};
}

}  // namespace

// Parsing reads text_, which therefore has to stay declared before value_.
ReserveEntry::ReserveEntry(std::wstring text, const Locale& locale)
    : text_(std::move(text)), value_(Parse(text_, locale)) {}

ReserveEntry::ReserveEntry(const Reservation& reservation, const Locale& locale)
    : ReserveEntry(ReserveTimeField(reservation.start, locale) + ReserveTimeField(reservation.end, locale) +
                       DigitOrDash(static_cast<int>(reservation.status)) + DigitOrDash(reservation.deck) +
                       DigitOrDash(reservation.power_action) + (reservation.skip ? kSkipped : L'1') +
                       reservation.file_name,
                   locale) {}

void ReserveEntry::SetStatus(ReserveStatus status) {
    if (!value_)
        return;
    value_->status = status;
    text_[kStatus] = DigitOrDash(static_cast<int>(status));
}

void ReserveEntry::SetDeck(int deck) {
    if (!value_)
        return;
    value_->deck = deck;
    // A well-formed text may end right after its status; replace then appends the deck, where
    // indexing would run past the end.
    text_.replace(kDeck, 1, 1, DigitOrDash(deck));
}

std::array<std::wstring, 3> ReserveEntry::Cells(const Locale& locale, bool use_english) const {
    if (!value_) {
        // substr throws for a start beyond the end, so the start is clamped and a short text gives
        // empty cells.
        const auto from = [&](size_t at) { return text_.substr(std::min(at, text_.size())); };
        return {text_.substr(0, kField), from(kField).substr(0, kField), from(kStatus)};
    }
    const auto status = static_cast<size_t>(value_->status);
    return {ReserveTimeText(value_->start, locale, use_english),
            ReserveTimeText(value_->end, locale, use_english),
            status < std::size(captions::kReserveStatuses)
                ? captions::kReserveStatuses[status].In(use_english)
                : L""};
}

}  // namespace vantrel
