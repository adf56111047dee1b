#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/subscriptions.h"
#include "plugin/core/prelude.h"

namespace engine {
class Text;
}

namespace Fish {

class PlayerWeapon;

/// One seat's gun mount. It aims and fires its cannon as the table's events say, swaps it for the laser and the drill,
/// and shows the seat's multiple.
class PlayerBattery : public Component {
public:
    static void Describe(Class<PlayerBattery>& c);

    void Init(PlayerPtr player);
    /// Slides the local player's cannon into its place.
    void MoveToSeat();
    /// The flash with which a cannon takes its place.
    void ShowArrival();
    /// Shrinks that seat's cannon away.
    void OnEventClearWeapon(int seatId);

    Ref<Node> weaponRoot, wingRoot;
    Ref<Text> textMultiple;
    Ref<Node> spLock;  ///< Shown with a multiple that is not unlocked yet.

    PlayerPtr playerInfo;
    Ref<PlayerWeapon> weapon;  ///< Empty when its template is missing.
    int lockedFishId = 0;      ///< The fish that the cannon keeps turning to.

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { events_.Clear(); }

    /// Listens to an event whose first argument is a seat id or a user id, and passes on the rest if it names this
    /// seat.
    template <class Id, class... Args, class Handler>
    void ListenForSeat(Event<Id, Args...> event, Handler handler);

    void OnEventRotateBattery(Vec2 point) { Rotate(point); }
    void OnEventFireBattery();
    void OnEventSetMultiple(int multiple, bool locked);
    void OnEvtWeaponChanged();
    void OnEventLaserBegin(int skillId);
    void OnEventLaserFire(Vec2 point, int skillId);
    void OnEventLaserEnd();
    void OnEventSetDrill();
    void OnEventDrillFire(Vec2 point, int fishId);
    void OnEventSetFury(bool on, bool isUseDiamond);
    void OnEventLockFish(int fishId) { lockedFishId = fishId; }
    void OnEventUnlockFish() { lockedFishId = 0; }
    void OnEventFishDie(int fishId, int fishResId, int reason);
    void OnScreenSizeChanged();

    void RefreshCannon();
    void WearDefaultCannon();
    bool Mount(std::string_view bundle, std::string_view name);
    void Rotate(Vec2 point);
    void ApplyAim();
    void PlayOnCannon(std::string_view state);
    void ChangeWeaponEffect();

    Subscriptions events_;
    int relativeSeat_ = 0;
    Vec2 seatPos_, firePos_;
    Vec2 touchPos_;  // The last aim; (0, 0) until the first.
};

}  // namespace Fish
