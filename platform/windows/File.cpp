#include "platform/File.h"

#include <windows.h>

namespace vantrel {
namespace {

HANDLE AsHandle(intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

intptr_t OpenUnshared(const std::filesystem::path& path, DWORD access, DWORD disposition) {
    return reinterpret_cast<intptr_t>(
        CreateFileW(path.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

File File::OpenForReading(const std::filesystem::path& path) {
    return File(OpenUnshared(path, GENERIC_READ, OPEN_EXISTING));
}

File File::Create(const std::filesystem::path& path) {
    return File(OpenUnshared(path, GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS));
}

void File::Close() {
    if (IsOpen())
        CloseHandle(AsHandle(std::exchange(handle_, kClosed)));
}

std::optional<size_t> File::Read(std::span<uint8_t> buffer) {
    size_t filled = 0;
    while (filled < buffer.size()) {
        DWORD count = 0;
        const auto wanted = static_cast<DWORD>(buffer.size() - filled);
        if (!ReadFile(AsHandle(handle_), &buffer[filled], wanted, &count, nullptr))
            return std::nullopt;
        if (count == 0)
            break;
        filled += count;
    }
    return filled;
}

bool File::Write(std::span<const uint8_t> bytes) {
    if (bytes.empty())
        return true;
    DWORD count = 0;
    return WriteFile(AsHandle(handle_), bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) &&
           count == bytes.size();
}

bool File::SeekToStart() {
    return SetFilePointerEx(AsHandle(handle_), LARGE_INTEGER{}, nullptr, FILE_BEGIN);
}

std::optional<int64_t> File::Size() const {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(AsHandle(handle_), &size))
        return std::nullopt;
    return size.QuadPart;
}

}  // namespace vantrel
