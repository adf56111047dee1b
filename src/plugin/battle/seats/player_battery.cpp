/*
 * Keeps one seat's cannon mounted, aimed and in step with the table's events. Init stores the
 * player and places the mount, then RefreshCannon picks a template and Mount swaps it in. Aiming
 * goes through Rotate, which remembers the last point, and ApplyAim, which turns cannon and wings
 * to it, so a swapped cannon takes over the old direction. The laser and the drill are mounted
 * over the ordinary cannon, and RefreshCannon brings that back when they are done. The weapon can
 * be empty at any time, so its users test it first.
 */
#include "plugin/battle/seats/player_battery.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "plugin/battle/field/battle_view.h"
#include "plugin/battle/seats/player_weapon.h"
#include "plugin/battle/seats/player_wing.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/net/requests/weapon_requests.h"

namespace Fish {
namespace {

constexpr float kWidestAim = 98;  // Degrees to either side.
// Subtracted from the battery position, so a target with y = 100 becomes y = 74.
constexpr Vec2 kBatteryRise{0, 26};
constexpr float kArrivalSeconds = 2;
constexpr float kPulseStep = 1 / 30.f;

// The cannons that a player falls back on.
constexpr int kVipCannons = 10;  // Plus the VIP level.
constexpr int kTwinCannon = 2;
constexpr int kFirstTwinWeapon = 2115;

// VIP level 3 gives cannon 13. Without a VIP level, weapon 2114 gives the plain cannon and 2115
// gives cannon 2.
int DefaultCannon(const PlayerInfo& player) {
    if (player.vipLv > 0) return kVipCannons + player.vipLv;
    return player.curWeapon.weaponId < kFirstTwinWeapon ? PlayerInfo::kPlainCannon : kTwinCannon;
}

void AnnounceInPlace() { EventCenter::Trigger(Events::BATTERY_MOVE_END); }

}  // namespace

void PlayerBattery::Describe(Class<PlayerBattery>& c) {
    c.Field("weaponRoot", &PlayerBattery::weaponRoot)
        .Field("wingRoot", &PlayerBattery::wingRoot)
        .Field("textMultiple", &PlayerBattery::textMultiple)
        .Field("spLock", &PlayerBattery::spLock)
        .Method("MoveToSeat", &PlayerBattery::MoveToSeat)
        .Method("OnEventClearWeapon", &PlayerBattery::OnEventClearWeapon);
}

template <class Id, class... Args, class Handler>
void PlayerBattery::ListenForSeat(Event<Id, Args...> event, Handler handler) {
    // Events reach every mount, so the wrapper drops those whose id is neither this player's seat
    // nor user id, then calls the handler without the id. The test on playerInfo covers events
    // that arrive between OnEnable and Init.
    events_.Listen(event, {this, [this, mine = Callback<Args...>(this, handler)](Id id, const Args&... args) {
                               if (playerInfo && (id == playerInfo->seatId || id == playerInfo->userId)) mine(args...);
                           }});
}

void PlayerBattery::OnEnable() {
    ListenForSeat(Events::ROTATE_BATTERY, &PlayerBattery::OnEventRotateBattery);
    ListenForSeat(Events::FIRE_BATTERY, &PlayerBattery::OnEventFireBattery);
    ListenForSeat(Events::EVT_MULTIPLE_CHANGED, &PlayerBattery::OnEventSetMultiple);
    ListenForSeat(Events::EVT_WEAPON_CHANGED, &PlayerBattery::OnEvtWeaponChanged);
    ListenForSeat(Events::LASER_BEGIN, &PlayerBattery::OnEventLaserBegin);
    ListenForSeat(Events::LASER_FIRE, &PlayerBattery::OnEventLaserFire);
    ListenForSeat(Events::LASER_END, &PlayerBattery::OnEventLaserEnd);
    ListenForSeat(Events::DRILL_SET, &PlayerBattery::OnEventSetDrill);
    ListenForSeat(Events::DRILL_FIRE, &PlayerBattery::OnEventDrillFire);
    ListenForSeat(Events::SET_FURY_STAT, &PlayerBattery::OnEventSetFury);
    ListenForSeat(Events::BATTERY_LOCK_FISH, &PlayerBattery::OnEventLockFish);
    ListenForSeat(Events::BATTERY_UNLOCK_FISH, &PlayerBattery::OnEventUnlockFish);
    events_.Listen(Events::FISH_DIE, {this, &PlayerBattery::OnEventFishDie});
    events_.Listen(Events::SCREEN_SIZE_CHANGED, {this, &PlayerBattery::OnScreenSizeChanged});
}

void PlayerBattery::Init(PlayerPtr player) {
    // Must come first: OnScreenSizeChanged returns early without a player, and the aim needs the
    // seat and fire positions that it sets.
    playerInfo = std::move(player);
    OnScreenSizeChanged();
    textMultiple->text = ToText(playerInfo->curWeapon.multiple);
    RefreshCannon();
    if (const Ref<PlayerWing> wing = wingRoot->Get<PlayerWing>()) wing->Init(*playerInfo);
}

void PlayerBattery::OnStart() {
    // Lets PlayerChangeMultiple show its buttons at once where no slide takes place. MoveToSeat
    // sends the same event at the end of its slide.
    if (playerInfo && playerInfo->seatId == Game::seatId && Game::roomId > 0) AnnounceInPlace();
}

void PlayerBattery::OnUpdate() {
    if (!Game::playing || lockedFishId == 0) return;
    // The laser and the drill suspend the tracking but keep lockedFishId, so the cannon turns back
    // to the same fish afterwards.
    if (playerInfo->laserSkillId != 0 || playerInfo->isDrill || !PlayerWeapon::CanTrackFish(*playerInfo)) return;
    if (const Ref<BattleView> field = BattleView::Current()) Rotate(field->GetFishPosUI(lockedFishId));
}

void PlayerBattery::OnScreenSizeChanged() {
    if (!playerInfo) return;
    relativeSeat_ = Position::GetRelativeSeat(playerInfo->seatId);
    seatPos_ = Position::GetSeatPositionUI(relativeSeat_);
    firePos_ = Position::GetFirePositionUI(relativeSeat_);
    GetNode()->SetLocalPosition(seatPos_);

    // A mount at the top hangs upside down, but its figure stays legible.
    const Vec3 turn{0, 0, relativeSeat_ > 2 ? 180.f : 0.f};
    GetNode()->SetLocalEuler(turn);
    // For a text under this node, the 180 degrees here and the node's own 180 make a full turn,
    // which leaves the figure upright.
    textMultiple->GetNode()->SetLocalEuler(turn);
}

void PlayerBattery::MoveToSeat() {
    if (!playerInfo || playerInfo->seatId != Game::seatId) return;
    // The announcement comes 1.6 seconds after the call: 0.1 of delay, 1 of movement and 0.5 for
    // the flash to be seen.
    RunAction(GetNode(),
              GAction::Sequence(GAction::DelayTime(0.1f),
                                GAction::MoveTo(1, Position::GetBatteryPositionUI(relativeSeat_) - kBatteryRise),
                                GAction::CallFunc({this, &PlayerBattery::ShowArrival}), GAction::DelayTime(0.5f),
                                GAction::CallFunc(AnnounceInPlace)));
}

void PlayerBattery::ShowArrival() {
    Destroy(Asset::LoadPrefab(GetNode(), "ui_effect", "ui_paotai_guiwei01"), kArrivalSeconds);
}

// Tries up to three templates, the next only when the one before is missing. For cannon 5 at level
// 2 these are the name from the configuration, then "cannon_5_2", then the default cannon's.
void PlayerBattery::RefreshCannon() {
    const int cannonId = playerInfo->cannonId;
    if (Mount("cannon", "cannon_" + Config::GetCannonResStr(cannonId))) return;
    if (Mount("cannon", Format("cannon_{0}_{1}", cannonId, playerInfo->cannonLevel))) return;
    WearDefaultCannon();
}

void PlayerBattery::WearDefaultCannon() {
    // Overwrites the id in the player's shared record, so later refreshes start from the default
    // and not from the id that failed. Only the local player's mount reports the change to the
    // server, or each client would send it for every seat.
    playerInfo->cannonId = DefaultCannon(*playerInfo);
    const std::string name = Format("cannon_{0}", playerInfo->cannonId);
    if (!Mount("cannon", name)) Log::Error("Failed load weapon gameobject : {0}", name);
    if (playerInfo->seatId == Game::seatId) NetSender::ChangeWeapon(playerInfo->cannonId);
}

// The new cannon points where the old one did.
bool PlayerBattery::Mount(std::string_view bundle, std::string_view name) {
    // The old cannon goes even if the new template turns out to be missing. In that case weapon is
    // empty until another Mount succeeds.
    if (weapon) Destroy(weapon->GetNode());
    weapon = Asset::LoadPrefab<PlayerWeapon>(weaponRoot, bundle, name);
    if (!weapon) return false;
    weapon->playerInfo = playerInfo;
    ApplyAim();
    return true;
}

void PlayerBattery::Rotate(Vec2 point) {
    // (0, 0) stands for "no aim yet" in touchPos_, so it can't be taken as a target. A repeated
    // point, such as a locked fish that stands still, needs no work.
    if (point == Vec2{} || point == touchPos_) return;
    touchPos_ = point;
    ApplyAim();
}

void PlayerBattery::ApplyAim() {
    if (touchPos_ == Vec2{}) return;
    const Vec2 ahead = firePos_ - seatPos_;
    const Vec2 aim = touchPos_ - firePos_;
    // The signed angle from the mount's resting direction to the target. Taking that direction
    // from the two positions makes one formula serve the seats at the top and at the bottom. With
    // the seat at (0, 0), the fire position at (0, 50) and a touch at (50, 100), ahead is (0, 50)
    // and aim is (50, 50), which gives -45 degrees. A touch straight behind gives 180 and is held
    // at 98.
    const float angle = std::atan2(ahead.Cross(aim), ahead.Dot(aim)) * kRadToDeg;
    const Vec3 turn{0, 0, std::clamp(angle, -kWidestAim, kWidestAim)};
    if (weapon) weapon->GetNode()->SetLocalEuler(turn);
    wingRoot->SetLocalEuler(turn);
}

void PlayerBattery::PlayOnCannon(std::string_view state) {
    const Ref<Animator> animator = weapon ? weapon->GetNode()->GetInChildren<Animator>() : nullptr;
    // Cannon templates differ in their states, and one without this state, or without an animator,
    // is left alone.
    if (animator && animator->HasState(state)) animator->Play(state);
}

void PlayerBattery::ChangeWeaponEffect() {
    if (!weapon) return;
    RunAction(weapon->GetNode(),
              GAction::Sequence(GAction::ScaleTo(kPulseStep, 0.6f, 0.6f, 1),
                                GAction::ScaleTo(kPulseStep, 0.8f, 0.8f, 1), GAction::ScaleTo(kPulseStep, 1, 1, 1)));
}

void PlayerBattery::OnEventClearWeapon(int seatId) {
    if (!weapon || seatId != playerInfo->seatId) return;
    // The member is emptied before the animation starts, so shots, aims and swaps no longer reach
    // the cannon that is shrinking. The node removes itself after 0.4 seconds.
    RunAction(std::exchange(weapon, nullptr)->GetNode(),
              GAction::Sequence(GAction::ScaleBy(0.1f, 0.9f, 0.9f, 1), GAction::ScaleBy(0.1f, 1.2f, 1.2f, 1),
                                GAction::ScaleTo(0.2f, 0, 0, 1), GAction::RemoveSelf()));
}

void PlayerBattery::OnEventFireBattery() {
    if (weapon) weapon->Fire();
}

void PlayerBattery::OnEventSetMultiple(int multiple, bool locked) {
    textMultiple->text = ToText(multiple);
    spLock->SetActive(locked);
    ChangeWeaponEffect();
}

void PlayerBattery::OnEvtWeaponChanged() {
    RefreshCannon();
    ChangeWeaponEffect();
}

void PlayerBattery::OnEventLaserBegin(int skillId) { Mount("ui_cannon", Format("laser_{0}", skillId)); }

void PlayerBattery::OnEventLaserFire(Vec2 point, int) {
    Rotate(point);
    PlayOnCannon("show");
}

void PlayerBattery::OnEventLaserEnd() {
    // The cannon comes back first, so "over" plays on the restored cannon and not on the laser.
    RefreshCannon();
    PlayOnCannon("over");
}

void PlayerBattery::OnEventSetDrill() {
    Mount("ui_cannon", "cannon_drill");
    Audio::PlayEffect("boss_1401_set");
}

void PlayerBattery::OnEventDrillFire(Vec2 point, int) {
    RefreshCannon();
    ChangeWeaponEffect();
    // Comes after the remount, which has applied the previous aim, so that the restored cannon
    // ends up facing the drill's target.
    Rotate(point);
    Audio::StopEffect();
}

void PlayerBattery::OnEventSetFury(bool on, bool) {
    if (!weapon) return;
    if (on)
        weapon->PlayRareGunEffect();
    else
        weapon->StopRareGunEffect();
}

void PlayerBattery::OnEventFishDie(int fishId, int, int) {
    // Otherwise OnUpdate would go on asking for the position of a fish that is dead.
    if (fishId == lockedFishId) lockedFishId = 0;
}

}  // namespace Fish
