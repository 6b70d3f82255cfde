/*
 * Holds what the batch needs to know about each failure: its text in two languages and whether the
 * batch goes on. FailureOf turns the engine's result into a JobFailure, EndsBatch answers from the
 * rule table, and BatchReport gathers file names under each reason until Text puts them into one
 * message. The order of the JobFailure enumerators matters, because the map in BatchReport sorts
 * by it.
 */
#include "app/rules/BatchReport.h"

#include "app/rules/PathText.h"
#include "platform/Bilingual.h"

namespace vantrel {
namespace {

constexpr Bilingual kHeading{L"次のファイルは変換が完了していません。",
                             L"These files were not converted completely."};

struct FailureRule {
    Bilingual reason;
    bool ends_batch;
};

// Needs an entry for every JobFailure: EndsBatch and Text look rules up with at(), which throws
// std::out_of_range for a missing one.
const std::map<JobFailure, FailureRule> kRules = {
    {JobFailure::InputMissing, {{L"入力ファイルがありません", L"Input file not found"}, false}},
    {JobFailure::OutputIsAnInput,
     {{L"出力ファイルが入力ファイルと同じです", L"The output file is an input file"}, false}},
    {JobFailure::CannotOpenInput, {{L"入力ファイルをオープンできません", L"Cannot open input file"}, false}},
    {JobFailure::NoOutputName, {{L"出力ファイル名がありません", L"No output file name"}, true}},
    {JobFailure::OutputOfEarlierJob,
     {{L"先に変換したファイルと出力ファイルが同じです", L"An earlier job wrote the same output file"},
      false}},
    {JobFailure::CannotCreateOutput,
     {{L"出力ファイルをオープンできません", L"Cannot open output file"}, false}},
    {JobFailure::EmptyInput, {{L"入力ファイルが空です", L"Input file is empty"}, true}},
    {JobFailure::UnrecognisedInput,
     {{L"トランスポートストリームではありません", L"Not a transport stream"}, true}},
    {JobFailure::PidsNotFound,
     {{L"映像と音声のPIDが見つかりません", L"Video and audio PIDs not found"}, true}},
    {JobFailure::NothingWritten,
     {{L"出力できる映像・音声がありません", L"No video or audio to write"}, false}},
    {JobFailure::NoAudioWritten, {{L"出力に音声がありません", L"The output has no sound"}, false}},
    {JobFailure::NoVideoWritten, {{L"出力に映像がありません", L"The output has no pictures"}, false}},
    {JobFailure::LostAlignment,
     {{L"入力ファイルが途中で壊れています", L"Input file is damaged part-way"}, false}},
    {JobFailure::ReadFailed, {{L"ファイルを読み込めません", L"Cannot read input file"}, true}},
    {JobFailure::WriteFailed, {{L"ファイルに書き込めません", L"Cannot write output file"}, true}},
    {JobFailure::Stopped, {{L"中断しました", L"Stopped"}, true}},
    {JobFailure::NotReached, {{L"未実行です", L"Not started"}, true}},
};

}  // namespace

JobFailure FailureOf(ConversionResult result) {
    // Complete has no entry, so passing it throws. A new failing ConversionResult must be added
    // here as well as to JobFailure and kRules.
    static const std::map<ConversionResult, JobFailure> kFailures = {
        {ConversionResult::Stopped, JobFailure::Stopped},
        {ConversionResult::EmptyInput, JobFailure::EmptyInput},
        {ConversionResult::UnrecognisedInput, JobFailure::UnrecognisedInput},
        {ConversionResult::PidsNotFound, JobFailure::PidsNotFound},
        {ConversionResult::NothingWritten, JobFailure::NothingWritten},
        {ConversionResult::NoAudioWritten, JobFailure::NoAudioWritten},
        {ConversionResult::NoVideoWritten, JobFailure::NoVideoWritten},
        {ConversionResult::LostAlignment, JobFailure::LostAlignment},
        {ConversionResult::ReadFailed, JobFailure::ReadFailed},
        {ConversionResult::WriteFailed, JobFailure::WriteFailed},
    };
    return kFailures.at(result);
}

bool EndsBatch(JobFailure failure) {
    // EmptyInput, for example, ends the batch, while after NothingWritten the next row still gets
    // its turn.
    return kRules.at(failure).ends_batch;
}

void BatchReport::Add(const std::wstring& input, JobFailure failure) {
    // The first failure of a kind creates an empty entry here, which is why the separator depends
    // on whether the text is still empty.
    std::wstring& names = names_[failure];
    names += (names.empty() ? L"" : L", ") + FileNamePart(input);
}

std::wstring BatchReport::Text(bool use_english) const {
    // Stopped and NotReached sort last.
    if (names_.empty() || names_.begin()->first >= JobFailure::Stopped)
        return {};
    std::wstring text = kHeading.In(use_english);
    // Groups come in the order of the enumerators, not of the rows; within a group the names keep
    // the order in which they were added.
    for (const auto& [failure, names] : names_)
        text.append(L"\n\n").append(kRules.at(failure).reason.In(use_english)).append(L":\n").append(names);
    return text;
}

}  // namespace vantrel
