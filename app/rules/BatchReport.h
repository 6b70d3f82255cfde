#pragma once

#include <map>
#include <string>

#include "engine/ConversionResult.h"

namespace vantrel {

/// Why a job left no complete output.
enum class JobFailure {
    InputMissing,
    OutputIsAnInput,
    CannotOpenInput,
    NoOutputName,
    OutputOfEarlierJob,
    CannotCreateOutput,
    EmptyInput,
    UnrecognisedInput,
    PidsNotFound,
    NothingWritten,
    NoAudioWritten,
    NoVideoWritten,
    LostAlignment,
    ReadFailed,
    WriteFailed,
    Stopped,
    NotReached,
};

/// For any result but Complete.
JobFailure FailureOf(ConversionResult result);

/// Whether the rows below are left alone after this failure.
bool EndsBatch(JobFailure failure);

/// Collects the jobs whose sources must not be deleted yet.
class BatchReport {
public:
    void Add(const std::wstring& input, JobFailure failure);

    /// Empty when every job succeeded, or when the user's own stop is all there is to tell.
    std::wstring Text(bool use_english) const;

private:
    /// The file names by reason, which keeps the box small enough for the screen.
    std::map<JobFailure, std::wstring> names_;
};

}  // namespace vantrel
