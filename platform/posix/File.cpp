#include "platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vantrel {

File File::OpenForReading(const std::filesystem::path& path) {
    return File(open(path.c_str(), O_RDONLY | O_CLOEXEC));
}

File File::Create(const std::filesystem::path& path) {
    return File(open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
}

void File::Close() {
    if (IsOpen())
        close(static_cast<int>(std::exchange(handle_, kClosed)));
}

std::optional<size_t> File::Read(std::span<uint8_t> buffer) {
    size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t count = read(static_cast<int>(handle_), &buffer[filled], buffer.size() - filled);
        if (count == 0)
            break;
        if (count > 0)
            filled += count;
        else if (errno != EINTR)
            return std::nullopt;
    }
    return filled;
}

bool File::Write(std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(static_cast<int>(handle_), bytes.data(), bytes.size());
        if (count > 0)
            bytes = bytes.subspan(count);
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return true;
}

bool File::SeekToStart() {
    return lseek(static_cast<int>(handle_), 0, SEEK_SET) == 0;
}

std::optional<int64_t> File::Size() const {
    struct stat status {};
    if (fstat(static_cast<int>(handle_), &status) != 0)
        return std::nullopt;
    return status.st_size;
}

}  // namespace vantrel
