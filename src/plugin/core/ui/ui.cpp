/*
 * Keeps the game in landscape and tracks which side of the screen loses room to the notch. OnStart
 * assumes the left side; OnUpdate then polls the orientation and, on a change, sets both spaces
 * before it triggers the event, so listeners read the new values.
 */
#include "plugin/core/ui/ui.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "plugin/core/events/app_events.h"

namespace Fish {
namespace {

constexpr float kMaxSideSpace = 55;

/// Nothing when the display reports no usable safe area.
std::optional<float> SideSpace() {
    const Rect safe = Screen::SafeArea();
    if (safe.width == 0 || std::isnan(safe.x) || std::isnan(safe.width)) return std::nullopt;
    // The inset shrinks by the safe area's share of the width, then is capped. On a 2200 wide
    // screen, x = 44 and width = 2112 give 42.24, while x = 100 and width = 2000 give 90.9, cut to
    // 55.
    return std::clamp(safe.x * safe.width / Screen::Width(), 0.f, kMaxSideSpace);
}

void SetSpaces(float left, float right) {
    UI::leftSpace = left;
    UI::rightSpace = right;
}

void LogSpaces(std::string_view pattern) {
    Log::Info(pattern, Screen::Orientation(), Screen::SafeArea().x, Screen::SafeArea().width, UI::leftSpace);
}

}  // namespace

void UI::Describe(Class<UI>& c) {
    c.StaticField("canvas", &canvas)
        .StaticField("view", &view)
        .StaticField("perspectiveCamera", &perspectiveCamera)
        .StaticField("leftSpace", &leftSpace)
        .StaticField("rightSpace", &rightSpace);
}

void UI::OnStart() {
    Screen::autoRotation = {
        .landscapeLeft = true, .landscapeRight = true, .portrait = false, .portraitUpsideDown = false};
    SetSpaces(SideSpace().value_or(0), 0);
    LogSpaces("Orientation={0} x={1}, width={2} left={3}");
}

void UI::OnUpdate() {
    // orientation_ starts as Unknown, so the first known orientation counts as a change and is
    // announced too.
    if (Screen::Orientation() == orientation_) return;
    orientation_ = Screen::Orientation();

    const std::optional<float> space = SideSpace();
    // Without a safe area both sides are cleared; with one, an orientation other than the two
    // landscapes leaves the spaces as they were.
    if (!space)
        SetSpaces(0, 0);
    else if (orientation_ == DeviceOrientation::LandscapeLeft)
        SetSpaces(*space, 0);
    else if (orientation_ == DeviceOrientation::LandscapeRight)
        SetSpaces(0, *space);
    LogSpaces("Update Orientation={0} x={1}, width={2} left={3}");
    EventCenter::Trigger(Events::DEVICE_ORIENTATION);
}

}  // namespace Fish
