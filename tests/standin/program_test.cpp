#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/files.h"
#include "tests/standin/client.h"

extern char** environ;

namespace standin {
namespace {

constexpr int kPatienceMs = 30'000;

/// `fishhall-standin --free-ports --data FOLDER`, run as a player runs it, with its standard output on a pipe.
class Program {
public:
    Program() {
        int ends[2];
        if (pipe(ends) != 0) throw Error("no pipe for the stand-in");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        std::string program = (Files::ProgramDir() / "fishhall-standin").string(), option = "--free-ports";
        std::string dataOption = "--data", dataFolder = (Files::DataDir() / "standin").string();
        char* arguments[] = {program.data(), option.data(), dataOption.data(), dataFolder.data(), nullptr};
        const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        output_ = ends[0];
        if (failed) throw Error("cannot start {0}", program);
    }

    ~Program() {
        if (pid_ > 0) Stop();
        close(output_);
    }

    /// What it has printed up to the first line's end; empty if it printed nothing in time.
    std::string FirstLine() {
        std::string line;
        char byte = 0;
        pollfd ready{.fd = output_, .events = POLLIN};
        while (poll(&ready, 1, kPatienceMs) == 1 && read(output_, &byte, 1) == 1) {
            if (byte == '\n') return line;
            line += byte;
        }
        return line;
    }

    /// Asks it to stop, as Ctrl+C does, and gives its exit status.
    int Stop() {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = 0;
    int output_ = -1;
};

TEST(StandInProgram, PrintsItsFreePortsOnOneLineAndServesThemTillAsked) {
    Program program;
    const Json ports = Json::Parse(program.FirstLine());
    ASSERT_TRUE(ports.IsObject());
    std::vector<std::string> names;
    for (const auto& [name, port] : ports.Members()) {
        names.push_back(name);
        EXPECT_GT(port.AsInt(), 0) << name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"http", "hall", "fish"}));

    Client hall(ports.GetInt("hall"));  // Each takes its seed.
    Client fish(ports.GetInt("fish"));
    const std::vector<Json> login = fish.LogIn();
    EXPECT_GT(login[1]["udata"].GetInt64("chip"), 0);
    EXPECT_EQ(program.Stop(), 0);
}

// What a player changed is there when the servers start again on the same data folder: here a name, and that the
// free rename has been used.
TEST(StandInProgram, KeepsItsAccountsAcrossRuns) {
    for (const bool again : {false, true}) {
        Program program;
        const Json ports = Json::Parse(program.FirstLine());
        Client fish(ports.GetInt("fish"));
        const std::vector<Json> login = fish.LogIn();
        EXPECT_EQ(login[1]["udata"].GetString("name") == "Coral", again);
        fish.Send("user/freeSetName", {});
        EXPECT_EQ(fish.ReplyTo("user/freeSetName")["result"].GetInt("code"), again ? 1 : 0);
        if (!again) {
            fish.Send("user/setName", {{"name", "Coral"}});
            EXPECT_EQ(fish.ReplyTo("user/setName")["result"].GetString("name"), "Coral");
        }
        EXPECT_EQ(program.Stop(), 0);
    }
}

}  // namespace
}  // namespace standin
