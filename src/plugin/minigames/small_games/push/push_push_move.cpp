/*
 * Turns a quick flick into a decaying slide along a row of stones. The release converts the drag's
 * length and time to a power, predicts the final slot, announces it and sets the slide going; the
 * fixed update then moves the role, handles bounces, and derives the slot, the frame, the sounds
 * and the progress icon from its position. The prediction and the slide share one speed formula
 * and one slot formula, so a change to either formula reaches both. InitGame has to run between
 * pushes, since it alone clears the slide's clock and braking.
 */
#include "plugin/minigames/small_games/push/push_push_move.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/frame_clock.h"
#include "engine/base/settings.h"
#include "engine/platform/screen.h"
#include "engine/scene/registry.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/minigame_events.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_push_push";
constexpr float kPredictionStep = 0.02f;
/// Far more than the slowest slide of the strongest flick takes.
constexpr int kMostPredictionSteps = 200'000;
constexpr float kDefaultMostPower = 300;
constexpr float kTestPower = 74.5f;
constexpr float kSpeedLines = 80;
constexpr float kDesignHeight = 640;
constexpr float kBounceBraking = 10;

float SpeedAt(float power, float seconds, float braking) { return power / (seconds + 0.8f) * 2.1f - 12 - braking; }

int SlotAt(float z, float stoneWidth) { return static_cast<int>(std::floor((z + 0.2f) / stoneWidth)); }

}  // namespace

// OnBeginDrag is overloaded, so its address needs the cast to pick the version that takes a
// position.
void PushPushMove::Describe(Class<PushPushMove>& c) {
    c.Field("role", &PushPushMove::role)
        .Field("roleStone", &PushPushMove::roleStone)
        .Field("penguinGo", &PushPushMove::penguinGo)
        .Field("roleAnimator", &PushPushMove::roleAnimator)
        .Field("canvas", &PushPushMove::canvas)
        .Field("rewardFrame", &PushPushMove::rewardFrame)
        .OptionalField("rewardFraneCost", &PushPushMove::rewardFraneCost)
        .OptionalField("rewardFrameCost1", &PushPushMove::rewardFrameCost1)
        .OptionalField("rewardFrameCost3", &PushPushMove::rewardFrameCost3)
        .Field("progressIcon", &PushPushMove::progressIcon)
        .Field("stoneRoot", &PushPushMove::stoneRoot)
        .OptionalField("button", &PushPushMove::button)
        .Field("maxDistance", &PushPushMove::maxDistance)
        .Field("progressMaxDistance", &PushPushMove::progressMaxDistance)
        .Field("stoneNum", &PushPushMove::stoneNum)
        .RuntimeField("stones", &PushPushMove::stones)
        .RuntimeField("isEnding", &PushPushMove::isEnding)
        .RuntimeField("allowGame", &PushPushMove::allowGame)
        .RuntimeField("isMoveing", &PushPushMove::isMoveing)
        .RuntimeField("rolePosCounter", &PushPushMove::rolePosCounter)
        .RuntimeField("isTouchMountain", &PushPushMove::isTouchMountain)
        .RuntimeField("power", &PushPushMove::power)
        .RuntimeField("speed", &PushPushMove::speed)
        .Method("InitGame", &PushPushMove::InitGame)
        .Method("OnBeginDrag", static_cast<void (PushPushMove::*)(Vec2)>(&PushPushMove::OnBeginDrag))
        .Method("OnEndPoint", &PushPushMove::OnEndPoint)
        .Method("OnClick", &PushPushMove::OnClick)
        .Method("SetTest", &PushPushMove::SetTest)
        .Method("ShowEffect", &PushPushMove::ShowEffect)
        .Method("DragTest", &PushPushMove::DragTest);
}

// What the code calls z is the distance along the track, held in the role's local y.
float PushPushMove::Z() const { return role->LocalPosition().y; }

void PushPushMove::SetZ(float z) {
    const Vec3 at = role->LocalPosition();
    role->SetLocalPosition({at.x, z, at.z});
}

// Leaves the role's position, isEnding and allowGame alone. A drag is accepted only with isEnding
// false and allowGame true, and this class never sets either of them that way, so its user has to.
void PushPushMove::InitGame() {
    dir = 1;
    moveTimer = 0;
    // 15 stones have 14 gaps: 6.932 / 14 is about 0.495. stoneNum must therefore be above 1.
    stoneWidth = maxDistance / static_cast<float>(stoneNum - 1);
    dragTimer = 0;
    power = 1;
    collideDrag = 0;
    isTouchMountain = 0;
    roleStone->SetLocalEuler({0, 0, 0});
    penguinGo->SetLocalEuler({0, 0, 0});
    roleStoneRotateZ = 0;
    stones.clear();
    for (int i = 0; i < stoneRoot->ChildCount() && i < stoneNum; ++i) stones.push_back(stoneRoot->Child(i));
    roleAnimator->Play("idle");
}

void PushPushMove::OnBeginDrag(Vec2 position) {
    if (isMoveing || isEnding || !allowGame) {
        // Remembered until the next accepted drag, so that a drag begun during a slide does not
        // become a push when it is released after it.
        errorPush = true;
        return;
    }
    errorPush = false;
    startClickPos = position;
    isDragging = true;
    dragTimer = 0;
}

std::optional<float> PushPushMove::FlickPower(float pixels, float seconds, float screenHeight) {
    if (seconds <= 0 || screenHeight <= 0) return std::nullopt;
    // Pixels are first scaled to a screen 640 high, so equal flicks count alike on any resolution:
    // 600 pixels of 1280 in 0.1 s give 300 / 0.1 / 45, about 66.7. The sign is dropped, so a
    // downward flick pushes just as well.
    const float flicked = std::abs(pixels) * (kDesignHeight / screenHeight) / seconds / 45;
    return std::min(flicked, Settings::GetFloat("push_push.max_power", kDefaultMostPower));
}

void PushPushMove::OnEndPoint(Vec2 position) {
    if (isMoveing || isEnding || errorPush || !allowGame || !isDragging) return;
    isDragging = false;
    // Despite its name, minTime is the longest a flick may take; a slower drag is dropped without
    // a push.
    if (dragTimer > minTime) return;
    endClickPos = position;
    std::optional<float> flicked = FlickPower(endClickPos.y - startClickPos.y, dragTimer, Screen::Size().y);
    // Serves one push only, and replaces even a flick without a measurable power.
    if (isTest) {
        flicked = kTestPower;
        isTest = false;
    }
    // A flick that took no time at all has no measurable power: it is no push.
    if (!flicked) return;
    power = *flicked;
    isMoveing = true;
    dir = 1;
    roleAnimator->Play("move");
    Audio::PlayEffect("activity_push_push_penguin_go");
    // The result is announced before the role has moved. Predict counts from zero time and zero
    // braking, so it matches the slide only if moveTimer and collideDrag are still as InitGame
    // left them.
    const PushOutcome outcome = Predict(power, Z(), maxDistance, stoneWidth);
    EventCenter::Trigger(Events::EVT_PUSH_PUSH_MOVE_RESULT, outcome.slot, outcome.touched ? 1 : 0);
    EventCenter::Trigger(Events::EVT_PUSH_PUSH_MOVE_BGN);
}

PushOutcome PushPushMove::Predict(float power, float z, float maxDistance, float stoneWidth) {
    float elapsed = 0, braking = 0;
    int direction = 1;
    PushOutcome outcome;
    outcome.slot = SlotAt(z, stoneWidth);
    for (int step = 0; step < kMostPredictionSteps; ++step) {
        elapsed += kPredictionStep;
        const float v = SpeedAt(power, elapsed, braking);
        z += v / 30 * kPredictionStep * static_cast<float>(direction);
        if ((direction > 0 && z > maxDistance) || (direction < 0 && z < 0)) {
            direction = -direction;
            // The direction starts at 1, so a bounce off the start can only follow one off the far
            // end; touched therefore implies the mountain either way.
            outcome.touched = true;
            braking += kBounceBraking;
        }
        outcome.slot = SlotAt(z, stoneWidth);
        if (v < 0) break;
    }
    return outcome;
}

void PushPushMove::DragTest() {
    if (isDragging) dragTimer += FrameClock::Delta();
}

void PushPushMove::OnFixedUpdate() {
    const float dt = FrameClock::Delta();
    if (isMoveing) {
        moveTimer += dt;
        speed = SpeedAt(power, moveTimer, collideDrag);
        SetZ(Z() + speed / 30 * dt * static_cast<float>(dir));
        if (speed > kSpeedLines && !speedLineEffect) {
            speedLineEffect = Asset::LoadPrefab(canvas, kBundle, "push_push_line");
        } else if (speed < kSpeedLines && speedLineEffect) {
            Destroy(speedLineEffect);
            speedLineEffect = {};
        }
        if (speed <= 0) {
            EndSlide();
        } else if (Z() > maxDistance && dir > 0) {
            // The scripts hear of the mountain once a push; every bounce still brakes.
            if (!std::exchange(isTouchMountain, 1)) EventCenter::Trigger(Events::EVT_PUSH_PUSH_TOUCH_MOUNTAIN);
            // Turning dir also guards the bounce: if the next step still lies beyond the end, the
            // test on dir keeps it from flipping back.
            dir = -dir;
            collideDrag += kBounceBraking;
        } else if (Z() < 0 && dir < 0) {
            dir = -dir;
            collideDrag += kBounceBraking;
        }
    }
    if (isDragging) dragTimer += dt;
    rolePosCounter = SlotAt(Z(), stoneWidth);
    const Vec3 frame = rewardFrame->LocalPosition();
    rewardFrame->SetLocalPosition({frame.x, stoneWidth * static_cast<float>(rolePosCounter), frame.z});
    if (rewardFraneCost && rewardFraneCost->IsActiveSelf()) {
        if (rewardFrameCost3) rewardFrameCost3->SetActive(rolePosCounter != 0);
        // 14 is the last slot of a track of 15 stones; another stoneNum needs another number here.
        if (rewardFrameCost1) rewardFrameCost1->SetActive(rolePosCounter != 14);
    }
    // One dip and one sound per change of slot, on the way back after a bounce too.
    if (isMoveing && rolePosCounter != preRolePosCounter && rolePosCounter >= 0 &&
        rolePosCounter < static_cast<int>(stones.size())) {
        const Ref<Node> stone = stones[rolePosCounter];
        // The dip shrinks as the slide goes on: 0.05 at the start, 0.025 after 10 s.
        const float dip = 0.5f / (moveTimer + 10);
        const float y = stone->LocalPosition().y;
        Tween::Sequence(stone)
            .Append(Tween::LocalMoveY(stone, y - dip, 0.4f))
            .Append(Tween::LocalMoveY(stone, y, 0.4f));
        Audio::PlayEffect("activity_push_push_push_" + std::to_string(rolePosCounter));
        preRolePosCounter = rolePosCounter;
    }
    if (isMoveing) {
        // Added per step and not scaled by dt, so the spin depends on the fixed step rate. It
        // slows with time: 10 a step at 0.1 s, 1 a step at 2.8 s.
        roleStoneRotateZ += 3 / (moveTimer + 0.2f);
        roleStone->SetLocalEuler({0, 0, roleStoneRotateZ});
        penguinGo->SetLocalEuler({0, 0, roleStoneRotateZ});
    }
    progressIcon->SetLocalPosition({0, Z() / maxDistance * progressMaxDistance, 0});
}

// The flags change before the event, so its listeners find the slide already over. Only the
// penguin is turned upright; the stone keeps its angle until InitGame.
void PushPushMove::EndSlide() {
    isMoveing = false;
    isEnding = true;
    if (speedLineEffect) {
        Destroy(speedLineEffect);
        speedLineEffect = {};
    }
    EventCenter::Trigger(Events::EVT_PUSH_PUSH_MOVE_END, rolePosCounter, isTouchMountain);
    roleAnimator->Play("jump");
    Tween::LocalRotate(penguinGo, {0, 0, 0}, 0.7f);
}

// In the track's own space, where the stones lie.
void PushPushMove::ShowEffect() {
    const Ref<Node> effect = Asset::LoadPrefab(role->Parent(), kBundle, "push_push_choose");
    if (!effect) return;
    effect->SetLocalPosition({0, stoneWidth * static_cast<float>(rolePosCounter), 0});
    Destroy(effect, 4);
}

}  // namespace Fish
