/*
 * Holds the controllers that carry out the steps of the forced tutorial in the battle. Each one
 * hears the start and click events sent by the overlay, compares the text with the names in its
 * own _info and runs Started or Clicked on a match. What they do goes through popups and through
 * static switches and single instances of the battle, so an effect lasts beyond the step that
 * caused it. AddStepController picks the controller for a step id.
 */
#include "plugin/tutorial/guide/guide_steps.h"

#include "engine/scene/registry.h"
#include "plugin/battle/field/game_view_single_mode.h"
#include "plugin/battle/field/guide/guide_skills.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/game_single_mode.h"
#include "plugin/battle/table/play.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/tutorial/guide/guide_fish_steps.h"
#include "plugin/weapons/skills/offline_skills.h"

namespace Fish {
namespace {

constexpr int kMillisPerSecond = 1000;

Ref<Node> OpenPopup(std::string_view name) { return UIPopup::Load("ui_guide", name, false); }

// The gold fish, hammer and boss steps share one popup, and the behaviour added to it makes the
// difference. If the popup does not load, nothing is added.
template <class Behaviour>
void OpenFishEnter() {
    if (const Ref<Node> popup = OpenPopup("guide_fish_enter")) popup->Add<Behaviour>();
}

GuideManager& Manager() { return *GuideManager::inst(); }

void StopFish() {
    // The view may not exist when a step starts, so the call is left out then; AllowLock does the
    // same for the lock skill.
    if (GameViewSingleMode::inst) GameViewSingleMode::inst->StopMove();
}

void AllowLock() {
    if (GuideSingleModeLock::inst) GuideSingleModeLock::inst->AllowUse();
}

}  // namespace

void GuideStepBase::Describe(Class<GuideStepBase>& c) {
    c.Method("OnShowGuideStepStart", &GuideStepBase::OnShowGuideStepStart)
        .Method("OnShowGuideStepClick", &GuideStepBase::OnShowGuideStepClick);
}

// Hooked in the base constructor, so a new controller is subscribed without code of its own.
GuideStepBase::GuideStepBase() {
    Always(Hook::Enable, &GuideStepBase::Subscribe);
    Always(Hook::Disable, &GuideStepBase::Unsubscribe);
}

void GuideStepBase::Subscribe() {
    events_.Listen(Events::EVT_ON_SHOW_GUIDE_START, {this, &GuideStepBase::OnShowGuideStepStart});
    events_.Listen(Events::EVT_ON_SHOW_GUIDE_CLICK, {this, &GuideStepBase::OnShowGuideStepClick});
}

void GuideStepBase::OnShowGuideStepStart(const std::string& text) {
    // Every enabled controller hears each event, and the text alone tells them apart, so _info
    // must be filled before the event and two steps with the same text would both run.
    if (text == _info.startEvent) Started();
}

void GuideStepBase::OnShowGuideStepClick(const std::string& text) {
    if (text == _info.clickEvent) Clicked();
}

void GuideStepShowGift::Started() {
    OpenPopup("guide_gift");
    // A static switch that keeps its value into later steps: the gift and battery steps turn
    // firing off, and the position and fire steps turn it on again.
    SkillFireSingleMode::allowFire = false;
}

void GuideStepShowBattery::Started() {
    OpenPopup("guide_paotai_guiwei");
    SkillFireSingleMode::allowFire = false;
}

void GuideStepMyPos::Started() {
    OpenPopup("guide_my_pos");
    SkillFireSingleMode::allowFire = true;
}

void GuideStepClickFire::Started() {
    OpenPopup("guide_fire");
    // No step here turns this off again.
    GameSingleMode::dropDiamond = true;
    SkillFireSingleMode::allowFire = true;
}

void GuideStepWeaponUpGrade::Started() {
    EventCenter::Trigger(Events::EVT_ON_SHOW_WEAPON_UPGRADE);
    // Runs the touch-end handling by hand, as the player may still be pressing when the step
    // starts.
    SkillFireSingleMode::OnTouchEnd();
}

void GuideStepGoldFishEnter::Started() { OpenFishEnter<GuideGoldFishEnter>(); }

void GuideStepGoldFishLock::Started() {
    AllowLock();
    Audio::PlayEffect("newcomer_huangjinyu");
    SkillFireSingleMode::OnTouchEnd();
}

void GuideStepGoldFishLock::Clicked() {
    Manager().Report(BIEvents::FORCE_GUIDE_GOLD_FISH_CLICK_LOCK);
    // Unlike the hammer and boss lock steps, this click does not start the lock skill itself.
    OpenPopup("guide_gold_fish_lock");
}

void GuideStepHammerEnter::Started() { OpenFishEnter<GuideHammerEnter>(); }

void GuideStepHammerFreeze::Started() {
    // Clicked sets the fish moving again through ContinueMove, so the two belong together.
    StopFish();
    if (GuideSingleModeFreeze::inst) GuideSingleModeFreeze::inst->AllowUse();
    SkillFireSingleMode::OnTouchEnd();
}

void GuideStepHammerFreeze::Clicked() {
    Manager().Report(BIEvents::FORCE_GUIDE_CLICK_FREEZE_HAMMER);
    // Only the restart of the fish depends on these two; the skill and the move to the next step
    // go ahead without them.
    if (GameViewSingleMode::inst && Game::play) {
        // Divided before the cast, in whole numbers, so the part below a second is dropped: 12345
        // gives 12.0 and not 12.345.
        const auto now = static_cast<double>(Utils::GetServerNowTime() / kMillisPerSecond);  // NOLINT
        GameViewSingleMode::inst->ContinueMove(Game::play->frozenBgnTime, now);
    }
    GuideSingleModeFreeze::StartSkill();
    // The only controller here that moves the tutorial on by itself.
    Manager().AdvanceLocally();
}

void GuideStepHammerLock::Started() {
    AllowLock();
    Audio::PlayEffect("newcomer_suoding");
    SkillFireSingleMode::OnTouchEnd();
    // Reported on showing as well as on the click, which the other controllers do not do.
    Manager().Report(BIEvents::FORCE_GUIDE_SHOW_LOCK_HAMMER);
}

void GuideStepHammerLock::Clicked() {
    Manager().Report(BIEvents::FORCE_GUIDE_CLICK_LOCK_HAMMER);
    OpenPopup("guide_hammer");
    GuideSingleModeLock::StartSkill();
}

void GuideStepBossEnter::Started() { OpenFishEnter<GuideBossEnter>(); }

void GuideStepBossLock::Started() {
    StopFish();
    AllowLock();
    Audio::PlayEffect("newcomer_suoding");
    SkillFireSingleMode::OnTouchEnd();
}

void GuideStepBossLock::Clicked() {
    Manager().Report(BIEvents::FORCE_GUIDE_CLICK_LOCK_AFTER_LONGGUI);
    OpenPopup("guide_boss");
    GuideSingleModeLock::StartSkill();
}

void GuideStepGuideFinish::Started() { OpenGuideEnd(); }

// A new step needs its case here, or it gets no controller and its events pass unheard. The caller
// must expect an empty result for an unknown id. Nothing checks whether the holder already has a
// controller, so call this once for each step.
Ref<GuideStepBase> AddStepController(const Ref<Node>& holder, int stepId) {
    using namespace GuideSteps;
    switch (stepId) {
        case kShowGift: return holder->Add<GuideStepShowGift>();
        case kShowBattery: return holder->Add<GuideStepShowBattery>();
        case kMyPos: return holder->Add<GuideStepMyPos>();
        case kClickFire: return holder->Add<GuideStepClickFire>();
        case kWeaponUpgrade: return holder->Add<GuideStepWeaponUpGrade>();
        case kGoldFishEnter: return holder->Add<GuideStepGoldFishEnter>();
        case kGoldFishLock: return holder->Add<GuideStepGoldFishLock>();
        case kHammerEnter: return holder->Add<GuideStepHammerEnter>();
        case kHammerFreeze: return holder->Add<GuideStepHammerFreeze>();
        case kHammerLock: return holder->Add<GuideStepHammerLock>();
        case kBossEnter: return holder->Add<GuideStepBossEnter>();
        case kBossLock: return holder->Add<GuideStepBossLock>();
        case kGuideFinish: return holder->Add<GuideStepGuideFinish>();
        default: return nullptr;
    }
}

}  // namespace Fish
