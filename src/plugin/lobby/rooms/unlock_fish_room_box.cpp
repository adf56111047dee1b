/*
 * Tells the player about a room that a cannon opens, and moves a two-page view inside such a
 * window. The box maps a cannon id to one of three pages and to the matching room; accepting
 * stores that room as the next one to enter and leaves the current table. The slider keeps a
 * target of 0 or 1 and a speed: a press stops the motion, a release or a button sets it going, and
 * each frame's update eases the scrollbar until it is close enough to snap.
 */
#include "plugin/lobby/rooms/unlock_fish_room_box.h"

#include "engine/base/frame_clock.h"
#include "engine/scene/registry.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "plugin/battle/table/room_list.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/net/requests/table_requests.h"
#include "plugin/weapons/fire/logic.h"

namespace Fish {
namespace {

constexpr int kOpensSecondRoom = 2114, kOpensThirdRoom = 2127;

/// The critically damped approach of Unity's SmoothDamp: no overshoot, and `velocity` carries over between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The smoothing time must be above zero, since it divides here.
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float next = target + (change + temp) * decay;
    // True in both directions: rising with `next` above the target, or falling with `next` at or
    // below it.
    if ((target - current > 0) == (next > target)) {  // Past the target.
        next = target;
        velocity = 0;
    }
    return next;
}

}  // namespace

void UnlockFishRoomBox::Describe(Class<UnlockFishRoomBox>& c) {
    c.Base<WindowBase>()
        .Field("times_300show", &UnlockFishRoomBox::times_300show)
        .Field("times_3000show", &UnlockFishRoomBox::times_3000show)
        .Field("times_8000show", &UnlockFishRoomBox::times_8000show)
        .Field("closeBtn", &UnlockFishRoomBox::closeBtn)
        .RuntimeField("weaponId", &UnlockFishRoomBox::weaponId)
        .StaticField("isUnlockNewRoom", &isUnlockNewRoom)
        .Method("Init", &UnlockFishRoomBox::Init)
        .Method("Go2Room", &UnlockFishRoomBox::Go2Room)
        .Method("CloseBtnEvent", &UnlockFishRoomBox::CloseBtnEvent);
}

int UnlockFishRoomBox::RoomOf(int cannonId) {
    if (cannonId == kOpensSecondRoom) return 28002;
    // Every other cannon falls through to 28005, just as `Init` shows it the third page; change
    // the two together.
    return cannonId == kOpensThirdRoom ? 28003 : 28005;
}

void UnlockFishRoomBox::Show(int cannonId) {
    if (const Ref<UnlockFishRoomBox> box = UIPopup::Load<UnlockFishRoomBox>("ui_game_ui", "unlock_fishroom"))
        box->Init(cannonId);
}

void UnlockFishRoomBox::Init(int cannonId) {
    weaponId = cannonId;
    times_300show->SetActive(cannonId == kOpensSecondRoom);
    times_3000show->SetActive(cannonId == kOpensThirdRoom);
    times_8000show->SetActive(cannonId != kOpensSecondRoom && cannonId != kOpensThirdRoom);
}

// Straight to the new room's table, past the entry gate: the cannon has just opened it.
void UnlockFishRoomBox::Go2Room() {
    // The destination is set before the leave request, so it is in place when the leave is
    // answered.
    Logic::enterRoomId = RoomOf(weaponId);
    RoomList::inst()->autoQuickStart = true;
    NetSender::LeaveGame();
    isUnlockNewRoom = true;
}

void UnlockRoomSlider::Describe(Class<UnlockRoomSlider>& c) {
    c.Field("m_Scrollbar", &UnlockRoomSlider::m_Scrollbar)
        .Field("m_ScrollRect", &UnlockRoomSlider::m_ScrollRect)
        .Field("txtObjs", &UnlockRoomSlider::txtObjs)
        .Field("toggleObjs", &UnlockRoomSlider::toggleObjs)
        .Method("OnButtonClick", &UnlockRoomSlider::OnButtonClick)
        .Method("SetValue", &UnlockRoomSlider::SetValue);
}

// Stops the easing, which would otherwise pull the scrollbar against the finger.
void UnlockRoomSlider::OnPointerDown(const PointerEvent&) { mNeedMove = false; }

void UnlockRoomSlider::OnPointerUp(const PointerEvent&) {
    // The exact middle, 0.5, goes to the first page.
    const int page = m_Scrollbar->GetValue() <= 0.5f ? 0 : 1;
    mTargetValue = static_cast<float>(page);
    SetValue(page);
    mNeedMove = true;
    // A release starts from rest; a button click keeps whatever speed the slider still has.
    mMoveSpeed = 0;
}

void UnlockRoomSlider::OnButtonClick(int page) {
    // Another page number keeps the old target, yet the slider still sets off to settle on it.
    if (page == 0 || page == 1) {
        mTargetValue = static_cast<float>(page);
        SetValue(page);
    }
    mNeedMove = true;
}

void UnlockRoomSlider::SetValue(int page) {
    // Clearing first means that a page out of range leaves no text showing.
    for (const Ref<Node>& text : txtObjs) text->SetActive(false);
    if (page < 0 || page >= std::ssize(txtObjs)) return;
    txtObjs[page]->SetActive(true);
    if (page < std::ssize(toggleObjs)) toggleObjs[page]->SetOn(true);
}

void UnlockRoomSlider::OnUpdate() {
    if (!mNeedMove) return;
    const float value = m_Scrollbar->GetValue();
    // The easing only creeps up on its target, so the last hundredth is jumped: 0.995 becomes 1
    // and the updates go idle.
    if (std::abs(value - mTargetValue) < kCloseEnough) {
        m_Scrollbar->SetValue(mTargetValue);
        mNeedMove = false;
        return;
    }
    m_Scrollbar->SetValue(SmoothDamp(value, mTargetValue, mMoveSpeed, kSmoothTime, FrameClock::Delta()));
}

}  // namespace Fish
