// fishhall-standin: the web services, the CDN, the hall socket and the fish socket, for local play.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <span>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/log_level.h"
#include "engine/base/settings.h"
#include "engine/base/wall_clock.h"
#include "standin/standin.h"

namespace standin {
namespace {

constexpr const char* kUsage =
    "usage: fishhall-standin [--free-ports] [--settings FILE] [--cdn FOLDER] [--seed NUMBER] [--data FOLDER]";
constexpr std::chrono::milliseconds kTick{10};

// Set in a signal handler, where little more than writing a flag of this type is allowed; Serve
// polls it on every tick.
volatile std::sig_atomic_t stopRequested = 0;

/// `fishhall-standin` in the XDG data folder.
std::filesystem::path DefaultDataFolder() {
    // An unset, empty or relative XDG_DATA_HOME falls through to HOME; the XDG rules have relative
    // paths ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "fishhall-standin";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/fishhall-standin";
    throw Error("there is no data folder: set HOME or XDG_DATA_HOME, or give --data");
}

// Keeps the fraction: 1500 ms gives 1.5.
double UnixNow() { return static_cast<double>(WallClock::UnixMillis()) / 1000; }

StandIn::Options ReadOptions(std::span<char*> arguments) {
    StandIn::Options options{.cdnFolder = Files::ProgramDir().parent_path() / "cdn",
                             .unixNow = UnixNow(),
                             .randomSeed = static_cast<uint64_t>(WallClock::UnixMillis())};
    bool freePorts = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // An option that lacks its value matches no branch below and ends in the usage error. The
        // branches step `i` past the value, so it is not read as an option itself.
        const bool hasValue = i + 1 < arguments.size();
        if (option == "--free-ports") {
            freePorts = true;
        } else if (option == "--settings" && hasValue) {
            Settings::Load(arguments[++i]);
        } else if (option == "--cdn" && hasValue) {
            options.cdnFolder = arguments[++i];
        } else if (option == "--data" && hasValue) {
            options.dataFolder = arguments[++i];
        } else if (option == "--seed" && hasValue) {
            options.randomSeed = ParseInt64(arguments[++i]);
        } else {
            throw Error(kUsage);
        }
    }
    // Worked out only without --data, because it throws when neither variable is of use.
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    // Read after the loop, so that a file given with --settings can change the ports wherever it
    // stands among the arguments.
    if (!freePorts) {
        options.ports = {Settings::GetInt("standin.ports.http"), Settings::GetInt("standin.ports.hall"),
                         Settings::GetInt("standin.ports.fish")};
    }
    return options;
}

void Serve(const StandIn::Options& options) {
    std::signal(SIGINT, [](int) { stopRequested = 1; });
    std::signal(SIGTERM, [](int) { stopRequested = 1; });

    StandIn standIn(options);
    const Ports ports = standIn->ports;
    // These are the ports in use, not those asked for. endl flushes, so a program reading through
    // a pipe gets the line at once.
    std::cout << Json{{"http", ports.http}, {"hall", ports.hall}, {"fish", ports.fish}}.Dump() << std::endl;

    for (double last = RealTime::Seconds(); !stopRequested;) {
        std::this_thread::sleep_for(kTick);
        const double now = RealTime::Seconds();
        // Advances by the time measured, not by kTick, as a sleep may overrun: one of 13 ms
        // advances the clock by 0.013. The exchange makes `now` the start of the next step, so no
        // time is lost between steps.
        standIn->clock.Advance(now - std::exchange(last, now), UnixNow());
    }
}

}  // namespace
}  // namespace standin

int main(int argc, char** argv) {
    try {
        engine::QuietLogUnlessAsked();
        standin::Serve(standin::ReadOptions({argv + 1, argv + argc}));
        return 0;
    } catch (const std::exception& failure) {
        // Goes to the error stream, since standard output carries the line of ports.
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
