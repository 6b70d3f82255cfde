#pragma once

// The kernel's declarations, and the few helpers that every file of the driver uses.

#include <wdm.h>

#ifdef _WIN32
#include <windef.h>  // ks.h takes its basic types from here
#endif

#include <ks.h>

namespace plugward {

constexpr ULONG kPoolTag = 0x41564353;  // 'AVCS'

/// Zeroed non-paged memory for `count` records, or null.
template <typename T>
T* Allocate(ULONG count = 1) {
    void* memory = ExAllocatePoolWithTag(NonPagedPool, count * sizeof(T), kPoolTag);
    if (memory)
        RtlZeroMemory(memory, count * sizeof(T));
    return static_cast<T*>(memory);
}

inline void Free(void* memory) {
    ExFreePoolWithTag(memory, kPoolTag);
}

/// Owns a pool allocation, which may be null, until the end of the scope.
template <typename T>
class PoolBuffer {
public:
    explicit PoolBuffer(T* memory) : memory_(memory) {}
    PoolBuffer(const PoolBuffer&) = delete;
    ~PoolBuffer() {
        if (memory_)
            Free(memory_);
    }

    T* Get() const { return memory_; }

private:
    T* memory_;
};

/// Below DISPATCH_LEVEL. Waits for an event or a mutex, without a time limit.
inline void WaitFor(void* object) {
    KeWaitForSingleObject(object, Executive, KernelMode, FALSE, nullptr);
}

class MutexGuard {
public:
    explicit MutexGuard(KMUTEX& mutex) : mutex_(mutex) { WaitFor(&mutex_); }
    MutexGuard(const MutexGuard&) = delete;
    ~MutexGuard() { KeReleaseMutex(&mutex_, FALSE); }

private:
    KMUTEX& mutex_;
};

class SpinLockGuard {
public:
    explicit SpinLockGuard(KSPIN_LOCK& lock) : lock_(lock) { KeAcquireSpinLock(&lock_, &previous_irql_); }
    SpinLockGuard(const SpinLockGuard&) = delete;
    ~SpinLockGuard() { KeReleaseSpinLock(&lock_, previous_irql_); }

private:
    KSPIN_LOCK& lock_;
    KIRQL previous_irql_;
};

/// A value that some thread reads without the lock of its writers. Zeroed memory is a valid one.
template <typename T>
class Atomic {
public:
    T Load() const { return __atomic_load_n(&value_, __ATOMIC_SEQ_CST); }
    void Store(T value) { __atomic_store_n(&value_, value, __ATOMIC_SEQ_CST); }
    /// Stores `to` only in place of `from`.
    void Replace(T from, T to) {
        __atomic_compare_exchange_n(&value_, &from, to, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    }

private:
    T value_;
};

template <typename T>
constexpr T Min(T a, T b) {
    return a < b ? a : b;
}

/// For layout assertions: the figure that holds for the processor being built for.
constexpr SIZE_T ByPointerWidth(SIZE_T on_32_bits, SIZE_T on_64_bits) {
    return sizeof(void*) == 4 ? on_32_bits : on_64_bits;
}

}  // namespace plugward
