#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace vantrel::test {

using Bytes = std::vector<uint8_t>;

/// One of the tapes that the build makes with ffmpeg, such as "mp2-188" (see CMakeLists.txt).
std::filesystem::path Tape(std::string_view name);

/// Empties and returns <build>/scratch/<Suite>.<Test>. It stays afterwards, so that ffmpeg, which a
/// program under Wine cannot wait for, can judge what the test wrote.
std::filesystem::path FreshTestFolder();

/// Empty when the file cannot be read.
Bytes ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);

}  // namespace vantrel::test
