/*
 * Checks, without a window, how a job list reuses its blanked last row and how a batch report
 * groups failures by kind.
 */
#include <gtest/gtest.h>

#include "app/rules/BatchReport.h"
#include "app/rules/JobList.h"

namespace vantrel {
namespace {

TEST(JobList, ADeletedLastRowStaysAsTheNextFreeOne) {
    using Rows = std::vector<ConversionJob>;
    JobList jobs;
    for (const wchar_t* const name : {L"a", L"b", L"c"})
        jobs.Add({name, name});
    // Row 2 is blanked but kept, so deleting row 0 leaves b and the blank row that the next Add
    // fills.
    jobs.Delete(2);
    jobs.Delete(0);
    EXPECT_EQ(jobs.Rows(), (Rows{{L"b", L"b"}, {}}));
    jobs.Add({L"d", L""});
    EXPECT_EQ(jobs.Rows(), (Rows{{L"b", L"b"}, {L"d", L""}}));
}

TEST(BatchReport, AStopIsToldOnlyBesideAnotherFailure) {
    BatchReport report;
    report.Add(L"C:\\b.ts", JobFailure::Stopped);
    report.Add(L"C:\\c.ts", JobFailure::NotReached);
    EXPECT_EQ(report.Text(true), L"");
    report.Add(L"C:\\a.ts", JobFailure::InputMissing);
    // The groups have an order of their own: InputMissing was added last but is printed first.
    EXPECT_EQ(report.Text(true),
              L"These files were not converted completely.\n\n"
              L"Input file not found:\na.ts\n\nStopped:\nb.ts\n\nNot started:\nc.ts");
}

}  // namespace
}  // namespace vantrel
