/*
 * Gives a driver the types, constants and routines it needs to compile against the simulated
 * kernel. Small helpers for memory, lists and counters are defined in place; the other routines
 * are only declared. Requests travel as an IRP with one IO_STACK_LOCATION per driver, and a driver
 * receives them through the MajorFunction table of its DRIVER_OBJECT. Events and mutexes share a
 * base so that one routine can wait for either.
 */
#pragma once

// The simulated kernel as a driver sees it: only the names that Plugward and its neighbours use.
// The records have our own layouts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using UCHAR = uint8_t;
using USHORT = uint16_t;
using LONG = int32_t;
using ULONG = uint32_t;
using LONGLONG = int64_t;
using ULONGLONG = uint64_t;
using ULONG_PTR = uintptr_t;
using SIZE_T = size_t;
using WCHAR = wchar_t;
using BOOLEAN = bool;
using HANDLE = void*;
using NTSTATUS = int32_t;

#define NTAPI
// A macro, because offsetof needs the names of the record and the field.
#define CONTAINING_RECORD(address, Record, field) (RecordAround<Record>(address, offsetof(Record, field)))

// Steps back from a field to the record around it: a field at address 1016 with offset 16 gives
// 1000. Nothing checks that the field really lies in such a record.
template <typename Record>
Record* RecordAround(void* field, size_t offset) {
    return reinterpret_cast<Record*>(static_cast<char*>(field) - offset);
}

constexpr BOOLEAN FALSE = false, TRUE = true;
constexpr ULONG MAXULONG = UINT32_MAX;

// Statuses

constexpr bool NT_SUCCESS(NTSTATUS status) {
    // Failures and warnings have the top bit set and so are negative. STATUS_PENDING, 0x103,
    // counts as success, but STATUS_BUFFER_OVERFLOW does not.
    return status >= 0;
}

// The casts turn codes with the top bit set into negative numbers: 0xC0000001 becomes -1073741823.
// STATUS_MORE_PROCESSING_REQUIRED is also the answer by which a completion routine keeps the IRP.
constexpr NTSTATUS STATUS_SUCCESS = 0, STATUS_PENDING = 0x103, STATUS_BUFFER_OVERFLOW = NTSTATUS(0x80000005),
                   STATUS_UNSUCCESSFUL = NTSTATUS(0xC0000001),
                   STATUS_INVALID_PARAMETER = NTSTATUS(0xC000000D),
                   STATUS_NO_SUCH_DEVICE = NTSTATUS(0xC000000E),
                   STATUS_MORE_PROCESSING_REQUIRED = NTSTATUS(0xC0000016),
                   STATUS_NO_MEMORY = NTSTATUS(0xC0000017),
                   STATUS_OBJECT_NAME_NOT_FOUND = NTSTATUS(0xC0000034),
                   STATUS_DELETE_PENDING = NTSTATUS(0xC0000056),
                   STATUS_INSUFFICIENT_RESOURCES = NTSTATUS(0xC000009A),
                   STATUS_DEVICE_POWER_FAILURE = NTSTATUS(0xC000009E),
                   STATUS_IO_TIMEOUT = NTSTATUS(0xC00000B5), STATUS_NOT_SUPPORTED = NTSTATUS(0xC00000BB),
                   STATUS_CANCELLED = NTSTATUS(0xC0000120);

// Memory, lists and text

enum POOL_TYPE { NonPagedPool, PagedPool };

void* ExAllocatePoolWithTag(POOL_TYPE type, SIZE_T size, ULONG tag);
void ExFreePoolWithTag(void* memory, ULONG tag);

inline void RtlZeroMemory(void* memory, SIZE_T size) {
    std::memset(memory, 0, size);
}
inline void RtlCopyMemory(void* to, const void* from, SIZE_T size) {
    // The two ranges must not overlap, as memcpy demands.
    std::memcpy(to, from, size);
}

// A link inside a record, or the head of a list. The list is a ring through its head, so no link
// in it is null.
struct LIST_ENTRY {
    LIST_ENTRY* Flink;
    LIST_ENTRY* Blink;
};

// An empty list is a head that points to itself both ways, so a head that is merely zeroed will
// not do.
inline void InitializeListHead(LIST_ENTRY* head) {
    *head = {head, head};
}
inline bool IsListEmpty(const LIST_ENTRY* head) {
    return head->Flink == head;
}
inline void InsertTailList(LIST_ENTRY* head, LIST_ENTRY* entry) {
    *entry = {head, head->Blink};
    // The right-hand assignment runs first, while head->Blink is still the old last entry. In an
    // empty list that is the head itself, so its Flink is set as well.
    head->Blink = head->Blink->Flink = entry;
}
inline void RemoveEntryList(LIST_ENTRY* entry) {
    // The entry keeps its old links after removal, but its neighbours no longer point to it, so
    // removing it twice ends here.
    if (entry->Blink->Flink != entry || entry->Flink->Blink != entry)
        std::abort();  // it is on no list
    entry->Blink->Flink = entry->Flink;
    entry->Flink->Blink = entry->Blink;
}

// By the Windows convention both lengths count bytes, not characters.
struct UNICODE_STRING {
    USHORT Length;
    USHORT MaximumLength;
    const WCHAR* Buffer;
};

void RtlInitUnicodeString(UNICODE_STRING* string, const WCHAR* text);
ULONG DbgPrint(const char* format, ...);

// Synchronisation

using KIRQL = UCHAR;
// Waiting requires PASSIVE_LEVEL; holding a spin lock raises the thread to DISPATCH_LEVEL.
constexpr KIRQL PASSIVE_LEVEL = 0, DISPATCH_LEVEL = 2;

// Stays signalled after a wait, until KeClearEvent.
enum EVENT_TYPE { NotificationEvent };
enum KWAIT_REASON { Executive };
enum KPROCESSOR_MODE { KernelMode };

// KeWaitForSingleObject casts its void pointer straight to this type, so it must stay at the start
// of every object that can be waited for.
struct WaitableObject {
    // Uninitialised is 0, so a wait for an object that was only zeroed ends in a panic.
    enum { kUninitialised, kEvent, kMutex } Kind;
    bool Signalled;  ///< For a mutex: free.
    int Rank;        ///< Of a mutex; see Kernel::RankLock.
};

struct KEVENT : WaitableObject {};
struct KMUTEX : WaitableObject {};

// Held is a plain bool, but once initialised it is used through std::atomic_ref.
struct KSPIN_LOCK {
    bool Held;
    int Rank;
};

void KeInitializeEvent(KEVENT* event, EVENT_TYPE type, BOOLEAN signalled);
void KeSetEvent(KEVENT* event, LONG boost, BOOLEAN wait_follows);
void KeClearEvent(KEVENT* event);
void KeInitializeMutex(KMUTEX* mutex, ULONG level);
void KeReleaseMutex(KMUTEX* mutex, BOOLEAN wait_follows);
NTSTATUS KeWaitForSingleObject(void* object, KWAIT_REASON reason, KPROCESSOR_MODE mode, BOOLEAN alertable,
                               std::nullptr_t timeout);
void KeInitializeSpinLock(KSPIN_LOCK* lock);
void KeAcquireSpinLock(KSPIN_LOCK* lock, KIRQL* previous);
void KeReleaseSpinLock(KSPIN_LOCK* lock, KIRQL previous);

// Returns the new value, not the old one. When several threads count down to 0, exactly one of
// them gets the 0.
inline LONG InterlockedIncrement(LONG* value) {
    return __atomic_add_fetch(value, 1, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedDecrement(LONG* value) {
    return __atomic_sub_fetch(value, 1, __ATOMIC_SEQ_CST);
}

// Drivers and devices

constexpr UCHAR IRP_MJ_CREATE = 0, IRP_MJ_CLOSE = 2, IRP_MJ_DEVICE_CONTROL = 0xE,
                IRP_MJ_INTERNAL_DEVICE_CONTROL = 0xF, IRP_MJ_POWER = 0x16, IRP_MJ_PNP = 0x1B;
constexpr UCHAR IRP_MN_START_DEVICE = 0, IRP_MN_QUERY_REMOVE_DEVICE = 1, IRP_MN_REMOVE_DEVICE = 2,
                IRP_MN_STOP_DEVICE = 4, IRP_MN_QUERY_STOP_DEVICE = 5, IRP_MN_CANCEL_STOP_DEVICE = 6,
                IRP_MN_QUERY_CAPABILITIES = 9, IRP_MN_SURPRISE_REMOVAL = 0x17;
// Minor numbers mean something only together with the major function: 2 is also
// IRP_MN_REMOVE_DEVICE.
constexpr UCHAR IRP_MN_SET_POWER = 2, IRP_MN_QUERY_POWER = 3;
// Single bits, to be combined in DEVICE_OBJECT::Flags.
constexpr ULONG DO_BUFFERED_IO = 0x4, DO_EXCLUSIVE = 0x8, DO_DIRECT_IO = 0x10, DO_DEVICE_INITIALIZING = 0x80,
                DO_POWER_PAGABLE = 0x2000, DO_POWER_INRUSH = 0x4000;
constexpr ULONG FILE_DEVICE_UNKNOWN = 0x22, FILE_AUTOGENERATED_DEVICE_NAME = 0x80;

struct DEVICE_OBJECT;
struct DRIVER_OBJECT;
struct IRP;

using PDRIVER_DISPATCH = NTSTATUS (*)(DEVICE_OBJECT*, IRP*);

struct DRIVER_EXTENSION {
    NTSTATUS (*AddDevice)(DRIVER_OBJECT*, DEVICE_OBJECT*);
};

struct DRIVER_OBJECT {
    DRIVER_EXTENSION* DriverExtension;
    void (*DriverUnload)(DRIVER_OBJECT*);
    // Indexed by the major function, up to 0x1B, which makes 28 entries. IoCallDriver calls the
    // entry directly, so it must be set for every function the device is sent.
    PDRIVER_DISPATCH MajorFunction[IRP_MJ_PNP + 1];
};

struct DEVICE_OBJECT {
    DRIVER_OBJECT* DriverObject;
    DEVICE_OBJECT* AttachedDevice;
    void* DeviceExtension;
    ULONG DeviceType;
    ULONG Characteristics;
    ULONG Flags;
    // The stack locations that a request sent to this device needs; IoCallDriver compares it with
    // those left.
    int StackSize;
};

struct DEVICE_CAPABILITIES {
    USHORT Size;
    USHORT Version;
    ULONG Flags;
    // This and UINumber must be MAXULONG when the query is sent, or IoCallDriver reports a fault.
    ULONG Address;
    ULONG UINumber;
    UCHAR Answers[48];
};

NTSTATUS IoCreateDevice(DRIVER_OBJECT* driver, ULONG extension_size, UNICODE_STRING* name, ULONG type,
                        ULONG characteristics, BOOLEAN exclusive, DEVICE_OBJECT** device);
void IoDeleteDevice(DEVICE_OBJECT* device);
DEVICE_OBJECT* IoAttachDeviceToDeviceStack(DEVICE_OBJECT* device, DEVICE_OBJECT* target);
void IoDetachDevice(DEVICE_OBJECT* lower);

enum WORK_QUEUE_TYPE { DelayedWorkQueue };
using PIO_WORKITEM = struct IO_WORKITEM*;

PIO_WORKITEM IoAllocateWorkItem(DEVICE_OBJECT* device);
void IoQueueWorkItem(PIO_WORKITEM item, void (*routine)(DEVICE_OBJECT*, void*), WORK_QUEUE_TYPE queue,
                     void* context);
void IoFreeWorkItem(PIO_WORKITEM item);

// Requests

constexpr int IO_NO_INCREMENT = 0;

enum POWER_STATE_TYPE { SystemPowerState, DevicePowerState };
// Counts from 0 for the unspecified state, so D0 is 1 and D3 is 4.
enum DEVICE_POWER_STATE {
    PowerDeviceUnspecified,
    PowerDeviceD0,
    PowerDeviceD1,
    PowerDeviceD2,
    PowerDeviceD3
};

using PIO_COMPLETION_ROUTINE = NTSTATUS (*)(DEVICE_OBJECT*, IRP*, void*);

struct IO_STACK_LOCATION {
    UCHAR MajorFunction;
    UCHAR MinorFunction;
    // The members lie side by side and do not overlap as in a union, so reading one that the
    // request does not use gives its own value and not part of another.
    struct {
        struct {
            ULONG IoControlCode;
        } DeviceIoControl;
        struct {
            DEVICE_CAPABILITIES* Capabilities;
        } DeviceCapabilities;
        struct {
            POWER_STATE_TYPE Type;
            struct {
                DEVICE_POWER_STATE DeviceState;
            } State;
        } Power;
        struct {
            void* Argument1;
        } Others;
    } Parameters;
};

// Only the front of what is allocated: the routines cast it to a larger record, so a driver must
// not make an IRP of its own. IoReuseIrp sets the members by position and depends on their order.
struct IRP {
    struct {
        NTSTATUS Status;
    } IoStatus;
    // Set anew at each level on the way up, for the completion routine: whether the driver below
    // marked the IRP pending.
    BOOLEAN PendingReturned;
};

// Returns null when the test has chosen this allocation to fail.
IRP* IoAllocateIrp(int stack_size, BOOLEAN charge_quota);
void IoReuseIrp(IRP* irp, NTSTATUS status);
void IoFreeIrp(IRP* irp);
IO_STACK_LOCATION* IoGetCurrentIrpStackLocation(IRP* irp);
IO_STACK_LOCATION* IoGetNextIrpStackLocation(IRP* irp);
void IoCopyCurrentIrpStackLocationToNext(IRP* irp);
void IoSetCompletionRoutine(IRP* irp, PIO_COMPLETION_ROUTINE routine, void* context, BOOLEAN on_success,
                            BOOLEAN on_error, BOOLEAN on_cancel);
void IoMarkIrpPending(IRP* irp);
// The IRP may be completed and freed by the time this returns, so the caller can rely only on the
// status.
NTSTATUS IoCallDriver(DEVICE_OBJECT* device, IRP* irp);
void IoCompleteRequest(IRP* irp, int boost);
NTSTATUS PoCallDriver(DEVICE_OBJECT* device, IRP* irp);
void PoStartNextPowerIrp(IRP* irp);

// Registry

constexpr ULONG PLUGPLAY_REGKEY_DEVICE = 1, KEY_READ = 0x20019;

enum KEY_VALUE_INFORMATION_CLASS { KeyValueFullInformation };

struct KEY_VALUE_FULL_INFORMATION {
    ULONG TitleIndex;
    ULONG Type;
    ULONG DataOffset;
    ULONG DataLength;
    ULONG NameLength;
    // By the Windows convention the name runs on past this one element, and DataOffset counts
    // bytes from the start of the record.
    WCHAR Name[1];
};

NTSTATUS IoOpenDeviceRegistryKey(DEVICE_OBJECT* device, ULONG which, ULONG access, HANDLE* key);
NTSTATUS ZwQueryValueKey(HANDLE key, UNICODE_STRING* name, KEY_VALUE_INFORMATION_CLASS information_class,
                         void* buffer, ULONG size, ULONG* needed);
NTSTATUS ZwClose(HANDLE key);
