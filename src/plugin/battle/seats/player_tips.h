#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "plugin/core/events/subscriptions.h"
#include "plugin/core/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// The banner that slides past the local seat: it points out unused skills, and shows what an upgrade paid.
class PlayerTips : public Component {
public:
    static void Describe(Class<PlayerTips>& c);

    /// A sprite of "atlas_game", for so many seconds.
    void ShowTips(std::string_view spriteName, float delay);
    /// Whether the table's banner is out. The wing tips that stand where it does wait for it.
    static bool IsShowing() { return shown_ && shown_->IsActiveInHierarchy(); }

    Ref<Node> bg;
    Ref<Image> tips;
    Ref<Node> unlock;  ///< Stands in for the picture after an upgrade.
    Ref<Text> reward;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { events_.Clear(); }
    void CheckBaggageItems();
    void OnEventPlayerFire(int64_t userId);
    void OnEventWeaponUpgrade(int seatId, int weaponId, int gold);
    void OnEventSetMark(int fishId);
    void OnEventSuperWeapon(int seatId);
    void Play(float delay);

    static inline Ref<Node> shown_;
    Subscriptions events_;
    int fireCount_ = 0;
    bool willTipsFire_ = true, willTipsLock_ = false, willTipsSuperWeapon_ = false;
};

}  // namespace Fish
