/*
 * Runs posted jobs one after another on a thread of its own, with a mutex and one condition
 * variable for both new work and finished work.
 */
#include "sim/kernel/WorkerThread.h"

namespace vantrel::sim {

// The thread may enter Run at once, so thread_ has to stay the last member, after all that Run
// uses.
WorkerThread::WorkerThread() : thread_([this] { Run(); }) {}

WorkerThread::~WorkerThread() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void WorkerThread::Post(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    changed_.notify_all();
}

void WorkerThread::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty(); });
}

void WorkerThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
        // Reached with an empty queue only when ending, so jobs still queued are run first.
        if (jobs_.empty())
            return;
        const std::function<void()> job = std::move(jobs_.front());
        // Unlocked during the job, so that it can post others.
        lock.unlock();
        job();
        lock.lock();
        // Removed only now, so that WaitUntilIdle also waits for the running job.
        jobs_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace vantrel::sim
