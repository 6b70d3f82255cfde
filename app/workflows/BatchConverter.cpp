/*
 * Converts the listed jobs one after another and searches a file for its PIDs. Run passes each row
 * to RunJob, which checks the paths, opens the input and lets Convert do the work; a failure comes
 * back as a JobFailure and is collected for one report at the end. The Batch object carries what
 * later jobs need from earlier ones: the PIDs not yet used and the outputs already written.
 */
#include "app/workflows/BatchConverter.h"

#include <algorithm>

#include "app/rules/Messages.h"
#include "app/rules/PathText.h"
#include "platform/windows/Paths.h"
#include "ui/Window.h"

namespace vantrel {

void BatchConverter::AddJob(const std::wstring& input, const std::wstring& output) {
    const AppSettings& settings = program_.Settings;
    // OutDir and the file name are joined without a separator, so OutDir has to end in one.
    if (IsExistingFile(input))
        Jobs.Add({input, settings.Folder ? settings.OutDir + FileNamePart(input) : output});
}

bool BatchConverter::Run(Pids pids) {
    if (Jobs.IsEmpty()) {
        program_.Boxes.Post({messages::kNoJobs.In(program_.UseEnglish), L"ERROR", MB_ICONERROR});
        return false;
    }

    Batch batch{pids, {}};
    BatchReport report;
    bool ended = false;
    program_.SetFlag(&ProgramFlags::Converting, true);
    for (const ConversionJob& job : Jobs.Rows()) {
        ended |= program_.Flags.CloseRequested || job.input.empty();
        if (job.input.empty())
            break;
        // Once the batch has ended, a row is not run but only reported as NotReached.
        if (const std::optional<JobFailure> failure = ended ? JobFailure::NotReached : RunJob(job, batch)) {
            report.Add(job.input, *failure);
            ended = EndsBatch(*failure);
        }
    }
    program_.SetFlag(&ProgramFlags::Converting, false);

    if (const std::wstring text = report.Text(program_.UseEnglish); !text.empty())
        program_.Boxes.PostError(text.c_str());
    // With exactly two arguments the program closes itself after the batch, provided that at least
    // one job got as far as opening its input.
    if (program_.Env.arguments.size() == 2 && batch.any_job_ran)
        program_.RequestClose();
    return !ended;
}

Pids BatchConverter::SearchPids(const std::wstring& input) {
    File file = File::OpenForReading(input);
    if (!file.IsOpen())
        return {};
    // PrepareEngine clears StopRequested, so it runs before the flag is set that lets RequestClose
    // stop the search.
    program_.PrepareEngine();
    Pids pids;
    program_.SetFlag(&ProgramFlags::SearchingPids, true);
    const ConversionResult result = program_.Engine.FindPidsInFile(file, pids.video, pids.audio);
    program_.SetFlag(&ProgramFlags::SearchingPids, false);
    return result == ConversionResult::Complete ? pids : Pids{};
}

std::optional<JobFailure> BatchConverter::RunJob(const ConversionJob& job, Batch& batch) {
    // Refused before OnJobReached, so a row without an output name is not announced.
    if (job.output.empty())
        return JobFailure::NoOutputName;
    Raise(OnJobReached, job);
    if (const std::optional<JobFailure> failure = CheckPaths(job, batch))
        return failure;

    // The input first: held without sharing, it cannot be emptied under any other name, such as a link.
    File input = File::OpenForReading(job.input);
    if (!input.IsOpen())
        return JobFailure::CannotOpenInput;

    batch.any_job_ran = true;
    program_.PrepareEngine();
    const std::optional<JobFailure> failure = Convert(input, job.output, batch);
    Raise(OnJobConverted, program_.Engine.Info.Snapshot());
    return failure;
}

std::optional<JobFailure> BatchConverter::Convert(File& input, const std::wstring& output_path,
                                                  Batch& batch) {
    // The exchange leaves zeros behind: given 256 and 257, the first job to get here uses them and
    // the next one gets 0 and 0.
    const Pids pids = std::exchange(batch.pids, {});
    // Checked first: with input and output swapped by mistake, the output is the file worth keeping.
    ConversionResult result = program_.Engine.CheckTsFile(input, pids.audio, pids.video);
    if (result != ConversionResult::Complete)
        return FailureOf(result);

    File output = File::Create(output_path);
    if (!output.IsOpen())
        return JobFailure::CannotCreateOutput;
    // Recorded before the conversion, so a later job cannot overwrite this file even if the
    // conversion fails halfway.
    batch.outputs_written.push_back(output_path);
    result = program_.Engine.ConvertTsFile(input, output, pids.audio, pids.video);
    if (result != ConversionResult::Complete)
        return FailureOf(result);
    return std::nullopt;
}

std::optional<JobFailure> BatchConverter::CheckPaths(const ConversionJob& job, const Batch& batch) const {
    const auto is_output = [&](const std::wstring& path) { return IsSameFile(path, job.output); };
    // AddJob has checked this too, but the file may have vanished since.
    if (!IsExistingFile(job.input))
        return JobFailure::InputMissing;
    // Looks at all rows, the job's own and later ones included. With jobs a to b and b to c, the
    // first is refused, as it would overwrite the input of the second.
    if (std::any_of(Jobs.Rows().begin(), Jobs.Rows().end(),
                    [&](const ConversionJob& other) { return is_output(other.input); }))
        return JobFailure::OutputIsAnInput;
    if (std::any_of(batch.outputs_written.begin(), batch.outputs_written.end(), is_output))
        return JobFailure::OutputOfEarlierJob;
    return std::nullopt;
}

}  // namespace vantrel
