#include "tests/support/frame_link.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using Side = FrameLink::Side;

// The two sides as two threads of one process, on one file: the quick one waits for the slow one, until that one has
// gone.
TEST(FrameLink, HoldsTheQuickerSideWithinTheLeadOfTheOtherUntilItHasGone) {
    const engine::Files::Path file = engine::Files::DataDir() / "frames";
    std::atomic<bool> slowIsThere = true;
    FrameLink quick(file, Side::First, [&] { return slowIsThere.load(); });
    FrameLink slow(file, Side::Second, [] { return true; });

    std::thread slowThread([&] {
        for (int frame = 0; frame < 100; ++frame) {
            slow.BeforeFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        slowIsThere = false;
    });
    int64_t mostAhead = 0;
    for (int frame = 0; frame < 300; ++frame) {
        quick.BeforeFrame();
        if (slowIsThere) mostAhead = std::max(mostAhead, quick.Frames(Side::First) - quick.Frames(Side::Second));
    }
    slowThread.join();
    EXPECT_LE(mostAhead, FrameLink::kLead) << "a frame begins only once the other is within the lead";
    EXPECT_EQ(slow.Frames(Side::First), 300);
    EXPECT_EQ(quick.Frames(Side::Second), 100);
}

}  // namespace
