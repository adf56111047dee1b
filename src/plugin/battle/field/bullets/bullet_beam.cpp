/*
 * Stretches a beam from the cannon to its locked fish and lays it out anew at each step, so that
 * it follows the fish. The base class times the leg and reports the hit at its end. Once the fish
 * has gone, StepFreely of the subclass places the beam.
 */
#include "plugin/battle/field/bullets/bullet_beam.h"

#include "engine/scene/registry.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/battle/table/table_clock.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/ui/position.h"

namespace Fish {
namespace {

constexpr float kArtLength = 640;

// The speed-up interval overrides the weapon's cooldown. An unknown weapon gives 0, which StartLeg
// raises to 1 millisecond.
int64_t FireInterval(int weaponId) {
    if (BattleContext::inst.isWingSpeedUp()) return BattleContext::kSpeedUpInterval;
    const auto weapon = Config::GetWeapon(weaponId);
    return weapon ? WholeMillis(weapon->cooldown) : 0;
}

}  // namespace

void BulletBeam::InitTransform(int weaponId, Vec2 ptView) {
    BulletNode::InitTransform(weaponId, ptView);
    // Set before Init starts the leg, which reads it through LockedLegTime.
    time_ = FireInterval(weaponId);
    if (!fishNode) return;
    net_ = Asset::LoadPrefab(GetNode()->Parent(), "ui_fire", shape_.net);
    LinkFish();
}

void BulletBeam::Step(float alpha) { fishNode ? LinkFish() : StepFreely(alpha); }

void BulletBeam::LinkFish() {
    dstPoint_ = fishNode->GetAnchor();
    const Vec2 fireUI = Position::GetFirePositionUI(seatId);
    const Vec2 toFish = Position::View2UI(dstPoint_) - fireUI;
    // With 20 extra, a fish 620 units away gives 640 / 640, a scale of 1.
    GetNode()->SetLocalScale({1, (toFish.Length() + shape_.extraLength) / kArtLength, 1});
    GetNode()->SetLocalPosition(Position::UI2View(fireUI) + toFish.Normalized() * shape_.startOffset);
    if (net_) net_->SetLocalPosition(dstPoint_);
}

void BulletNodeLink::Describe(Class<BulletNodeLink>& c) { c.Base<BulletNode>(); }

void BulletNodeLink::MoveFreely() {
    // Reported before the fish is cleared, since ReportHit reads its id.
    if (fishNode) ReportHit();
    fishNode = nullptr;
}

void BulletNodeLink::StepFreely(float alpha) { GetNode()->SetLocalPosition(Lerp(srcPoint_, dstPoint_, alpha)); }

void BulletNode109::Describe(Class<BulletNode109>& c) { c.Base<BulletNode>(); }

void BulletNode109::StepFreely(float) { GetNode()->SetLocalPosition(dstPoint_); }

}  // namespace Fish
