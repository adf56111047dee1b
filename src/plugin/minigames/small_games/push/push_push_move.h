#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Fish {

/// Where a push ends: the slot and whether the far end was touched on the way.
struct PushOutcome {
    int slot = 0;
    bool touched = false;
};

/// The pushing game's slide, which the scripts run: a quick vertical flick sends the penguin along the track of
/// stones; it slows down, bounces off the mountain at the far end and off the start, and the stone where it stops
/// decides the prize. The track is seen from above: positions along it are the role's local y, and the stone spins
/// about the axis out of the screen.
class PushPushMove : public Component, public DragHandler, public PressHandler {
public:
    static void Describe(Class<PushPushMove>& c);

    void InitGame();
    void OnBeginDrag(Vec2 position);
    void OnEndPoint(Vec2 position);
    /// The play area's press alone does nothing: a push is a flick.
    void OnClick() {}
    void SetTest() { isTest = true; }
    void ShowEffect();
    void DragTest();

    /// Where a push of this power from `z` comes to rest, by the steps of the slide; the steps are bounded.
    static PushOutcome Predict(float power, float z, float maxDistance, float stoneWidth);
    /// The power of a flick over `pixels` in `seconds` on a screen `screenHeight` pixels high; none for a drag
    /// without time. Capped by the setting "push_push.max_power".
    static std::optional<float> FlickPower(float pixels, float seconds, float screenHeight);

    float maxDistance = 6.932f;
    float progressMaxDistance = 318;
    int stoneNum = 15;
    float stoneWidth = 0.5f;
    std::vector<Ref<Node>> stones;
    int rolePosCounter = 0, preRolePosCounter = 0;
    float roleStoneRotateZ = 0;
    float minTime = 0.5f;
    float dragTimer = 0;
    bool isDragging = false, errorPush = false;
    bool isEnding = true;
    bool allowGame = false;
    bool isMoveing = false;
    Vec2 startClickPos, endClickPos;
    float power = 1;
    int dir = 1;
    float moveTimer = 0;
    float speed = 0;
    float collideDrag = 0;
    int isTouchMountain = 0;
    Ref<Node> role, roleStone, penguinGo;
    Ref<Animator> roleAnimator;
    Ref<Node> canvas;
    Ref<Node> speedLineEffect;
    Ref<Node> rewardFrame, rewardFraneCost, rewardFrameCost1, rewardFrameCost3;
    Ref<Node> progressIcon;
    Ref<Node> stoneRoot;
    Ref<Node> button;
    bool isTest = false;

private:
    void OnStart() override { InitGame(); }
    void OnFixedUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override { OnBeginDrag(event.pressPosition); }
    void OnDrag(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent& event) override { OnEndPoint(event.position); }
    void EndSlide();
    float Z() const;
    void SetZ(float z);
};

}  // namespace Fish
