/*
 * Shows the battery's state on a panel that it instantiates under its own node when created. Each
 * update rewrites both labels: capacity and voltage are read afresh, while the current stays in
 * `e` between samples.
 */
#include "host/foundation/util/battery_display.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "host/foundation/host_context.h"

namespace Host {

namespace {
constexpr float kSampleSeconds = 1;
}

void BatteryDisplay::Describe(Class<BatteryDisplay>& c) {
    c.RuntimeField("t", &BatteryDisplay::t).RuntimeField("e", &BatteryDisplay::e);
}

void BatteryDisplay::OnCreate() {
    Ref<Node> panel = Assets::Load<const Template>("boot/battery_display")->Instantiate(GetNode());
    capacityText_ = panel->FindDescendant("capacity")->Get<Text>();
    currentText_ = panel->FindDescendant("current")->Get<Text>();
}

void BatteryDisplay::OnUpdate() {
    const auto& native = HostContext::inst.native;
    const auto now = static_cast<float>(FrameClock::UnscaledNow());
    // Both fields start at 0, so `e` stays 0 until the clock has passed one second.
    if (now - t > kSampleSeconds) {
        t = now;
        e = native.batteryCurrent();
    }
    const int capacity = native.batteryCapacity();
    const float voltage = native.batteryVoltage();
    capacityText_->text =
        Format(Text::InPlayersLanguage("<size=80>电池总容量{0}毫安, 电压{1}伏</size>"), capacity, voltage);
    // No draw, or a negative one, shows "-" in place of a division. With 4000 and 500, the label
    // gets 8 hours.
    const std::string hours = e > 0 ? ToText(static_cast<float>(capacity) / e, "F2") : "-";
    currentText_->text =
        Format(Text::InPlayersLanguage("<size=80>实时电流{0}毫安, 实时功率{1}, 满电量能玩{2}小时</size>"), e,
               static_cast<int>(e * voltage), hours);
}

}  // namespace Host
