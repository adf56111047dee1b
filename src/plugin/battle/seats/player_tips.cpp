/*
 * Slides a banner past the local seat in answer to battle events. The items held at the start
 * decide which reminders are armed, shots count towards them, and each armed reminder is used up
 * once shown. Lock marks, super weapons and upgrades bring their own banners. ShowTips and the
 * upgrade handler choose between picture and reward, then both hand over to Play, which replaces
 * whatever banner is still moving.
 */
#include "plugin/battle/seats/player_tips.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/base/format.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/wing.h"
#include "plugin/config/item_id.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/player/bag_items.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"

namespace Fish {
namespace {

constexpr int kShotsBeforeTip = 70;
constexpr int kLastRoomWithSuperWeapons = 280099999;
constexpr int kSuperWeapons[] = {ItemId::LASER1, ItemId::LASER2, ItemId::LASER3,     ItemId::LASER4,
                                 ItemId::LASER5, ItemId::NBOMB,  ItemId::SUPER_NBOMB};
constexpr float kSlideDistance = 120;
constexpr float kSlideSeconds = 0.3f;

bool Holds(int itemId) { return BagItems::GetItemCount(itemId) > 0; }

}  // namespace

void PlayerTips::Describe(Class<PlayerTips>& c) {
    c.Field("bg", &PlayerTips::bg)
        .Field("tips", &PlayerTips::tips)
        .Field("unlock", &PlayerTips::unlock)
        .Field("reward", &PlayerTips::reward);
}

void PlayerTips::OnEnable() {
    events_.Listen(Events::PLAYER_FIRE, {this, &PlayerTips::OnEventPlayerFire});
    events_.Listen(Events::EVT_WEAPON_UPGRADE, {this, &PlayerTips::OnEventWeaponUpgrade});
    events_.Listen(Events::SET_LOCK_MARK, {this, &PlayerTips::OnEventSetMark});
    // These two events carry more than the handler needs, so the lambdas pass on the seat alone.
    events_.Listen(Events::LASER_BEGIN, {this, [this](int seatId, int) { OnEventSuperWeapon(seatId); }});
    events_.Listen(Events::NBOMB_BEGIN, {this, [this](int seatId, int, int, bool) { OnEventSuperWeapon(seatId); }});
}

// The banner stands on the seat's side of the table, in the middle between the two cannons there: clear of the
// player's own cannon and line of fire, and of the wins that stand in front of each cannon.
void PlayerTips::OnStart() {
    // The static IsShowing reads this node, so it answers false until a banner component has
    // started.
    shown_ = bg;
    CheckBaggageItems();
    if (Game::playing)
        GetNode()->SetLocalPosition({0, Position::GetSeatPositionUI(Position::GetRelativeSeat(Game::seatId)).y, 0});
}

void PlayerTips::CheckBaggageItems() {
    // Read once at the start: an item gained later in the game arms no reminder.
    willTipsLock_ = Holds(ItemId::LOCK);
    willTipsSuperWeapon_ = Game::roomId <= kLastRoomWithSuperWeapons && std::ranges::any_of(kSuperWeapons, Holds);
}

void PlayerTips::OnEventPlayerFire(int64_t userId) {
    if (userId != Me::userId || !(willTipsLock_ || willTipsSuperWeapon_)) return;
    // Shots count only while a reminder is pending. With both armed, the 70th shot brings the lock
    // tip and the 140th the super weapon tip.
    if (++fireCount_ < kShotsBeforeTip) return;
    fireCount_ = 0;
    if (std::exchange(willTipsLock_, false)) return ShowTips("tips_lock", 5);
    willTipsSuperWeapon_ = false;
    ShowTips("tips_super", 3);
}

// Fish 0 means that the lock skill waits for a choice.
void PlayerTips::OnEventSetMark(int fishId) {
    // The exchange stands last so that the flag is spent only when the other conditions hold and
    // the tip really shows.
    if (fishId == 0 && !Wing::Inst()->autoLock() && std::exchange(willTipsFire_, false)) ShowTips("tips_fire", 3);
}

void PlayerTips::OnEventSuperWeapon(int seatId) {
    if (seatId == Game::seatId) ShowTips("tips_bomb", 2);
}

void PlayerTips::OnEventWeaponUpgrade(int seatId, int, int gold) {
    if (seatId != Game::seatId) return;
    // The upgrade shows its reward in place of the picture; ShowTips switches the two back.
    tips->GetNode()->SetActive(false);
    unlock->SetActive(true);
    reward->text = ToText(gold);
    Play(2);
}

void PlayerTips::ShowTips(std::string_view spriteName, float delay) {
    unlock->SetActive(false);
    tips->GetNode()->SetActive(true);
    tips->sprite = Asset::LoadSprite("atlas_game", spriteName);
    tips->SetNativeSize();
    Play(delay);
}

void PlayerTips::Play(float delay) {
    // A sequence left running would go on moving the banner, and its final callback would hide the
    // new one early.
    Tween::KillAll(bg);
    bg->SetActive(true);
    // The banner enters from x -120, rests at 0 and leaves at 120. With a delay of 2 it is out for
    // 0.3 + 2 + 0.3 = 2.6 seconds.
    bg->SetLocalPosition({-kSlideDistance, bg->LocalPosition().y, 0});
    Tween::Sequence(bg)
        .Append(Tween::LocalMoveX(bg, 0, kSlideSeconds))
        .AppendInterval(delay)
        .Append(Tween::LocalMoveX(bg, kSlideDistance, kSlideSeconds))
        .AppendCallback({this, [this] { bg->SetActive(false); }});
}

}  // namespace Fish
