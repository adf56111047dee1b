#pragma once

#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/battle/field/fish/fish_grid.h"
#include "plugin/battle/table/die_reason.h"
#include "plugin/core/events/payloads.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/items.h"

namespace Fish {

class BulletNode;
class FishManager;
class FishNode;
class FishView;
struct BulletInfo;
struct FishWave;
struct PlayerInfo;

/// Owns a table's live fish and bullets. Each frame it tests the bullets against the fish, lets in the fish that are
/// due and fires the shots that the seats have queued. `GameView` and `GameViewSingleMode` add how a shot is paid for.
///
/// A query about a fish that doesn't live answers nothing, 0 or (0, 0), and a command about it does nothing.
class BattleView : public Component {
public:
    static void Describe(Class<BattleView>& c);
    BattleView();

    /// The view of whichever table is in the scene, networked or offline; empty elsewhere.
    static Ref<BattleView> Current() { return current_; }

    Ref<FishView> GetFishByFishId(int fishId) const;
    int GetFishResID(int fishId) const;
    Vec2 GetFishPosUI(int fishId) const;
    /// The oldest first.
    std::vector<Ref<FishNode>> GetFishesInScreen() const;
    // These three take world points, which are as the local player sees them. The first two go by draw priority.
    int GetFishAtPosition(Vec2 ptView) const;
    std::vector<int> GetFishAtLine(Vec2 ptA, Vec2 ptB, float width) const;
    /// Ordinary and bonus fish, at most one for each point of a square grid.
    std::vector<int> GetFishesInRangeEvenly(Vec2 ptWorld, float radius, float interval) const;

    /// `reason` is a `DieReason`; the hit's direction is in design units.
    virtual void FishDie(int fishId, int reason, int seatId = 0, const CommonItems& items = {}, float dirx = 0,
                         float diry = 0);
    void FishOutScreen(int fishId);
    void BulletHit(int seatId, int bulletId, int fishId, Vec2 bulletDir);
    /// Bullet 0 stands for all of the seat's, which then cast no nets.
    void BulletDie(int seatId, int bulletId);

    void Freeze();
    /// Takes server times in seconds.
    void Unfreeze(double frozenBgnTime, double frozenEndTime);

    /// Fish 0 marks every fish worth locking but `excludeFishId`; unless `isAnim`, also those that enter later.
    void SetFishLockMark(int fishId, bool isAnim, int excludeFishId = 0);
    void ClearFishLockMark();
    // These also mark the fish that enter later.
    void SetMatchMark(std::vector<int> fishResIds);
    void ClearMatchMark();
    void SetTargetMark(std::vector<int> fishResIds);
    void ClearTargetMark();

    Ref<Node> fishRoot, bulletRoot;
    /// Holds the lock marks of fish that the perspective camera draws.
    Ref<Node> lockRoot;

protected:
    Ref<FishNode> FindFish(int fishId) const;
    /// In the order of their entering.
    const std::vector<Ref<FishNode>>& LiveFish() const { return fishList_; }
    /// Points a shot where the local player aims now. False when its locked fish has gone.
    bool AimAsLocalPlayer(BulletInfo& shot) const;

private:
    /// A bullet that the hit test found inside a fish.
    struct CollisionInfo {
        int seatId, bulletId, fishId;
        Vec2 bulletDir;
    };

    virtual FishManager& SpawnQueue() const = 0;
    /// Settles the aim and the cost of a shot that its queue has released. False drops it.
    virtual bool CommitShot(BulletInfo& shot, PlayerInfo& player) = 0;
    virtual Ref<BulletNode> LoadBullet(const BulletInfo& shot, const PlayerInfo& player) const = 0;
    virtual void OnShotFired(const PlayerInfo& /*player*/) {}

    void Open();
    void Close();
    void OnUpdate() final;

    void CheckCollision();
    void GenFish();
    /// False when it cannot be made.
    bool SpawnFish(const std::shared_ptr<FishWave>& wave);
    void MarkNewFish(FishNode& fish, int waveResId) const;
    void RestackFish();
    void DelFish(int fishId, const Ref<FishNode>& fish);
    void ReleasLock(const Ref<FishNode>& fish);
    void GenBullet(int seatId);
    bool SpawnBullet(const BulletInfo& shot, const PlayerInfo& player);
    void DelBullet(int seatId, int bulletId, bool hasEffect);

    static inline Ref<BattleView> current_;

    std::vector<CollisionInfo> hits_;
    FishGrid fishGrid_;
    std::vector<Ref<BulletNode>> bulletList_;  // The oldest first; never more than a few dozen.
    std::unordered_map<int, Ref<FishNode>> fishes_;
    std::vector<Ref<FishNode>> fishList_;                                     // The oldest first.
    std::map<float, std::vector<Ref<FishNode>>, std::greater<>> fishSorted_;  // By draw priority.
    bool showLockMark_ = false;
    std::vector<int> showMatchMark_, showTargetMark_;
    bool notiPhone6_ = true;
};

}  // namespace Fish
