/*
 * Closes the tutorial, whether played out or skipped, and takes the player into play. In both
 * cases the button or the back key calls OnBtnEnd, which checks the connection, latches touchOnce,
 * reports the final step with gold and diamonds, and goes through GoIntoPlay. Whatever depends on
 * the tutorial's state, above all the step number, has to be read before GoIntoPlay resets it. Two
 * smaller components serve the skip: one moves a hand after the pointer and opens the end, the
 * other removes its node on the skip event.
 */
#include "plugin/tutorial/guide/guide_end.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/input/back_key.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/net_monitor.h"
#include "plugin/net/requests/progress_requests.h"
#include "plugin/tutorial/guide/guide_manager.h"
#include "plugin/weapons/fire/logic.h"

namespace Fish {
namespace {

constexpr float kEndStartDelay = 0.1f, kClosingLineSeconds = 4, kButtonGrowSeconds = 0.5f;
constexpr int kWeaponAfterGuide = 2102;
constexpr int kLastGiftStep = 10011, kFirstUpgradeStep = 40010;
constexpr GuideAssets kGiftAssets{9000, 6};
constexpr GuideAssets kGiftAssetsAtLeast{5000, 6};
constexpr char kConnectionLost[] = "网络连接已断开，正在重试";

GuideManager& Manager() { return *GuideManager::inst(); }

int64_t ShownGold() { return HandlerPlayerProperty::inst()->gold; }
int64_t ShownDiamond() { return HandlerPlayerProperty::inst()->diamond; }

/// Nothing of the tutorial's end can reach the server while the connection is down: the player stays, and is told.
bool Connected() {
    if (NetMonitor::Inst()->CheckState()) return true;
    MessageTip::Inst()->Show(Config::Str(kConnectionLost));
    return false;
}

// Single mode is switched off before EnterRoom, so the room is entered with the flag already
// cleared. guideStepId is lost here, so a caller that needs the step reads it first.
void GoIntoPlay() {
    Game::Release();
    Game::isSingleMode = false;
    Logic::EnterRoom(0, true);
    Manager().guideStepId = 0;
    Me::weaponId = kWeaponAfterGuide;
}

}  // namespace

// Up to step 10011 the shown values are ignored and the result is 9000 gold and 6 diamonds. From
// there to 40009 each value is raised to its minimum on its own: 4200 gold and 9 diamonds at step
// 20000 give 5000 and 9. From 40010 on, the shown values go through as they are.
GuideAssets GuideAssets::ForSkipAt(int stepId, int64_t shownGold, int64_t shownDiamond) {
    if (stepId <= kLastGiftStep) return kGiftAssets;
    if (stepId < kFirstUpgradeStep)
        return {static_cast<int32_t>(std::max<int64_t>(shownGold, kGiftAssetsAtLeast.gold)),
                static_cast<int32_t>(std::max<int64_t>(shownDiamond, kGiftAssetsAtLeast.diamond))};
    return {static_cast<int32_t>(shownGold), static_cast<int32_t>(shownDiamond)};
}

void ForceGuideEnd::Describe(Class<ForceGuideEnd>& c) {
    c.Field("tips", &ForceGuideEnd::tips)
        .Field("next", &ForceGuideEnd::next)
        .Field("textTips", &ForceGuideEnd::textTips)
        .Field("mask", &ForceGuideEnd::mask)
        .RuntimeField("touchOnce", &ForceGuideEnd::touchOnce)
        .Method("OnBtnEnd", &ForceGuideEnd::OnBtnEnd);
}

void ForceGuideEnd::OnStart() {
    // The tutorial is over: there is nothing left to skip, and the button would stand over a seat's panel.
    Manager().isShowSkipButton = false;
    Schedule::After(
        kEndStartDelay,
        {this, [this] {
             Manager().Report(BIEvents::FORCE_GUIDE_SHOW_GUIDE_EFFECT);
             Audio::PlayEffect("newcomer_finish");
             textTips->text = Config::Str("string_xinshouyindao10");
             // The button comes about 4.1 seconds after the start: 0.1 of delay, then 4 of closing
             // line. Until ShowButton runs the back key is not registered, so it cannot cut the
             // line short.
             RunAction(tips, GAction::Sequence(GAction::Show(), GAction::DelayTime(kClosingLineSeconds),
                                               GAction::Hide(), GAction::CallFunc({this, &ForceGuideEnd::ShowButton})));
         }});
}

// Disabling may come before ShowButton has run, when there is no registration yet to remove.
void ForceGuideEnd::OnDisable() { BackKey::DelBackKey({this, &ForceGuideEnd::OnBtnEnd}); }

void ForceGuideEnd::ShowButton() {
    Manager().Report(BIEvents::FORCE_GUIDE_SHOW_GUIDE_FINISH);
    BackKey::RegisterBackKey({this, &ForceGuideEnd::OnBtnEnd});
    mask->SetActive(true);
    RunAction(next, GAction::Sequence(GAction::Show(), GAction::ScaleTo(kButtonGrowSeconds, 1, 1, 1)));
}

void ForceGuideEnd::OnBtnEnd() {
    // The connection is tested before touchOnce is set, so a tap made while offline leaves the
    // button usable for another try.
    if (touchOnce || !Connected()) return;
    touchOnce = true;
    Manager().Report(BIEvents::FORCE_GUIDE_CLICK_GUIDE_FINISH);
    // Taken once, before the room changes, so that both requests carry the same figures even
    // though the second is sent after GoIntoPlay.
    const int64_t gold = ShownGold(), diamond = ShownDiamond();
    NetSender::SyncGuideStep(GuideSteps::kGuideFinish, gold, diamond);
    GoIntoPlay();
    NetSender::ForceGuideFinish(static_cast<int32_t>(gold), static_cast<int32_t>(diamond));
}

void ForceGuideSkip::Describe(Class<ForceGuideSkip>& c) {
    c.Field("tips", &ForceGuideSkip::tips)
        .Field("next", &ForceGuideSkip::next)
        .Field("textTips", &ForceGuideSkip::textTips)
        .Field("mask", &ForceGuideSkip::mask)
        .RuntimeField("touchOnce", &ForceGuideSkip::touchOnce)
        .Method("OnBtnEnd", &ForceGuideSkip::OnBtnEnd);
}

void ForceGuideSkip::OnEnable() { BackKey::RegisterBackKey({this, &ForceGuideSkip::OnBtnEnd}); }

void ForceGuideSkip::OnDisable() { BackKey::DelBackKey({this, &ForceGuideSkip::OnBtnEnd}); }

void ForceGuideSkip::OnStart() { Manager().Report(BIEvents::FORCE_GUIDE_SHOW_GUIDE_FINISH); }

void ForceGuideSkip::OnBtnEnd() {
    if (touchOnce || !Connected()) return;
    touchOnce = true;
    Manager().Report(BIEvents::FORCE_GUIDE_CLICK_SKIPBTN_END);
    NetSender::SyncGuideStep(GuideSteps::kGuideFinish, ShownGold(), ShownDiamond());
    // Must precede GoIntoPlay: with guideStepId already 0, ForSkipAt would choose the fixed gift
    // assets for every skip. The step sync above sends the shown figures, while the finish request
    // sends these adjusted ones.
    const GuideAssets assets = GuideAssets::ForSkipAt(Manager().guideStepId, ShownGold(), ShownDiamond());
    NetSender::ForceGuideFinish(assets.gold, assets.diamond);
    GoIntoPlay();
}

// Only an enabled node hears the event, since OnDisable clears the subscription.
void GuideDestroyWhenSkip::OnEnable() {
    events_.Listen(Events::EVT_ON_SKIP_FORCE_GUIDE, {this, [this] { Destroy(GetNode()); }});
}

void GuideSkip::Describe(Class<GuideSkip>& c) {
    c.Field("hand", &GuideSkip::hand).Field("isMove", &GuideSkip::isMove).Method("OnBtnSkip", &GuideSkip::OnBtnSkip);
}

// The hand becomes a sibling of this node, so its local position is measured in the parent's
// space, the same space OnUpdate converts the pointer into.
void GuideSkip::OnStart() { hand->SetParent(GetNode()->Parent(), Keep::World); }

void GuideSkip::OnUpdate() {
    // Despite its name, isMove set to true stops the hand from following. With no pointer held,
    // the hand stays where it was last put.
    if (!Input::PointerHeld() || isMove) return;
    const Vec2 at = Canvas::ScreenToLocal(GetNode()->Parent(), Input::PointerPosition());
    hand->SetLocalPosition({at.x, at.y, 0});
}

void GuideSkip::OnBtnSkip() { OpenGuideEnd(); }

}  // namespace Fish
