/*
 * Plays one robot's part at the table. Fire starts a repeating Tick, which chooses an aim and asks
 * the server for a shot; a hit comes back as an event, frees the bullet's id and is reported in
 * turn. Ticks do nothing until hostUserId names this client's user. The locked fish, the fire type
 * and the time of the last shot are shared between the ticks and the event handlers, so a lock
 * event changes a burst that is already running.
 */
#include "plugin/battle/field/robots/robot.h"

#include "engine/base/random.h"
#include "plugin/battle/field/battle_view.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/players.h"
#include "plugin/battle/table/table_clock.h"
#include "plugin/config/fish_rows.h"
#include "plugin/core/actions/timers.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"
#include "plugin/messages/special_weapon_records.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/skill_requests.h"

namespace Fish {
namespace {

// The server's aim modes.
constexpr int kFireAtRandom = 0, kFireLocked = 1, kFireFurious = 2;

constexpr int kLockSkill = 5101;
// Both ends count: UseSkill takes 5106 to 5110 and ignores 5105 and 5111.
constexpr int kFirstLaserSkill = 5106, kNuclearBombSkill = 5110;

// How often Tick looks, not how often it shoots: FireInterval sets the pace of the shots.
constexpr float kTickSeconds = 1.f / 60;
/// The share of the canvas in which random aims fall.
constexpr Vec2 kAimArea{0.75f, 0.8f};
constexpr float kMinAimHold = 3.5f, kMaxAimHold = 13;

// A fish without a config row scores 0, so it is chosen only when nothing scores higher.
int ScoreOf(const FishNode& fish) {
    const auto row = Config::GetFish(fish.fishResId);
    return row ? row->score : 0;
}

Vec2 FishPosUI(int fishId) {
    const Ref<BattleView> view = BattleView::Current();
    return view ? view->GetFishPosUI(fishId) : Vec2();
}

bool CanFire(const PlayerInfo& player) {
    return player.gold >= player.curWeapon.costGold && player.curWeapon.weaponId <= player.maxWeapon.weaponId;
}

// Must be in the unit of Utils::Tick, since Tick adds it to lastCacheTime_. The wing speed-up
// replaces the weapon's own interval.
int64_t FireInterval(const PlayerInfo& player) {
    return BattleContext::inst.isWingSpeedUp() ? BattleContext::kSpeedUpInterval
                                               : WholeMillis(player.curWeapon.interval);
}

}  // namespace

// The events are broadcast to all robots, so the handlers first compare the seat, the user id or
// the locked fish with their own. Bullet ids start at 1 and end at the queue's last id.
Robot::Robot(int64_t id, int seat) : robotId(id), seatId(seat), idAllocator_(1, BulletQueue::kLastBulletId) {
    EventCenter::Listen(Events::INNER_BULLET_HIT_FISH, {this, &Robot::OnBulletHitFish});
    EventCenter::Listen(Events::EVT_ROBOT_FIRE_VERIFY, {this, &Robot::OnFireVerify});
    EventCenter::Listen(Events::EVT_ROBOT_LASER_HIT_FISH, {this, &Robot::OnLaserHitFish});
    EventCenter::Listen(Events::SET_LOCK_STAT, {this, &Robot::OnLockStat});
    EventCenter::Listen(Events::FISH_DIE, {this, &Robot::OnFishDie});
    NetCenter::Listen(Messages::drill_get, {this, &Robot::OnDrillGet});
}

bool Robot::IsHostedHere() const { return hostUserId == Me::userId; }

// The count of 0 repeats Tick until FireStop removes it; the count of 1 runs FireStop once. An
// interval of 15 thus gives a burst of 15 seconds, unless something stops it earlier.
void Robot::Fire(int type, int interval) {
    fireType_ = type;
    Timers::inst().Add(kTickSeconds, 0, {this, &Robot::Tick});
    Timers::inst().Add(static_cast<float>(interval), 1, {this, &Robot::FireStop});
}

void Robot::FireStop() {
    // FireStop can also be called before its timer is due, by a stop command or a drill. A timer
    // left behind would then cut the next burst short.
    Timers::inst().Remove({this, &Robot::FireStop});
    Timers::inst().Remove({this, &Robot::Tick});
    curLockFishId_ = 0;
    lastGetPosTime_ = 0;
    idAllocator_.Reset();
    EventCenter::Trigger(Events::BATTERY_UNLOCK_FISH, seatId);
}

void Robot::Tick() {
    if (!IsHostedHere() || !Game::playing) return;
    const PlayerPtr player = FindPlayer(robotId);
    if (!player) return FireStop();
    if (!CanFire(*player)) return;
    // Asked for on each tick that gets this far, before the interval check, so the aim ages while
    // the robot waits between shots, and also while it fires at a locked fish.
    const Vec2 randomAim = GetRandomFirePosWithRandomTime();
    if (Utils::Tick() < lastCacheTime_ + FireInterval(*player)) return;

    if (fireType_ == kFireAtRandom) {
        CacheFire(*player, randomAim);
    } else if (fireType_ == kFireLocked || fireType_ == kFireFurious) {
        // FindLockFishId still reads the old curLockFishId_, which is overwritten after it
        // returns. The player's copy is kept in step with it.
        player->lockFishId = curLockFishId_ = FindLockFishId();
        CacheFire(*player, FishPosUI(curLockFishId_));
    }
}

// A robot whose bullets have all missed doesn't wait for them, as a player must.
void Robot::CacheFire(const PlayerInfo& player, Vec2 point) {
    // Emptying the queue takes the place of this shot. lastCacheTime_ stays as it was, so the next
    // tick may fire at once.
    if (Game::bulletManager->IsFull(player.seatId)) return Game::bulletManager->Reset(player.seatId);
    lastCacheTime_ = Utils::Tick();
    SendFireVerify(player, idAllocator_.Alloc(), point);
}

// Keeps the current fish while it is on the screen, without sending anything. Otherwise the
// highest score wins, and the first fish wins a tie: of scores 10, 50 and 50 the second is taken.
// With no fish the skill is sent with id 0.
int Robot::FindLockFishId() {
    const Ref<BattleView> view = BattleView::Current();
    if (!Game::playing || !view) return 0;
    Ref<FishNode> best;
    for (const Ref<FishNode>& fish : view->GetFishesInScreen()) {
        if (fish->fishId == curLockFishId_) return curLockFishId_;
        if (!best || ScoreOf(*fish) > ScoreOf(*best)) best = fish;
    }
    const int fishId = best ? best->fishId : 0;
    NetSender::SendSkill(seatId, "fish", kLockSkill, {{"fId", fishId}});
    return fishId;
}

Vec2 Robot::GetRandomFirePos() {
    // With half sizes of 640 and 360, x falls within 480 of the centre and y within 288.
    const Vec2 reach = kAimArea * Vec2{Position::halfUIWidth, Position::halfUIHeight};
    return {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)};
}

Vec2 Robot::GetRandomFirePosWithRandomTime() {
    const int64_t now = Utils::Tick();
    // Drawn anew on each call, so an aim is kept for at least 3.5 seconds, and calls sixty times a
    // second usually replace it long before 13.
    const int64_t hold = WholeMillis(Random::Range(kMinAimHold, kMaxAimHold));
    if (lastGetPosTime_ == 0 || now - lastGetPosTime_ > hold) {
        firePos_ = GetRandomFirePos();
        lastGetPosTime_ = now;
    }
    return firePos_;
}

void Robot::UseSkill(int skillType) {
    if (skillType < kFirstLaserSkill || skillType > kNuclearBombSkill) return;
    const Vec2 aim = Position::Value2PercentUI(GetRandomFirePosWithRandomTime());
    NetSender::SendSkill(seatId, "shot", skillType, {{"loc", Json::Array({aim.x, aim.y})}});
}

// The request carries this client's own user id; the seat tells the server which robot shoots.
void Robot::SendFireVerify(const PlayerInfo& player, int bulletId, Vec2 point) const {
    const Vec2 aim = Position::Value2PercentUI(point);
    NetCenter::FireVerify({Me::userId, Game::tableId, player.seatId},
                          {player.curWeapon.weaponId, aim.x, aim.y, bulletId});
}

void Robot::OnBulletHitFish(int seat, int bulletId, int fishId, Vec2 direction) {
    const PlayerPtr player = FindPlayer(seat);
    if (!player || player->userId != robotId) return;
    idAllocator_.Free(bulletId);
    Game::bulletManager->RemoveFired(seat, bulletId);
    NetCenter::CatchVerify({Me::userId, Game::tableId, seat},
                           {bulletId, player->curWeapon.weaponId, fishId, direction.x, direction.y});
}

void Robot::OnFireVerify(int64_t id, int bulletId, Vec2 point) {
    if (id != robotId || !IsHostedHere()) return;
    if (const PlayerPtr player = FindPlayer(id)) SendFireVerify(*player, bulletId, point);
}

void Robot::OnLaserHitFish(int skillId, int fishId, int seat) {
    if (seat == seatId) NetSender::SendSkill(seatId, "penetrate", skillId, {{"fId", fishId}});
}

void Robot::OnDrillGet(const MsgDrillGet& msg) {
    if (msg.seatId == seatId) FireStop();
}

void Robot::OnLockStat(int seat, bool on, bool) {
    if (seat != seatId) return;
    curLockFishId_ = on ? FindLockFishId() : 0;
    fireType_ = on ? kFireLocked : kFireAtRandom;
    if (on) return;
    // With the lock off and the player gone from the table, the robot has nothing left to do and
    // drops its listeners and timers.
    if (const PlayerPtr player = FindPlayer(robotId))
        player->lockFishId = 0;
    else
        Destroy();
}

void Robot::OnFishDie(int fishId, int, int) {
    // Forgetting the dead fish makes the next locked shot look for another.
    if (fishId != curLockFishId_) return;
    if (Game::bulletManager) Game::bulletManager->RemoveCache(seatId, fishId);
    curLockFishId_ = 0;
}

}  // namespace Fish
