/*
 * Polls the condition on the calling thread, sleeping 50 microseconds between tries, and throws
 * after 60 seconds; a condition that already holds returns without sleeping.
 */
#include "tests/support/wait.h"

#include <chrono>
#include <thread>

#include "engine/base/error.h"

void WaitFor(std::string_view what, const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw engine::Error("Gave up waiting for {0}", what);
        std::this_thread::sleep_for(50us);
    }
}
