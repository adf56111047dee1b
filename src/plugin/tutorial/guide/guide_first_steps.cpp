/*
 * Runs the opening steps of the tutorial: the gift, the cannon's placement, the player's seat, the
 * first shots and the first cannon upgrade. The step components share one pattern: they start
 * themselves or wait for an event, let a timer, a tap or a closing popup end them, and then call
 * ReportStep on the guide manager. The simpler steps then destroy their own node, while the
 * upgrade panel stays and only hides its parts. The upgrade is the longest chain, with each stage
 * scheduling the next until the player's tap. Two helper components only animate and report
 * nothing.
 */
#include "plugin/tutorial/guide/guide_first_steps.h"

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/game_single_mode.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui.h"
#include "plugin/effects/drops/item_flights.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/items.h"
#include "plugin/tutorial/guide/guide_manager.h"

namespace Fish {
namespace {

GuideManager& Manager() { return *GuideManager::inst(); }

/// Puts a node at a point of the table's UI.
void PlaceAtUI(const Ref<Node>& node, Vec2 point) {
    // Without a canvas the node silently keeps the position it already has.
    if (UI::canvas) node->SetWorldPosition(UI::canvas->ToWorld({point.x, point.y, 0}));
}

constexpr float kGiftOpenSeconds = 0.5f;
// The gold and diamonds equal the minimum that GuideAssets::ForSkipAt grants to a player who skips
// after the gift, so a change here concerns that minimum too.
constexpr int kGiftGold = 5000, kGiftDiamonds = 6, kGiftFreezes = 2, kGiftLocks = 2;

constexpr float kBatteryMoveDelay = 1.5f;
constexpr float kMyPosSeconds = 5, kTipsAbove = 250;
constexpr float kFireSeconds = 5;

constexpr float kUnlockFlightSeconds = 5, kDiamondsSeconds = 3, kPanelAnimationDelay = 0.1f;
constexpr float kLevelUpRaise = 50, kLevelUpSeconds = 3, kFountainSeconds = 3.5f, kPlayerTipsSeconds = 5;
constexpr float kPlayerTipsShown = 2, kTipsSlide = 0.3f, kTipsTravel = 200;

constexpr float kCannonRise = 0.62f, kCannonRiseSeconds = 1.25f, kCannonSettleSeconds = 0.2f;

}  // namespace

void GuideGift::Describe(Class<GuideGift>& c) {
    c.Field("go", &GuideGift::go)
        .Field("btnReceive", &GuideGift::btnReceive)
        .Field("mask", &GuideGift::mask)
        .Field("textTips", &GuideGift::textTips)
        .Method("OnBtnReceive", &GuideGift::OnBtnReceive);
}

// Subscribed for as long as the component is enabled, not just after the tap, because OnDisable is
// what clears the subscription.
void GuideGift::OnEnable() { events_.Listen(Events::LOTTERY_REWARD_ANI_FINISH, {this, &GuideGift::OnRewardClosed}); }

void GuideGift::OnStart() {
    textTips->text = Config::Str("string_xinshouyindao1");
    Manager().Report(BIEvents::FORCE_GUIDE_SHOW_GUIDE_GIFT);
    // The button and the mask appear only after the half-second growth, so the gift cannot be
    // taken while it is still opening.
    RunAction(GetNode(), GAction::Sequence(GAction::ScaleTo(kGiftOpenSeconds, 1, 1, 1),
                                           GAction::CallFunc({this, [this] {
                                                                  btnReceive->SetActive(true);
                                                                  mask->SetActive(true);
                                                                  Audio::PlayEffect("newcomer_welcome");
                                                              }})));
}

void GuideGift::OnBtnReceive() {
    std::vector<MsgGiftItem> items{{ItemId::kGold, kGiftGold},
                                   {ItemId::kDiamond, kGiftDiamonds},
                                   {ItemId::FREEZE, kGiftFreezes},
                                   {ItemId::LOCK, kGiftLocks}};
    GameReward::Inst().ShowReward(std::move(items), std::nullopt, true);
    // go has to be a different node from the component's own: disabling that one would clear the
    // subscription, and OnRewardClosed would never end the step.
    go->SetActive(false);
    Manager().Report(BIEvents::FORCE_GUIDE_CLICK_GIFT);
}

// Any reward popup that closes ends the step, as the gift's own does.
void GuideGift::OnRewardClosed() {
    Manager().ReportStep();
    Destroy(GetNode());
}

void GuideShowBtttery::OnStart() {
    // The step lasts 1.5 seconds from here and needs nothing from the player, as Move ends it.
    Schedule::After(kBatteryMoveDelay, {this, &GuideShowBtttery::Move});
    Audio::PlayEffect("battery_placement");
    Manager().Report(BIEvents::FORCE_GUIDE_SHOW_BATTERY_POS);
}

void GuideShowBtttery::Move() {
    Manager().ReportStep();
    // The node is removed at the end of the frame, so the event and the report below still go out
    // from a live component.
    Destroy(GetNode());
    EventCenter::Trigger(Events::EVT_ON_SHOW_MY_BATTERY, 1);
    Manager().Report(BIEvents::FORCE_GUIDE_GUIDE_WEAPON);
}

void GuideFixedCannoPosition::Describe(Class<GuideFixedCannoPosition>& c) {
    c.Field("target", &GuideFixedCannoPosition::target)
        .Method("AnimationStart", &GuideFixedCannoPosition::AnimationStart)
        .Method("AnimationEnd", &GuideFixedCannoPosition::AnimationEnd);
}

// Starts the cannon at its parent's origin, the point from which AnimationStart's first leg is
// measured.
void GuideFixedCannoPosition::OnStart() { target->SetLocalPosition({0, 0, 0}); }

void GuideFixedCannoPosition::AnimationStart() {
    const Vec2 seat = Position::GetSeatPositionUI(1);
    // The first leg reaches the seat's full x but only 62% of its y, and the short second leg
    // covers the rest. For a seat at y = 300 the cannon is at 186 after 1.25 seconds and at 300
    // after 1.45.
    RunAction(target, GAction::Sequence(GAction::MoveTo(kCannonRiseSeconds, {seat.x, kCannonRise * seat.y, 0}),
                                        GAction::MoveTo(kCannonSettleSeconds, {seat.x, seat.y, 0})));
}

void GuideMyPosition::Describe(Class<GuideMyPosition>& c) {
    c.Field("go", &GuideMyPosition::go)
        .Field("tips", &GuideMyPosition::tips)
        .Field("textTips", &GuideMyPosition::textTips);
}

void GuideMyPosition::OnStart() {
    textTips->text = Config::Str("string_xinshouyindao2");
    Audio::PlayEffect("newcomer_paotai");
    // The timer alone ends the step, so the player has five seconds to read the tip and no tap
    // shortens them.
    Schedule::After(kMyPosSeconds, {this, &GuideMyPosition::End});
    const Vec2 firePoint = Position::GetFirePositionUI(1);
    PlaceAtUI(go, firePoint);
    // The tip stands 250 units above the fire point, so that it does not cover the spot that go
    // marks.
    PlaceAtUI(tips, firePoint + Vec2{0, kTipsAbove});
}

void GuideMyPosition::End() {
    Manager().Report(BIEvents::FORCE_GUIDE_GUIDE_WEAPON);
    Manager().ReportStep();
    Destroy(GetNode());
}

void GuideFire::Describe(Class<GuideFire>& c) {
    c.Field("go", &GuideFire::go)
        .Field("textTips", &GuideFire::textTips)
        .RuntimeField("isAudio", &GuideFire::isAudio)
        .RuntimeField("isDestroy", &GuideFire::isDestroy)
        .RuntimeField("fireDuration", &GuideFire::fireDuration);
}

void GuideFire::OnStart() {
    // Clearing isAudio before the start opens the step without its voice line. It is set to false
    // either way, so the line cannot play twice.
    if (isAudio) Audio::PlayEffect("newcomer_fashe");
    isAudio = false;
    textTips->text = Config::Str("string_xinshouyindao3");
    go->SetActive(true);
    Manager().Report(BIEvents::FORCE_GUIDE_SHOW_GUIDE_FIRE);
}

// Whether or not the player fired.
void GuideFire::OnFixedUpdate() {
    // OnDisable and OnDestroy set the flag as well, and nothing here sets it back, so a step that
    // is switched off early neither counts on nor reports.
    if (isDestroy) return;
    // Time is summed over the calls: with a delta of 0.02 seconds, about 250 calls make up the
    // five seconds.
    fireDuration += FrameClock::Delta();
    if (fireDuration < kFireSeconds) return;
    fireDuration = 0;
    Manager().Report(BIEvents::FORCE_GUIDE_GUIDE_FIRE);
    Manager().ReportStep();
    Destroy(GetNode());
    isDestroy = true;  // the node goes at the end of the frame, after the frame's other fixed steps
    // A static flag that outlives this node. It is cleared only when the time runs out, because a
    // step disabled earlier has already returned at the top.
    GameSingleMode::dropDiamond = false;
}

void GuideUIRoot::Describe(Class<GuideUIRoot>& c) { c.Field("weaponUpgrade", &GuideUIRoot::weaponUpgrade); }

void GuideUIRoot::OnEnable() {
    events_.Listen(Events::EVT_ON_SHOW_WEAPON_UPGRADE, {this, &GuideUIRoot::OnShowWeaponUpgrade});
}

void GuideUIRoot::OnShowWeaponUpgrade() {
    // The listener sits on this root rather than on the panel, so the panel's node can stay
    // inactive until the event arrives.
    weaponUpgrade->GetNode()->SetActive(true);
    weaponUpgrade->ShowEffectItemCollect();
}

void GuideWeaponUpgrade::Describe(Class<GuideWeaponUpgrade>& c) {
    using Self = GuideWeaponUpgrade;
    c.Field("animator", &Self::animator)
        .Field("textDiamond", &Self::textDiamond)
        .Field("textMulpitle", &Self::textMulpitle)
        .Field("textGold", &Self::textGold)
        .Field("slider", &Self::slider)
        .Field("effectGo", &Self::effectGo)
        .Field("diamonGo", &Self::diamonGo)
        .Field("goldGo", &Self::goldGo)
        .Field("guideGo", &Self::guideGo)
        .Field("effect_root", &Self::effect_root)
        .Field("guideEffect", &Self::guideEffect)
        .Field("mask", &Self::mask)
        .Field("tips", &Self::tips)
        .Field("textTip", &Self::textTip)
        .Field("textCost", &Self::textCost)
        .Field("needDiamond", &Self::needDiamond)
        .Field("ownDiamond", &Self::ownDiamond)
        .Field("nextMul", &Self::nextMul)
        .Field("rewardChip", &Self::rewardChip)
        .RuntimeField("diamondNum", &Self::diamondNum)
        .RuntimeField("isUpgrade", &Self::isUpgrade)
        .Method("ShowEffectItemCollect", &Self::ShowEffectItemCollect)
        .Method("OnClickPanel", &Self::OnClickPanel)
        .Method("OnEventWeaponUpgrade", &Self::OnEventWeaponUpgrade);
}

// First stage of the upgrade. Counted from this call, ShowDiamonds follows at 5 seconds, ShowPanel
// at 8, and the panel's animation at about 8.1.
void GuideWeaponUpgrade::ShowEffectItemCollect() {
    Manager().Report(BIEvents::FORCE_GUIDE_SHOW_UNCLOCK_WEAPON);
    guideGo->SetActive(false);
    if (const Ref<GameEffectItemCollect> flight =
            Asset::LoadPrefab<GameEffectItemCollect>(GetNode(), "ui_effect", "item_collect")) {
        flight->SrcBundle = "effect";
        flight->SrcPrefab = "ui_unlock_levelup00";
        flight->DstBundle = "effect";
        flight->DstPrefab = "ui_unlock_levelup01";
        const Vec3 begin = flight->GetBeginPosition();
        // The flight supplies its own starting point, and effect_root marks where it lands. Both
        // ends and both prefabs have to be set before Play.
        flight->SrcPoint = {begin.x, begin.y};
        const Vec3 end = effect_root->WorldPosition();
        flight->DstPoint = {end.x, end.y};
        flight->Play();
    }
    // Scheduled outside the block above, so the tutorial moves on even if the flight's prefab
    // could not be loaded.
    Schedule::After(kUnlockFlightSeconds, {this, &GuideWeaponUpgrade::ShowDiamonds});
}

void GuideWeaponUpgrade::ShowDiamonds() {
    Manager().Report(BIEvents::FORCE_GUIDE_UNCLOCK_WEAPON_END);
    tips->SetActive(true);
    textTip->text = Config::Str("string_xinshouyindao4");
    Audio::PlayEffect("newcomer_zuanshi");
    guideEffect->SetActive(false);
    Schedule::After(kDiamondsSeconds, {this, &GuideWeaponUpgrade::ShowPanel});
    effectGo->SetActive(false);
    guideGo->SetActive(true);
}

void GuideWeaponUpgrade::ShowPanel() {
    Manager().Report(BIEvents::FORCE_GUIDE_SHOW_WEAPON_UPGRADE);
    textTip->text = Config::Str("string_xinshouyindao5");
    // The diamonds' voice line began three seconds ago and may still be running, so it is stopped
    // before the next one starts.
    Audio::StopEffect("newcomer_zuanshi");
    Audio::PlayEffect("newcomer_shengpao");
    mask->SetActive(true);
    diamondNum = ownDiamond;
    textDiamond->text = Format("{0}/{1}", ownDiamond, needDiamond);
    textMulpitle->text = Format("x{0}", nextMul);  // As the table writes a multiple.
    // The casts keep the fraction, which integer division would drop: 3 of 5 diamonds fill 0.6 of
    // the bar, and the default 5 of 5 fills it. A price of zero counts as full instead of dividing
    // by zero.
    slider->SetNormalizedValue(needDiamond > 0 ? static_cast<float>(ownDiamond) / static_cast<float>(needDiamond) : 1);
    textGold->text = Format("+{0:N0}", rewardChip);
    textCost->text = Format("-{0:N0}", needDiamond);
    Schedule::After(kPanelAnimationDelay, {this, [this] {
                                               animator->SetBool("isShow", true);
                                               goldGo->SetActive(true);
                                               diamonGo->SetActive(false);
                                               effectGo->SetActive(true);
                                               guideGo->SetActive(true);
                                               guideEffect->SetActive(true);
                                           }});
}

void GuideWeaponUpgrade::OnClickPanel() {
    // Only the first tap counts. A second one would charge the diamonds, add the gold and report
    // the step again.
    if (isUpgrade) return;
    isUpgrade = true;
    Manager().Report(BIEvents::FORCE_GUIDE_CLICK_WEAPON_UPGRADE);
    OnEventWeaponUpgrade(0, 0, rewardChip);
    // Announces the new multiple, 20 by default, after the cost and the reward have been booked.
    EventCenter::Trigger(Events::EVT_MULTIPLE_CHANGED, 1, nextMul, false);
    animator->SetBool("isShow", false);
}

// The arguments are ignored: the cost and the gain come from the component's own fields, which is
// why OnClickPanel can pass zeros for the first two.
void GuideWeaponUpgrade::OnEventWeaponUpgrade(int, int, int) {
    animator->SetBool("isShow", false);
    PlayUpgradeEffect();
    effectGo->SetActive(false);
    guideEffect->SetActive(false);
    tips->SetActive(false);
    mask->SetActive(false);
}

// The step is reported after the fountain's delay whether or not the effects could be shown, so that a missing
// effect cannot hold the tutorial.
void GuideWeaponUpgrade::PlayUpgradeEffect() {
    // Without a root both levelUp and the later fountain are null, and every use below tests for
    // that. The player's tip hangs on this panel's node instead and does not depend on the root.
    const Ref<Node> root = Scene::FindWithTag("EffectRoot");
    const Ref<Node> levelUp = root ? Asset::LoadPrefab(root, "ui_guide", "guide_level_up") : nullptr;
    if (const Ref<Node> playerTips = Asset::LoadPrefab(GetNode(), "ui_guide", "guide_player_tips"))
        Destroy(playerTips, kPlayerTipsSeconds);
    // Booked at once rather than after the delay. By default 5 diamonds go and 100 gold comes, in
    // the same handler from which the tutorial's end reads the totals it reports.
    HandlerPlayerProperty::inst()->SubtractDiamond(needDiamond);
    HandlerPlayerProperty::inst()->AddGold(rewardChip);
    const Vec2 seat = Position::GetSeatPositionUI(Position::GetRelativeSeat(Game::seatId)) + Vec2{0, kLevelUpRaise};
    if (levelUp) {
        levelUp->SetLocalPosition({seat.x, seat.y, 0});
        Destroy(levelUp, kLevelUpSeconds);
    }
    // The seat's point is captured by value, so the fountain rises exactly where the level-up
    // effect stands. That effect lives for 3 seconds and is therefore still there when this runs
    // at 0.8.
    RunAction(GetNode(), GAction::Sequence(GAction::DelayTime(kReportDelay),
                                           GAction::CallFunc({this, [root, seat, levelUp] {
                                                                  const Ref<Node> fountain =
                                                                      root ? Asset::LoadPrefab(root, "effect",
                                                                                               "e_jinbi_03")
                                                                           : nullptr;
                                                                  if (fountain) {
                                                                      fountain->SetLocalPosition({seat.x, seat.y, 0});
                                                                      // The coins fly behind the words.
                                                                      if (levelUp) levelUp->SetAsLastSibling();
                                                                      Audio::PlayEffect("effect_goldfountain");
                                                                      Destroy(fountain, kFountainSeconds);
                                                                  }
                                                                  // Outside the fountain's block, so it runs whichever
                                                                  // of the effects is missing.
                                                                  Manager().ReportStep();
                                                              }})));
    Audio::PlayEffect("weapon_upgrade");
}

void GuidePlayerTips::Describe(Class<GuidePlayerTips>& c) {
    c.Field("bg", &GuidePlayerTips::bg)
        .Field("tips", &GuidePlayerTips::tips)
        .Field("unlock", &GuidePlayerTips::unlock)
        .Field("reward", &GuidePlayerTips::reward)
        .Method("Play", &GuidePlayerTips::Play);
}

void GuidePlayerTips::OnStart() {
    PlaceAtUI(GetNode(), Position::GetSeatPositionUI(Position::GetRelativeSeat(1)));
    // Read before Play moves bg, since Play works out both ends of the slide from this value.
    restX_ = bg->LocalPosition().x;
    bg->SetActive(true);
    tips->SetActive(false);
    unlock->SetActive(true);
    // A literal that matches the default rewardChip of GuideWeaponUpgrade. The two are set
    // separately, so changing one means changing the other.
    reward->text = "+100";
    Play(kPlayerTipsShown);
}

// It comes in from the right and goes back that way, so that it never passes over the table's egg button at the left
// edge.
void GuidePlayerTips::Play(float delay) {
    // A running slide is dropped first, so that two sequences never pull bg at once. Starting from
    // restX_ rather than from the current x keeps a restart in mid-slide from shifting the resting
    // place.
    StopAllActions(bg);
    const float y = bg->LocalPosition().y;
    // With restX_ at 40, bg jumps to 240, slides to 40 in 0.3 seconds, waits for delay, slides
    // back to 240 and hides. With the 2 seconds that OnStart passes, this takes 2.6 in all, well
    // within the 5 after which PlayUpgradeEffect has the tip destroyed.
    RunAction(bg, GAction::Sequence(GAction::MoveTo(0, {restX_ + kTipsTravel, y, 0}),
                                    GAction::MoveTo(kTipsSlide, {restX_, y, 0}), GAction::DelayTime(delay),
                                    GAction::MoveTo(kTipsSlide, {restX_ + kTipsTravel, y, 0}), GAction::Hide()));
}

}  // namespace Fish
