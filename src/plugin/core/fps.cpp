#include "plugin/core/fps.h"

#include "engine/base/format.h"
#include "engine/scene/registry.h"

namespace Fish {
namespace {

constexpr int kFramesPerReading = 30;

}  // namespace

void FPS::Describe(Class<FPS>& c) {
    c.StaticField("fps1", &fps1).StaticField("fps2", &fps2).ReadOnlyField("fps", &FPS::fps);
}

void FPS::FrameWindow::Add(float duration) {
    if (sum >= seconds) {
        sum -= frames.front();
        frames.pop_front();
    }
    frames.push_back(duration);
    sum += duration;
}

void FPS::OnUpdate() {
    short_.Add(FrameClock::UnscaledDelta());
    long_.Add(FrameClock::UnscaledDelta());
    if (FrameClock::FrameCount() % kFramesPerReading != 0) return;
    fps1 = short_.Rate();
    fps2 = long_.Rate();
    fps = Format("{0:F1}/{1:F1}", fps1, fps2);
}

}  // namespace Fish
