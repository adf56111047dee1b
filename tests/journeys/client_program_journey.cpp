/*
 * Runs the built client as a separate process through the shell and judges it by its exit status
 * and its output alone. Settings files with a mistake are written to the data folder first, and
 * the client is pointed at each in turn; the command line's own mistakes and its help are tried
 * after them.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/files.h"
#include "engine/base/format.h"

using namespace engine;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

struct Outcome {
    // The exit code, or -1 when the program did not exit normally, as after a signal.
    int status;
    std::string output;
};

/// Runs the client with these arguments, off-screen and silent, and takes what it writes to either stream.
Outcome RunClient(const std::string& arguments) {
    const std::string command = Format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy {0} {1} 2>&1",
                                       (Files::ProgramDir() / "fishhall").string(), arguments);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // Reads until the client closes its output, in pieces of up to 511 characters, before pclose
    // collects the status.
    for (char buffer[512]; std::fgets(buffer, sizeof buffer, pipe);) output += buffer;
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// A mistake in the settings stops the client before it opens anything, with one line that says where the mistake is.
TEST(ClientProgram, ABrokenSettingsFileStopsItWithOneLineThatNamesFileAndLine) {
    const Files::Path folder = Files::DataDir();
    Files::Write(folder / "unclosed.yaml", "client:\n  firstScene: entry\n  window: {width: 1136, height: 640\n");
    std::string settings = Files::Read(Files::ProjectDir() / "settings.yaml");
    const size_t width = settings.find("width: 1136");
    ASSERT_NE(width, std::string::npos);
    const auto widthLine =
        std::count(settings.begin(), settings.begin() + static_cast<std::ptrdiff_t>(width), '\n') + 1;
    // The 11 characters replaced are exactly "width: 1136".
    Files::Write(folder / "mistyped.yaml", settings.replace(width, 11, "width: wide"));
    const struct {
        std::string file, says;
    } cases[] = {{"unclosed.yaml", "unclosed.yaml:4: "},
                 {"mistyped.yaml", Format("mistyped.yaml:{0}: client.window.width: ", widthLine)}};
    for (const auto& [file, says] : cases) {
        const Outcome outcome = RunClient(Format("--data-dir {0} --settings {1}", folder, folder / file));
        EXPECT_EQ(outcome.status, 1) << file;
        // The pattern must match the whole output, so a second line or a missing line break fails.
        EXPECT_THAT(outcome.output, MatchesRegex("fishhall: [^\n]*\n")) << file;
        EXPECT_THAT(outcome.output, HasSubstr(says)) << file;
    }
    EXPECT_THAT(RunClient("--settings").output, HasSubstr("--settings needs a value"));
    EXPECT_EQ(RunClient("--fast").status, 1);
    const Outcome help = RunClient("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("--data-dir DIR"));
}

}  // namespace
