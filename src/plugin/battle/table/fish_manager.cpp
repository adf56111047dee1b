/*
 * Turns tracks into a queue of fish ordered by enter time. A track's lines come from the tables,
 * and each line that Cache does not drop becomes one wave, whose id and time follow from the
 * track's start. Fetch hands out the front wave once the clock reaches it; the order that Enqueue
 * keeps is what makes one look at the front enough. A freeze marks the waves, and its end shifts
 * them.
 */
#include "plugin/battle/table/fish_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "plugin/battle/paths/track.h"
#include "plugin/battle/table/table_clock.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

constexpr char kBigMonsterTrack[] = "bignian_01";

bool IsBossTrack(const std::string& track) { return track.find("boss") != std::string::npos; }

bool HasBossMusic(int fishResId) { return fishResId > 1500 && fishResId != 1509 && fishResId != 1512; }

auto HasFishId(int fishId) {
    return [fishId](const FishWavePtr& wave) { return wave->fishId == fishId; };
}

}  // namespace

FishManager::FishManager(const MsgTableInfo& tableInfo) { CacheGroups(tableInfo.groups, tableInfo.frozenTime); }

// The flag is set before the body runs, because Cache reads it for each group.
FishManager::FishManager(const MsgTableInfo::Group& group) : offline_(true) { CacheGroups({group}, 0); }

void FishManager::CacheGroups(const std::vector<MsgTableInfo::Group>& groups, double frozenTime) {
    for (const MsgTableInfo::Group& group : groups)
        Cache(group.grpId, group.fishesStartId, group.enT, group.died, frozenTime);
}

void FishManager::Cache(const std::string& trackFile, int startFishId, double enterTime,
                        const std::vector<int>& diedFishes, double frozenTime) {
    const auto waves = Track::GetWaves(trackFile);
    if (!waves) return;
    if (offline_) Log::Info("CacheFish   waves.count:{0}", waves->size());
    // A boss's escort goes with it.
    if (!offline_ && IsBossTrack(trackFile) && !diedFishes.empty()) return;

    const double elapsed = Utils::GetServerTimeElapse(frozenTime);
    for (size_t line = 0; line < waves->size(); ++line) {
        const Track::Wave& wave = (*waves)[line];
        // The id counts dropped lines too: with a start of 500 the third line is 502, whether or
        // not the first two are queued.
        const int fishId = static_cast<int>(startFishId + line);
        if (std::ranges::count(diedFishes, fishId) > 0) continue;
        // With a track start of 100 and an exit time of 30, the fish is dropped from second 130
        // on; one that should have entered but not yet left is still queued.
        if (!offline_ && elapsed >= enterTime + wave.exitTime) continue;
        Enqueue({Utils::GetFishResId(wave.fishResId), fishId, wave.pathId, enterTime + wave.enterTime, frozenTime,
                 line + 1 == waves->size()});
    }
    if ((IsBossTrack(trackFile) || trackFile == kBigMonsterTrack) && diedFishes.empty())
        EventCenter::Trigger(Events::TRACK_COMING, trackFile);
}

void FishManager::Enqueue(const FishWave& wave) {
    const auto entersEarlier = [&](const FishWavePtr& queued) { return queued->enterTime < wave.enterTime; };
    // partition_point is a binary search, so the queue must already be sorted here.
    fishes_.insert(std::ranges::partition_point(fishes_, entersEarlier), std::make_shared<FishWave>(wave));
}

FishWavePtr FishManager::Fetch(double serverTimeElapse) {
    if (fishes_.empty() || serverTimeElapse < fishes_.front()->enterTime) return nullptr;
    FishWavePtr due = std::move(fishes_.front());
    fishes_.pop_front();
    return due;
}

void FishManager::SyncFish(const MsgFishSync& fishSync) {
    Clear();
    CacheGroups(fishSync.groups, fishSync.frozenTime);
}

void FishManager::Clear() {
    // The queue is emptied before the first event goes out, so a handler that changes it cannot
    // disturb this loop.
    for (const FishWavePtr& wave : std::exchange(fishes_, {}))
        if (HasBossMusic(wave->fishResId)) EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_END, "bg_boss_coming");
}

void FishManager::Freeze(double frozenTime) {
    for (const FishWavePtr& wave : fishes_) wave->frozenTime = frozenTime;
}

void FishManager::Unfreeze(double frozenBgnTime, double frozenEndTime) {
    for (const FishWavePtr& wave : fishes_) {
        wave->frozenTime = 0;
        // All waves move by the same span, so their order stands.
        wave->enterTime += FrozenSpan(frozenBgnTime, frozenEndTime);
    }
}

// The caller gets the queued wave itself, not a copy; a change to its enterTime would break the
// sorting.
FishWavePtr FishManager::GetByFishId(int fishId) const {
    const auto found = std::find_if(fishes_.rbegin(), fishes_.rend(), HasFishId(fishId));
    return found == fishes_.rend() ? nullptr : *found;
}

std::vector<FishWavePtr> FishManager::GetByFishResId(int fishResId) const {
    std::vector<FishWavePtr> found;
    std::copy_if(fishes_.rbegin(), fishes_.rend(), std::back_inserter(found),
                 [&](const FishWavePtr& wave) { return wave->fishResId == fishResId; });
    return found;
}

void FishManager::DeleteByFishId(int fishId) {
    const auto found = std::find_if(fishes_.rbegin(), fishes_.rend(), HasFishId(fishId));
    // A reverse iterator's base() lies one place behind the element it names, hence the step back.
    if (found != fishes_.rend()) fishes_.erase(std::prev(found.base()));
}

void FishManager::DeleteByFishResId(int fishResId) {
    std::erase_if(fishes_, [&](const FishWavePtr& wave) { return wave->fishResId == fishResId; });
}

void FishManager::DeleteByFishIds(const std::vector<int>& fishIds) {
    for (const int fishId : fishIds) DeleteByFishId(fishId);
}

}  // namespace Fish
