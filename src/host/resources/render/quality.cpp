/*
 * Chooses a graphics level, applies it, and measures the frame rate that can lower it. The device
 * check and the frame-rate check only announce a level; storing it and changing the engine's
 * settings is left to Quality::Apply, which takes the announced text. The meter keeps a sliding
 * window of frame durations and publishes their average for the frame-rate check to read.
 */
#include "host/resources/render/quality.h"

#include "engine/application/application.h"
#include "engine/base/format.h"
#include "engine/base/stored_settings.h"
#include "engine/platform/device.h"
#include "engine/scene/registry.h"
#include "host/foundation/core/notification.h"

namespace Host {
namespace {

constexpr std::string_view kLevelKey = "zqQuality_level";

struct Preset {
    int engineQuality, frameRate;
};
// The index is the level, so the order must follow kLow, kMiddle, kHigh.
constexpr Preset kPresets[] = {{1, 30}, {2, 40}, {2, 45}};

// A device is weak up to these figures, and strong from those.
constexpr int kWeakGraphicsMegabytes = 1024, kWeakShaderLevel = 35;
constexpr int kStrongMegahertz = 2861, kStrongMegabytes = 7411;

constexpr float kSlowFrameRate = 25;
constexpr double kMeterSeconds = 30;
constexpr int kFramesPerRefresh = 30;

void Announce(int level) { Notification::Instance()->TriggerEvent(Quality::kChangeEvent, ToText(level)); }

int LevelFor(const Device& device) {
    // One weak figure is enough for the lowest level, however fast the processor is. Past this
    // test, one strong figure is enough for the highest.
    if (device.graphicsMemoryMegabytes <= kWeakGraphicsMegabytes || device.shaderLevel <= kWeakShaderLevel)
        return Quality::kLow;
    const bool isStrong = device.processorMegahertz >= kStrongMegahertz || device.memoryMegabytes >= kStrongMegabytes;
    return isStrong ? Quality::kHigh : Quality::kMiddle;
}

}  // namespace

int Quality::StoredLevel() { return StoredSettings::GetInt(kLevelKey, kMiddle); }

void Quality::Apply(const std::string& level, const Ref<Component>& antiAliasing) {
    const int number = ParseInt(level);
    StoredSettings::SetInt(kLevelKey, number);
    if (number < kLow || number > kHigh) return;
    Application::qualityLevel = kPresets[number].engineQuality;
    Application::targetFrameRate = kPresets[number].frameRate;
    if (number == kHigh && antiAliasing) antiAliasing->SetEnabled(true);
}

void ZQAutoSetQuality::Describe(Class<ZQAutoSetQuality>& c) { c.Static("AudoCheck", &ZQAutoSetQuality::AudoCheck); }

int ZQAutoSetQuality::AudoCheck() {
    const int level = LevelFor(Device::Current());
    Announce(level);
    return level;
}

void ZQQualityCheck::Describe(Class<ZQQualityCheck>& c) { c.Method("CheckFPS", &ZQQualityCheck::CheckFPS); }

void ZQQualityCheck::CheckFPS() {
    const std::optional<float> rate = FrameRateManager::Instance()->fps30;
    // Without a measured rate nothing happens. A call goes down by one level at most, and never
    // below kLow.
    if (rate && *rate < kSlowFrameRate && Quality::StoredLevel() > Quality::kLow) Announce(Quality::StoredLevel() - 1);
}

void FrameRateManager::OnUpdate() {
    sum_ += durations_.emplace_back(FrameClock::UnscaledDelta());
    // The oldest frame goes only while the rest still cover more than kMeterSeconds, so the newest
    // is never dropped. With frames of 1 s, the 32nd leaves 31 s without the first, which goes; 31
    // frames stay.
    for (; sum_ - durations_.front() > kMeterSeconds; durations_.pop_front()) sum_ -= durations_.front();
    if (++framesSinceRefresh_ < kFramesPerRefresh || sum_ <= 0) return;
    framesSinceRefresh_ = 0;
    fps30 = static_cast<float>(static_cast<double>(durations_.size()) / sum_);
}

}  // namespace Host
