/*
 * Turns touches and running skills into shots of the local cannon. A touch queues its first shot
 * at once; from then on OnUpdate asks DueTarget each frame and queues through CacheFire, which
 * notes the time that paces the next shot. The bullets go through Game::bulletManager, and the hit
 * event of a local one ends in a catch request. Game::play holds the skill flags and the last
 * touch point that these steps share.
 */
#include "plugin/weapons/fire/skill_fire.h"

#include "engine/scene/registry.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/arena.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/battle/table/table_clock.h"
#include "plugin/battle/table/wing.h"
#include "plugin/config/config.h"
#include "plugin/config/fish_rows.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/input/touch_engine.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/shot_requests.h"
#include "plugin/weapons/fire/auto_fire.h"
#include "plugin/weapons/fire/local_shot.h"
#include "plugin/weapons/fire/logic.h"

namespace Fish {
namespace {

// Fish of these types are verified by the second form of the catch request.
constexpr int kFirstSecondFormType = 3, kFirstFormType = 4;

bool IsLock() { return Game::play && Game::play->isSkillLock; }
bool IsFury() { return Game::play && Game::play->isSkillFury; }

}  // namespace

bool LocalShot::Queue(int fishId, bool isFury) {
    const PlayerPtr me = Game::players ? Game::players->me() : nullptr;
    // A shot still waiting blocks the next one, so calls that come faster than the queue empties
    // do not pile up.
    if (!me || !Game::bulletManager || Game::bulletManager->GetReadyLength(Game::seatId) > 0) return false;
    // The zero point makes the battle view aim at the last touch, or at the fish.
    Game::bulletManager->Cache(Game::seatId, 0, isFury, me->curWeapon, fishId, {});
    return true;
}

void SkillFire::Describe(Class<SkillFire>& c) {
    c.RuntimeField("isHold", &SkillFire::isHold)
        .RuntimeField("lastCacheTime", &SkillFire::lastCacheTime)
        .StaticField("allowFire", &allowFire)
        .Method("CacheFire", &SkillFire::CacheFire);
}

void SkillFire::OnEnable() {
    listener = std::make_shared<TouchListener>();
    listener->onTouchBegin.Add(this, &SkillFire::OnTouchBegin);
    listener->onTouchMove.Add({this, &SkillFire::OnTouchMove});
    listener->onTouchEnd.Add({this, &SkillFire::OnTouchEnd});
    TouchEngine::Add(listener);
    EventCenter::Listen(Events::INNER_BULLET_HIT_FISH, {this, &SkillFire::OnEventBulletHitFish});
    EventCenter::Listen(Events::FIRE_ALLOW, {this, &SkillFire::OnEventFireAllow});
}

void SkillFire::OnDisable() {
    // The exchange leaves the member null, so a second disable removes nothing.
    if (listener) TouchEngine::Remove(std::exchange(listener, nullptr));
    EventCenter::Ignore(Events::INNER_BULLET_HIT_FISH, {this, &SkillFire::OnEventBulletHitFish});
    EventCenter::Ignore(Events::FIRE_ALLOW, {this, &SkillFire::OnEventFireAllow});
    // The flag is static and outlives the component; without this a ban would carry over to the
    // next table.
    allowFire = true;
}

bool SkillFire::OnTouchBegin(Vec2 point) {
    // CanFire stands last because it may open the shop or a message box, which a touch during lock
    // or fury must not do.
    if (!Game::play || IsFury() || IsLock() || !Logic::CanFire()) return false;
    // Stored before the shot is queued, since a shot with fish 0 aims at this point.
    Game::play->lastFirePtUI = point;
    isHold = true;
    CacheFire(0);
    return true;
}

void SkillFire::OnTouchMove(Vec2 point) {
    if (!Game::play) return;
    Game::play->lastFirePtUI = point;
    // Under lock or fury the point is still kept, but the finger does not turn the cannon.
    if (!IsLock() && !IsFury()) EventCenter::Trigger(Events::ROTATE_BATTERY, Me::userId, point);
}

void SkillFire::OnTouchEnd(Vec2 /*point*/) { isHold = false; }

void SkillFire::CacheFire(int fishId) {
    // A refused shot leaves the time alone, so the next frame may try again.
    if (LocalShot::Queue(fishId, IsFury())) lastCacheTime = Utils::Tick();
}

void SkillFire::OnEventBulletHitFish(int seatId, int bulletId, int fishId, Vec2 direction) {
    if (seatId != Game::seatId) return;
    if (Game::bulletManager) Game::bulletManager->RemoveFired(seatId, bulletId);
    // A missing view, fish or row ends as type 0 and still sends a request, in the first form.
    const int resId = GameView::inst ? GameView::inst->GetFishResID(fishId) : 0;
    const auto row = resId != 0 ? Config::GetFish(resId) : nullptr;
    const int fishType = row ? row->fishType : 0;
    const PlayerPtr me = Game::players ? Game::players->me() : nullptr;
    const int weaponId = me ? me->curWeapon.weaponId : 0;
    // Types 3, 5 and above take the second form; type 4 and those below 3 take the first.
    if (fishType >= kFirstSecondFormType && fishType != kFirstFormType)
        return NetSender::CatchVerify2(bulletId, weaponId, fishId, direction.x, direction.y);
    NetSender::CatchVerify(bulletId, weaponId, fishId, direction.x, direction.y);
}

void SkillFire::OnEventFireAllow(int seatId, bool allowed) {
    if (seatId != Game::seatId) return;
    if (listener) listener->enable = allowed;
    allowFire = allowed;
    // The hold ends whichever way the switch goes, so a finger that stayed down has to touch
    // again.
    isHold = false;
}

void SkillFire::OnUpdate() {
    if (const std::optional<int> target = DueTarget()) CacheFire(*target);
}

std::optional<int> SkillFire::DueTarget() {
    if (!Game::playing || !allowFire || !Game::play) return {};
    const PlayerPtr me = Game::players ? Game::players->me() : nullptr;
    if (!me || (Arena::inArena && Arena::leftBullet == 0)) return {};
    const Play& play = *Game::play;
    if (!isHold && !play.isSkillAuto && !play.isSkillLock && !play.isSkillFury) return {};
    if (AutoFire::inst.pauseAutoFire) return {};
    if (play.isSkillDrill || play.isSkillLaser) {
        isHold = false;
        return {};
    }
    // These are the gold and level tests of CanFire without its windows, as this runs every frame.
    if (HandlerPlayerProperty::inst()->gold < me->curWeapon.costGold) return {};
    if (me->curWeapon.weaponId > me->maxWeapon.weaponId) return {};
    const int64_t interval =
        Wing::Inst()->speedUp() ? BattleContext::kSpeedUpInterval : WholeMillis(me->curWeapon.interval);
    // With an interval of 200 and the last shot at 1000, a tick of 1199 is too early and 1200
    // fires.
    if (Utils::Tick() < lastCacheTime + interval) return {};
    // A locked fish is the target under lock and fury alike. Without one, lock shoots freely only
    // during auto-fire, fury waits, and a held touch or plain auto-fire gives 0.
    if (me->lockFishId >= 1 && (play.isSkillLock || play.isSkillFury)) return me->lockFishId;
    if (play.isSkillLock) return play.isSkillAuto ? std::optional(0) : std::nullopt;
    if (play.isSkillFury) return {};
    return 0;
}

}  // namespace Fish
