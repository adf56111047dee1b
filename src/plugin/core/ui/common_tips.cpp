/*
 * Shows tooltips through events, so a control and the panel needn't know each other. A pressed
 * CommonTipsPointer sends its position and translated texts; CommonTips, which listens while
 * enabled, fills, places and resizes the panel. Release closes a panel that hides by itself, while
 * TipsPanel's update handles one that stays.
 */
#include "plugin/core/ui/common_tips.h"

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

/// The title and the margins.
constexpr float kHeightAroundDescription = 80;

}  // namespace

void CommonTips::Describe(Class<CommonTips>& c) {
    c.Field("view", &CommonTips::view)
        .Field("title", &CommonTips::title)
        .Field("desc", &CommonTips::desc)
        .Field("autoHide", &CommonTips::autoHide);
}

void TipsPanel::Open(const std::string& titleText, const std::string& descText, bool hideOnRelease) {
    title->text = titleText;
    desc->text = descText;
    autoHide = hideOnRelease;
    view->SetActive(autoHide);
}

void TipsPanel::OnHide() { view->SetActive(false); }

// Undoes what OnEnable subscribed, so enabling again doesn't register the handlers twice.
void TipsPanel::OnDisable() { events_.Clear(); }

void TipsPanel::OnUpdate() {
    if (autoHide) return;
    // With autoHide off, a hidden view means that the panel is still to be shown, and a visible
    // one that it waits for a press.
    if (!view->IsActiveSelf()) {
        view->SetActive(true);
    } else if (Input::PointerWentDown()) {
        view->SetActive(false);
        // Ends the wait; without this, the next update would find the view hidden and show it
        // again.
        autoHide = true;
    }
}

void CommonTips::OnEnable() {
    events_.Listen(Events::COMMON_TIPS_SHOW, {this, &CommonTips::OnShow});
    events_.Listen(Events::COMMON_TIPS_HIDE, {this, &CommonTips::OnHide});
}

void CommonTips::OnShow(Vec3 worldPosition, const std::string& titleText, const std::string& descText,
                        bool hideOnRelease) {
    Open(titleText, descText, hideOnRelease);
    view->SetWorldPosition({worldPosition.xy(), view->WorldPosition().z});
    // The height depends on the text that Open has just set, and KeepOnCanvas needs the final
    // size, so this order matters.
    view->SetSize({view->Size().x, desc->PreferredHeight() + kHeightAroundDescription});
    KeepOnCanvas();
}

void CommonTips::KeepOnCanvas() const {
    // With a half canvas width of 640 and a panel 300 wide, x stays within -490 and 490. The
    // vertical limit takes off the panel's full height.
    const Vec2 limit{Position::halfUIWidth - view->Size().x / 2, Position::halfUIHeight - view->Size().y};
    view->SetAnchoredPosition(Utils::Clamp(view->AnchoredPosition(), -limit, limit));
}

void CommonTipsPointer::Describe(Class<CommonTipsPointer>& c) {
    c.Field("title", &CommonTipsPointer::title)
        .Field("desc", &CommonTipsPointer::desc)
        .Field("autoHide", &CommonTipsPointer::autoHide);
}

void CommonTipsPointer::OnPointerDown(const PointerEvent&) {
    EventCenter::Trigger(Events::COMMON_TIPS_SHOW, GetNode()->WorldPosition(), Text::Translated(title),
                         Text::Translated(desc), autoHide);
}

void CommonTipsPointer::OnPointerUp(const PointerEvent&) {
    // A tooltip that stays ignores the release; the next press closes it.
    if (autoHide) EventCenter::Trigger(Events::COMMON_TIPS_HIDE);
}

}  // namespace Fish
