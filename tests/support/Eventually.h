#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace vantrel::test {

/// False when the condition has not come true after a minute.
inline bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(1ms)) {
        if (condition())
            return true;
    }
    return false;
}

}  // namespace vantrel::test
