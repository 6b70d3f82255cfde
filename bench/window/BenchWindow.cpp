// Measurements on the real window, one for each --gtest_filter; `run` beside this file starts them.
// BENCH_INPUT names a stream, and BENCH_OUTPUT a file that may be written.

#include <windows.h>

#include <psapi.h>

#include "tests/app/window/WindowTest.h"

namespace vantrel::test {
namespace {

using Bench = WindowTest;

fs::path FromEnvironment(const wchar_t* name) {
    const wchar_t* const value = _wgetenv(name);
    return value ? value : L"";
}

double SecondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PlainCopy(const fs::path& from, const fs::path& to) {
    File input = File::OpenForReading(from), output = File::Create(to);
    Bytes block(188'000);
    while (const size_t count = input.Read(block).value_or(0))
        ASSERT_TRUE(output.Write({block.data(), count}));
}

// Wine does not count a process's handles or GDI objects, so every possible value is tried.
void PrintUsage(const char* unit, long long count) {
    int handles = 0, gdi_objects = 0;
    for (uintptr_t value = 1; value < 0x10000; ++value) {
        DWORD flags = 0;
        handles += value % 4 == 0 && GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags);
        gdi_objects += GetObjectType(reinterpret_cast<HGDIOBJ>(value)) != 0;
    }
    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    std::printf("%6lld %s: %6zu KiB, %d handles, %d GDI objects\n", count, unit, memory.WorkingSetSize / 1024,
                handles, gdi_objects);
    std::fflush(stdout);
}

TEST_F(Bench, BatchBesideAPlainCopy) {
    const fs::path input = FromEnvironment(L"BENCH_INPUT"), output = FromEnvironment(L"BENCH_OUTPUT");
    Open({{L"Folder", L"0"}});
    BatchPage& page = form->BatchTab;
    form->pgPage.ShowPage(page.TabSheet3);
    form->Batch.AddJob(input, output);

    double copy = 1e9, batch = 1e9;
    int positions = 0;
    const PacingThread watcher([&, last = 0]() mutable {
        positions += std::exchange(last, page.prbProc.Position()) != page.prbProc.Position();
    });
    constexpr int kRounds = 5;
    for (int round = 0; round < kRounds; ++round) {
        fs::remove(output);
        copy = std::min(copy, SecondsFor([&] { PlainCopy(input, output); }));
        fs::remove(output);
        batch = std::min(batch, SecondsFor([&] { Click(page.btnStart); }));
    }
    std::printf("%llu MB: copy %.2f s, batch %.2f s, %.2f x the copy; the bar moved %d times a job\n",
                fs::file_size(input) / 1'000'000, copy, batch, batch / copy, positions / kRounds);
}

TEST_F(Bench, FourHoursOfTape) {
    constexpr uint64_t kBytesPerHour = 28'200'000ULL / 8 * 3600;
    const fs::path output = FromEnvironment(L"BENCH_OUTPUT");
    sim::PlugIn(0, {.tape = FromEnvironment(L"BENCH_INPUT"), .passes = sim::kEndless});
    Open({{L"SaveDir", output.parent_path()}, {L"ConvPES", L"1"}, {L"PS_EXT", L""}, {L"FileName", L"1"}});
    Type(form->RecordBar.edtFileName, output.filename());
    Click(form->RecordBar.btnRec);
    for (uint64_t half_hours = 1; half_hours <= 8; ++half_hours) {
        while (Flags().Recording && sim::Status(0).bytes_sent < half_hours * kBytesPerHour / 2) {
            clock.now += 1ms;  // keeps the status bar busy
            form->ServeOneMessage();
        }
        PrintUsage("MB", static_cast<long long>(sim::Status(0).bytes_sent / 1'000'000));
    }
    Click(form->RecordBar.btnStop);
    std::printf("%llu MB in the file\n", fs::file_size(output) / 1'000'000);
}

TEST_F(Bench, FiveHundredRecordings) {
    Open();
    for (int count = 1; count <= 500; ++count) {
        Click(form->RecordBar.btnRec);
        WaitForTapeEnd();
        Click(form->RecordBar.btnStop);
        ASSERT_EQ(fs::file_size(out / "270301120000.mpg"), fs::file_size(deck_settings.tape));
        if (count % 100 == 0 || count == 10)
            PrintUsage("recordings", count);
    }
}

}  // namespace
}  // namespace vantrel::test
