#include "app/workflows/ReserveList.h"

#include <algorithm>

#include "app/rules/NumberText.h"
#include "platform/windows/Text.h"
#include "ui/Window.h"

namespace vantrel {

namespace {

std::wstring KeyOf(int index) {
    return L"Reserve" + Padded(index + 1, 2);
}

}  // namespace

void ReserveList::LoadReserves() {
    items_.clear();
    for (int index = 0; index < program_.Settings.MaxReserve; ++index) {
        ReserveEntry entry(program_.ReadKey(KeyOf(index)).value_or(L""), program_.Env.locale);
        if (entry.IsRunning())
            entry.SetStatus(ReserveStatus::Aborted);  // the program ended while it ran
        if (!entry.Text().empty())
            Append(std::move(entry));
    }
    Changed();
}

void ReserveList::SaveReserves() {
    for (int index = 0; index < program_.Settings.MaxReserve; ++index) {
        if (!program_.WriteKey(KeyOf(index), index < std::ssize(items_) ? items_[index].entry.Text() : L""))
            return;
    }
}

std::optional<size_t> ReserveList::IndexOf(Id id) const {
    const auto found =
        std::find_if(items_.begin(), items_.end(), [&](const Item& item) { return item.id == id; });
    if (found == items_.end())
        return std::nullopt;
    return found - items_.begin();
}

bool ReserveList::IsRunning(Id id) const {
    const std::optional<size_t> index = IndexOf(id);
    return index && items_[*index].entry.IsRunning();
}

bool ReserveList::AnyRunning() const {
    return std::any_of(items_.begin(), items_.end(), [](const Item& item) { return item.entry.IsRunning(); });
}

void ReserveList::Add(ReserveEntry entry) {
    if (std::any_of(items_.begin(), items_.end(),
                    [&](const Item& item) { return CompareText(item.entry.Text(), entry.Text()) == 0; }))
        return;
    Append(std::move(entry));
    Changed();
}

void ReserveList::Change(Id id, const std::function<void(ReserveEntry&)>& change) {
    if (const std::optional<size_t> index = IndexOf(id)) {
        change(items_[*index].entry);
        Changed();
    }
}

void ReserveList::Delete(Id id) {
    std::erase_if(items_, [&](const Item& item) { return item.id == id; });
    Changed();
}

void ReserveList::Clear() {
    items_.clear();
    Changed();
}

void ReserveList::Append(ReserveEntry entry) {
    items_.push_back({Id{++ids_given_}, std::move(entry)});
}

void ReserveList::Changed() {
    std::stable_sort(items_.begin(), items_.end(), [](const Item& left, const Item& right) {
        return CompareText(left.entry.Text(), right.entry.Text()) < 0;
    });
    Raise(OnChange);
}

std::wstring ReserveFileName(const Reservation& reservation) {
    return CutToBytes(reservation.file_name, 512);
}

}  // namespace vantrel
