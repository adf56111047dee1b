#include "engine/patch/patch_downloader.h"

#include <gmock/gmock.h>

#include "engine/patch/patch_manager.h"
#include "engine/scene/frame.h"
#include "tests/support/trickle_server.h"
#include "tests/support/wait.h"

using namespace engine;

// Bytes that trickle in keep a request's own stall timer from running out, so each file's speed is watched on the
// frame clock: below the floor for a whole window the file counts as not arrived, and with its retries spent the
// download fails naming it, as the flows that retry expect; above the floor it goes on.
TEST(PatchDownloader, AFileBelowTheSlowestSpeedCountsAsNotArrived) {
    constexpr int64_t kSize = 100'000;
    constexpr float kStep = 2;
    constexpr int kStepsInAWindow = static_cast<int>(SpeedFloor::kWindowSeconds / kStep);
    for (const int64_t bytesPerStep :
         {int64_t{1}, static_cast<int64_t>(kStep * SpeedFloor::kSlowestBytesPerSecond) + 1}) {
        SCOPED_TRACE(bytesPerStep);
        TrickleServer server(kSize);
        PatchManager manager({.defaultHostServer = server.Host(), .fallbackHostServer = server.Host()});
        PatchDownloader downloader(&manager, {PatchBundle{.name = "effect", .hash = "0a1b", .size = kSize}}, 1, 0);
        int64_t sent = 0, received = 0;
        std::string failed;
        downloader.onProgress = {kNoOwner, [&](int, int, int64_t, int64_t bytes) { received = bytes; }};
        downloader.onFileDownloadFailed = {kNoOwner, [&](std::string name) { failed = std::move(name); }};
        downloader.Start();
        downloader.Update();
        for (int step = 0; step < kStepsInAWindow; ++step) {
            server.Send(std::string(bytesPerStep, 'x'));
            sent += bytesPerStep;
            WaitFor("the bytes", [&] {
                Frame::Step(0);
                downloader.Update();
                return received == sent;
            });
            Frame::Step(kStep);
            downloader.Update();
        }
        if (bytesPerStep == 1) {
            EXPECT_EQ(downloader.GetState(), PatchDownloader::State::Failed);
            EXPECT_EQ(failed, "effect");
        } else {
            EXPECT_EQ(downloader.GetState(), PatchDownloader::State::Loading);
            EXPECT_EQ(failed, "");
        }
    }
}
