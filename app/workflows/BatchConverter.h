#pragma once

#include "app/rules/BatchReport.h"
#include "app/rules/JobList.h"
#include "app/workflows/ProgramContext.h"

namespace vantrel {

/// 0 stands for a PID that is still to be found.
struct Pids {
    uint16_t video = 0, audio = 0;
};

/// Runs the conversion jobs and the PID search. Both dispatch messages while they work.
class BatchConverter {
public:
    explicit BatchConverter(ProgramContext& program) : program_(program) {}

    /// Does nothing unless `input` exists. With a fixed output folder `output` is not used.
    void AddJob(const std::wstring& input, const std::wstring& output);

    /// `pids` serve the first job that runs. Reports every job that is left without a complete output.
    /// True when the batch has run through the last row.
    bool Run(Pids pids);
    /// Ends the running job, and with it the batch.
    void RequestStop() { program_.Engine.StopRequested = true; }

    /// Both 0 unless both are found.
    Pids SearchPids(const std::wstring& input);

    JobList Jobs;

    /// The row's turn has come; it may yet be skipped.
    std::function<void(const ConversionJob&)> OnJobReached;
    /// A conversion has returned, whatever its result.
    std::function<void(const StreamSnapshot&)> OnJobConverted;

private:
    struct Batch {
        Pids pids;
        std::vector<std::wstring> outputs_written;
        bool any_job_ran = false;
    };

    std::optional<JobFailure> RunJob(const ConversionJob& job, Batch& batch);
    std::optional<JobFailure> Convert(File& input, const std::wstring& output_path, Batch& batch);
    std::optional<JobFailure> CheckPaths(const ConversionJob& job, const Batch& batch) const;

    ProgramContext& program_;
};

}  // namespace vantrel
