#include "plugin/core/fps.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/scene/registry.h"

namespace Fish {
namespace {

constexpr int kFramesPerReading = 30;
/// Frames in a window at first: a second at 128 frames a second.
constexpr size_t kFirstRoom = 128;
/// Enough for two rates of up to five digits.
constexpr size_t kReadingRoom = 32;

}  // namespace

void FPS::Describe(Class<FPS>& c) {
    c.StaticField("fps1", &fps1).StaticField("fps2", &fps2).ReadOnlyField("fps", &FPS::fps);
}

void FPS::FrameWindow::Add(float duration) {
    if (sum >= seconds) {
        sum -= ring[first];
        first = (first + 1) % ring.size();
        --count;
    }
    if (count == ring.size()) {
        std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(first), ring.end());
        first = 0;
        ring.resize(std::max<size_t>(kFirstRoom, ring.size() * 2));
    }
    ring[(first + count) % ring.size()] = duration;
    ++count;
    sum += duration;
}

void FPS::OnUpdate() {
    short_.Add(FrameClock::UnscaledDelta());
    long_.Add(FrameClock::UnscaledDelta());
    if (FrameClock::FrameCount() % kFramesPerReading != 0) return;
    fps1 = short_.Rate();
    fps2 = long_.Rate();
    // Into the text's own room: a reading makes no new string.
    std::array<char, kReadingRoom> reading{};
    const int length = std::snprintf(reading.data(), reading.size(), "%.1f/%.1f", fps1, fps2);
    fps.assign(reading.data(), std::clamp(length, 0, static_cast<int>(reading.size()) - 1));
}

}  // namespace Fish
