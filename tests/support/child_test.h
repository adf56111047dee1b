#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

/// This test program again, in a process of its own, running the one test `test` ("Suite.Name"). What it needs to
/// know comes through its environment: `assignments` ("NAME=value") on top of this process's own variables. All that
/// it writes goes to the file `output`. A child that is still running when this ends is killed.
class ChildTest {
public:
    ChildTest(std::string_view test, const std::vector<std::string>& assignments, engine::Files::Path output);
    ~ChildTest();
    ChildTest(const ChildTest&) = delete;
    ChildTest& operator=(const ChildTest&) = delete;

    /// Its exit status, as `waitpid` gives it, once it has ended.
    std::optional<int> Status();
    /// Whether it has ended with its test passed: neither failed nor skipped.
    bool Passed();
    /// What it has written so far.
    std::string Output() const;

private:
    pid_t pid_ = 0;
    std::optional<int> status_;
    engine::Files::Path output_;
};
