// fishhall-bench: plays a busy table off-screen against an in-process stand-in and weighs what its frames cost
// against what they must cost. Progress goes out line by line; the last line is the figures, as one JSON object.

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/log_level.h"
#include "engine/base/stored_settings.h"
#include "engine/base/text.h"
#include "engine/render/display.h"
#include "tools/bench/bare_gl.h"
#include "tools/bench/decoding.h"
#include "tools/bench/table_rig.h"

using namespace engine;

namespace {

constexpr std::string_view kUsage = "usage: fishhall-bench [--quick]";
constexpr size_t kBusyFish = 200;
constexpr size_t kCrowdedFish = 2000;
constexpr double kCatchesPerSecond = 10;
/// A sea counts as filled at this share of the fish asked for.
constexpr double kFilled = 0.9;

/// How much of each thing is measured. `--quick` only shows that the whole run works.
struct Plan {
    float warmSeconds = 8;
    int busyFrames = 200;
    size_t crowdedFish = kCrowdedFish;
    int crowdedFrames = 120;
    int visits = 100;
    /// The visit after which the memory is first noted.
    int firstNotedVisit = 10;
    int decodeRounds = 5;
};

constexpr Plan kQuick{.warmSeconds = 1,
                      .busyFrames = 10,
                      .crowdedFish = 400,
                      .crowdedFrames = 5,
                      .visits = 3,
                      .firstNotedVisit = 2,
                      .decodeRounds = 1};

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// A line of /proc/self/status, in megabytes.
double StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::atof(line.c_str() + key.size()) / 1024;
    }
    return 0;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values.at(std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size()))));
}

double Rounded(double value) { return std::round(value * 1000) / 1000; }

void Say(const std::string& line) { std::cout << line << std::endl; }

/// Frames until the client shows that many fish, and the table's feature views when asked, keeping the table busy
/// meanwhile.
void FillSea(TableRig& rig, size_t fish, float atLeastSeconds, bool withViews = false) {
    float seconds = 0;
    rig.StepUntil(
        withViews ? Format("a sea of {0} fish with every feature view", fish) : Format("a sea of {0} fish", fish),
        [&] {
            rig.KeepBusy(fish, kCatchesPerSecond);
            seconds += TableRig::kFrameSeconds;
            return seconds >= atLeastSeconds &&
                   static_cast<double>(rig.LiveFish()) >= kFilled * static_cast<double>(fish) &&
                   (!withViews || rig.ShowsEveryTableView());
        },
        60);
}

struct BusyFigures {
    double logic = 0, drawing = 0, bare = 0;
    std::vector<double> frameMs;
    double meanFish = 0, catchesPerSecond = 0, shownPerSecond = 0;
    int drawCalls = 0;
    size_t vertices = 0;
};

/// Each frame is stepped, then drawn, then drawn again by bare GL from what the drawing recorded.
BusyFigures MeasureBusyTable(TableRig& rig, int frames) {
    BusyFigures figures;
    BareFrame bare;
    const auto drawFrame = [&] {
        bare.Listen();
        const Clock::time_point start = Clock::now();
        Display::Draw();
        glFinish();
        const double seconds = Since(start);
        bare.StopListening();
        figures.drawCalls = bare.DrawCalls();
        figures.vertices = bare.Vertices();
        return seconds;
    };
    drawFrame();
    bare.Replay();  // The first replay makes its framebuffers.

    const int catchesBefore = rig.Catches(), shownBefore = rig.ShownCatches();
    for (int frame = 0; frame < frames; ++frame) {
        rig.KeepBusy(kBusyFish, kCatchesPerSecond);
        const double logic = rig.Step();
        const double drawing = drawFrame();
        figures.bare += bare.Replay();
        figures.logic += logic;
        figures.drawing += drawing;
        figures.frameMs.push_back((logic + drawing) * 1000);
        figures.meanFish += static_cast<double>(rig.LiveFish()) / frames;
    }
    const float seconds = static_cast<float>(frames) * TableRig::kFrameSeconds;
    figures.catchesPerSecond = (rig.Catches() - catchesBefore) / seconds;
    figures.shownPerSecond = (rig.ShownCatches() - shownBefore) / seconds;
    return figures;
}

/// The client's time for a frame, undrawn.
double MeasureLogic(TableRig& rig, size_t fish, int frames) {
    double seconds = 0;
    for (int frame = 0; frame < frames; ++frame) {
        rig.KeepBusy(fish, kCatchesPerSecond);
        seconds += rig.Step();
    }
    return seconds / frames;
}

/// Resident megabytes after the visit `firstNoted` and after the last.
std::pair<double, double> VisitTables(TableRig& rig, const Plan& plan) {
    double first = 0;
    const Clock::time_point start = Clock::now();
    for (int visit = 1; visit <= plan.visits; ++visit) {
        rig.EnterTable();
        for (int frame = 0; frame < 4; ++frame) rig.Step();
        rig.LeaveTable();
        rig.OpenEveryActivityWindow();
        if (visit == plan.firstNotedVisit) first = StatusMegabytes("VmRSS:");
    }
    Say(Format("{0} table visits took {1:F1} s", plan.visits, Since(start)));
    return {first, StatusMegabytes("VmRSS:")};
}

Json Run(const Plan& plan) {
    const Clock::time_point launch = Clock::now();
    TableRig rig;
    rig.LaunchToLobby();
    const double launchToLobby = Since(launch);
    rig.EnterTable();
    const double launchToTable = Since(launch);
    Say(Format("through the hall to the lobby after {0:F2} s, at the first table after {1:F2} s", launchToLobby,
               launchToTable));

    rig.ShowTableViews();
    FillSea(rig, kBusyFish, plan.warmSeconds, true);
    Say("on the busy table: " + rig.ShownTableViews());
    const BusyFigures busy = MeasureBusyTable(rig, plan.busyFrames);
    const double peakMb = StatusMegabytes("VmHWM:");
    Say(
        Format("busy table: {0:F0} fish on average, {1:F1} catches a second ({2:F1} shown), {3} draw calls, {4} "
               "vertices a frame",
               busy.meanFish, busy.catchesPerSecond, busy.shownPerSecond, busy.drawCalls, busy.vertices));
    Say(Format("a busy frame: logic {0:F2} ms, drawing {1:F2} ms, bare GL {2:F2} ms",
               busy.logic * 1000 / plan.busyFrames, busy.drawing * 1000 / plan.busyFrames,
               busy.bare * 1000 / plan.busyFrames));

    const double logicAtBusy = MeasureLogic(rig, kBusyFish, plan.crowdedFrames);
    FillSea(rig, plan.crowdedFish, 0);
    const double logicAtCrowded = MeasureLogic(rig, plan.crowdedFish, plan.crowdedFrames);
    Say(Format("logic at {0} fish {1:F2} ms, at {2} fish {3:F2} ms", kBusyFish, logicAtBusy * 1000, rig.LiveFish(),
               logicAtCrowded * 1000));
    rig.LeaveTable();
    // The messages of the login and the tables so far are enough, and a growing copy would count as growth.
    rig.Tap().StopKeeping();

    const auto [rssBefore, rssAfter] = VisitTables(rig, plan);
    Say(Format("resident after visit {0}: {1:F1} MB, after visit {2}: {3:F1} MB", plan.firstNotedVisit, rssBefore,
               plan.visits, rssAfter));

    const DecodeTimes decoding = CompareDecoding(rig.Tap().Received(), plan.decodeRounds);
    Say(Format("decoding {0} messages ({1} with a record class): {2:F2} ms typed, {3:F2} ms bare ({4} members)",
               decoding.messages, decoding.records, decoding.typedSeconds * 1000, decoding.bareSeconds * 1000,
               decoding.bareMembers));

    return Json{{"draw_ratio", Rounded((busy.logic + busy.drawing) / busy.bare)},
                {"logic_share", Rounded(busy.logic / busy.bare)},
                {"scale_ratio", Rounded(logicAtCrowded / logicAtBusy)},
                {"decode_ratio", Rounded(decoding.typedSeconds / decoding.bareSeconds)},
                {"rss_mb", Rounded(peakMb)},
                {"rss_growth_pct", Rounded((rssAfter - rssBefore) / rssBefore * 100)},
                {"frame_ms_p99", Rounded(Percentile(busy.frameMs, 0.99))},
                {"launch_to_lobby_s", Rounded(launchToLobby)},
                {"launch_to_table_s", Rounded(launchToTable)}};
}

}  // namespace

int main(int argc, char** argv) {
    QuietLogUnlessAsked();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0] != "--quick")) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    // No display and no sound: the figures are those of a machine without a GPU.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ProtectedStore::AvoidKeyRing();
    try {
        const Json figures = Run(arguments.empty() ? Plan{} : kQuick);
        std::cout << figures.Dump() << std::endl;
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "fishhall-bench: " << failure.what() << '\n';
        return 1;
    }
}
