/*
 * Collects the log of one test and compares it with the errors that the test declared.
 * BeginWatchingLog clears the record and adds a listener, and EndWatchingLog removes it and
 * returns a complaint for each mismatch.
 */
#include "tests/support/expected_errors.h"

#include <algorithm>
#include <mutex>

#include "engine/base/text.h"

using namespace engine;

namespace {

struct Line {
    LogLevel level;
    std::string text;
};

struct Watch {
    std::vector<Line> lines;
    std::vector<std::string> allowed;
    std::vector<std::string> expected;
};

std::mutex mutex;
Watch watch;
int listener = 0;

}  // namespace

void ExpectError(std::string fragment) {
    // Called before the lock is taken: the mutex is not recursive, so locking it twice would hang.
    AllowError(fragment);
    std::lock_guard lock(mutex);
    watch.expected.push_back(std::move(fragment));
}

void AllowError(std::string fragment) {
    std::lock_guard lock(mutex);
    watch.allowed.push_back(std::move(fragment));
}

std::vector<std::string> LoggedLines(LogLevel level) {
    std::lock_guard lock(mutex);
    std::vector<std::string> texts;
    for (const Line& line : watch.lines)
        if (line.level == level) texts.push_back(line.text);
    return texts;
}

bool WasLogged(std::string_view fragment) {
    std::lock_guard lock(mutex);
    return std::ranges::any_of(watch.lines, [&](const Line& line) { return Contains(line.text, fragment); });
}

void BeginWatchingLog() {
    // Cleared before the listener exists, because this takes no lock.
    watch = {};
    listener = Log::AddListener([](LogLevel level, const std::string& text) {
        std::lock_guard lock(mutex);
        watch.lines.push_back({level, text});
    });
}

std::vector<std::string> EndWatchingLog() {
    // No more lines should arrive while the lists below are read without the lock.
    Log::RemoveListener(listener);
    std::vector<std::string> errors = LoggedLines(LogLevel::Error);
    std::vector<std::string> complaints;
    for (const std::string& error : errors)
        if (std::ranges::none_of(watch.allowed, [&](const std::string& part) { return Contains(error, part); }))
            complaints.push_back("Undeclared error: " + error);
    // One logged error can meet several expectations, if it contains each fragment.
    for (const std::string& part : watch.expected)
        if (std::ranges::none_of(errors, [&](const std::string& error) { return Contains(error, part); }))
            complaints.push_back("No error was logged that contains: " + part);
    return complaints;
}
