/*
 * Shows the world boss at the table. BigMonsterView turns events and the state in the NianMonster
 * model into a title with a countdown, a health bar, short tips and popup windows. The pieces also
 * talk back through events: the title triggers tips as its time runs down, and the tip for a
 * finished fight triggers the score event, on which the view opens the reward window. The title
 * writes its remaining seconds into the model, so a title shown later continues from there. The
 * health bar copies the stages and totals when it is enabled and from then on accepts falling
 * health only.
 */
#include "plugin/activities/events/world_boss/big_monster_view.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/events/world_boss/big_monster_windows.h"
#include "plugin/activities/events/world_boss/nian_monster.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/common_count.h"
#include "plugin/core/ui/ui_popup.h"

namespace Fish {
namespace {

constexpr char kBundle[] = "ui_big_monster";
constexpr char kReady[] = "big_nian_ready";
constexpr char kStart[] = "big_nian_start";
// Serves both as the moment at which the countdown starts and as the number it starts from, so the
// two stay in step.
constexpr int kCountDownSeconds = 5;
constexpr int kComingTipSeconds = 5;
// The boss's appearance is triggered at a tick with 10 to 13 seconds left, both ends included. A
// range instead of one value lets a title that first appears at 12 seconds still trigger it.
constexpr int kMotionFrom = 10, kMotionTo = 13;
constexpr int kStageCount = 3;

// These numbers go unchanged into the animator's "state" parameter, so renumbering them also
// changes which animation a tip plays.
enum TipState { kNearEnd = 1, kEnded = 2, kKilled = 3, kComing = 4 };

NianMonster& Model() { return *NianMonster::inst(); }

void Show(const Ref<Image>& image, bool shown) {
    if (image) image->GetNode()->SetActive(shown);
}

// The division is done in double because the health is 64-bit. A size of zero or less gives an
// empty bar instead of a division by zero, and values outside the range are cut to 0 or 1.
void Fill(const Ref<Image>& image, int64_t value, int64_t size) {
    if (image)
        image->fillAmount = size > 0 ? std::clamp(static_cast<float>(static_cast<double>(value) / size), 0.f, 1.f) : 0;
}

std::string TwoDigits(int64_t value) { return Format("{0:D2}", value); }

}  // namespace

// Turns a Unix time in seconds into hours and minutes of the local time zone, such as "09:05"; the
// date is dropped.
std::string NextRoundTime(const std::string& unixSeconds) {
    // The server gives the time as text; one that is not a number names no time, and the label stays empty.
    const std::optional<int64_t> seconds = TryParseInt64(unixSeconds);
    if (!seconds) return {};
    const DateTime local = WallClock::ToLocal(*seconds);
    return TwoDigits(local.hour) + ":" + TwoDigits(local.minute);
}

// The view.

void BigMonsterView::Describe(Class<BigMonsterView>& c) { c.RuntimeField("isInit", &BigMonsterView::isInit); }

// Each Listen here has its Ignore in OnDisable with the same event and method, so an event added
// to one list belongs in the other as well.
void BigMonsterView::OnEnable() {
    EventCenter::Listen(Events::BIG_MONSTER_INFO_READY, {this, &BigMonsterView::OnInfoReady});
    EventCenter::Listen(Events::BIG_MONSTER_READY, {this, &BigMonsterView::OnReady});
    EventCenter::Listen(Events::BIG_MONSTER_START, {this, &BigMonsterView::OnBossStart});
    EventCenter::Listen(Events::BIG_MONSTER_HP, {this, &BigMonsterView::OnHp});
    EventCenter::Listen(Events::BIG_MONSTER_DEL_TITLE, {this, &BigMonsterView::OnDelTitle});
    EventCenter::Listen(Events::BIG_MONSTER_DEL_HP, {this, &BigMonsterView::OnDelHp});
    EventCenter::Listen(Events::BIG_MONSTER_NEAR_END, {this, &BigMonsterView::OnNearEnd});
    EventCenter::Listen(Events::BIG_MONSTER_TIPS, {this, &BigMonsterView::OnTips});
    EventCenter::Listen(Events::BIG_MONSTER_INTRO, {this, &BigMonsterView::OnIntro});
    EventCenter::Listen(Events::BIG_MONSTER_HISTORY, {this, &BigMonsterView::OnHistory});
    EventCenter::Listen(Events::BIG_MONSTER_SCORE, {this, &BigMonsterView::OnScore});
}

void BigMonsterView::OnDisable() {
    EventCenter::Ignore(Events::BIG_MONSTER_INFO_READY, {this, &BigMonsterView::OnInfoReady});
    EventCenter::Ignore(Events::BIG_MONSTER_READY, {this, &BigMonsterView::OnReady});
    EventCenter::Ignore(Events::BIG_MONSTER_START, {this, &BigMonsterView::OnBossStart});
    EventCenter::Ignore(Events::BIG_MONSTER_HP, {this, &BigMonsterView::OnHp});
    EventCenter::Ignore(Events::BIG_MONSTER_DEL_TITLE, {this, &BigMonsterView::OnDelTitle});
    EventCenter::Ignore(Events::BIG_MONSTER_DEL_HP, {this, &BigMonsterView::OnDelHp});
    EventCenter::Ignore(Events::BIG_MONSTER_NEAR_END, {this, &BigMonsterView::OnNearEnd});
    EventCenter::Ignore(Events::BIG_MONSTER_TIPS, {this, &BigMonsterView::OnTips});
    EventCenter::Ignore(Events::BIG_MONSTER_INTRO, {this, &BigMonsterView::OnIntro});
    EventCenter::Ignore(Events::BIG_MONSTER_HISTORY, {this, &BigMonsterView::OnHistory});
    EventCenter::Ignore(Events::BIG_MONSTER_SCORE, {this, &BigMonsterView::OnScore});
}

void BigMonsterView::OnStart() {
    // A failed attempt leaves isInit false, so OnInfoReady can still try once when the model's
    // data arrives after the start.
    if (!isInit && TryInit()) isInit = true;
}

// Once the event has been checked here, whatever it said, the table's information no longer starts the view.
void BigMonsterView::OnInfoReady() {
    if (std::exchange(isInit, true)) return;
    TryInit();
}

// Brings a player who joins midway to the current phase: status 1 shows the waiting title, status
// 2 the fight title and the health bar. Any other status shows nothing but still counts as done.
// It returns false only outside a room, with the event closed, or with no time left.
bool BigMonsterView::TryInit() {
    const NianMonster& model = Model();
    if (Game::roomId < 1 || model.bigNianOpen < 1 || model.bigNianLeftTs < 1) return false;
    if (model.bigNianStat == 1) {
        OnReady();
    } else if (model.bigNianStat == 2) {
        OnBossStart();
        // OnBossStart shows only the title; outside this path the bar comes with its own event, so
        // it has to be asked for here.
        OnHp();
    }
    return true;
}

void BigMonsterView::ShowTitle(const std::string& action) {
    // One title serves both phases: if it exists it is kept, and UpdateTitle restarts it with the
    // new action and time.
    if (!title) title = Asset::LoadPrefab<BigMonsterTitle>(GetNode(), kBundle, "big_monster_title");
    if (title) title->UpdateTitle(action, Model().bigNianLeftTs);
    // The task titles make room for the boss title; OnDelTitle triggers the matching reset.
    EventCenter::Trigger(Events::EVT_TASK_TITLE_ALL_HIDE);
}

void BigMonsterView::OnReady() { ShowTitle(kReady); }

void BigMonsterView::OnBossStart() { ShowTitle(kStart); }

void BigMonsterView::OnHp() {
    if (!hp) hp = Asset::LoadPrefab<BigMonsterHp>(GetNode(), kBundle, "monster_hp");
    if (!hp) return;
    // Last and current health are made equal and the loss zero, so the bar jumps to the model's
    // value without a drain.
    hp->_curHp = hp->_lastHp = Model().bigNianHp;
    hp->_loseHp = 0;
    hp->LayOut(hp->_lastHp, hp->_curHp, 0, false);
}

void BigMonsterView::OnDelTitle() {
    if (title) Destroy(title->GetNode());
    // Clearing the reference makes the next ShowTitle load a new title instead of updating the
    // destroyed one.
    title = nullptr;
    EventCenter::Trigger(Events::EVT_TASK_TITLE_ALL_RESET);
}

void BigMonsterView::OnDelHp() {
    if (hp) Destroy(hp->GetNode());
    hp = nullptr;
}

void BigMonsterView::OnNearEnd() {
    // Goes through the event, which this view handles in OnTips. The unused arguments are still
    // passed to fill that handler's five parameters.
    EventCenter::Trigger(Events::BIG_MONSTER_TIPS, static_cast<int>(kNearEnd), nullptr, 0, std::string(),
                         std::string());
}

void BigMonsterView::OnTips(int state, std::shared_ptr<MsgBigMonsterEnd::RankInfo> rank, int damage, std::string start,
                            std::string end) {
    if (const Ref<BigMonsterTip> tip = Asset::LoadPrefab<BigMonsterTip>(GetNode(), kBundle, "monster_tip"))
        tip->ShowBigMonsterTips(state, std::move(rank), damage, start, end);
}

void BigMonsterView::OnIntro(std::string start, std::string end) {
    if (const Ref<BigMonsterIntro> intro = UIPopup::Load<BigMonsterIntro>(kBundle, "big_monster_intro", true))
        intro->InitView(start, end);
}

void BigMonsterView::OnHistory() {
    // A history window that is already open is refreshed, so a repeated event does not stack a
    // second one.
    if (const Ref<BigMonsterRecents> open = BigMonsterRecents::current) return open->UpdateHistoryRank(true);
    UIPopup::Load(kBundle, "big_monster_recents", false);
}

void BigMonsterView::OnScore(std::shared_ptr<MsgBigMonsterEnd::RankInfo> rank, int damage, std::string start,
                             std::string end) {
    if (const Ref<BigMonsterReward> window = UIPopup::Load<BigMonsterReward>(kBundle, "big_monster_reward", false))
        window->InitView(rank, damage, start, end);
}

// The health bar.

void BigMonsterHp::Describe(Class<BigMonsterHp>& c) {
    c.Field("_barGreen", &BigMonsterHp::_barGreen)
        .Field("_barYellow", &BigMonsterHp::_barYellow)
        .Field("_barRed", &BigMonsterHp::_barRed)
        .Field("_barWhiteGreen", &BigMonsterHp::_barWhiteGreen)
        .Field("_barWhiteYellow", &BigMonsterHp::_barWhiteYellow)
        .Field("_barWhiteRed", &BigMonsterHp::_barWhiteRed)
        .Field("_fntHpStage", &BigMonsterHp::_fntHpStage)
        .Field("_interval", &BigMonsterHp::_interval)
        .RuntimeField("_curHp", &BigMonsterHp::_curHp)
        .RuntimeField("aniIndex", &BigMonsterHp::aniIndex);
}

void BigMonsterHp::OnEnable() {
    const NianMonster& model = Model();
    // The stages and the total are copied, not read again later, so a change of either in the
    // model reaches the bar only when it is enabled again.
    _stageHpList = model.stageHpInfo;
    _totalHp = model.totalHp;
    _curHp = _lastHp = model.bigNianHp;
    EventCenter::Listen(Events::BIG_MONSTER_SYNC_HP, {this, &BigMonsterHp::OnSyncHp});
    EventCenter::Listen(Events::BIG_MONSTER_UPDATE_HP, {this, &BigMonsterHp::OnUpdateHp});
}

void BigMonsterHp::OnDisable() {
    EventCenter::Ignore(Events::BIG_MONSTER_SYNC_HP, {this, &BigMonsterHp::OnSyncHp});
    EventCenter::Ignore(Events::BIG_MONSTER_UPDATE_HP, {this, &BigMonsterHp::OnUpdateHp});
}

void BigMonsterHp::OnSyncHp(int64_t left) {
    // Equal or higher values are dropped. This also keeps a shared value that repeats the player's
    // own hit from draining the bar twice.
    if (left >= _curHp) return;
    const int64_t last = _curHp;
    _loseHp = _curHp - left;
    _lastHp = last;
    _curHp = left;
    LayOut(_lastHp, _curHp, _loseHp, true);
}

// Another player's hits reach the bar through the shared health only.
void BigMonsterHp::OnUpdateHp(int, int64_t userId, int64_t loss, int64_t left, ItemAmounts) {
    if (left >= _curHp || userId != Me::userId) return;
    _curHp = left;
    _loseHp = loss;
    // The white bar starts from the health just before this hit and not from the last value shown.
    // With 1000 shown, a loss of 50 and 900 left, it starts at 950 and drains those 50 only.
    _lastHp = loss + left;
    LayOut(_lastHp, _curHp, _loseHp, true);
}

// Picks the stage from the damage done and fills its bar with the health left in that stage. With
// stages of 300, 200 and 100 and a total of 600, 250 left means 350 damage: stage 2, 100 below it,
// and a yellow bar at 150 / 200. Damage equal to a stage's end opens the next stage with a full
// bar, as 300 does here.
void BigMonsterHp::LayOut(int64_t last, int64_t left, int64_t loss, bool drain) {
    // The three stages are read by index below, so a shorter list leaves the bar as it was.
    // Entries past the third are not used.
    if (_stageHpList.size() < kStageCount) {
        Log::Warning("The world boss has {0} stages of health; its bar needs {1}", _stageHpList.size(), kStageCount);
        return;
    }
    const int64_t s1 = _stageHpList[0], s2 = _stageHpList[1], s3 = _stageHpList[2];
    const int64_t damage = _totalHp - left;
    int64_t below = 0;  // The health of the stages still to come.
    if (damage < s1) {
        stage_ = 1;
        below = s2 + s3;
        _stageMaxHp = s1;
        Show(_barGreen, true), Show(_barYellow, true), Show(_barRed, true);
        Fill(_barGreen, left - below, s1);
        _barCurrent = _barWhiteGreen;
        if (_fntHpStage) _fntHpStage->text = "x3";
    } else if (damage < s1 + s2) {
        stage_ = 2;
        below = s3;
        _stageMaxHp = s2;
        Show(_barGreen, false), Show(_barYellow, true), Show(_barRed, true);
        Fill(_barYellow, left - below, s2);
        _barCurrent = _barWhiteYellow;
        if (_fntHpStage) _fntHpStage->text = "x2";
    } else {
        stage_ = 3;
        _stageMaxHp = s3;
        Show(_barGreen, false), Show(_barYellow, false), Show(_barRed, true);
        Fill(_barRed, left, s3);
        _barCurrent = _barWhiteRed;
    }
    // The last stage sets no multiplier text; the label is hidden instead.
    if (_fntHpStage) _fntHpStage->GetNode()->SetActive(stage_ < kStageCount);
    Show(_barWhiteGreen, stage_ == 1), Show(_barWhiteYellow, stage_ == 2), Show(_barWhiteRed, stage_ == 3);
    _curStageHp = left - below;
    // When a hit crosses into a new stage, this can exceed the stage's size. From 350 to 250 in
    // the example above it is 250 of 200, and Fill shows a full white bar until the drain brings
    // it below 200.
    drainValue_ = last - below;
    Fill(_barCurrent, drainValue_, _stageMaxHp);
    if (!drain || loss == 0) return;
    // _interval is the number of steps, not a time, and must not be zero. A loss of 100 over 10
    // steps takes 10 off at each step.
    drainStep_ = loss / _interval;
    StartRoutine(Drain(drainGeneration_));
}

// Every running drain moves the one counter; when it passes the step count, they all stop.
Routine BigMonsterHp::Drain(int generation) {
    while (generation == drainGeneration_) {
        co_await Seconds(0.1);
        if (generation != drainGeneration_) co_return;
        // With an _interval of 10, a single drain lowers the bar on ten ticks, about one second;
        // the eleventh only resets the counter and raises the generation, which ends other drains
        // at their next wake.
        if (++aniIndex > _interval) {
            aniIndex = 0;
            ++drainGeneration_;
            co_return;
        }
        drainValue_ = std::max<int64_t>(0, drainValue_ - drainStep_);
        Fill(_barCurrent, drainValue_, _stageMaxHp);
    }
}

// The title.

void BigMonsterTitle::Describe(Class<BigMonsterTitle>& c) {
    c.Field("_leftTime", &BigMonsterTitle::_leftTime)
        .Field("_labText", &BigMonsterTitle::_labText)
        .RuntimeField("_action", &BigMonsterTitle::_action)
        .RuntimeField("_leftSeconds", &BigMonsterTitle::_leftSeconds)
        .RuntimeField("playMotion", &BigMonsterTitle::playMotion);
}

void BigMonsterTitle::UpdateTitle(const std::string& action, int seconds) {
    _action = action;
    _leftSeconds = seconds;
    // The end is kept as an absolute time and each tick measures against it, so late ticks do not
    // add up to a slow clock.
    endTick = WallClock::UnixMillis() + int64_t{seconds} * 1000;
    Show();
    // Cancelling first keeps a second call from leaving two repeating ticks on the same title.
    Schedule::Cancel({this, &BigMonsterTitle::Tick});
    Tick();
    // The check comes after the immediate Tick, which has already recomputed _leftSeconds; with no
    // time left, no repeating tick is started.
    if (_leftSeconds >= 1) Schedule::Every(1, 1, {this, &BigMonsterTitle::Tick});
}

void BigMonsterTitle::Show() {
    // Minutes are not split into hours: 125 s gives "02:05" and 3600 s gives "60:00".
    if (_leftTime) _leftTime->text = TwoDigits(_leftSeconds / 60) + ":" + TwoDigits(_leftSeconds % 60);
    if (_labText) _labText->text = Config::Str(_action == kReady ? "string_kaishidaojishi" : "string_shengyushijian");
}

void BigMonsterTitle::Tick() {
    // Whole seconds, rounded down and not below zero: 4999 ms left counts as 4.
    _leftSeconds = static_cast<int>(std::max<int64_t>(0, endTick - WallClock::UnixMillis()) / 1000);
    // ShowTitle starts from this field and TryInit refuses when it is below 1, so both see the
    // time as of the last tick.
    Model().bigNianLeftTs = _leftSeconds;
    Show();
    if (_action == kStart && _leftSeconds == kCountDownSeconds) {
        if (const Ref<CommonCount> count = Asset::LoadPrefab<CommonCount>(GetNode(), kBundle, "count_down"))
            count->ShowCountDown(kCountDownSeconds);
    }
    if (_action == kReady && _leftSeconds == kComingTipSeconds) {
        EventCenter::Trigger(Events::BIG_MONSTER_TIPS, static_cast<int>(kComing), nullptr, 0, std::string(),
                             std::string());
    }
    // playMotion stays set while this title lives, so the several ticks that fall into the range
    // trigger the appearance once.
    if (_action == kReady && !playMotion && _leftSeconds >= kMotionFrom && _leftSeconds <= kMotionTo) {
        playMotion = true;
        EventCenter::Trigger(Events::EVT_MONSTER_NIAN_APPARE);
    }
    if (_leftSeconds < 1) Schedule::Cancel({this, &BigMonsterTitle::Tick});
}

// The tip.

void BigMonsterTip::Describe(Class<BigMonsterTip>& c) {
    c.Field("ani", &BigMonsterTip::ani)
        .Field("labTime", &BigMonsterTip::labTime)
        .Field("tip1", &BigMonsterTip::tip1)
        .Field("tip2", &BigMonsterTip::tip2)
        .Field("oneMinute", &BigMonsterTip::oneMinute)
        .Field("bossComing", &BigMonsterTip::bossComing)
        .Field("bossDead", &BigMonsterTip::bossDead);
}

// The near-end and coming tips only play and vanish. The ended and killed tips also name the next
// round and, after their time, hand the result on to the score window; their order in the callback
// puts the event before the tip's own destruction.
void BigMonsterTip::ShowBigMonsterTips(int state, std::shared_ptr<MsgBigMonsterEnd::RankInfo> rank, int damage,
                                       const std::string& start, const std::string& end) {
    if (state == kNearEnd || state == kComing) {
        if (ani) ani->SetInteger("state", state);
        Destroy(GetNode(), kShowSeconds);
        return;
    }
    if (state != kEnded && state != kKilled) return;
    if (labTime) labTime->text = NextRoundTime(Model().nextTime);
    if (ani) ani->SetInteger("state", state);
    // The rank, damage and times are captured by value because start and end are references that
    // may be gone when the delay has passed.
    Schedule::After(kShowSeconds, {this, [this, rank, damage, start, end] {
                                       EventCenter::Trigger(Events::BIG_MONSTER_SCORE, rank, damage, start, end);
                                       Destroy(GetNode());
                                   }});
}

// Covers the view and the pieces it loads with Asset::LoadPrefab; the popup windows it opens are
// not in this list.
void RegisterBigMonsterViews() { Register<BigMonsterView, BigMonsterHp, BigMonsterTitle, BigMonsterTip>(); }

}  // namespace Fish
