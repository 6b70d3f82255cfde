#pragma once

#include <string>
#include <vector>

namespace vantrel {

struct ConversionJob {
    std::wstring input, output;

    bool operator==(const ConversionJob&) const = default;
};

/// The rows of the batch grid. There is always one, and the last may be blank.
class JobList {
public:
    const std::vector<ConversionJob>& Rows() const { return rows_; }
    bool IsEmpty() const { return rows_.front().input.empty(); }

    void Add(ConversionJob job);
    /// The last row is blanked; any other is removed.
    void Delete(size_t index);
    void Clear() { rows_.assign(1, {}); }

private:
    std::vector<ConversionJob> rows_{1};
};

}  // namespace vantrel
