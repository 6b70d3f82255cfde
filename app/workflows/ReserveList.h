#pragma once

#include "app/rules/ReserveEntry.h"
#include "app/workflows/ProgramContext.h"

namespace vantrel {

/// The reservations, sorted by their text. A tick can sort the list again at any time, so whoever waits for
/// the user holds on to an entry by its Id, not by its position.
class ReserveList {
public:
    enum class Id : uint64_t {};
    struct Item {
        Id id;
        ReserveEntry entry;
    };

    explicit ReserveList(ProgramContext& program) : program_(program) {}

    void LoadReserves();
    void SaveReserves();

    const std::vector<Item>& Items() const { return items_; }
    bool IsFull() const { return std::ssize(items_) >= program_.Settings.MaxReserve; }
    std::optional<size_t> IndexOf(Id id) const;
    bool IsRunning(Id id) const;
    bool AnyRunning() const;

    // None of these saves.

    /// Ignores an entry that equals one in the list.
    void Add(ReserveEntry entry);
    void Change(Id id, const std::function<void(ReserveEntry&)>& change);
    void Delete(Id id);
    void Clear();

    std::function<void()> OnChange;

private:
    void Append(ReserveEntry entry);
    void Changed();

    ProgramContext& program_;
    std::vector<Item> items_;
    uint64_t ids_given_ = 0;
};

/// The entry's file name, as far as it is used.
std::wstring ReserveFileName(const Reservation& reservation);

}  // namespace vantrel
