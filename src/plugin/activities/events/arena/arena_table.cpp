/*
 * Runs the on-table display of an arena match: scores and bullets for every seat, timed tasks,
 * notices and the hand-over to the result window. ArenaView builds the title and the local
 * player's panel at start, then turns task and end events into prefabs. Score and bullet events
 * reach the local ArenaScore and the rivals' ArenaPlayerProperties directly, and each one picks
 * out its own seat. The local score, the bullets left and the pending task bonus live in Arena, so
 * the panels and the task flow share them. A won task's bonus is held out of the shown score until
 * its cup lands, through isArenaTaskRewardEnd and arenaTaskScore.
 */
#include "plugin/activities/events/arena/arena_table.h"

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/events/arena/arena_lobby.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/arena.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/activity_rows.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/config/task_rows.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/drops/item_flights.h"
#include "plugin/effects/game_effect.h"
#include "plugin/handlers/player_property/handler_player_property.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_arena";
constexpr int kDailyGoals = 9101;
// Compared strictly: at a score of 999 the second goal's marker is still hidden, and at 1000 it
// may appear.
constexpr int kSecondGoalFrom = 999;
constexpr float kGreenAbove = 0.6f, kYellowAbove = 0.4f;
constexpr float kDiamondCreditSeconds = 2;
// A shown second lasts slightly less than a real one, so the clock reaches zero ahead of the
// task's nominal length.
constexpr float kCountDownSeconds = 0.97f;
constexpr int kHurryFrom = 29;
constexpr Color kHurryColor = Color::Bytes(236, 57, 57);
// Together these time a won task: the cup takes off 4 seconds after the finish, flies for 0.65,
// and the bonus is announced 3 seconds after take-off, so 7 after the finish. The panel is
// destroyed 3 seconds later still.
constexpr float kCupDelay = 4, kCupFlight = 0.65f, kLandingDelay = 3, kPanelLinger = 3;
constexpr float kResultDelay = 3;
constexpr float kReadyLife = 5, kFailLife = 5, kUseUpLife = 3;
constexpr int kTargets = 3;

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// Moves a node vertically only; x and z stay as the template set them.
void Place(const Ref<Node>& node, float y) {
    if (!node) return;
    const Vec3 at = node->LocalPosition();
    node->SetLocalPosition({at.x, y, at.z});
}

bool IsLocal(int seatId) { return seatId == Game::seatId; }

// False until Init has given the panel its player, so events that arrive earlier are ignored.
bool Mine(const PlayerPtr& player, int seatId) { return player && player->seatId == seatId; }

}  // namespace

// The cup.

void ArenaTrophy::Describe(Class<ArenaTrophy>& c) {
    // The reward text may be absent from a cup's template, since SetTextString goes through
    // SetText, which skips a null reference.
    c.Field("ani", &ArenaTrophy::ani).OptionalField("textReward", &ArenaTrophy::textReward);
}

void ArenaTrophy::ShowTrophyAnimation(int aniType) {
    ani->SetInteger("aniType", aniType);
    // A flash that follows a flash plays again from its start.
    if (aniType == kFlash) ani->Restart("trophy_flash");
}

void ArenaTrophy::SetTextString(int n) { SetText(textReward, Format("+{0}", n)); }

// The title.

void ArenaGame::Describe(Class<ArenaGame>& c) { c.Field("ani", &ArenaGame::ani); }

void ArenaGame::OnEnable() { EventCenter::Listen(Events::EVT_ARENA_SHOW_TITLE, {this, &ArenaGame::OnEvtShow}); }

void ArenaGame::OnDisable() { EventCenter::Ignore(Events::EVT_ARENA_SHOW_TITLE, {this, &ArenaGame::OnEvtShow}); }

// Undoes the "treasure_title_hide" that ArenaView plays when a task starts; both the won and the
// lost ending of a task trigger it.
void ArenaGame::OnEvtShow() { ani->Play("treasure_title_show"); }

// The local player's display.

void ArenaScore::Describe(Class<ArenaScore>& c) {
    c.Field("textScore", &ArenaScore::textScore)
        .Field("textBullet", &ArenaScore::textBullet)
        .Field("bulletBg", &ArenaScore::bulletBg)
        .Field("reward1", &ArenaScore::reward1)
        .Field("reward2", &ArenaScore::reward2)
        .Field("rewardScore1", &ArenaScore::rewardScore1)
        .Field("rewardScore2", &ArenaScore::rewardScore2)
        .Field("rewardNum1", &ArenaScore::rewardNum1)
        .Field("rewardNum2", &ArenaScore::rewardNum2)
        .Field("trophy", &ArenaScore::trophy)
        .RuntimeField("score1", &ArenaScore::score1)
        .RuntimeField("score2", &ArenaScore::score2)
        .RuntimeField("stage1", &ArenaScore::stage1)
        .RuntimeField("stage2", &ArenaScore::stage2);
}

// Seeds the shared score and bullet counts from the local player, or with zeros when there is
// none, before anything is drawn. The goals must be read before the two InitRewardPanel calls,
// which compare the score with them and may already pay out a goal here.
void ArenaScore::OnStart() {
    const PlayerPtr me = Game::players ? Game::players->me() : nullptr;
    Arena::leftBullet = me ? me->leftBullet : 0;
    Arena::arenaScore = me ? me->score : 0;
    ShowScore();
    ShowBullets();
    // Without the day's goals, both count as reached and pay nothing.
    const auto goals = Config::GetCompetition(kDailyGoals);
    if (!goals) {
        stage1 = stage2 = true;
    } else {
        score1 = goals->dailygoal_1;
        score2 = goals->dailygoal_2;
        rewards1 = goals->reward_1_number;
        rewards2 = goals->reward_2_number;
        SetText(rewardScore1, ToText(score1));
        SetText(rewardScore2, ToText(score2));
        // RewardCount comes from the left or right subclass, so the same prize may be written
        // shortened on one side and in full on the other.
        SetText(rewardNum1, "x" + RewardCount(rewards1));
        SetText(rewardNum2, "x" + RewardCount(rewards2));
        const std::vector<int> open = me ? me->dailyTask : std::vector<int>{};
        const auto isOpen = [&](int goal) { return std::ranges::find(open, goal) != open.end(); };
        // dailyTask holds the goals still open, identified by their scores. If it holds only
        // score2, goal 1 counts as reached and goal 2 stays open; an empty list means both are
        // reached.
        stage1 = open.empty() || !isOpen(score1);
        stage2 = open.empty() || !isOpen(score2);
    }
    // Panel 1 goes first here and after each score change, because panel 2 reads stage1 and the
    // position of reward1. One jump past both goals then pays the diamonds and the chips in the
    // same pass.
    InitRewardPanel1();
    InitRewardPanel2();
}

void ArenaScore::OnEnable() {
    EventCenter::Listen(Events::ARENA_SYNC_SCORE, {this, &ArenaScore::OnEventSyncScore});
    EventCenter::Listen(Events::ARENA_SYNC_BULLET, {this, &ArenaScore::OnEventSyncBullet});
    EventCenter::Listen(Events::PLAYER_FIRE, {this, &ArenaScore::OnEventPlayerFire});
    // Listens by name with a callback that takes any argument list, because this event's handler
    // has to tell a trigger that carries a gain from one that carries nothing.
    EventCenter::Listen(Events::EVT_ARENA_SHOW_TITLE.name, DynamicCallback{this, &ArenaScore::OnMatchTask});
}

void ArenaScore::OnDisable() {
    EventCenter::Ignore(Events::ARENA_SYNC_SCORE, {this, &ArenaScore::OnEventSyncScore});
    EventCenter::Ignore(Events::ARENA_SYNC_BULLET, {this, &ArenaScore::OnEventSyncBullet});
    EventCenter::Ignore(Events::PLAYER_FIRE, {this, &ArenaScore::OnEventPlayerFire});
    EventCenter::Ignore(Events::EVT_ARENA_SHOW_TITLE.name, DynamicCallback{this, &ArenaScore::OnMatchTask});
}

void ArenaScore::ShowScore() { SetText(textScore, ToText(Arena::arenaScore)); }

// The number is always refreshed; the gauge and its colour only when gauge is true. The limits are
// strict: 60 bullets of 100 give exactly 0.6 and show yellow, 61 show green, and 40 show red. A
// total of zero counts as an empty gauge instead of dividing by it.
void ArenaScore::ShowBullets(bool gauge) {
    SetText(textBullet, ToText(Arena::leftBullet));
    if (!gauge || !bulletBg) return;
    const float fill = totalBullet > 0 ? static_cast<float>(Arena::leftBullet) / totalBullet : 0;
    bulletBg->fillAmount = fill;
    const char* sprite = fill > kGreenAbove    ? "arena_img_green"
                         : fill > kYellowAbove ? "arena_img_yellow"
                                               : "arena_img_red";
    bulletBg->sprite = Asset::LoadSprite("atlas_arena", sprite);
}

// Moves the first goal's marker up in proportion to the score: 250 of 1000 puts it at a quarter of
// kMarkerTravel. At a score of 0 the marker stays where it already is.
void ArenaScore::InitRewardPanel1() {
    if (stage1) {
        reward1->SetActive(false);
        return;
    }
    const int score = Arena::arenaScore;
    if (score == 0) {
        reward1->SetActive(true);
        return;
    }
    if (score < score1) {
        reward1->SetActive(true);
        Place(reward1, static_cast<float>(score) / static_cast<float>(score1) * kMarkerTravel);
        return;
    }
    // The flag latches before the reward is shown, so later score changes return at the top and
    // the goal pays only once, even if the score drops again.
    stage1 = true;
    reward1->SetActive(false);
    ShowTrophyReward(rewards1, "diamond");
}

// The second goal is paid only once the first is reached, since the branch for an unfinished first
// goal returns before the score is compared with score2.
void ArenaScore::InitRewardPanel2() {
    const int score = Arena::arenaScore;
    if (stage2 || score <= kSecondGoalFrom) {
        reward2->SetActive(false);
        return;
    }
    if (!stage1) {
        reward2->SetActive(true);
        // While both goals are open, this marker rides a fixed gap above the first one, so its
        // height follows progress to the first goal. Once the first is reached, it moves by its
        // own share, score over score2.
        Place(reward2, reward1->LocalPosition().y + kSecondMarkerGap);
        return;
    }
    if (score >= score2) {
        stage2 = true;
        reward1->SetActive(false);
        reward2->SetActive(false);
        ShowTrophyReward(rewards2, "chip");
        return;
    }
    reward2->SetActive(true);
    Place(reward2, score2 > 0 ? static_cast<float>(score) / static_cast<float>(score2) * kMarkerTravel : 0);
}

// Only "chip" takes the gold effect; another type is shown as diamonds. This plays the effects,
// while the stage flags that prevent a second payout are kept by the callers.
void ArenaScore::ShowTrophyReward(int rewardCount, const std::string& type) {
    if (type == "chip") {
        if (GameEffect::inst) GameEffect::inst->GoldPie(Game::seatId, {0, 0}, rewardCount, true, true, 0);
        return;
    }
    const Ref<GameEffectDiamondFly> fly = Asset::LoadPrefab<GameEffectDiamondFly>(GetNode(), "effect", "diamond_fly");
    if (!fly) return;
    fly->ptFrom = {0, 0};
    fly->ptTo = Position::GetFirePositionUI(Position::GetRelativeSeat(Game::seatId));
    fly->seatId = Game::seatId;
    fly->count = rewardCount;
    // The diamonds are registered with the property handler and the flight carries the event's id,
    // which ties the two together. When the prefab fails to load, the method has already returned
    // and nothing is registered.
    fly->evtId =
        HandlerPlayerProperty::inst()->RegisterPropertyEvent(kDiamondCreditSeconds, rewardCount, ItemId::kDiamond);
    Audio::PlayEffect("drop_diamond");
}

void ArenaScore::BounceNode() {
    if (!textScore) return;
    RunAction(textScore->GetNode(), GAction::Sequence(GAction::ScaleTo(0.05f, 1.1f, 1.1f, 1)->Ease(EaseType::ExpoInOut),
                                                      GAction::ScaleTo(0.05f, 1, 1, 1)));
}

void ArenaScore::TrophyFlash() {
    if (trophy) trophy->ShowTrophyAnimation(ArenaTrophy::kFlash);
}

// Takes the server's total as the new score, replacing what was counted locally. With a total of
// 1500 and a pending bonus of 200, 1300 is shown until the cup lands.
void ArenaScore::OnEventSyncScore(int seatId, int value) {
    if (!IsLocal(seatId)) return;
    // Until a won task's cup lands, its bonus is already in the server's score.
    if (Arena::inst().isArenaTaskRewardEnd) value -= Arena::arenaTaskScore;
    TrophyFlash();
    BounceNode();
    Arena::arenaScore = value;
    ShowScore();
    InitRewardPanel1();
    InitRewardPanel2();
}

void ArenaScore::OnEventSyncBullet(int seatId, int value) {
    if (!IsLocal(seatId)) return;
    Arena::leftBullet = value;
    ShowBullets();
}

// Counts the shot at once without waiting for the server; the next OnEventSyncBullet overwrites
// the count with the server's value. The check for zero keeps it from going negative.
void ArenaScore::OnEventPlayerFire(int64_t userId) {
    if (userId != Me::userId || Arena::leftBullet <= 0) return;
    --Arena::leftBullet;
    ShowBullets();
}

// "arena_show_title" with the task's gain adds it; without arguments it only brings the title back.
void ArenaScore::OnMatchTask(const ValueList& arguments) {
    if (arguments.empty()) return;
    // The bonus is now part of the shown score, so later syncs must no longer subtract it. Leaving
    // the flag set would make the next sync take the bonus away again.
    Arena::inst().isArenaTaskRewardEnd = false;
    BounceNode();
    TrophyFlash();
    Arena::arenaScore += Convert<int>::From(arguments.front());
    ShowScore();
    InitRewardPanel1();
    InitRewardPanel2();
}

void ArenaScoreLeft::Describe(Class<ArenaScoreLeft>& c) { c.Base<ArenaScore>(); }

// The base call is needed: without it this side would miss the score, bullet and fire events.
// OnDisable mirrors it.
void ArenaScoreLeft::OnEnable() {
    ArenaScore::OnEnable();
    EventCenter::Listen(Events::EVT_ARENA_END, {this, &ArenaScoreLeft::OnEvtArenaEnd});
}

void ArenaScoreLeft::OnDisable() {
    ArenaScore::OnDisable();
    EventCenter::Ignore(Events::EVT_ARENA_END, {this, &ArenaScoreLeft::OnEvtArenaEnd});
}

std::string ArenaScoreLeft::RewardCount(int count) const { return Utils::GetGainNumberString(count); }

// The gauge empties and keeps its colour.
void ArenaScoreLeft::OnEvtArenaEnd() {
    Arena::leftBullet = 0;
    ShowBullets(false);
    if (bulletBg) bulletBg->fillAmount = 0;
}

void ArenaScoreRight::Describe(Class<ArenaScoreRight>& c) { c.Base<ArenaScore>(); }

std::string ArenaScoreRight::RewardCount(int count) const { return ToText(count); }

// The other seats.

void ArenaPlayerProperties::Describe(Class<ArenaPlayerProperties>& c) {
    c.Field("Text_Score", &ArenaPlayerProperties::Text_Score)
        .Field("Text_Bullet", &ArenaPlayerProperties::Text_Bullet)
        .RuntimeField("relativeSeat", &ArenaPlayerProperties::relativeSeat)
        .RuntimeField("curBullet", &ArenaPlayerProperties::curBullet)
        .RuntimeField("curScore", &ArenaPlayerProperties::curScore);
}

// Needs a non-null player. The relative seat has to be set before OnScreenSizeChanged, which
// places the panel by it. Negative counts start as 0.
void ArenaPlayerProperties::Init(PlayerPtr player) {
    playerInfo = std::move(player);
    relativeSeat = Position::GetRelativeSeat(playerInfo->seatId);
    OnScreenSizeChanged();
    curScore = std::max(playerInfo->score, 0);
    curBullet = std::max(playerInfo->leftBullet, 0);
    Show();
}

void ArenaPlayerProperties::OnEnable() {
    EventCenter::Listen(Events::ARENA_SYNC_SCORE, {this, &ArenaPlayerProperties::OnSyncScore});
    EventCenter::Listen(Events::ARENA_SYNC_BULLET, {this, &ArenaPlayerProperties::OnSyncBullet});
    EventCenter::Listen(Events::EVT_ARENA_SUB_BULLET, {this, &ArenaPlayerProperties::OnSubBullet});
    EventCenter::Listen(Events::SCREEN_SIZE_CHANGED, {this, &ArenaPlayerProperties::OnScreenSizeChanged});
}

void ArenaPlayerProperties::OnDisable() {
    EventCenter::Ignore(Events::ARENA_SYNC_SCORE, {this, &ArenaPlayerProperties::OnSyncScore});
    EventCenter::Ignore(Events::ARENA_SYNC_BULLET, {this, &ArenaPlayerProperties::OnSyncBullet});
    EventCenter::Ignore(Events::EVT_ARENA_SUB_BULLET, {this, &ArenaPlayerProperties::OnSubBullet});
    EventCenter::Ignore(Events::SCREEN_SIZE_CHANGED, {this, &ArenaPlayerProperties::OnScreenSizeChanged});
}

void ArenaPlayerProperties::OnScreenSizeChanged() {
    // The size event can come between OnEnable and Init, when there is no seat to place the panel
    // by.
    if (!playerInfo) return;
    panelPos = Position::GetPropertyPositionUI(relativeSeat);
    GetNode()->SetLocalPosition({panelPos.x, panelPos.y, 0});
}

void ArenaPlayerProperties::OnSyncScore(int seatId, int value) {
    if (!Mine(playerInfo, seatId)) return;
    curScore = value;
    Show();
}

void ArenaPlayerProperties::OnSyncBullet(int seatId, int value) {
    if (!Mine(playerInfo, seatId)) return;
    curBullet = value;
    Show();
}

// A rival's shot lowers the count locally, never below 0; a bullet sync then sets the exact
// number.
void ArenaPlayerProperties::OnSubBullet(int seatId) {
    if (!Mine(playerInfo, seatId)) return;
    curBullet = std::max(curBullet - 1, 0);
    Show();
}

void ArenaPlayerProperties::Show() {
    SetText(Text_Score, ToText(curScore));
    SetText(Text_Bullet, ToText(curBullet));
}

void LoadArenaProperties(const Ref<Node>& seat, const PlayerPtr& rival) {
    if (const Ref<ArenaPlayerProperties> panel =
            Asset::LoadPrefab<ArenaPlayerProperties>(seat, kBundle, "arena_property"))
        panel->Init(rival);
}

// A timed task.

void ArenaTaskPanel::Describe(Class<ArenaTaskPanel>& c) {
    c.Field("textTime", &ArenaTaskPanel::textTime)
        .Field("pro", &ArenaTaskPanel::pro)
        .Field("images", &ArenaTaskPanel::images)
        .Field("trophy", &ArenaTaskPanel::trophy)
        .Field("ani", &ArenaTaskPanel::ani)
        .RuntimeField("taskLong", &ArenaTaskPanel::taskLong)
        .RuntimeField("leftTime", &ArenaTaskPanel::leftTime)
        .RuntimeField("gainScore", &ArenaTaskPanel::gainScore);
}

// Minutes do not roll over into hours: 90 gives 01:30 and 3600 gives 60:00.
std::string ArenaTaskPanel::FormatTime(int seconds) { return Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60); }

void ArenaTaskPanel::OnEnable() {
    EventCenter::Listen(Events::CATCH_SUCCESS, {this, &ArenaTaskPanel::OnEventCatchSuccess});
}

void ArenaTaskPanel::OnDisable() {
    EventCenter::Ignore(Events::CATCH_SUCCESS, {this, &ArenaTaskPanel::OnEventCatchSuccess});
}

// The times must be set before the routine starts, since its first tick calls CountDown without
// waiting. A task of 60 seconds thus reaches zero on tick 60, 59 × 0.97 = 57.23 seconds after the
// start.
void ArenaTaskPanel::InitData(const MsgArenaTlmtTask& task) {
    leftTime = taskLong = task.timeLong;
    SetText(textTime, FormatTime(leftTime));
    gainScore = task.score;
    ani->SetBool("isShow", true);
    // Each tick is due a fixed time after the first, so that the frames' lateness does not add up.
    countDown_ = StartRoutine([](ArenaTaskPanel* self) -> Routine {
        const double start = FrameClock::Now();
        for (int tick = 1;; ++tick) {
            self->CountDown();
            co_await Seconds(static_cast<float>(start + tick * kCountDownSeconds - FrameClock::Now()));
        }
    }(this));
    ShowTreasureTaskInfo(task.taskId);
}

void ArenaTaskPanel::ShowTreasureTaskInfo(int taskId) {
    const auto row = Config::GetMatchTask(taskId);
    if (!row) return;
    targets = {row->target1, row->target2, row->target3};
    // Stops at the shorter of the target list and the template's images, so a template with fewer
    // images is not overrun.
    for (int k = 0; k < kTargets && k < std::ssize(images); ++k)
        images[k]->sprite = Asset::LoadSprite("atlas_thumbnail", ToText(targets[k]));
}

// Takes one second off, then redraws. A 30-second task is red from its first tick, as 30 becomes
// 29. A length of 0 gives -1 on the first tick, which is shown as 00:00 with an empty gauge and
// ends the countdown at once.
void ArenaTaskPanel::CountDown() {
    --leftTime;
    SetText(textTime, FormatTime(std::max(leftTime, 0)));
    if (pro) pro->fillAmount = taskLong > 0 ? static_cast<float>(leftTime) / static_cast<float>(taskLong) : 0;
    if (leftTime <= kHurryFrom) {
        if (pro) pro->sprite = Asset::LoadSprite("atlas_common", "common_img_red");
        if (textTime) {
            textTime->color = kHurryColor;
            RunAction(textTime->GetNode(),
                      GAction::Sequence(GAction::ScaleTo(0.06f, 0.8f, 0.8f, 1), GAction::ScaleTo(0.06f, 1, 1, 1)));
        }
    }
    if (leftTime > 0) return;
    StopCountDown();
    SetText(textTime, "00:00");
    Hide();
}

void ArenaTaskPanel::StopCountDown() {
    if (countDown_) countDown_->Stop();
}

void ArenaTaskPanel::Hide() {
    // Both the countdown's end and the cup's take-off call this, so the check makes the later call
    // do nothing.
    if (ani->GetBool("isShow")) ani->SetBool("isShow", false);
}

void ArenaTaskPanel::OnEventCatchSuccess(int, int seatId, int, int fishId, CommonItems, int, bool, int) {
    if (!IsLocal(seatId) || !GameView::inst) return;
    const int resId = GameView::inst->GetFishResID(fishId);
    // A fish without a resource id is dropped here, so it cannot match a target that is 0 in the
    // task's row.
    if (resId == 0) return;
    // Does not stop at the first match: with targets 12, 12 and 7, one catch of 12 ticks off both
    // of the first two.
    for (int k = 0; k < std::ssize(targets); ++k) {
        if (targets[k] == resId) CatchFishAnm(k);
    }
}

void ArenaTaskPanel::CatchFishAnm(int index) {
    if (trophy) trophy->ShowTrophyAnimation(ArenaTrophy::kFlash);
    if (index < 0 || index >= std::ssize(images)) return;
    images[index]->sprite = Asset::LoadSprite("atlas_common", "common_select");
    // Keeps the tick mark from being stretched to the shape of the fish picture it replaces.
    images[index]->preserveAspect = true;
}

// Ends the task by its score. Above 0 it is won: the cup shows the gain and the delayed steps
// deliver it, so the panel has to stay alive until then. Otherwise the pending bonus is cleared,
// the title returns at once and the panel goes after 3 seconds.
void ArenaTaskPanel::TrophyFly(const MsgArenaTlmtTask& task) {
    if (task.score > 0) {
        if (trophy) trophy->SetTextString(task.score);
        // The finish message's score replaces the one from the start, and it is the amount
        // ShowTreasureCallBack later announces.
        gainScore = task.score;
        Asset::LoadPrefab(GetNode(), kBundle, "arena_congratulations");
        StartRoutine([](ArenaTaskPanel* self) -> Routine {
            co_await Seconds(kCupDelay);
            self->OnAnimationCup();
        }(this));
        return;
    }
    Arena::arenaTaskScore = 0;
    StopCountDown();
    Hide();
    EventCenter::Trigger(Events::EVT_ARENA_SHOW_TITLE);
    Destroy(GetNode(), kPanelLinger);
}

// The flight and the wait start together, so the 3 seconds run from take-off, not from landing.
// The wait is outside the trophy check, so the bonus is still delivered when the template has no
// cup.
void ArenaTaskPanel::OnAnimationCup() {
    if (trophy) {
        RunAction(trophy->GetNode(),
                  GAction::Spawn(GAction::CallFunc({this,
                                                    [this] {
                                                        Hide();
                                                        trophy->ShowTrophyAnimation(ArenaTrophy::kFlyOff);
                                                    }}),
                                 GAction::MoveTo(kCupFlight, {0, 0, 0})));
    }
    StartRoutine([](ArenaTaskPanel* self) -> Routine {
        co_await Seconds(kLandingDelay);
        self->ShowTreasureCallBack();
    }(this));
}

void ArenaTaskPanel::ShowTreasureCallBack() {
    // Cleared before the gain is announced, so a score sync from here on is taken whole.
    Arena::inst().isArenaTaskRewardEnd = false;
    EventCenter::Trigger(Events::EVT_ARENA_TASK_ADDSCORE, gainScore);
    EventCenter::Trigger(Events::EVT_ARENA_SHOW_TITLE);
    Destroy(GetNode(), kPanelLinger);
}

// Notices.

void ArenaTaskReady::Describe(Class<ArenaTaskReady>&) {}

void ArenaTaskReady::OnStart() { Destroy(GetNode(), kReadyLife); }

void ArenaTaskStart::Describe(Class<ArenaTaskStart>& c) {
    c.Field("textScore", &ArenaTaskStart::textScore).RuntimeField("score", &ArenaTaskStart::score);
}

// Reads the score only when the component starts, so ArenaView has to set it right after loading
// the prefab.
void ArenaTaskStart::OnStart() { SetText(textScore, ToText(score)); }

void ArenaTaskWin::Describe(Class<ArenaTaskWin>&) {}

void ArenaTaskFail::Describe(Class<ArenaTaskFail>&) {}

void ArenaTaskFail::OnStart() { Destroy(GetNode(), kFailLife); }

void ArenaNearlyEnd::Describe(Class<ArenaNearlyEnd>& c) { c.Field("textMinute", &ArenaNearlyEnd::textMinute); }

void ArenaNearlyEnd::SetData(int minutes) { SetText(textMinute, ToText(minutes)); }

void ArenaBulletUseUp::Describe(Class<ArenaBulletUseUp>&) {}

void ArenaBulletUseUp::OnStart() { Destroy(GetNode(), kUseUpLife); }

// The table's arena.

void ArenaView::Describe(Class<ArenaView>&) {}

void ArenaView::OnStart() {
    // Outside an arena nothing is loaded and titleView stays null, which is why OnMatchTask also
    // checks inArena.
    if (!Arena::inArena) return;
    titleView = Asset::LoadPrefab<ArenaGame>(GetNode(), kBundle, "arena_main");
    // Seats 1 and 3 get the left panel, the others the right one; the two differ in how they write
    // reward counts and in what they do at the match's end.
    const bool left = Game::seatId == 1 || Game::seatId == 3;
    if (left)
        Asset::LoadPrefab<ArenaScoreLeft>(GetNode(), kBundle, "arena_pro_left");
    else
        Asset::LoadPrefab<ArenaScoreRight>(GetNode(), kBundle, "arena_pro_right");
}

void ArenaView::OnEnable() {
    EventCenter::Listen(Events::EVT_ARENA_TASK, {this, &ArenaView::OnMatchTask});
    EventCenter::Listen(Events::EVT_ARENA_TASK_END_NOTIFY, {this, &ArenaView::OnEvtArenaEndNotify});
    EventCenter::Listen(Events::EVT_ARENA_END, {this, &ArenaView::OnEvtArenaEnd});
}

void ArenaView::OnDisable() {
    EventCenter::Ignore(Events::EVT_ARENA_TASK, {this, &ArenaView::OnMatchTask});
    EventCenter::Ignore(Events::EVT_ARENA_TASK_END_NOTIFY, {this, &ArenaView::OnEvtArenaEndNotify});
    EventCenter::Ignore(Events::EVT_ARENA_END, {this, &ArenaView::OnEvtArenaEnd});
}

// Follows a task through "ready", "start" and "finish"; another action does nothing. The bonus is
// stored at "ready", since syncs after a win subtract it. At "finish" the flag is set after
// TrophyFly, which for a win only schedules the landing, so it stays set for about 7 seconds until
// ShowTreasureCallBack clears it.
void ArenaView::OnMatchTask(std::shared_ptr<MsgArenaTlmtTask> task) {
    if (!Arena::inArena || !task) return;
    Arena& arena = Arena::inst();
    if (task->action == "ready") {
        Arena::arenaTaskScore = task->score;
        Asset::LoadPrefab<ArenaTaskReady>(GetNode(), kBundle, "arena_begin");
    } else if (task->action == "start") {
        if (const Ref<ArenaTaskStart> start = Asset::LoadPrefab<ArenaTaskStart>(GetNode(), kBundle, "arena_start"))
            start->score = task->score;
        taskView = Asset::LoadPrefab<ArenaTaskPanel>(GetNode(), kBundle, "arena_task_title");
        if (taskView) taskView->InitData(*task);
        if (titleView) titleView->ani->Play("treasure_title_hide");
    } else if (task->action == "finish") {
        // A finish without its start has no panel to end.
        if (taskView) taskView->TrophyFly(*task);
        if (task->score == 0) Asset::LoadPrefab<ArenaTaskFail>(GetNode(), kBundle, "arena_failure");
        // A lost task's bonus never lands, so its correction of the score ends with it.
        arena.isArenaTaskRewardEnd = task->score > 0;
    }
}

void ArenaView::OnEvtArenaEndNotify(int minutes) {
    if (const Ref<ArenaNearlyEnd> notice = Asset::LoadPrefab<ArenaNearlyEnd>(GetNode(), kBundle, "arena_nearly_end"))
        notice->SetData(minutes);
}

// The notice lives 3 seconds and the result window opens after the same delay, so one follows the
// other. The routine takes the shared pointer as its own parameter, which keeps the result alive
// through the wait, after this handler has returned.
void ArenaView::OnEvtArenaEnd(std::shared_ptr<MsgArenaMatchResult> result) {
    Asset::LoadPrefab<ArenaBulletUseUp>(GetNode(), kBundle, "arena_bullet_useup");
    StartRoutine([](std::shared_ptr<MsgArenaMatchResult> shown) -> Routine {
        co_await Seconds(kResultDelay);
        if (const Ref<ArenaEnd> window = UIPopup::Load<ArenaEnd>(kBundle, "arena_end", false)) window->InitData(*shown);
    }(std::move(result)));
}

}  // namespace Fish
