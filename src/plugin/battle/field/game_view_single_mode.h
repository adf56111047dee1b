#pragma once

#include "plugin/battle/field/battle_view.h"

namespace Fish {

/// The battle view of the offline tutorial table: every shot is paid for here, and the tutorial can pause the fish.
class GameViewSingleMode : public BattleView {
public:
    static void Describe(Class<GameViewSingleMode>& c);

    static inline Ref<GameViewSingleMode> inst;

    void StopMove();
    /// Takes server times in seconds.
    void ContinueMove(double frozenBgnTime, double frozenEndTime);

private:
    void OnCreate() override { inst = this; }

    FishManager& SpawnQueue() const override;
    bool CommitShot(BulletInfo& shot, PlayerInfo& player) override;
    Ref<BulletNode> LoadBullet(const BulletInfo& shot, const PlayerInfo& player) const override;
};

}  // namespace Fish
