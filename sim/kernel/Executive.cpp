// Pool, work items, registry and debug output.

#include "sim/kernel/Executive.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include "sim/kernel/Kernel.h"
#include "sim/kernel/Synchronization.h"

using namespace vantrel::sim;

struct IO_WORKITEM {
    DEVICE_OBJECT* device;
};

namespace {

void CheckTag(ULONG tag) {
    // Shifts fix the value at 0x41564353, whereas that of a four-character literal depends on the
    // compiler.
    constexpr ULONG kExpected = 'A' << 24 | 'V' << 16 | 'C' << 8 | 'S';
    if (tag != kExpected)
        Kernel::Current().Fault("wrong pool tag");
}

}  // namespace

void* vantrel::sim::NewBlock(size_t size, const std::string& what) {
    // The fill pattern makes use of uninitialized memory show up, where zeros might pass
    // unnoticed. The block is then tracked with its size, a description for the leak report and
    // its way of being freed.
    void* block = std::memset(std::malloc(size), 0xA5, size);
    Kernel::Current().Track({[what] { return what + " left allocated"; }, {block, std::free}, size});
    return block;
}

void* ExAllocatePoolWithTag(POOL_TYPE type, SIZE_T size, ULONG tag) {
    CheckTag(tag);
    if (type == PagedPool)
        RequirePassiveLevel("paged allocation");
    if (size == 0)
        Kernel::Current().Fault("allocation of no bytes");
    // Callers must expect null, since the kernel can refuse an allocation. The checks above run
    // even then.
    return Kernel::Current().MayAllocate() ? NewBlock(size, "pool block") : nullptr;
}

void ExFreePoolWithTag(void* memory, ULONG tag) {
    CheckTag(tag);
    Kernel::Current().Untrack(memory);
}

PIO_WORKITEM IoAllocateWorkItem(DEVICE_OBJECT* device) {
    if (!Kernel::Current().MayAllocate())
        return nullptr;
    return new (NewBlock(sizeof(IO_WORKITEM), "work item")) IO_WORKITEM{device};
}

void IoQueueWorkItem(PIO_WORKITEM item, void (*routine)(DEVICE_OBJECT*, void*), WORK_QUEUE_TYPE /*queue*/,
                     void* context) {
    // The item is read when the routine starts, not when it is queued, so it must not be freed
    // before that. The routine may free it itself, because nothing uses it afterwards.
    Kernel::Current().WorkQueue().Post([=] { routine(item->device, context); });
}

void IoFreeWorkItem(PIO_WORKITEM item) {
    Kernel::Current().Untrack(item);
}

NTSTATUS IoOpenDeviceRegistryKey(DEVICE_OBJECT* /*device*/, ULONG which, ULONG /*access*/, HANDLE* key) {
    RequirePassiveLevel("registry access");
    if (which != PLUGPLAY_REGKEY_DEVICE)
        return STATUS_OBJECT_NAME_NOT_FOUND;
    // The handle is a tracked one-byte block, so a key that is never closed is noticed like leaked
    // memory.
    if (!Kernel::Current().MayAllocate())
        return STATUS_INSUFFICIENT_RESOURCES;
    *key = NewBlock(1, "registry key");
    return STATUS_SUCCESS;
}

NTSTATUS ZwQueryValueKey(HANDLE /*key*/, UNICODE_STRING* name,
                         KEY_VALUE_INFORMATION_CLASS /*information_class*/, void* buffer, ULONG size,
                         ULONG* needed) {
    Kernel& kernel = Kernel::Current();
    // The name is recorded before the lookup, so queries for missing values are listed too. Length
    // counts bytes, hence the division.
    const auto value = kernel.hardware_key.find(
        kernel.queried_values.emplace_back(name->Buffer, name->Length / sizeof(WCHAR)));
    if (value == kernel.hardware_key.end())
        return STATUS_OBJECT_NAME_NOT_FOUND;

    const Bytes& data = value->second;
    constexpr ULONG kNameOffset = offsetof(KEY_VALUE_FULL_INFORMATION, Name);
    // The name follows the fixed part and the data follows the name. With a name of 10 bytes and 4
    // bytes of data, the data starts at kNameOffset + 10 and kNameOffset + 14 bytes are needed.
    const ULONG data_offset = kNameOffset + name->Length;
    *needed = data_offset + data.size();
    // The caller learns the needed size, and its buffer is left untouched.
    if (size < *needed)
        return STATUS_BUFFER_OVERFLOW;

    auto* bytes = static_cast<uint8_t*>(buffer);
    new (buffer) KEY_VALUE_FULL_INFORMATION{0, 0, data_offset, ULONG(data.size()), name->Length, {}};
    std::memcpy(bytes + kNameOffset, name->Buffer, name->Length);
    std::copy(data.begin(), data.end(), bytes + data_offset);
    return STATUS_SUCCESS;
}

NTSTATUS ZwClose(HANDLE key) {
    Kernel::Current().Untrack(key);
    return STATUS_SUCCESS;
}

void RtlInitUnicodeString(UNICODE_STRING* string, const WCHAR* text) {
    // The length is in bytes and leaves out the terminator, which only the maximum length
    // includes. The text is not copied and must outlive the string.
    const USHORT length = std::wcslen(text) * sizeof(WCHAR);
    *string = {length, USHORT(length + sizeof(WCHAR)), text};
}

ULONG DbgPrint(const char* format, ...) {
    // A Windows long is an int here, so "%08lx" has to become "%08x".
    std::string host_format = format;
    for (size_t at = host_format.find('%'); at != std::string::npos; at = host_format.find('%', at)) {
        // Skips the flags and width. In "%08lx" this lands on the 'l' at index 3, and the search
        // resumes from there once it is erased.
        at = host_format.find_first_not_of("0123456789", at + 1);
        if (host_format.at(at) == 'l')
            host_format.erase(at, 1);
    }

    char line[512];
    va_list arguments;
    va_start(arguments, format);
    // Output beyond 511 characters is cut off.
    std::vsnprintf(line, sizeof(line), host_format.c_str(), arguments);
    va_end(arguments);
    Kernel::Current().Print(line);
    return STATUS_SUCCESS;
}
