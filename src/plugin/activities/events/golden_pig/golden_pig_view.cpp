/*
 * Stages the golden pig event at the table by turning its events into prefabs and titles.
 * GoldenPigView listens while it is enabled: the pig's death leaves a position, the slot event
 * spawns the reward wheel there, and the end of the reward brings the lucky panel for a local win.
 * The arrival, the title and the jackpot widget read their amounts from the shared GoldenPig model
 * and cope with a missing one. Disabling the view or the title resets the event's state in that
 * model.
 */
#include "plugin/activities/events/golden_pig/golden_pig_view.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "plugin/activities/events/golden_pig/golden_pig.h"
#include "plugin/activities/events/golden_pig/golden_pig_reward.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"
#include "plugin/core/widgets/roll_widgets.h"
#include "plugin/handlers/player_property/handler_player_property.h"

namespace Fish {
namespace {

constexpr float kPanelDelay = 2;
// For a local win the wheel starts 0.66 + 2 = 2.66 seconds after the slot event and its third hand
// stops 12.8 seconds later, so with these 5 seconds the panel comes about 20.5 seconds after the
// event.
constexpr float kLuckyDelay = 5;
constexpr float kHideTitleDelay = 3;
constexpr float kPoolDelay = 0.1f;
// The wheel of the local seat comes forward; that of another seat flies to its cannon.
constexpr float kLocalGrowSeconds = 0.66f, kLocalHold = 2;
constexpr Vec2 kLocalWheelAt{0, 50};
constexpr float kFlightWait = 1, kShrinkSeconds = 0.2f, kShrunkScale = 0.4f, kFlightSpeed = 568, kCannonLift = 200;

GoldenPig& Model() { return *GoldenPig::inst(); }

void ShowTitle() {
    EventCenter::Trigger(Events::EVT_TASK_TITLE_SHOW, std::string(GoldenPigView::kBundle),
                         std::string(GoldenPigView::kTitle));
}

void HideTitle() {
    EventCenter::Trigger(Events::EVT_TASK_TITLE_HIDE, std::string(GoldenPigView::kBundle),
                         std::string(GoldenPigView::kTitle));
}

/// Where the wheel of another seat ends: beside that seat's cannon, toward the middle of the table.
Vec2 CannonTarget(int seatId) {
    // Relative seats up to 2 get a target 200 above their cannon, and the others one 200 below it.
    const int relative = Position::GetRelativeSeat(seatId);
    const Vec2 base = Position::GetBatteryPositionUI(relative);
    return base + Vec2{0, relative <= 2 ? kCannonLift : -kCannonLift};
}

}  // namespace

// The view.

void GoldenPigView::Describe(Class<GoldenPigView>& c) {
    c.RuntimeField("fishPos", &GoldenPigView::fishPos)
        .RuntimeField("seatId", &GoldenPigView::seatId)
        .Method("ShowPanel", &GoldenPigView::ShowPanel)
        .Method("ShowLucky", &GoldenPigView::ShowLucky);
}

void GoldenPigView::OnEnable() {
    EventCenter::Listen(Events::EVT_GOLDEN_PIG_READY, {this, &GoldenPigView::OnEventGoldenPigStart});
    EventCenter::Listen(Events::EVT_GOLDEN_PIG_INTRO, {this, &GoldenPigView::OnEventShowGoldenPigIntro});
    EventCenter::Listen(Events::EVT_GOLDEN_PIG_DIE, {this, &GoldenPigView::OnEventShowGoldenPigDie});
    EventCenter::Listen(Events::EVT_GOLDEN_PIG_SLOT, {this, &GoldenPigView::OnEventShowGoldenPigSlot});
    EventCenter::Listen(Events::EVT_GOLDEN_PIG_SLOT_END, {this, &GoldenPigView::OnEventShowGoldenPigSlotEnd});
}

void GoldenPigView::OnStart() { StartRoutine(ShowPanelLater()); }

void GoldenPigView::OnDisable() {
    // With the state at -1 and inGoldenPig false, ShowPanel shows nothing, so a view enabled later
    // doesn't bring back the title of an event that was left.
    Model().goldPigState = -1;
    Model().inGoldenPig = false;
    EventCenter::Ignore(Events::EVT_GOLDEN_PIG_READY, {this, &GoldenPigView::OnEventGoldenPigStart});
    EventCenter::Ignore(Events::EVT_GOLDEN_PIG_INTRO, {this, &GoldenPigView::OnEventShowGoldenPigIntro});
    EventCenter::Ignore(Events::EVT_GOLDEN_PIG_DIE, {this, &GoldenPigView::OnEventShowGoldenPigDie});
    EventCenter::Ignore(Events::EVT_GOLDEN_PIG_SLOT, {this, &GoldenPigView::OnEventShowGoldenPigSlot});
    EventCenter::Ignore(Events::EVT_GOLDEN_PIG_SLOT_END, {this, &GoldenPigView::OnEventShowGoldenPigSlotEnd});
}

Routine GoldenPigView::ShowPanelLater() {
    // The state is read after the wait, so a change within these two seconds is what ShowPanel
    // acts on.
    co_await Seconds(kPanelDelay);
    ShowPanel();
}

void GoldenPigView::ShowPanel() {
    const int state = Model().goldPigState;
    // Below 0 the title depends on inGoldenPig alone; 0 takes the title away, 1 plays the arrival
    // along with the title, and 2 shows the title without the arrival. A higher state changes
    // nothing.
    if (state < 0) {
        if (Model().inGoldenPig) ShowTitle();
    } else if (state == 0) {
        EventCenter::Trigger(Events::EVT_GOLDEN_PIG_HIDE_TITLE);
        HideTitle();
    } else if (state == 1) {
        OnEventGoldenPigStart();
    } else if (state == 2) {
        ShowTitle();
    }
}

void GoldenPigView::OnEventGoldenPigStart() {
    Asset::LoadPrefab(GetNode(), kBundle, "pig_coming");
    ShowTitle();
}

void GoldenPigView::OnEventShowGoldenPigIntro() { Asset::LoadPrefab(GetNode(), kBundle, "pig_intro"); }

void GoldenPigView::OnEventShowGoldenPigDie(int fishId) {
    // The slot event carries only a seat, so the place of the death is kept here for the wheel.
    // Without a game view the wheel starts from the origin.
    fishPos = GameView::inst ? GameView::inst->GetFishPosUI(fishId) : Vec2{};
}

void GoldenPigView::OnEventShowGoldenPigSlot(int seat) {
    // Set before the early returns, so it follows the latest slot event even when no wheel is
    // shown. The end event carries no seat and is judged by this one.
    seatId = seat;
    if (!Model().HasShowableSlots()) return;  // The credit lands by itself.
    const Ref<GoldenPigReward> wheel = Asset::LoadPrefab<GoldenPigReward>(GetNode(), kBundle, "golden_pig_reward");
    if (!wheel) return;
    const Ref<Node> node = wheel->GetNode();
    node->SetLocalPosition({fishPos.x, fishPos.y, 0});
    // The wheel begins as a point on the pig, and both sequences below scale it up.
    node->SetLocalScale({0, 0, 1});
    // Must come before Init, which plays the spinning sound only for the local seat.
    wheel->seatId = seat;
    // Placed last in both sequences, so the disc doesn't turn until the wheel has reached its
    // place.
    const ActionPtr start = GAction::CallFunc({wheel, [wheel] { wheel->Init(); }});
    if (seat == Game::seatId) {
        // The lucky panel shows the win when the wheel has stopped, later than the kill's credit would run out by
        // itself: the credit waits for the panel, and lands alone only if the panel never comes.
        HandlerPlayerProperty::inst()->KeepPending(Model().goldPigEvtId);
        RunAction(node, GAction::Sequence(GAction::Spawn(GAction::ScaleTo(kLocalGrowSeconds, 1, 1, 1),
                                                         GAction::MoveTo(kLocalGrowSeconds, {kLocalWheelAt, 0})),
                                          GAction::DelayTime(kLocalHold), start));
        return;
    }
    const Vec2 target = CannonTarget(seat);
    const float flight = (target - fishPos).Length() / kFlightSpeed;
    // The wheel's scale is 0 until now, so it is unseen for the first second and then grows to
    // 0.4, whatever the constant's name suggests. The wait after the move is as long as the move
    // itself: over 1136 units both take 2 seconds, and the disc starts after 1 + 0.2 + 2 + 2 = 5.2
    // seconds.
    RunAction(node, GAction::Sequence(GAction::DelayTime(kFlightWait),
                                      GAction::ScaleTo(kShrinkSeconds, kShrunkScale, kShrunkScale, 1),
                                      GAction::MoveTo(flight, {target, 0}), GAction::DelayTime(flight), start));
}

void GoldenPigView::OnEventShowGoldenPigSlotEnd() {
    if (seatId == Game::seatId) StartRoutine(ShowLuckyLater());
}

Routine GoldenPigView::ShowLuckyLater() {
    co_await Seconds(kLuckyDelay);
    ShowLucky();
}

void GoldenPigView::ShowLucky() { Asset::LoadPrefab(GetNode(), kBundle, "pig_lucky"); }

// The arrival.

void GoldenPigComing::Describe(Class<GoldenPigComing>& c) { c.Field("textPool", &GoldenPigComing::textPool); }

void GoldenPigComing::OnCreate() {
    if (const Ref<Animator> animator = Get<Animator>()) animator->Play("golden_pig_coming");
    // The animation plays in any case; a room without a pool index, or a pool that isn't known,
    // leaves the text as the prefab has it.
    const std::optional<int> index = ComingPoolIndex(Game::roomId);
    if (!index) return;
    if (const std::optional<int64_t> pool = Model().Pool(*index)) textPool->text = Utils::GetGainNumberString(*pool);
}

// The introduction.

void GoldenPigIntro::Describe(Class<GoldenPigIntro>& c) { c.Base<WindowBase>(); }

// The title.

void GoldenPigPanel::Describe(Class<GoldenPigPanel>& c) {
    c.Base<GameTaskBaseTitle>()
        .Field("textPool", &GoldenPigPanel::textPool)
        .Field("ani", &GoldenPigPanel::ani)
        .Field("fntPool", &GoldenPigPanel::fntPool)
        .RuntimeField("numberList", &GoldenPigPanel::numberList)
        .RuntimeField("roomId", &GoldenPigPanel::roomId)
        .RuntimeField("index", &GoldenPigPanel::index)
        .Method("OnBtnShowIntro", &GoldenPigPanel::OnBtnShowIntro);
}

void GoldenPigPanel::OnCreate() {
    // Integer division drops the last four digits, so 43215 gives 4. The pool index is looked up
    // from the full id instead.
    roomId = Game::roomId / 10000;
    index = TitlePoolIndex(Game::roomId);
    const std::optional<int64_t> pool = Model().Pool(index);
    // Only index 0 fills this text in addition to the rolling number, and only when its pool is
    // known.
    if (index == 0 && pool) textPool->text = Model().coLotteryPool[0];
    // An unknown pool starts the roll at 0 until a pool event brings the amount.
    numberList = pool.value_or(0);
    fntPool->Init(numberList);
}

void GoldenPigPanel::OnEnable() {
    ListenEvent();
    EventCenter::Listen(Events::EVT_GOLDEN_PIG_LOTTERY_POOL, {this, &GoldenPigPanel::OnEventGoldenLotteryPool});
    EventCenter::Listen(Events::EVT_GOLDEN_PIG_HIDE_TITLE, {this, &GoldenPigPanel::OnEventGoldenHideTitle});
}

void GoldenPigPanel::OnDisable() {
    IgnoreEvent();
    EventCenter::Ignore(Events::EVT_GOLDEN_PIG_LOTTERY_POOL, {this, &GoldenPigPanel::OnEventGoldenLotteryPool});
    EventCenter::Ignore(Events::EVT_GOLDEN_PIG_HIDE_TITLE, {this, &GoldenPigPanel::OnEventGoldenHideTitle});
    // Closing the title clears the event's state just as disabling the view does, so whichever
    // goes first leaves the model reset.
    Model().inGoldenPig = false;
    Model().goldPigState = -1;
}

void GoldenPigPanel::OnEventGoldenLotteryPool() {
    const std::optional<int64_t> pool = Model().Pool(index);
    // An unknown pool keeps the last number on show, whereas OnCreate falls back to 0.
    if (!pool) return;
    numberList = *pool;
    if (index == 0) textPool->text = Model().coLotteryPool[0];
    fntPool->Set(numberList);
}

void GoldenPigPanel::OnEventGoldenHideTitle() {
    ani->Restart("pig_title_hide");
    // The title is taken down three seconds later, which leaves the exit animation restarted above
    // time to play.
    StartRoutine(DelayHideTitle());
}

Routine GoldenPigPanel::DelayHideTitle() {
    co_await Seconds(kHideTitleDelay);
    HideTitle();
}

void GoldenPigPanel::OnBtnShowIntro() { EventCenter::Trigger(Events::EVT_GOLDEN_PIG_INTRO); }

// A jackpot in another window.

void GoldenPigPool::Describe(Class<GoldenPigPool>& c) {
    c.Field("textPool", &GoldenPigPool::textPool).Field("roomIdx", &GoldenPigPool::roomIdx);
}

// What it shows is hidden, not the widget itself, whose wait would stop with it.
void GoldenPigPool::OnCreate() {
    for (const Ref<Node>& child : GetNode()->Children()) child->SetActive(false);
    StartRoutine(DelayForShowPool());
}

Routine GoldenPigPool::DelayForShowPool() {
    co_await Seconds(kPoolDelay);
    const GoldenPig& pig = Model();
    const std::optional<int64_t> pool = pig.Pool(roomIdx);
    // The test is made once, after the wait. If the jackpots are off, or this tier's pool is
    // unknown or 0, the children stay hidden for as long as nothing else shows them.
    if (!pig.isShowLotteryPool || !pool || *pool == 0) co_return;
    for (const Ref<Node>& child : GetNode()->Children()) child->SetActive(true);
    textPool->Init(*pool);
}

void RegisterGoldenPigViews() {
    Register<GoldenPigView, GoldenPigComing, GoldenPigIntro, GoldenPigPanel, GoldenPigPool>();
}

}  // namespace Fish
