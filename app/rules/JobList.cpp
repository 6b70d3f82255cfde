/*
 * Edits the batch rows without ever leaving the list empty, which the calls to front() and back()
 * rely on. An added job takes the place of a blank last row.
 */
#include "app/rules/JobList.h"

namespace vantrel {

void JobList::Add(ConversionJob job) {
    if (rows_.back().input.empty())
        rows_.pop_back();
    rows_.push_back(std::move(job));
}

// The index must be that of an existing row; it is not checked.
void JobList::Delete(size_t index) {
    if (index + 1 == rows_.size())
        rows_.back() = {};
    else
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace vantrel
