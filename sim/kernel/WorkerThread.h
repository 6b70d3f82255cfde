#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vantrel::sim {

/// Runs jobs in the order given. The destructor lets the queued ones finish.
class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread();

    void Post(std::function<void()> job);
    void WaitUntilIdle();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;  ///< The running job stays at the front.
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace vantrel::sim
