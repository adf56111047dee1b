#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "plugin/battle/table/id_allocator.h"
#include "plugin/core/prelude.h"

namespace Fish {

struct MsgDrillGet;
struct PlayerInfo;

/// A robot player. The client that hosts it aims for it and reports its shots and hits; its bullets come back as the
/// server's broadcasts, like any other seat's. Its listeners and timers end with it.
class Robot : public Object {
public:
    Robot(int64_t id, int seat);

    /// Somewhere in the middle of the canvas.
    static Vec2 GetRandomFirePos();

    /// Fires for `interval` seconds: type 0 at a random point, 1 and 2 at the best fish on the screen.
    void Fire(int type, int interval);
    void FireStop();
    /// Only the lasers and the nuclear bomb.
    void UseSkill(int skillType);
    bool IsHostedHere() const;

    const int64_t robotId;
    const int seatId;
    int64_t hostUserId = 0;

private:
    /// Ends its listeners and timers.
    void Destroy() { RevokeRefs(); }

    void Tick();
    void CacheFire(const PlayerInfo& player, Vec2 point);
    int FindLockFishId();
    Vec2 GetRandomFirePosWithRandomTime();
    void SendFireVerify(const PlayerInfo& player, int bulletId, Vec2 point) const;

    void OnBulletHitFish(int seat, int bulletId, int fishId, Vec2 direction);
    void OnFireVerify(int64_t id, int bulletId, Vec2 point);
    void OnLaserHitFish(int skillId, int fishId, int seat);
    void OnDrillGet(const MsgDrillGet& msg);
    void OnLockStat(int seat, bool on, bool isUseDiamond);
    void OnFishDie(int fishId, int fishResId, int reason);

    int fireType_ = 0;
    int curLockFishId_ = 0;
    int64_t lastCacheTime_ = 0;
    int64_t lastGetPosTime_ = 0;  // 0 for never.
    Vec2 firePos_;
    IDAllocator idAllocator_;
};

}  // namespace Fish
