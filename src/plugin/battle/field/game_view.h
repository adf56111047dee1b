#pragma once

#include "plugin/battle/field/battle_view.h"

namespace Fish {

struct MsgFishSync;

/// The battle view of a networked table: the server is told of each local shot, and decides every catch.
class GameView : public BattleView {
public:
    static void Describe(Class<GameView>& c);

    static inline Ref<GameView> inst;

    /// Also keeps a fish that is still queued from ever entering.
    void FishDie(int fishId, int reason, int seatId = 0, const CommonItems& items = {}, float dirx = 0,
                 float diry = 0) override;
    /// Removes the fish that live here but that the server has down as dead.
    void SyncFish(const MsgFishSync& fishSync);
    void SetFishCannonEffect(int fishId);
    void DestroyFishCannonEffect(int fishId);

private:
    void OnCreate() override { inst = this; }

    FishManager& SpawnQueue() const override;
    bool CommitShot(BulletInfo& shot, PlayerInfo& player) override;
    Ref<BulletNode> LoadBullet(const BulletInfo& shot, const PlayerInfo& player) const override;
    void OnShotFired(const PlayerInfo& player) override;
};

}  // namespace Fish
