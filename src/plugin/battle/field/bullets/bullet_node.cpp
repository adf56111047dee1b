/*
 * Moves a bullet in legs, straight stretches between two points that are timed by ticks. Init aims
 * it and starts a leg either to the locked fish or to the edge of the view. A locked bullet
 * reports its hit when the leg ends; a free one bounces and starts the next leg, and hits only
 * through the collision test of BattleView. Die ends the leg, and normal bullets then cast a net
 * that returns to the pool.
 */
#include "plugin/battle/field/bullets/bullet_node.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "plugin/battle/field/battle_view.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/cannon_rows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/assets/object_pool.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

/// How far a cannon turns to either side, in degrees.
constexpr float kMaxTurn = 98;
// A locked shot arrives within this time, however far or slow.
constexpr float kMaxLockedMillis = 1000;
/// The time that a bullet without speed needs: weeks.
constexpr float kEndlessMillis = 2e9f;
// The end of a leg is computed in floating point, so it is compared with the edge loosely.
constexpr float kEdgeTolerance = 0.01f;
constexpr float kNetSeconds = 2;

bool IsAtEdge(float coordinate, float edge) { return std::abs(std::abs(coordinate) - edge) < kEdgeTolerance; }

// Cannon 5 casts net_5, or net_5_fury in fury; a laser cannon in fury casts net_empty.
std::string NetName(const PlayerInfo& shooter) {
    if (shooter.isFury && IsLaserFury(shooter.cannonId)) return "net_empty";
    return Format("net_{0}{1}", shooter.cannonId, shooter.isFury ? "_fury" : "");
}

}  // namespace

bool IsLaserFury(int cannonId) {
    const auto cannon = Config::GetCannon(cannonId);
    return cannon && cannon->isLaserFury == 1;
}

void BulletNode::Describe(Class<BulletNode>& c) {
    c.ReadOnlyField("seatId", &BulletNode::seatId)
        .ReadOnlyField("bulletId", &BulletNode::bulletId)
        .ReadOnlyField("fishNode", &BulletNode::fishNode);
}

void BulletNode::Init(int seat, int id, int weaponId, Vec2 ptView, const Ref<FishNode>& fish) {
    seatId = seat;
    bulletId = id;
    // Set before InitTransform, which aims at the fish when there is one.
    fishNode = fish;
    InitTransform(weaponId, ptView);
    fishNode ? MoveToFish() : MoveToEdge();
}

void BulletNode::InitTransform(int weaponId, Vec2 ptView) {
    bulletSpeed_ = Config::GetWeaponSpeed(weaponId);
    const Vec2 fire = Position::GetFirePositionView(seatId);
    Rotate((fishNode ? fishNode->GetAnchor() : ptView) - fire);
    GetNode()->SetLocalPosition(fire + moveDir_ * BATTERY_RADIUS);
}

void BulletNode::Rotate(Vec2 direction) {
    // Points from the seat out through the muzzle, so turns are measured from straight ahead for
    // seats on either side. A target 120 degrees off is shot at 98.
    const Vec2 ahead = Position::GetFirePositionView(seatId) - Position::GetSeatPositionView(seatId);
    const float turn =
        std::clamp(std::atan2(ahead.Cross(direction), ahead.Dot(direction)) * kRadToDeg, -kMaxTurn, kMaxTurn);
    moveDir_ = ahead.Rotated(turn).Normalized();
    // The art's zero angle points up, so a cannon that faces down is half a turn off: a turn of 30
    // shows as -150.
    SetRotation(ahead.y > 0 ? turn : turn - 180);
}

void BulletNode::SetRotation(float degrees) {
    rotation_ = degrees;
    GetNode()->SetLocalEuler({0, 0, degrees});
}

Vec2 BulletNode::dir() const { return Position::View2Design(moveDir_); }

void BulletNode::MoveFreely() {
    fishNode = nullptr;
    MoveToEdge();
}

void BulletNode::MoveToEdge() {
    // Also switches collisions on for a bullet that has just lost its lock.
    enableCollide = true;
    srcPoint_ = GetNode()->LocalPosition().xy();
    dstPoint_ = Position::GetCollisionEdgePosView(srcPoint_, moveDir_);
    StartLeg(static_cast<int64_t>(FlightTime()));
}

void BulletNode::MoveToFish() {
    // On its way to the locked fish the bullet passes through all others.
    enableCollide = false;
    srcPoint_ = GetNode()->LocalPosition().xy();
    dstPoint_ = fishNode->GetAnchor();
    StartLeg(LockedLegTime());
}

float BulletNode::FlightTime() const {
    if (bulletSpeed_ <= 0) return kEndlessMillis;
    // Speed is in design units a second: 900 units at speed 1800 take 500 milliseconds.
    return Position::View2Design(dstPoint_ - srcPoint_).Length() * 1000 / static_cast<float>(bulletSpeed_);
}

int64_t BulletNode::LockedLegTime() const { return static_cast<int64_t>(std::min(FlightTime(), kMaxLockedMillis)); }

// A leg without any time would count as standing still, for good.
void BulletNode::StartLeg(int64_t millis) {
    srcTick_ = Utils::Tick();
    dstTick_ = srcTick_ + std::max<int64_t>(millis, 1);
}

void BulletNode::OnUpdate() {
    // Equal ticks mark a finished leg, as after a hit or a death.
    if (srcTick_ >= dstTick_) return;
    const float alpha = static_cast<float>(Utils::Tick() - srcTick_) / static_cast<float>(dstTick_ - srcTick_);
    Step(Clamp01(alpha));
    if (alpha < 1) return;
    if (fishNode) {
        // Ends the leg before the report, so that a bullet which outlives it doesn't hit again in
        // the next frame.
        srcTick_ = dstTick_;
        ReportHit();
    } else {
        OnReachEdgePoint();
        MoveToEdge();
    }
}

void BulletNode::OnReachEdgePoint() {
    GetNode()->SetLocalPosition(dstPoint_);
    // A side edge mirrors the angle, 30 to -30, and a top or bottom edge makes 30 into 150. In a
    // corner both apply, 30 to -30 to 210, which sends the bullet straight back.
    if (IsAtEdge(dstPoint_.x, Position::halfViewWidth)) {
        moveDir_.x = -moveDir_.x;
        SetRotation(-rotation_);
    }
    if (IsAtEdge(dstPoint_.y, Position::halfViewHeight)) {
        moveDir_.y = -moveDir_.y;
        SetRotation(180 - rotation_);
    }
}

void BulletNode::ReportHit() {
    // Needs a fish, so callers check fishNode first.
    if (const Ref<BattleView> view = BattleView::Current()) view->BulletHit(seatId, bulletId, fishNode->fishId, dir());
}

void BulletNode::Die(bool hasEffect) {
    enableCollide = false;
    srcTick_ = dstTick_;  // It must not arrive and hit in the time that it has left.
    if (hasEffect) DieEffect();
    Destroy(GetNode(), LingerTime());
}

void BulletNodeNormal::Describe(Class<BulletNodeNormal>& c) { c.Base<BulletNode>(); }

void BulletNodeNormal::Step(float alpha) {
    if (fishNode) {
        // The end follows the fish while the start and the times stay fixed, so the bullet bends
        // its way but arrives on time.
        dstPoint_ = fishNode->GetAnchor();
        Rotate(dstPoint_ - srcPoint_);
    }
    GetNode()->SetLocalPosition(Lerp(srcPoint_, dstPoint_, alpha));
}

void BulletNodeNormal::DieEffect() {
    const PlayerPtr shooter = FindPlayer(seatId);
    if (!shooter) return;
    const Ref<Node>& parent = GetNode()->Parent();
    const auto cast = [&parent](const std::string& name) {
        const Ref<Node> net = ObjectPool::GetInstance().GetPrefab(name, "cannon", name, parent);
        if (const Ref<BulletNet> lifetime = net ? net->Get<BulletNet>() : nullptr) lifetime->Cast(name);
        return net;
    };
    Ref<Node> net = cast(NetName(*shooter));
    // Stands in when the pool has no net for this cannon.
    if (!net) net = cast("net_fury");
    if (net) net->SetLocalPosition(GetNode()->LocalPosition());
}

void BulletNet::Cast(std::string poolName) {
    poolName_ = std::move(poolName);
    // Tells OnStart that this net goes back to the pool; one that was never cast is destroyed
    // instead.
    cast_ = true;
    Schedule::After(kNetSeconds, {this, &BulletNet::PutAway});
}

void BulletNet::OnStart() {
    if (!cast_) Destroy(GetNode(), kNetSeconds);
}

void BulletNet::PutAway() { ObjectPool::GetInstance().RecyclePrefab(poolName_, GetNode()); }

void BulletRandomRotate::OnEnable() { GetNode()->SetLocalEuler({0, 0, static_cast<float>(Random::Range(0, 360))}); }

}  // namespace Fish
