#include "engine/platform/window.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A resized window shows the screen in its first shape, with bars on the sides that are too long.
TEST(Window, AResizedWindowKeepsTheScreensShape) {
    constexpr float kWide = 1136.f / 640;
    const struct {
        Vec2 room;
        Rect screen;
    } cases[] = {
        {{1136, 640}, {0, 0, 1136, 640}},    {{2272, 1280}, {0, 0, 2272, 1280}},  {{2272, 640}, {568, 0, 1136, 640}},
        {{1136, 1280}, {0, 320, 1136, 640}}, {{1000, 1000}, {0, 218, 1000, 563}}, {{283, 161}, {0, 1, 283, 159}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Window::Fit(each.room, kWide), each.screen) << each.room.x << " x " << each.room.y;
}

}  // namespace
