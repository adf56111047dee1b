#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>

#include "engine/base/math.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/id_allocator.h"
#include "plugin/battle/table/player_info.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// A seat's request for a shot.
struct BulletInfo {
    int seatId = 0;
    int bulletId = 0;  ///< 0 takes one from the seat's pool at release.
    bool isFury = false;
    int weaponId = 0;
    int multiple = 0;
    int costGold = 0;
    float interval = 0;  ///< The least seconds since the seat's last release.
    int fishId = 0;      ///< The locked fish; 0 or less for none.
    Vec2 ptUI;           ///< The local seat leaves it (0, 0), and is aimed at release.
};

/// One seat's shots: those that wait for the weapon's interval, and those in flight.
class BulletQueue {
public:
    /// Waiting and flying together.
    static constexpr int maxBullet = 10;
    static constexpr int kLastBulletId = 80;

    /// Ignored when the seat is full.
    void Cache(const BulletInfo& request);
    /// Releases the next request if it is due.
    std::optional<BulletInfo> Fetch();
    /// Drops the waiting requests that aim at that fish.
    void RemoveCache(int fishId);
    void RemoveFired(int bulletId);
    void ClearReady() { cacheQueue_.clear(); }
    void Reset() { *this = {}; }

    int GetReadyLength() const { return static_cast<int>(cacheQueue_.size()); }
    int GetFireCount() const { return static_cast<int>(firedQueue_.size()); }
    bool IsFull() const { return GetReadyLength() + GetFireCount() >= maxBullet; }

private:
    int64_t lastFireTime_ = 0;
    std::deque<BulletInfo> cacheQueue_;
    std::map<int, BulletInfo> firedQueue_;
    IDAllocator idAllocator_{1, kLastBulletId};
};

/// The bullet queues of the four seats. A seat outside 1 to 4 throws.
class BulletManager {
public:
    void Cache(int seatId, int bulletId, bool isFury, const PlayerInfo::WeaponInfo& weapon, int fishId, Vec2 ptUI);
    std::optional<BulletInfo> Fetch(int seatId) { return Of(seatId).Fetch(); }
    void RemoveCache(int seatId, int fishId) { Of(seatId).RemoveCache(fishId); }
    void RemoveFired(int seatId, int bulletId) { Of(seatId).RemoveFired(bulletId); }
    void ClearReady(int seatId) { Of(seatId).ClearReady(); }
    void Reset(int seatId) { Of(seatId).Reset(); }

    int GetReadyLength(int seatId) { return Of(seatId).GetReadyLength(); }
    int GetFireLength(int seatId) { return Of(seatId).GetFireCount(); }
    bool IsFull(int seatId) { return Of(seatId).IsFull(); }

private:
    BulletQueue& Of(int seatId) { return queues_[SeatIndex(seatId)]; }

    std::array<BulletQueue, kSeatCount> queues_;
};

}  // namespace Fish
