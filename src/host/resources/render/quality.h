#pragma once

#include <deque>
#include <string>

#include "host/foundation/core/singleton.h"

namespace Host {

/// The hall's graphics quality. A change is announced by the notification `kChangeEvent`, with the level as its text.
struct Quality {
    static constexpr int kLow = 0, kMiddle = 1, kHigh = 2;
    static constexpr const char* kChangeEvent = "ChangeQuality";

    static int StoredLevel();
    /// The hall's answer to the notification: stores the level and applies it. Only the highest level touches
    /// `antiAliasing`, so that stays on once it is on.
    static void Apply(const std::string& level, const Ref<Component>& antiAliasing);
};

/// Guesses the quality level from the device.
class ZQAutoSetQuality : public Component {
public:
    static void Describe(Class<ZQAutoSetQuality>& c);
    /// Announces the level too.
    static int AudoCheck();
};

/// Lowers the quality level when the game runs slowly.
class ZQQualityCheck : public Component {
public:
    static void Describe(Class<ZQQualityCheck>& c);
    void CheckFPS();
};

/// The hall's frame-rate meter. It measures from its first use on.
class FrameRateManager : public MonoSingleton<FrameRateManager> {
public:
    /// The average over about the last 30 seconds, refreshed every 30th frame; none before that.
    std::optional<float> fps30;

private:
    void OnUpdate() override;

    std::deque<float> durations_;
    double sum_ = 0;
    int framesSinceRefresh_ = 0;
};

}  // namespace Host
