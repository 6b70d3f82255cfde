#pragma once

#include <wdm.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "sim/kernel/WorkerThread.h"

namespace vantrel::sim {

using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

/// A wait this long is a hang, however loaded the machine is.
constexpr std::chrono::seconds kPatience{120};

/// The state behind the routines of <wdm.h>, which check what the driver does and report each fault.
/// One kernel exists at a time.
class Kernel {
public:
    /// Called in the thread that made the fault.
    using FaultHandler = std::function<void(const std::string&)>;

    /// Something the driver has to give back.
    struct Resource {
        std::function<std::string()> describe_leak;
        std::shared_ptr<void> memory;
        size_t size = 0;
    };

    explicit Kernel(FaultHandler on_fault);
    /// Reports whatever is still allocated.
    ~Kernel();
    static Kernel& Current();

    // For tests.

    /// Counts from now, and from 0: pool blocks, IRPs, work items, devices, attaches and registry keys.
    void FailAllocation(size_t index);
    /// Those asked for since FailAllocation.
    size_t Allocations();
    /// Gives a rank to the lock at `offset` of every allocation of `record_size` bytes. A thread that holds
    /// a lock may take another only if both are ranked and the rank rises.
    void RankLock(size_t record_size, size_t offset, int rank);
    Lines DebugOutput();
    /// Whether the thread sleeps inside KeWaitForSingleObject.
    bool IsBlocked(std::thread::id thread);

    std::map<std::wstring, Bytes> hardware_key;  ///< The values of every device's registry key.
    std::vector<std::wstring> queried_values;

    // For the routines of <wdm.h> and the simulated drivers.

    void Fault(const std::string& text) const { on_fault_(text); }
    /// For a fault that leaves no way to go on.
    [[noreturn]] void Panic(const std::string& text) const;
    /// False for the allocation that is to fail.
    bool MayAllocate();
    void Track(Resource resource);
    /// Hands the memory back, to go with the result. A fault if it is not allocated.
    std::shared_ptr<void> Untrack(const void* address);
    /// Untracks, but keeps the memory until the kernel ends.
    void Retire(const void* address);
    int RankOf(const void* lock);
    void NoteBlocked(bool blocked);
    void Print(std::string line);
    WorkerThread& WorkQueue() { return work_queue_; }

private:
    FaultHandler on_fault_;
    std::mutex mutex_;
    std::map<uintptr_t, Resource> resources_;
    std::vector<std::shared_ptr<void>> retired_;
    std::map<std::pair<size_t, size_t>, int> lock_ranks_;
    size_t allocations_ = 0;
    size_t failing_allocation_ = SIZE_MAX;
    Lines debug_output_;
    std::set<std::thread::id> blocked_threads_;
    WorkerThread work_queue_;
};

/// Within its scope, any allocation by this thread is a fault.
class NoAllocationScope {
public:
    NoAllocationScope();
    NoAllocationScope(const NoAllocationScope&) = delete;
    ~NoAllocationScope();
};

}  // namespace vantrel::sim
