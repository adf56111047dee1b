/*
 * Runs the chest card's window, from picking a chest through the decoys and the wheel to the big
 * win. A press on a box or on the start button just sends a request; the window moves on when
 * MINI_GAME_DRAW or MINI_SPIN_OVER brings the server's answer, so the results are never decided
 * here. OnChest and OnSpin store the win and the total in shared fields, and timed routines and
 * ShowGoldRain read them later. The gold rain is a component of its own that builds and animates
 * its coins once it starts.
 */
#include "plugin/minigames/card_games/phantom_chief.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/running_routine.h"
#include "engine/ui/text.h"
#include "plugin/config/item_id.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/minigame_events.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/game_effect.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/minigames/card_games/card_views.h"
#include "plugin/minigames/card_games/mini_game.h"
#include "plugin/net/requests/minigame_requests.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_mini_game";
constexpr int kScoreDigits = 5;
constexpr float kDecoyDelay = 2, kWheelDelay = 4;
constexpr float kCreditSeconds = 20;
constexpr float kGoldStageDelay = 10, kBigWinDelay = 1.5f;
constexpr int kRainSteps = 40;
constexpr float kRainRollDelay = 1, kRainRollInterval = 1.0f / 30;
constexpr Vec2 kRainFrom{35, 0};
constexpr float kRainStagger = 0.1f, kRainLeg = 0.3f, kRainFade = 0.2f, kRainLife = 3.5f;
// These numbers go to the animators as "aniType", so they must stay equal to the values that the
// window's and the boxes' animators test for.
enum WindowAnimation { kShowWheel = 1, kGoldStage = 2 };
enum BoxAnimation { kDecoyOpens = 1, kChosenOpens = 2 };

Vec3 At(Vec2 point) { return {point.x, point.y, 0}; }

}  // namespace

void PhantomChiefBox::Describe(Class<PhantomChiefBox>& c) {
    c.Field("idx", &PhantomChiefBox::idx)
        .Field("textScore", &PhantomChiefBox::textScore)
        .Field("ani", &PhantomChiefBox::ani)
        .Method("OnBtnBox", &PhantomChiefBox::OnBtnBox);
}

// The label's own text is the request's argument, so changing what the label shows also changes
// which chest is asked for.
void PhantomChiefBox::OnBtnBox() { NetSender::OpenChest(idx->text); }

// The gold rain.

void PhantomChiefGoldRain::Describe(Class<PhantomChiefGoldRain>& c) {
    c.OptionalField("coin", &PhantomChiefGoldRain::coin).RuntimeField("tPrarent", &PhantomChiefGoldRain::tPrarent);
}

// Each point is offset from the one before, and b keeps the sideways drift on one side. With s =
// 1, from = (35, 0) and every random value 0.5, the path before jitter is (55, 50), (70, 60), (95,
// -60), (105, -192.5), (110, -207.5).
std::array<Vec2, 5> PhantomChiefGoldRain::_RandPts(Vec2 from, float s) {
    const float b = s > 0 ? 1.0f : -1.0f;
    const auto r = [] { return Random::Value(); };
    const float k = -5 - 20 * r();
    std::array<Vec2, 5> points;
    points[0] = from + Vec2{40 * r() * b, 50};
    points[1] = points[0] + Vec2{30 * r() * b, 10};
    points[2] = points[1] + Vec2{50 * r() * b, -120};
    points[3] = points[2] + Vec2{20 * r() * b, -(120 + 25 * r())};
    points[4] = points[3] + Vec2{10 * r() * b, k};
    // The jitter is added once the chain is complete; added earlier, a shift of one point would
    // move the points after it too.
    points[0] += Vec2{0, Jitter(40)};
    points[1] += Vec2{Jitter(10), Jitter(10)};
    points[2] += Vec2{Jitter(10), Jitter(10)};
    points[3] += Vec2{Jitter(20), Jitter(40)};
    points[4] += Vec2{Jitter(10), Jitter(20)};
    return points;
}

void PhantomChiefGoldRain::OnStart() {
    coin = GetNode()->Find("coin");
    if (!coin) return Destroy(GetNode());
    const std::vector<Ref<Node>> coins = SpreadCoins(coin, tPrarent ? tPrarent : GetNode(), kCoins, kRainFrom);
    for (int i = 0; i < kCoins; ++i) {
        const Ref<Node>& one = coins[i];
        // Coin i waits 0.1 * i seconds, flies five legs of 0.3 and fades for 0.2. The last coin,
        // 39, therefore starts at 3.9 seconds and removes itself at about 5.6.
        std::vector<ActionPtr> steps{GAction::DelayTime(kRainStagger * i), GAction::Show()};
        for (const Vec2 point : _RandPts(kRainFrom, RandomSide()))
            steps.push_back(GAction::MoveTo(kRainLeg, At(point)));
        steps.push_back(GAction::FadeTo(kRainFade, 0));
        steps.push_back(GAction::RemoveSelf());
        RunAction(one, GAction::Sequence(steps));
    }
    Destroy(GetNode(), kRainLife);
}

// The window.

void PhantomChief::Describe(Class<PhantomChief>& c) {
    c.Base<WindowBase>()
        .Field("boxes", &PhantomChief::boxes)
        .Field("textScore", &PhantomChief::textScore)
        .Field("part2", &PhantomChief::part2)
        .Field("spin", &PhantomChief::spin)
        .Field("ani", &PhantomChief::ani)
        .RuntimeField("selectIdx", &PhantomChief::selectIdx)
        .RuntimeField("win", &PhantomChief::win)
        .RuntimeField("totalWin", &PhantomChief::totalWin)
        .Method("OnBtnStart", &PhantomChief::OnBtnStart)
        .Method("ShowGoldRain", &PhantomChief::ShowGoldRain);
}

int PhantomChief::_GetSpinAngle(int index) {
    constexpr int kAngles[] = {300, 120, 240, 60, 180, 360};
    return index >= 0 && index < std::ssize(kAngles) ? kAngles[index] : 0;
}

void PhantomChief::OnStart() { Audio::PlayEffect("phantom_chief_on"); }

void PhantomChief::OnEnable() {
    EventCenter::Listen(Events::MINI_GAME_DRAW, {this, &PhantomChief::OnChest});
    EventCenter::Listen(Events::MINI_SPIN_OVER, {this, &PhantomChief::OnSpin});
}

void PhantomChief::OnDisable() {
    Audio::StopEffect("phantom_chief_effect");
    EventCenter::Ignore(Events::MINI_GAME_DRAW, {this, &PhantomChief::OnChest});
    EventCenter::Ignore(Events::MINI_SPIN_OVER, {this, &PhantomChief::OnSpin});
}

void PhantomChief::OnBtnStart() { NetSender::PhantomChief(); }

void PhantomChief::OnChest(int isEnd, int, int loc, int chestWin, int chestTotal, int reward) {
    // The place comes from the server and later indexes boxes, so a bad one is refused before any
    // field changes.
    if (loc < 0 || loc >= std::ssize(boxes)) {
        Log::Warning("The phantom chief has no chest {0}", loc);
        return;
    }
    selectIdx = loc;
    win = chestWin;
    totalWin = chestTotal;
    // The chosen chest's value leaves the list, so no decoy can show it again. A value that is not
    // in the list takes nothing away.
    if (const auto found = std::ranges::find(rewardList, reward); found != rewardList.end()) rewardList.erase(found);
    curScore = totalWin - win;
    if (isEnd != 1 && win != 0) return;
    const Ref<PhantomChiefBox>& chosen = boxes[loc];
    chosen->textScore->text = "+" + Utils::GetGainNumberString(win);
    chosen->ani->SetInteger("aniType", kChosenOpens);
    // The window is passed as a parameter, not captured: a coroutine keeps its parameters in its
    // frame, while the captures of this temporary lambda would be gone by the first resume.
    StartRoutine([](PhantomChief* self) -> Routine {
        co_await Seconds(kDecoyDelay);
        self->OpenDecoys();
        co_await Seconds(kWheelDelay);
        self->textScore->text = Utils::MoneyFormat(self->win, kScoreDigits);
        self->ani->SetInteger("aniType", kShowWheel);
    }(this));
}

void PhantomChief::OpenDecoys() {
    const int multi = MiniGame::Inst()->multi;
    for (int i = 0; i < std::ssize(boxes); ++i) {
        // The decoys draw without replacement, so a value is shown as often as the list holds it.
        // Once the list is empty, the remaining chests stay closed.
        if (i == selectIdx || rewardList.empty()) continue;
        const auto pick = rewardList.begin() + Random::Range(0, static_cast<int>(rewardList.size()));
        const Ref<PhantomChiefBox>& box = boxes[i];
        // Widened before multiplying so that a large multi cannot overflow an int. A pick of 80
        // with multi 50 shows the text for 4000.
        box->textScore->text = "+" + Utils::GetGainNumberString(static_cast<int64_t>(*pick) * multi);
        Audio::PlayEffect("phantom_chief_reward");
        box->textScore->GetNode()->SetActive(true);
        box->ani->SetInteger("aniType", kDecoyOpens);
        rewardList.erase(pick);
    }
}

void PhantomChief::OnSpin(int index, int spinWin, int spinTotal) {
    if (std::exchange(spun_, true)) return;
    win = spinWin;
    totalWin = spinTotal;
    // Registered once, when the spin starts; the id waits in evtId until BigWin receives it 11.5
    // seconds later.
    evtId = HandlerPlayerProperty::inst()->RegisterPropertyEvent(kCreditSeconds, totalWin, ItemId::kGold);
    // Twelve whole turns clockwise and the sector's angle; a sector that the wheel lacks stops where the sixth does.
    Audio::PlayEffect("phantom_chief_spin");
    const float angle = static_cast<float>(_GetSpinAngle(index));
    // For sector 1 the angle is 120, so the legs are -720, -3000 and -720, together -4440 degrees:
    // twelve turns and 120 more.
    RunAction(spin, GAction::Sequence(GAction::RotateBy(1, -720)->Ease(EaseType::CubicIn),
                                      GAction::RotateBy(3.5f, -(2880 + angle)),
                                      GAction::RotateBy(10, -720)->Ease(EaseType::QuintOut)));
    StartRoutine([](PhantomChief* self) -> Routine {
        co_await Seconds(kGoldStageDelay);
        self->ani->SetInteger("aniType", kGoldStage);
        co_await Seconds(kBigWinDelay);
        if (GameEffect::inst) GameEffect::inst->BigWin(self->totalWin, self->evtId, 0);
        Destroy(self->GetNode());
    }(this));
}

void PhantomChief::ShowGoldRain() {
    Audio::PlayEffect("phantom_chief_gold_fly");
    // Rolls from what was held before the spin up to the total, so OnSpin must have stored both.
    // With totalWin 500 and win 200 the label runs from 300 to 500 in 40 steps, about 1.3 seconds
    // after a delay of one.
    RollNumber(textScore, kRainRollDelay, totalWin - win, totalWin, kRainSteps, kRainRollInterval, kScoreDigits);
    if (const Ref<Node> rain = Asset::LoadPrefab(part2, kBundle, "mermaid_gold_fly"))
        rain->Add<PhantomChiefGoldRain>()->tPrarent = part2;
}

void RegisterPhantomChief() { Register<PhantomChiefBox, PhantomChiefGoldRain, PhantomChief>(); }

}  // namespace Fish
