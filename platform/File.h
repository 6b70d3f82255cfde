#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>

namespace vantrel {

/// An open file, closed with its owner. On Windows nobody else can open it meanwhile.
class File {
public:
    /// Not open: every operation fails.
    File() = default;
    File(File&& other) noexcept : handle_(std::exchange(other.handle_, kClosed)) {}
    File& operator=(File&& other) noexcept {
        Close();
        handle_ = std::exchange(other.handle_, kClosed);
        return *this;
    }
    ~File() { Close(); }

    static File OpenForReading(const std::filesystem::path& path);
    /// Creates the file, or empties the one that is there.
    static File Create(const std::filesystem::path& path);

    bool IsOpen() const { return handle_ != kClosed; }
    void Close();

    /// Fills the buffer, or as much of it as the file has left. Empty when the read fails.
    [[nodiscard]] std::optional<size_t> Read(std::span<uint8_t> buffer);
    /// False unless every byte was written.
    [[nodiscard]] bool Write(std::span<const uint8_t> bytes);
    [[nodiscard]] bool SeekToStart();
    [[nodiscard]] std::optional<int64_t> Size() const;

private:
    static constexpr intptr_t kClosed = -1;

    explicit File(intptr_t handle) : handle_(handle) {}

    intptr_t handle_ = kClosed;
};

}  // namespace vantrel
