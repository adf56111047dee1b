/*
 * Starts this program again with a filter for one test, its output and errors going to one file,
 * and keeps the process id. Status collects the exit without blocking, Passed judges it together
 * with the output, and the destructor ends a child still running.
 */
#include "tests/support/child_test.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/base/error.h"
#include "engine/base/text.h"

extern char** environ;

using namespace engine;

ChildTest::ChildTest(std::string_view test, const std::vector<std::string>& assignments, Files::Path output)
    : output_(std::move(output)) {
    // The assignments come first because getenv finds the first match, so they win over inherited
    // variables.
    std::vector<std::string> environment = assignments;
    for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
    std::vector<char*> variables;
    // The pointers are taken once the vector has stopped growing, as growth would move the
    // strings.
    for (std::string& variable : environment) variables.push_back(variable.data());
    variables.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string(),
                filter = Format("--gtest_filter={0}", test);
    char* arguments[] = {program.data(), filter.data(), nullptr};
    const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, variables.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw Error("cannot start {0}", program);
}

ChildTest::~ChildTest() {
    if (pid_ > 0 && !status_ && waitpid(pid_, nullptr, WNOHANG) == 0) {
        kill(pid_, SIGKILL);
        // Collects the killed child, so that no zombie stays.
        waitpid(pid_, nullptr, 0);
    }
}

std::optional<int> ChildTest::Status() {
    int status = 0;
    // A child can be collected once, so its status is kept.
    if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
    return status_;
}

bool ChildTest::Passed() {
    const std::optional<int> status = Status();
    // Exit code 0 is not enough: a skipped test gives it too.
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0 && Contains(Output(), "[  PASSED  ] 1 test");
}

std::string ChildTest::Output() const { return Files::Exists(output_) ? Files::Read(output_) : ""; }
