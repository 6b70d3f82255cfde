/*
 * Builds the paths that tests use below BUILD_FOLDER, and reads and writes whole files for them in
 * binary mode.
 */
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace vantrel::test {

namespace fs = std::filesystem;

fs::path Tape(std::string_view name) {
    return (fs::path(BUILD_FOLDER) / "tapes" / name).concat(".ts").make_preferred();
}

fs::path FreshTestFolder() {
    // GoogleTest returns null here when no test is running, so this must be called from within a
    // test.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + "." + test.name();
    // Parameterized tests have slashes in their names, which would otherwise make nested folders.
    std::replace(name.begin(), name.end(), '/', '-');
    fs::path folder = (fs::path(BUILD_FOLDER) / "scratch" / name).make_preferred();
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

Bytes ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return {};
    // The file was opened at its end, so the position is its size; the seek back to 0 must come
    // before the read.
    Bytes bytes(file.tellg());
    file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return bytes;
}

void WriteBytes(const fs::path& path, std::span<const uint8_t> bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Flushing first brings out errors that buffering would hide. A failed ASSERT leaves only this
    // function, and the calling test runs on.
    ASSERT_TRUE(file.flush()) << path;
}

}  // namespace vantrel::test
