/*
 * Runs the fish part of the forced tutorial: one component brings a special fish in by queueing
 * its track, and a later one holds it in front of a mask until the local seat locks it. A lock
 * starts cooldowns and, seconds later, sets the flag that lets the fish die; the catch event then
 * ends the forced lock. The enter steps move on through GuideManager::AdvanceLocally, while the
 * lock steps call ReportStep and leave the next step to the server. The boss's catch is replayed
 * as CATCH_BOSS, which starts the payout routine, whose closing EVT_BOSS_END leads to the last
 * report.
 */
#include "plugin/tutorial/guide/guide_fish_steps.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/field/fish/fish_view.h"
#include "plugin/battle/field/game_view_single_mode.h"
#include "plugin/battle/field/guide/guide_skills.h"
#include "plugin/battle/table/die_reason.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/game_single_mode.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/game_effect.h"
#include "plugin/effects/skills/game_effect_hammer.h"
#include "plugin/messages/items.h"
#include "plugin/tutorial/guide/guide_manager.h"
#include "plugin/tutorial/guide/guide_root.h"
#include "plugin/weapons/skills/offline_skills.h"

namespace Fish {
namespace {

// QueueTrack gets these as the first fish id, and the lock and catch events are matched against
// them. The step constructors in the header pass the same values as the literals 1, 2 and 3, so
// both places must change together.
constexpr int kGoldFish = 1, kHammerFish = 2, kBoss = 3;
constexpr int kBossResId = 1506;
constexpr int kMillisPerSecond = 1000;

constexpr float kGoldFishStopDelay = 5, kHammerEnterSeconds = 8;
// Counted from the start of GuideBossEnter, the warning is removed at 5 s, and the tip appears at
// 6 s and stays for 6 s, so it goes at 12 s, just as the lock step takes over.
constexpr float kBossTipDelay = 6, kBossLockDelay = 12, kBossWarningSeconds = 5, kBossTipSeconds = 6;
constexpr float kGoldFishLockCD = 3.5f, kGoldFishDieDelay = 3;
constexpr float kHammerCD = 4, kHammerDieDelay = 3, kHammerReportDelay = 16;
constexpr float kBossCD = 8, kBossDieDelay = 4, kBossReportDelay = 2.5f, kSecondChatDelay = 2;
constexpr float kMarkDepth = 1;

constexpr int kBossRounds = 4, kBossAwakeRound = 9, kBossMaxRounds = 9;
constexpr int kGoldItem = 1;

// The payout stands this far across the table's middle from the player's cannon, whose own win for the boss, wings and
// all, stands in front of it.
constexpr float kPayoutAside = 240;
// A robot's bubble stands this far from its seat towards the middle: in front of its own cannon, clear of the payout
// across the middle and of the player's win at the cannon below.
constexpr float kBubbleRise = 150, kBubbleTailY = 54, kBubbleSeconds = 5;
constexpr float kBubblePadX = 50, kBubblePadY = 24, kBubbleMinWidth = 169, kBubbleMinHeight = 92;

GuideManager& Manager() { return *GuideManager::inst(); }

/// Whole seconds of the server's clock.
double ServerSeconds() {
    // The division is done on integers before the cast, so 12999 ms gives 12.0 and not 12.999.
    return static_cast<double>(Utils::GetServerNowTime() / kMillisPerSecond);  // NOLINT(bugprone-integer-division)
}

/// Whole seconds since the tutorial's table began.
double ElapsedSeconds() { return std::floor(Utils::GetServerTimeElapse()); }

// Callers give the enter time in elapsed table seconds. Without a fish manager nothing is queued,
// yet the calling step's timers still run.
void QueueTrack(const std::string& track, int firstFishId, double enterTime) {
    if (Game::fishManagerSingleMode) Game::fishManagerSingleMode->Cache(track, firstFishId, enterTime, {}, 0);
}

void PlaceAtUI(const Ref<Node>& node, Vec2 point) {
    if (UI::canvas) node->SetWorldPosition(UI::canvas->ToWorld({point.x, point.y, 0}));
}

/// Above the table's canvas, which holds the mask, and below the lock mark, which sorts itself higher still.
constexpr int kFishInFrontOrder = 10;

}  // namespace

void GuideGoldFishEnter::OnStart() {
    // The floor plus one puts the entry up to a second ahead. Started at 12.7 s, the fish is due
    // at 13 and Stop runs at 17.7, so it has swum for 4.7 s; the span lies between 4 and 5 s.
    QueueTrack("group_guide_goldfish", kGoldFish, ElapsedSeconds() + 1);
    Schedule::After(kGoldFishStopDelay, {this, &GuideGoldFishEnter::Stop});
    Manager().Report(BIEvents::FORCE_GUIDE_GOLD_FISH_ENTER);
}

void GuideGoldFishEnter::Stop() {
    // Report sends the step id held at that moment, so reporting before AdvanceLocally files this
    // event under the enter step. GuideHammerEnter::Advance reports after it and so files its
    // event under the following step.
    Manager().Report(BIEvents::FORCE_GUIDE_GOLD_FISH_START_GUIDE);
    // Movement is halted here and taken up again by ResumeFish, once the player has locked the
    // gold fish.
    if (GameViewSingleMode::inst) GameViewSingleMode::inst->StopMove();
    Manager().AdvanceLocally();
}

void GuideHammerEnter::OnStart() {
    // There is no lead time here: the floored time is now or just before it, such as 12 at 12.7 s,
    // so the track is due at once.
    QueueTrack("special_leishenchui", kHammerFish, ElapsedSeconds());
    Schedule::After(kHammerEnterSeconds, {this, &GuideHammerEnter::Advance});
}

void GuideHammerEnter::Advance() {
    Audio::PlayEffect("newcomer_leishenchui");
    Log::Info("HammerFishEnter");
    Manager().AdvanceLocally();
    Manager().Report(BIEvents::FORCE_GUIDE_SHOW_FREEZE_HAMMER);
}

void GuideBossEnter::OnStart() {
    QueueTrack("boss_longgui", kBoss, ElapsedSeconds());
    EventCenter::Trigger(Events::SPECIAL_FISH_COMING, kBoss, kBossResId);
    Manager().Report(BIEvents::FORCE_GUIDE_LONGGUI_ENTER);
    // The forced lock is already set here, so GuideBoss places its fish with forceLock false. It
    // stays on the boss until GuideBoss::Caught puts it back to 0.
    SkillLockSingleMode::forceLockId = kBoss;
    Schedule::After(kBossTipDelay, {this, &GuideBossEnter::ShowTip});
    Schedule::After(kBossLockDelay, {this, &GuideBossEnter::Advance});
    const Ref<Node> warning = UIPopup::Load("ui_boss_coming", "boss_coming_1506", false);
    Manager().Report(BIEvents::FORCE_GUIDE_LONGGUI_COMING);
    if (warning)
        Schedule::After(kBossWarningSeconds, {this, [warning] {
                                                  // The popup may have gone during the five seconds,
                                                  // so the reference is tested again before it is
                                                  // destroyed.
                                                  if (warning) Destroy(warning);
                                              }});
}

void GuideBossEnter::ShowTip() {
    Audio::PlayEffect("newcomer_boss");
    Manager().Report(BIEvents::FORCE_GUIDE_LONGGUI_ENTER);
    if (const Ref<Node> tip = Asset::LoadPrefab(GetNode(), "ui_guide", "boss_text")) {
        if (const Ref<Text> label = tip->GetInChildren<Text>()) label->text = Config::Str("string_xinshouyindao9");
        Destroy(tip, kBossTipSeconds);
    }
}

void GuideBossEnter::Advance() {
    Log::Info("BossEnter");
    Manager().Report(BIEvents::FORCE_GUIDE_HIT_LONGGUI);
    Manager().AdvanceLocally();
}

void GuideSpecialFishLock::Describe(Class<GuideSpecialFishLock>& c) {
    c.RuntimeField("screenMaskGo", &GuideSpecialFishLock::screenMaskGo)
        .RuntimeField("fishView", &GuideSpecialFishLock::fishView)
        .RuntimeField("lockGo", &GuideSpecialFishLock::lockGo);
}

// Brings the live fish forward rather than a copy: its renderers go to the UI layer and its node
// to depth_, with x and y kept. The old sorting is recorded before it is overwritten, because
// Release has to put it back. Without a view for the fish it returns false and changes nothing.
// Without a GuideRoot it returns true with the fish in front, but adds no mask, forced lock or
// mark.
bool GuideSpecialFishLock::PlaceFish(bool forceLock, bool turnMark) {
    const Ref<FishView> view = GameViewSingleMode::inst ? GameViewSingleMode::inst->GetFishByFishId(fishId_) : nullptr;
    if (!view) return false;
    fishView = view->GetNode();
    fishResId_ = view->fishResId;
    const Vec3 at = fishView->WorldPosition();
    sortings_.clear();
    for (const Ref<Renderer>& renderer : fishView->GetAllInChildren<Renderer>(Search::All)) {
        sortings_.push_back({renderer, renderer->sortingLayer, renderer->sortingOrder});
        renderer->sortingLayer = SortingLayer::UI;
        renderer->sortingOrder = kFishInFrontOrder;
    }
    fishView->SetWorldPosition({at.x, at.y, depth_});
    const Ref<GuideRoot> root = GuideRoot::Instance();
    if (!root) return true;
    screenMaskGo = Asset::LoadPrefab(root->GetNode(), "ui_guide", "guide_mask");
    if (forceLock) SkillLockSingleMode::forceLockId = fishId_;
    lockGo = Asset::LoadPrefab(root->GetNode(), "ui_guide", "guide_suoding3");
    if (lockGo) {
        // The mark shares the fish's x and y but stands at depth 1, while the fish stands at 3 or,
        // for the boss, at 4.5.
        lockGo->SetWorldPosition({at.x, at.y, kMarkDepth});
        if (turnMark) lockGo->SetLocalEuler({0, 0, 180});
    }
    return true;
}

// A subclass that overrides this or OnDisable must call the base version too, as GuideBoss does,
// or its lock and catch would go unheard.
void GuideSpecialFishLock::OnEnable() {
    events_.Listen(Events::BATTERY_LOCK_FISH, {this, &GuideSpecialFishLock::OnLock});
    events_.Listen(Events::CATCH_SUCCESS, {this, &GuideSpecialFishLock::OnCatchSuccess});
}

void GuideSpecialFishLock::OnDisable() {
    events_.Clear();
    // The flag is a static one that outlives this component. Left set, it would let the fish of a
    // later run die before it is locked.
    ClearPermission();
}

void GuideSpecialFishLock::OnLock(int seatId, int fishId) {
    if (seatId != Game::seatId || fishId != fishId_) return;
    // The fish goes back to its own place and sorting first, so that Locked can set it moving from
    // there.
    Release();
    Locked();
}

void GuideSpecialFishLock::OnCatchSuccess(int, int seatId, int, int fishId, const CommonItems& items, int, bool, int) {
    if (seatId != Game::seatId || fishId != fishId_) return;
    // Stored before the virtual call, because GuideBoss::Caught works out its gain from these
    // items.
    caught_ = items;
    Caught();
}

void GuideSpecialFishLock::Release() {
    if (screenMaskGo) Destroy(screenMaskGo);
    if (lockGo) Destroy(lockGo);
    if (!fishView) return;
    for (const Sorting& sorting : sortings_) {
        // A renderer can have been destroyed since PlaceFish recorded it.
        if (!sorting.renderer) continue;
        sorting.renderer->sortingLayer = sorting.layer;
        sorting.renderer->sortingOrder = sorting.order;
    }
    sortings_.clear();
    // PlaceFish moved the node in world space. Zeroing the local position returns it to its
    // parent's origin and so drops the added depth.
    fishView->SetLocalPosition({0, 0, 0});
}

void GuideSpecialFishLock::AllowDeath() { mayDie_ = true; }

void GuideSpecialFishLock::ClearPermission() { mayDie_ = false; }

void GuideSpecialFishLock::ReportStep() { Manager().ReportStep(); }

// Uses the server's clock in whole seconds, unlike the tracks, which are queued in elapsed table
// time. It does nothing once the view or the play is gone.
void GuideSpecialFishLock::ResumeFish() {
    if (GameViewSingleMode::inst && Game::play)
        GameViewSingleMode::inst->ContinueMove(Game::play->frozenBgnTime, ServerSeconds());
}

void GuideGoldFishLock::OnStart() {
    Log::Info("GuideGoldFishLock.Start");
    Log::Info("GuideGoldFishLock.SetGoldFishLayer");
    PlaceFish(true, true);
    GuideSingleModeLock::StartSkill();
}

// Reports the step on the lock itself, whereas the hammer and boss steps report some time after
// the catch. The leave to die comes after 3 s, half a second before the 3.5 s cooldown runs out.
void GuideGoldFishLock::Locked() {
    Manager().Report(BIEvents::FORCE_GUIDE_GOLD_FISH_CLICK_GUIDE);
    ResumeFish();
    GuideSingleModeLock::StartCD(kGoldFishLockCD);
    Schedule::After(kGoldFishDieDelay, {this, &GuideGoldFishLock::AllowDeath});
    Manager().Report(BIEvents::FORCE_GUIDE_HAMMER_ENTER);
    Manager().ReportStep();
}

void GuideGoldFishLock::Caught() {
    // Ends the forced lock set by PlaceFish, which would otherwise go on naming a fish that has
    // been caught.
    SkillLockSingleMode::forceLockId = 0;
    Manager().Report(BIEvents::FORCE_GUIDE_GOLD_FISH_DIE);
}

void GuideHammer::OnStart() { PlaceFish(true, false); }

// The lock and freeze skills get the same 4 s cooldown, and the fish may die after 3 s of it.
// Unlike the other two lock steps, this one does not call ResumeFish.
void GuideHammer::Locked() {
    GuideSingleModeLock::StartCD(kHammerCD);
    GuideSingleModeFreeze::StartCD(kHammerCD);
    Schedule::After(kHammerDieDelay, {this, &GuideHammer::AllowDeath});
    Manager().Report(BIEvents::FORCE_GUIDE_CLICK_HAMMER);
}

void GuideHammer::Caught() {
    Manager().Report(BIEvents::FORCE_GUIDE_HAMMER_DIE);
    if (GameEffect::inst) {
        // The resource id was recorded by PlaceFish, so the effect does not need the view of a
        // fish that has just been caught.
        if (const auto hammer = GameEffect::inst->AddEffect<GameEffectHammer>("1402_hammer_effect"))
            hammer->Init(Game::seatId, kHammerFish, fishResId_);
    }
    SkillLockSingleMode::forceLockId = 0;
    // The server names the next step after this report, so the 16 s leave the hammer effect time
    // on screen before the tutorial moves on.
    Schedule::After(kHammerReportDelay, {this, &GuideHammer::ReportStep});
}

void GuideBoss::OnStart() { PlaceFish(false, false); }

void GuideBoss::OnEnable() {
    GuideSpecialFishLock::OnEnable();
    bossEvents_.Listen(Events::EVT_BOSS_END, {this, &GuideBoss::OnBossEnd});
}

void GuideBoss::OnDisable() {
    bossEvents_.Clear();
    GuideSpecialFishLock::OnDisable();
}

void GuideBoss::Locked() {
    Manager().Report(BIEvents::FORCE_GUIDE_CLICK_LONGGUI);
    GuideSingleModeLock::StartCD(kBossCD);
    ResumeFish();
    Schedule::After(kBossDieDelay, {this, &GuideBoss::AllowDeath});
    GameSingleMode::AddRobot();
    GuideSingleModeManager::isRobotFire = true;
    ChatRound1();
}

// Played as the server's boss catch would be, so that its listeners show it the same way: its reward and its gain are
// what the table paid for the catch, so the payout, the win at the cannon and the seat's gold tell one figure.
void GuideBoss::Caught() {
    SkillLockSingleMode::forceLockId = 0;
    // With no local player the event below carries weapon id 0.
    const PlayerPtr me = Game::players ? Game::players->me() : nullptr;
    const int weaponId = me ? me->curWeapon.weaponId : 0;
    // Gold entries are added up and other items are left out: entries of 300 and 200 gold beside
    // some other item make a gain of 500.
    int64_t gain = 0;
    for (const auto& item : caught_)
        if (item.itemId == kGoldItem) gain += item.itemCount;
    // GuideBossPayout hears this, plays its four rounds and triggers EVT_BOSS_END, which brings
    // control back to OnBossEnd. The bullet id and the box id are passed as 0.
    EventCenter::Trigger(Events::CATCH_BOSS, DieReason::CATCH, Game::seatId, 0, kBoss, caught_, weaponId, kBossRounds,
                         gain, false, kBossAwakeRound, kBossMaxRounds, 0);
    GuideSingleModeManager::isRobotFire = true;
    Schedule::After(kSecondChatDelay, {this, &GuideBoss::ChatRound2});
    Manager().Report(BIEvents::FORCE_GUIDE_LONGGUI_DIE);
}

void GuideBoss::OnBossEnd(int fishId, int) {
    // The ended_ flag keeps a repeated end event from scheduling a second step report.
    if (fishId != kBoss || ended_) return;
    ended_ = true;
    Schedule::After(kBossReportDelay, {this, &GuideBoss::ReportStep});
}

// The lines come at 0, 1 and 2 s. As a bubble lasts 5 s, all three are up together from 2 s to 5
// s.
void GuideBoss::ChatRound1() {
    RunAction(
        GetNode(),
        GAction::Sequence(GAction::CallFunc({this, [] { ShowChatBubble(2, "快点抢！"); }}), GAction::DelayTime(1),
                          GAction::CallFunc({this, [] { ShowChatBubble(3, "抢到就赚发了"); }}), GAction::DelayTime(1),
                          GAction::CallFunc({this, [] { ShowChatBubble(4, "感觉这次是我的"); }})));
}

// Caught starts this after 2 s and each line waits another 2 s, so the bubbles come 4, 6 and 8 s
// after the catch.
void GuideBoss::ChatRound2() {
    RunAction(GetNode(),
              GAction::Sequence(
                  GAction::DelayTime(2), GAction::CallFunc({this, [] { ShowChatBubble(2, "谁打死的？"); }}),
                  GAction::DelayTime(2), GAction::CallFunc({this, [] { ShowChatBubble(3, "好像是我打的"); }}),
                  GAction::DelayTime(2), GAction::CallFunc({this, [] { ShowChatBubble(4, "不知道谁打死的"); }})));
}

void GuideBossPayout::Describe(Class<GuideBossPayout>& c) {
    c.Field("panel", &GuideBossPayout::panel)
        .Field("textRound", &GuideBossPayout::textRound)
        .Field("textGain", &GuideBossPayout::textGain)
        .Field("roundSeconds", &GuideBossPayout::roundSeconds);
}

void GuideBossPayout::OnEnable() { events_.Listen(Events::CATCH_BOSS, {this, &GuideBossPayout::OnCatchBoss}); }

void GuideBossPayout::OnCatchBoss(int, int seatId, int, int fishId, const CommonItems&, int, int rounds, int64_t gain,
                                  bool, int, int, int) {
    // A catch by another seat, of another fish or with no rounds plays nothing, and then no
    // EVT_BOSS_END follows from here. The check also keeps zero rounds away from the division in
    // Play.
    if (seatId == Game::seatId && fishId == kBoss && rounds > 0) StartRoutine(Play(fishId, rounds, gain));
}

// Round by round the gain rises to its whole, each round counted against the rounds played; the scene ends a round
// after the last.
Routine GuideBossPayout::Play(int fishId, int rounds, int64_t gain) {
    const float fireX = Position::GetFirePositionUI(Position::GetRelativeSeat(Game::seatId)).x;
    // A cannon at x -300 puts the panel at 240, and one at 300 or exactly 0 puts it at -240. The
    // height stays as the scene has it.
    panel->SetLocalPosition({fireX < 0 ? kPayoutAside : -kPayoutAside, panel->LocalPosition().y, 0});
    panel->SetActive(true);
    Audio::PlayEffect("gold_turntable");
    for (int round = 1; round <= rounds; ++round) {
        textRound->text = Config::StrFormat("string_guide_boss_round", round, rounds);
        // Multiplying before dividing keeps the steps even and the last one exact: a gain of 10
        // over 4 rounds shows 2, 5, 7 and 10.
        textGain->text = Utils::GetGainNumberString(gain * round / rounds);
        co_await Seconds(roundSeconds);
    }
    co_await Seconds(roundSeconds);
    panel->SetActive(false);
    // The boss step waits for this event before it reports, so the routine has to reach this line
    // for the tutorial to go on.
    EventCenter::Trigger(Events::EVT_BOSS_END, fishId, kBossResId);
}

void ShowChatBubble(int seatId, const std::string& text) {
    const int seat = Position::GetRelativeSeat(seatId);
    const Vec2 at = Position::GetSeatPositionUI(seat);
    const Ref<Node> bubble = UIPopup::Load("ui_guide", "guide_chat_msg", false);
    if (!bubble) return;
    // Relative seats 3 and 4 get their bubble below the seat, the others above it.
    const bool below = seat == 3 || seat == 4;
    PlaceAtUI(bubble, at + Vec2{0, below ? -kBubbleRise : kBubbleRise});
    if (below) {
        const auto images = bubble->GetAllInChildren<Image>(Search::All);
        if (images.size() > 1) {
            // The second image found is taken as the tail. It is flipped upside down and moved to
            // the bubble's upper side, so the order of images in the prefab matters.
            images[1]->GetNode()->SetLocalScale({1, -1, 1});
            images[1]->GetNode()->SetLocalPosition({0, kBubbleTailY, 0});
        }
    }
    const Ref<Text> label = bubble->GetInChildren<Text>(Search::All);
    if (label) {
        label->text = Config::Str(text);
        // The size is set in a later callback, so the bubble is tested again there. A label 100
        // wide needs 150 with padding and gets the minimum of 169; one 200 wide gets 250.
        Schedule::After(0, {label, [label, bubble] {
                                if (!bubble) return;
                                bubble->SetSize({std::max(label->PreferredWidth() + kBubblePadX, kBubbleMinWidth),
                                                 std::max(label->PreferredHeight() + kBubblePadY, kBubbleMinHeight)});
                            }});
    }
    Destroy(bubble, kBubbleSeconds);
}

}  // namespace Fish
