#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "plugin/messages/table_records.h"

namespace Fish {

/// A fish that is yet to enter.
struct FishWave {
    int fishResId = 0;
    int fishId = 0;
    int pathId = 0;
    double enterTime = 0;     ///< On the server's elapsed clock.
    double frozenTime = 0;    ///< The server time at which the freeze in force began; 0 for none.
    bool isLastWave = false;  ///< The last line of its track.
};

using FishWavePtr = std::shared_ptr<FishWave>;

/// The spawn queue. The server never sends positions, only which track began at which second; the rest is in the
/// tables.
class FishManager {
public:
    explicit FishManager(const MsgTableInfo& tableInfo);

    /// Queues those fish of a track that have neither died nor left. An unknown track is ignored.
    void Cache(const std::string& trackFile, int startFishId, double enterTime, const std::vector<int>& diedFishes = {},
               double frozenTime = 0);
    /// Takes the first wave if it is due; else null.
    FishWavePtr Fetch(double serverTimeElapse);
    void SyncFish(const MsgFishSync& fishSync);
    void Clear();

    void Freeze(double frozenTime);
    /// Delays every wave by the frozen span; by nothing when `frozenBgnTime` is 0, as no freeze began then.
    void Unfreeze(double frozenBgnTime, double frozenEndTime);

    FishWavePtr GetByFishId(int fishId) const;
    /// The latest first.
    std::vector<FishWavePtr> GetByFishResId(int fishResId) const;
    void DeleteByFishId(int fishId);
    void DeleteByFishResId(int fishResId);
    void DeleteByFishIds(const std::vector<int>& fishIds);

protected:
    /// The offline table's queue.
    explicit FishManager(const MsgTableInfo::Group& group);

private:
    void CacheGroups(const std::vector<MsgTableInfo::Group>& groups, double frozenTime);
    void Enqueue(const FishWave& wave);

    std::deque<FishWavePtr> fishes_;  // By enter time; of equal times, the one queued last comes first.
    bool offline_ = false;
};

/// The offline table's spawn queue. No track there began before the player came, so it drops no fish for being late.
class FishManagerSingleMode : public FishManager {
public:
    explicit FishManagerSingleMode(const MsgTableInfo::Group& group) : FishManager(group) {}

    // The tutorial's pauses.
    void StopMove(double frozenTime) { Freeze(frozenTime); }
    void ContinueMove(double frozenBgnTime, double frozenEndTime) { Unfreeze(frozenBgnTime, frozenEndTime); }
};

}  // namespace Fish
