#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

class TouchListener;

/// Touch fire on the networked table: a held touch, lock, fury and auto fire queue the local cannon's shots at its
/// pace, and a hit of a local bullet asks the server for the catch.
class SkillFire : public Component {
public:
    static void Describe(Class<SkillFire>& c);

    bool OnTouchBegin(Vec2 point);
    void OnTouchMove(Vec2 point);
    void OnTouchEnd(Vec2 point);
    /// Queues one shot at the fish `fishId`, or a free shot with 0.
    void CacheFire(int fishId);
    void OnEventBulletHitFish(int seatId, int bulletId, int fishId, Vec2 direction);
    void OnEventFireAllow(int seatId, bool allowed);

    bool isHold = false;
    int64_t lastCacheTime = 0;
    std::shared_ptr<TouchListener> listener;
    /// Whether the table lets the local seat fire; effects switch it with "fire_allow".
    static inline bool allowFire = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    /// The fish that this frame's shot goes for: 0 for a free shot, nothing when no shot is due. A drill or a laser
    /// lets go of a held touch.
    std::optional<int> DueTarget();
};

}  // namespace Fish
