#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/value.h"
#include "plugin/core/events/payloads.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/items.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace Fish {

/// One item of a catch. Those that the drop dispatch doesn't know go out with EVT_GAME_DROP_BOSS_BGN.
struct CatchSuccessMsg {
    static void Describe(Class<CatchSuccessMsg>& c);

    MsgCommonItem item;
    int fishId = 0;
    int fishResId = 0;
    int reason = 0;
    int seatId = 0;
    int weaponId = 0;
    int evtId = 0;  ///< For the feature that takes the item to keep its credit's id in.
    bool isRecovery = false;
    Vec2 fishPos;
};

/// Turns what a catch pays into displays, and credits the local seat's share as they land.
class GameEffectDrop : public Component {
public:
    using CatchSuccessMsg = Fish::CatchSuccessMsg;

    static void Describe(Class<GameEffectDrop>& c);

    void DropNum(int seatId, Vec2 fishPos, int64_t gold);
    /// Shows the gold once for each code of `moneyEffect`, and credits it at most once.
    void DropGold(int seatId, int fishResId, int fishId, Vec2 fishPos, const std::vector<int>& moneyEffect,
                  int64_t gold, int weaponId, bool isPropertyChange, bool isRecovery, int boxId);
    // These fly to the seat, or without `isRecovery` to the boss's score panel.
    void DropDiamond(int seatId, int64_t count, Vec2 fishPos, bool isRecovery);
    void DropItem(int seatId, int itemId, int itemCount, Vec2 fishPos, bool isRecovery);
    void DropCrystal(int seatId, int itemId, int itemCount, Vec2 fishPos, bool isRecovery);
    /// Laser cards always fly to the seat.
    void DropLaser(int seatId, int itemId, int itemCount, Vec2 fishPos, int64_t gain, bool isRecovery);

    bool IsBossTime() const { return FrameClock::Now() < bossEndTime; }

    int bossEndTime = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnEventCatchSuccess(int reason, int seatId, int bulletId, int fishId, const CommonItems& items, int weaponId,
                             bool isRecovery, std::optional<int> boxId);
    void OnLaserHitFish(int reason, int seatId, int bulletId, int fishId, const CommonItems& items, int weaponId);
    void OnSkillExplodeFish(ValueList arguments);
    void OnDropInGame(ValueList arguments);

    /// The items that catches and hits show alike. False for any other.
    bool DropCommon(const CatchSuccessMsg& drop);
    void DropFromCatch(const CatchSuccessMsg& drop, int boxId);
    void DropFishGold(const CatchSuccessMsg& drop, bool isPropertyChange, int boxId);
};

/// Laser cards that scatter from a fish and fly to the seat, where a wheel shows their kind.
class GameEffectDropLaser : public Component {
public:
    static void Describe(Class<GameEffectDropLaser>& c);

    void Play(int seatId, int itemId, int count, Vec2 fishPosUI, bool isAddProperty);
    /// The template's card for index 0, else a new one.
    Ref<Node> Copy(int i) const;
    void DestroySelf() { Destroy(GetNode()); }

    Ref<Node> wheel;
    Ref<Animator> animator;
    Ref<Image> icon;
    Ref<Node> item;
};

}  // namespace Fish
