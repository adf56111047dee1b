/*
 * Paces each seat's shots: a request waits in a queue until the weapon's interval has passed since
 * the last release, then moves to the map of flying shots, which counts towards the same limit of
 * ten.
 */
#include "plugin/battle/table/bullet_manager.h"

#include "plugin/battle/table/table_clock.h"
#include "plugin/core/util/utils.h"

namespace Fish {

void BulletQueue::Cache(const BulletInfo& request) {
    if (!IsFull()) cacheQueue_.push_back(request);
}

std::optional<BulletInfo> BulletQueue::Fetch() {
    if (cacheQueue_.empty()) return std::nullopt;
    BulletInfo shot = cacheQueue_.front();
    const int64_t now = Utils::Tick();
    // A request that is not yet due stays at the front, so shots leave in the order they were
    // cached.
    if (now < lastFireTime_ + WholeMillis(shot.interval)) return std::nullopt;

    lastFireTime_ = now;
    cacheQueue_.pop_front();
    if (shot.bulletId == 0) shot.bulletId = idAllocator_.Alloc();
    if (shot.bulletId == 0) return std::nullopt;
    return firedQueue_[shot.bulletId] = shot;
}

void BulletQueue::RemoveCache(int fishId) {
    std::erase_if(cacheQueue_, [&](const BulletInfo& request) { return request.fishId == fishId; });
}

void BulletQueue::RemoveFired(int bulletId) {
    idAllocator_.Free(bulletId);
    firedQueue_.erase(bulletId);
}

void BulletManager::Cache(int seatId, int bulletId, bool isFury, const PlayerInfo::WeaponInfo& weapon, int fishId,
                          Vec2 ptUI) {
    Of(seatId).Cache(
        {seatId, bulletId, isFury, weapon.weaponId, weapon.multiple, weapon.costGold, weapon.interval, fishId, ptUI});
}

}  // namespace Fish
