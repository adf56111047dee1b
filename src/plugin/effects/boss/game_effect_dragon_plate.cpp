#include "plugin/effects/boss/game_effect_dragon_plate.h"

#include <string>

#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/counters/rolling_numbers.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"
#include "plugin/handlers/player_property/handler_player_property.h"

namespace Fish {
namespace {

constexpr int kGoldItem = 101;
// The show releases the credit at its end, at most 36 s in (three rings), once the gain has rolled up; this is only
// the fallback, so it waits longer than any show, and the balance never grows while the number still rolls.
constexpr float kCreditSeconds = 40;
// The plate stands this far towards the middle of the table from its seat's fire point, clear of the cannon's barrel
// whichever way it aims; the plate reaches this far from its middle, ring and title.
constexpr float kFromCannon = 265;
constexpr Vec2 kPlateHalf{135, 115};
constexpr float kPlateDepth = -300;
constexpr float kRingPause = 2;
constexpr float kNeedleGrowth = 0.6f;
constexpr float kOrnamentPerChar = 27;
constexpr float kResultWait = 2.5f;
constexpr float kRollWait = 6;
constexpr float kRollTextScale = 1.5f;
constexpr float kHighlightRadius[] = {97, 65.8f, 25.1f};

/// In front of the seat's cannon, and inside the play area, where the skill column, the docks and the seats' panels
/// cover none of it.
Vec2 PlaceOfPlate(int seatId, bool isNearSeat) {
    const Vec2 wanted = Effects::FirePoint(seatId) + Vec2{0, isNearSeat ? kFromCannon : -kFromCannon};
    return wanted + Effects::MoveInto(Rect::Between(wanted - kPlateHalf, wanted + kPlateHalf), Effects::PlayArea());
}

/// The angle of a ring's sector for a prize on it, counter-clockwise from the needle.
float SectorAngle(int index) {
    switch (index) {
        case 4: return 60;
        case 5: return 120;
        case 6: return 240;
        case 8: return 120;
        case 9: return 240;
        default: return index <= 3 ? index * 90.f + 45 : index <= 7 ? 300.f : 360.f;
    }
}

void Restart(const Ref<Node>& node) {
    if (!node) return;
    node->SetActive(false);
    node->SetActive(true);
}

template <class T>
Ref<Node> NodeAt(const std::vector<Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[index]) return {};
    if constexpr (std::is_same_v<T, Node>)
        return list[index];
    else
        return list[index]->GetNode();
}

}  // namespace

void GameEffectDragonPlate::Describe(Class<GameEffectDragonPlate>& c) {
    c.Field("plates", &GameEffectDragonPlate::plates)
        .Field("texts", &GameEffectDragonPlate::texts)
        .OptionalField("gainText", &GameEffectDragonPlate::gainText)
        .Field("arrowBlueEffect", &GameEffectDragonPlate::arrowBlueEffect)
        .Field("textBlueEffect", &GameEffectDragonPlate::textBlueEffect)
        .Field("goldEffect", &GameEffectDragonPlate::goldEffect)
        .Field("carrierFire", &GameEffectDragonPlate::carrierFire)
        .Field("plateLight", &GameEffectDragonPlate::plateLight)
        .Field("needle", &GameEffectDragonPlate::needle)
        .Field("stopEffect", &GameEffectDragonPlate::stopEffect)
        .Field("titleGo", &GameEffectDragonPlate::titleGo)
        .Field("titleText", &GameEffectDragonPlate::titleText)
        .Field("img1", &GameEffectDragonPlate::img1)
        .Field("img2", &GameEffectDragonPlate::img2)
        .Field("root", &GameEffectDragonPlate::root)
        .OptionalField("charWidth", &GameEffectDragonPlate::charWidth);
}

void GameEffectFishDragonPlate::Describe(Class<GameEffectFishDragonPlate>& c) {
    c.RuntimeField("fishId", &GameEffectFishDragonPlate::fishId)
        .RuntimeField("seatId", &GameEffectFishDragonPlate::seatId)
        .RuntimeField("relativeSeat", &GameEffectFishDragonPlate::relativeSeat)
        .RuntimeField("seatPos", &GameEffectFishDragonPlate::seatPos)
        .RuntimeField("fishPos", &GameEffectFishDragonPlate::fishPos)
        .RuntimeField("evtId", &GameEffectFishDragonPlate::evtId)
        .RuntimeField("isRotating", &GameEffectFishDragonPlate::isRotating)
        .RuntimeField("timer", &GameEffectFishDragonPlate::timer)
        .RuntimeField("rotateTime", &GameEffectFishDragonPlate::rotateTime)
        .RuntimeField("stepTime", &GameEffectFishDragonPlate::stepTime)
        .RuntimeField("rotateNum", &GameEffectFishDragonPlate::rotateNum)
        .RuntimeField("stepCounter", &GameEffectFishDragonPlate::stepCounter)
        .RuntimeField("index", &GameEffectFishDragonPlate::index)
        .RuntimeField("gain", &GameEffectFishDragonPlate::gain)
        .RuntimeField("step", &GameEffectFishDragonPlate::step)
        .RuntimeField("isFinalGain", &GameEffectFishDragonPlate::isFinalGain)
        .RuntimeField("plateUI", &GameEffectFishDragonPlate::plateUI)
        .Method("Init", &GameEffectFishDragonPlate::Init);
}

float GameEffectFishDragonPlate::ResultRotation(int last, int index) {
    if (last == 0) return -(index * 90.f) - 45;
    return -SectorAngle(index);
}

void GameEffectFishDragonPlate::Init(int seat, Vec2 point, int fish, std::vector<int> prizes, int drawn, int64_t won) {
    seatId = seat;
    fishPos = point;
    fishId = fish;
    scores = std::move(prizes);
    scores.resize(kPrizeCount);
    index = drawn;
    gain = won;
    isLocal_ = seatId == Game::seatId;
    relativeSeat = Position::GetRelativeSeat(seatId);
    seatPos = PlaceOfPlate(seatId, relativeSeat <= 2);
    step = StepOf(index);
    isFinalGain = index >= kJackpot;
    CalculateAngles();
    if (isLocal_) evtId = HandlerPlayerProperty::inst()->RegisterPropertyEvent(kCreditSeconds, gain, kGoldItem);
    StartRoutine(FlyFish());
}

// The jitter keeps the needle off the sector's edges; a ring that leads on stops on its advance sector.
void GameEffectFishDragonPlate::CalculateAngles() {
    destAngles = {};
    destAngles[0].z = index * 90.f + Random::Range(-15, 15) - rotateNum * 360.f + 45;
    if (step >= 1) {
        destAngles[0].z = Random::Range(-10, 10) - rotateNum * 360.f;
        const float s = index == 4 ? 60.f : index == 5 ? 120.f : index == 6 ? 240.f : 300.f;
        destAngles[1].z = s + Random::Range(-10, 10) - rotateNum * 720.f;
    }
    if (step >= 2) {
        destAngles[1].z = Random::Range(-20, 20) - rotateNum * 720.f;
        const float t = index == 8 ? 120.f : index == 9 ? 240.f : 360.f;
        destAngles[2].z = t + Random::Range(-20, 20) - rotateNum * 1080.f;
    }
}

void GameEffectFishDragonPlate::OnEnable() {
    EventCenter::Listen(Events::PLAYER_LEAVE, {this, &GameEffectFishDragonPlate::OnPlayerLeave});
}

void GameEffectFishDragonPlate::OnDisable() {
    EventCenter::Ignore(Events::PLAYER_LEAVE, {this, &GameEffectFishDragonPlate::OnPlayerLeave});
}

// Taken away with the table: the seat may fire again at the next one, and the boss is over.
void GameEffectFishDragonPlate::OnDestroy() {
    if (ended_) return;
    ended_ = true;
    if (!firing_) EventCenter::Trigger(Events::FIRE_ALLOW, seatId, true);
    Game::isBossEvent = false;
}

Routine GameEffectFishDragonPlate::FlyFish() {
    constexpr float kToMiddle = 1, kHover = 0.9f, kToSeat = 0.5f;
    if (isLocal_) Audio::PlayEffect("boss_1410_set");
    if (const Ref<Node> fish = Effects::Load(GetNode(), "fish_dragonplate")) {
        fish->SetLocalPosition(fishPos);
        RunAction(fish, GAction::Sequence(GAction::MoveTo(kToMiddle, Vec3{}), GAction::DelayTime(kHover),
                                          GAction::MoveTo(kToSeat, seatPos), GAction::RemoveSelf()));
    }
    co_await Seconds(kToMiddle + kHover + kToSeat);
    ShowPlate();
}

void GameEffectFishDragonPlate::ShowPlate() {
    constexpr float kShakeSeconds = 1, kShakeStrength = 0.05f, kSeaScale = 1.2f, kSeaSeconds = 1;
    plateUI = Effects::Load<GameEffectDragonPlate>(GetNode(), "1410_plate");
    if (!plateUI) {
        End();
        return;
    }
    if (plateUI->root) plateUI->root->SetLocalEuler({0, 0, relativeSeat <= 2 ? 0.f : 180.f});
    plateUI->GetNode()->SetLocalPosition(Vec3{seatPos.x, seatPos.y, kPlateDepth});
    for (int i = 0; i < kJackpot && i < static_cast<int>(plateUI->texts.size()); ++i)
        if (plateUI->texts[i]) plateUI->texts[i]->text = Utils::GetGainNumberString(scores[i]);
    FlashTitle();
    firing_ = false;
    EventCenter::Trigger(Events::FIRE_ALLOW, seatId, false);
    if (GameEffect::inst) GameEffect::inst->ScreenShakeCustomize(kShakeSeconds, kShakeStrength);
    if (const Ref<Node> sea = Scene::Find("Root3D")) {
        sea->SetLocalScale(Vec3::All(kSeaScale));
        Tween::Scale(sea, 1.f, kSeaSeconds);
    }
}

void GameEffectFishDragonPlate::FlashTitle() {
    const Ref<Node> title = plateUI->titleGo;
    if (plateUI->titleText) plateUI->titleText->text = Utils::GetGainNumberString(scores[kJackpot]);
    // The ornaments stand by the jackpot's digits; its grouping commas are narrow.
    const float spread = static_cast<float>(std::to_string(scores[kJackpot]).size()) * kOrnamentPerChar;
    if (plateUI->img1) plateUI->img1->SetLocalPosition(Vec3{-spread, plateUI->img1->LocalPosition().y, 0});
    if (plateUI->img2) plateUI->img2->SetLocalPosition(Vec3{spread, plateUI->img2->LocalPosition().y, 0});
    if (!title) {
        SpinRing();
        return;
    }
    title->SetLocalScale(Vec3::All(0));
    RunAction(title, GAction::Sequence(
                         GAction::Show(), Effects::Zoom(0.2f, 1.2f), Effects::Zoom(0.1f, 1), GAction::DelayTime(2),
                         Effects::Zoom(0.1f, 1.2f), Effects::Zoom(0.2f, 0), GAction::DelayTime(0.5f),
                         GAction::CallFunc({this, &GameEffectFishDragonPlate::SpinRing}), GAction::RemoveSelf()));
}

void GameEffectFishDragonPlate::SpinRing() {
    if (ended_ || !plateUI) return;
    if (stepCounter > 0 && plateUI->needle) {
        const Vec3 scale = plateUI->needle->LocalScale();
        plateUI->needle->SetLocalScale({scale.x, scale.y + kNeedleGrowth, scale.z});
    }
    const Ref<Node> ring = NodeAt(plateUI->plates, stepCounter);
    if (!ring) {
        ShowResult();
        return;
    }
    if (isLocal_) Audio::PlayEffect("boss_1410_roll");
    isRotating = true;
    Tween::LocalRotateBy(ring, destAngles[stepCounter], rotateTime)
        .Ease(EaseType::QuartInOut)
        .OnComplete({this, &GameEffectFishDragonPlate::OnRingStopped});
}

void GameEffectFishDragonPlate::OnRingStopped() {
    isRotating = false;
    if (isLocal_) Audio::PlayEffect("boss_1410_roll_stop");
    if (stepCounter >= step) {
        ShowResult();
        return;
    }
    SetActive(NodeAt(plateUI->arrowBlueEffect, stepCounter), true);
    Restart(plateUI->stopEffect);
    if (stepCounter == 0) SetActive(plateUI->plateLight, true);
    if (stepCounter == 1) SetActive(plateUI->carrierFire, true);
    Effects::After(GetNode(), kRingPause, {this, &GameEffectFishDragonPlate::SpinRing});
    ++stepCounter;
}

void GameEffectFishDragonPlate::ShowResult() {
    if (index < kJackpot) {
        if (const Ref<Node> highlight = NodeAt(plateUI->textBlueEffect, stepCounter)) {
            highlight->SetActive(true);
            if (const Ref<Node>& holder = highlight->Parent())
                holder->SetLocalEuler({0, 0, ResultRotation(stepCounter, index)});
            highlight->SetLocalPosition(Vec3{0, kHighlightRadius[std::min(stepCounter, 2)], 0});
        }
    } else {
        Jackpot();
    }
    Restart(plateUI->stopEffect);
    StartRoutine(Finish());
}

void GameEffectFishDragonPlate::Jackpot() {
    Audio::PlayEffect("Effect_Goldfountain");
    SetActive(plateUI->goldEffect, true);
    SetActive(NodeAt(plateUI->arrowBlueEffect, 2), true);
    const Ref<Node> holder = plateUI->goldEffect ? plateUI->goldEffect->Parent() : Ref<Node>{};
    if (!holder) return;
    constexpr float kWait = 1.5f, kShakeSeconds = 2, kShakeDegrees = 50;
    constexpr int kVibrations = 10;
    Tween::Sequence(holder)
        .AppendInterval(kWait)
        .Append(
            Tween::Custom(
                holder, kShakeSeconds,
                [holder] {
                    const Vec3 start = holder->LocalEuler();
                    return [holder, start](float t) {
                        const float fade = 1 - t;
                        const float swing = std::sin(t * kVibrations * 2 * 3.14159265f);
                        const float jitter = Random::Range(-0.2f, 0.2f);
                        holder->SetLocalEuler({start.x, start.y, start.z + kShakeDegrees * fade * (swing + jitter)});
                    };
                })
                .Ease(EaseType::Linear))
        .Append(Tween::Scale(holder, 3.3f, 0.2f))
        .Append(Tween::Scale(holder, 3.f, 0.1f))
        .AppendCallback({this, [this] { Effects::Load(GetNode(), "1410_plate_jinbiyuanbao"); }});
}

Routine GameEffectFishDragonPlate::Finish() {
    co_await Seconds(kResultWait);
    if (isLocal_) Audio::PlayEffect("boss_1410_countdown");
    if (const auto rolling = Effects::Load<GameEffectCarrierBallFloatNumber>(plateUI->GetNode(), "rollingNumber")) {
        rolling->gain = gain;
        if (rolling->text) {
            const Ref<Node>& text = rolling->text->GetNode();
            text->SetLocalScale(text->LocalScale() * kRollTextScale);
        }
    }
    co_await Seconds(kRollWait);
    End();
}

void GameEffectFishDragonPlate::End() {
    if (std::exchange(ended_, true)) return;
    firing_ = true;
    EventCenter::Trigger(Events::FIRE_ALLOW, seatId, true);
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, evtId);
    EventCenter::Trigger(Events::EVT_BOSS_END, fishId, kFishResId);
    Game::isBossEvent = false;
    Destroy(GetNode());
}

// Nobody is left to watch the plate of a seat that has gone, but the boss still ends.
void GameEffectFishDragonPlate::OnPlayerLeave(int64_t /*userId*/, int seat) {
    if (seat == seatId && !isLocal_) End();
}

}  // namespace Fish
