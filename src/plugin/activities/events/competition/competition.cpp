/*
 * Carries a competition from its drop message to the flight of the won item, and runs the small
 * widgets around it. The drop message becomes an event, the enabled table button answers it by
 * starting a flight towards itself, and a second event on arrival makes the button shake. The
 * other components stand apart from that path: an animation player driven by an event, a reward
 * icon that reports its position and id, a count hint, a box window that closes differently by
 * scene, and a tip that polls the pointer. Listeners are removed with the same object and method
 * pair that added them.
 */
#include "plugin/activities/events/competition/competition.h"

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/common/activity_push_gift_model.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/global.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/ui/position.h"
#include "plugin/effects/game_effect.h"
#include "plugin/messages/activity_records.h"
#include "plugin/net/net_center.h"

namespace Fish {
namespace {

// Subtracted from the position of the button's parent, so a parent at (400, -200) gives a flight
// target of (390, -200).
constexpr Vec2 kTargetShift{10, 0};
constexpr Vec2 kSmallTip{120, 85}, kWideTip{320, 81};
constexpr float kWideTipRise =
    10;  ///< The wide tip keeps presses from this far above its point; screen y grows upwards.
constexpr float kGiftScale = 0.2f;

// Unpacks the network record into plain event arguments, in the order that OnDrop takes them.
void OnMSgCompetitionDrop(const MsgCompetitionDrop& record) {
    EventCenter::Trigger(Events::SHOW_COMPETITION_DROP, record.FishId, record.Count, record.Name);
}

}  // namespace

// The table's button.

void competionBtn::Describe(Class<competionBtn>& c) {
    c.Field("cardAnimator", &competionBtn::cardAnimator)
        .Field("shakeAnimName", &competionBtn::shakeAnimName)
        .Method("OnBtnClick", &competionBtn::OnBtnClick);
}

void competionBtn::OnEnable() {
    // Listening follows the enabled state, so a disabled button neither starts flights nor shakes.
    EventCenter::Listen(Events::SHOW_COMPETITION_DROP, {this, &competionBtn::OnDrop});
    EventCenter::Listen(Events::COMPETITION_DROP_FLY_ON_POS, {this, &competionBtn::OnArrive});
}

void competionBtn::OnDisable() {
    EventCenter::Ignore(Events::SHOW_COMPETITION_DROP, {this, &competionBtn::OnDrop});
    EventCenter::Ignore(Events::COMPETITION_DROP_FLY_ON_POS, {this, &competionBtn::OnArrive});
}

// The item comes by its name as the configuration reads it; a name that it cannot read drops nothing to fly.
void competionBtn::OnDrop(int fishId, int count, std::string name) {
    const int itemId = Config::GetItemId(name);
    if (itemId == 0) {
        Log::Warning("A competition drop of {0} has no item to show", name);
        return;
    }
    // The fish may already be gone when the message comes. A resource id of 0 means that there is
    // no fish to start from, and the item then flies from the origin instead of being dropped.
    const bool onTable = GameView::inst && GameView::inst->GetFishResID(fishId) != 0;
    const Vec2 start = onTable ? GameView::inst->GetFishPosUI(fishId) : Vec2{0, 0};
    const Vec3 parent = GetNode()->Parent()->LocalPosition();
    if (GameEffect::inst)
        GameEffect::inst->CompetitionFly(start, Vec2{parent.x, parent.y} - kTargetShift, itemId, count);
}

// The count is part of the event's signature but does not matter here: each arrival plays the same
// shake.
void competionBtn::OnArrive(int) {
    if (cardAnimator) cardAnimator->Play(shakeAnimName);
}

void competionBtn::OnBtnClick() { OpenActivityTab("比赛冲榜"); }

// The animation by index.

void competitionAnimation::Describe(Class<competitionAnimation>& c) {
    c.OptionalField("ani", &competitionAnimation::ani)
        .Field("playAnimMsg", &competitionAnimation::playAnimMsg)
        .RuntimeField("names", &competitionAnimation::names);
}

void competitionAnimation::OnStart() {
    if (!ani) return;
    // Without an animator nothing is listened to, which is why OnPlay can use the animator without
    // a check.
    EventCenter::Listen(playAnimMsg, {this, &competitionAnimation::OnPlay});
    // An index in the event refers to this list, so its meaning depends on the order in which the
    // animator stores its states.
    for (const auto& [name, state] : ani->states) names.push_back(name);
}

void competitionAnimation::OnDestroy() { EventCenter::Ignore(playAnimMsg, {this, &competitionAnimation::OnPlay}); }

// An event without arguments plays the first state. An argument that cannot be read as a number
// throws, and is logged and dropped here so that it does not reach the sender of the event.
void competitionAnimation::OnPlay(const ValueList& args) {
    int index = 0;
    try {
        index = args.empty() ? 0 : static_cast<int>(args.at(0).AsNumber());
    } catch (const std::exception& failure) {
        Log::Error("{0}", failure.what());
        return;
    }
    // With three states, 0 to 2 pass and -1 or 3 is refused. With no states every index is
    // refused.
    if (index < 0 || index >= static_cast<int>(names.size())) {
        Log::Warning("play animation overflow cache  id = {0}, cacheCnt = {1}", index, names.size());
        return;
    }
    ani->Play(names[index]);
}

// The reward icon, the count hint and the box's window.

void competitionCustomReward::Describe(Class<competitionCustomReward>& c) {
    c.Field("Id", &competitionCustomReward::id).Method("OnBtnClick", &competitionCustomReward::OnBtnClick);
}

void competitionCustomReward::OnBtnClick() {
    EventCenter::Trigger(Events::SHOW_CUSTOM_REWARD_INFO, GetNode()->WorldPosition(), id);
}

void competitionDropCntHint::Describe(Class<competitionDropCntHint>& c) {
    c.Field("cntObj", &competitionDropCntHint::cntObj)
        .OptionalField("numAnimator", &competitionDropCntHint::numAnimator)
        .Field("shakeAnimName", &competitionDropCntHint::shakeAnimName)
        .RuntimeField("propCnt", &competitionDropCntHint::propCnt)
        .Method("updateCnt", &competitionDropCntHint::updateCnt)
        .Method("onAnimPlayOver", &competitionDropCntHint::onAnimPlayOver);
}

void competitionDropCntHint::updateCnt(int count) {
    // The count is kept even when there is no text to show it on.
    propCnt = count;
    if (!cntObj) return;
    cntObj->text = std::to_string(count);
    // The animator is optional in the scene, so it is looked up on the text's node at the first
    // update and kept for later ones.
    if (!numAnimator) numAnimator = cntObj->GetNode()->Get<Animator>();
    if (numAnimator) numAnimator->Play("pearl_add_num");
}

void competitionDropCntHint::onAnimPlayOver() { Destroy(GetNode()); }

void competitionGetBoxRewards::Describe(Class<competitionGetBoxRewards>& c) {
    c.Field("gifts", &competitionGetBoxRewards::gifts)
        .Field("recoveryTime", &competitionGetBoxRewards::recoveryTime)
        .Method("CloseWnd", &competitionGetBoxRewards::CloseWnd);
}

void competitionGetBoxRewards::CloseWnd() {
    // In the lobby there is no cannon to fly to, so the window goes at once. In a scene that is
    // neither the lobby nor the game, the call does nothing and the window stays.
    if (Global::currentScene == "lobby") return Destroy(GetNode());
    if (Global::currentScene != "game") return;
    // The window's end is delayed by the same time that the flights take, 0.7 seconds by default.
    // A shorter delay would cut the flights off.
    Destroy(GetNode(), recoveryTime);
    const Vec2 cannon = Position::GetCannonPositionUI(Position::GetRelativeSeat(Game::seatId));
    for (const Ref<Node>& gift : gifts) {
        if (!gift) continue;
        // Spawn runs both actions together, so a gift shrinks to a fifth while it moves.
        RunAction(gift, GAction::Spawn(GAction::MoveTo(recoveryTime, {cannon.x, cannon.y, 0})->Ease(EaseType::QuadOut),
                                       GAction::ScaleTo(recoveryTime, kGiftScale, kGiftScale, 1)));
    }
}

// The reward's tip.

void customeRewardInfoTip::Describe(Class<customeRewardInfoTip>& c) {
    c.Field("bg", &customeRewardInfoTip::bg)
        .OptionalField("bg1", &customeRewardInfoTip::bg1)
        .OptionalField("bg2", &customeRewardInfoTip::bg2)
        .Field("autoHide", &customeRewardInfoTip::autoHide);
}

// The point is the middle of the bottom edge, not the centre of the area. For (200, 100) the small
// tip keeps x 140 to 260 and y 100 to 185, and the wide one x 40 to 360 and y 110 to 191.
Rect customeRewardInfoTip::KeepArea(Vec2 centre, bool small) {
    const Vec2 size = small ? kSmallTip : kWideTip;
    const float bottom = small ? centre.y : centre.y + kWideTipRise;
    return {centre.x - size.x / 2, bottom, size.x, size.y};
}

void customeRewardInfoTip::OnUpdate() {
    // Clearing autoHide is what opens the tip; while it is set, this does nothing.
    if (autoHide || !bg) return;
    // The first frame only shows the background and returns before the press is looked at, so a
    // press in that same frame cannot close the tip again.
    if (!bg->GetNode()->IsActiveSelf()) return bg->GetNode()->SetActive(true);
    if (!Input::PointerWentDown()) return;
    // The pointer is in screen coordinates, so the tip's world position has to be converted before
    // the two are compared.
    const Vec3 screen = Camera::Main()->WorldToScreen(GetNode()->WorldPosition());
    const bool small = bg2 && bg2->GetNode()->IsActiveInHierarchy();
    const Rect keep = KeepArea({screen.x, screen.y}, small);
    const Vec2 press = Input::PointerPosition();
    // The edges keep it too.
    if (press.x >= keep.x && press.x <= keep.x + keep.width && press.y >= keep.y && press.y <= keep.y + keep.height)
        return;
    // Has to be set along with hiding the background, or the next frame would find it inactive and
    // show it again.
    autoHide = true;
    bg->GetNode()->SetActive(false);
}

void RegisterCompetition() {
    Register<competionBtn, competitionAnimation, competitionCustomReward, competitionDropCntHint,
             competitionGetBoxRewards, customeRewardInfoTip>();
    NetCenter::Listen(Messages::game_competition_drop_info, OnMSgCompetitionDrop);
}

}  // namespace Fish
