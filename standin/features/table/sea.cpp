/*
 * Keeps the timetable of a table's fish and works out from it which of them can be hit at the
 * moment. Nothing is updated as time passes: a fish is alive if the group's age lies within its
 * line's times and its id is not among the dead. Freezing stops the clock that ages are measured
 * on, and thawing moves the groups so that each goes on at the age it had.
 */
#include "standin/features/table/sea.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

/// The clock begins with a past, for the groups that swim already when the first player comes.
constexpr double kHeadStart = 60;
/// How far a client's clock and the time on the wire may put a hit off.
constexpr double kLeeway = 1;
/// Fish ids travel as 16 bits.
constexpr int kLastFishId = 32767;

int LineCount(const std::string& track) { return static_cast<int>(TrackWaves(track).size()); }

}  // namespace

// At a time of 1000.7 the start is 940, so the clock reads 60.7 and a group can be entered with a
// negative delay.
Sea::Sea(const Clock& clock) : clock_(clock), startTime_(std::floor(clock.Now()) - kHeadStart) {}

Sea::Group Sea::Add(const std::string& track, double delay) {
    // Finished groups are dropped here and nowhere else, so the other methods may still meet some.
    std::erase_if(groups_, [this](const Group& group) { return IsOver(group); });
    const int count = LineCount(track);
    // Ids within a group are consecutive, so the numbering restarts before a group and not inside
    // it: 10 lines from 32760 would pass the limit and get 1 to 10.
    if (nextFishId_ + count > kLastFishId) nextFishId_ = 1;
    // A snapshot can only name whole seconds.
    groups_.push_back({track, std::floor(Elapsed() + delay), nextFishId_});
    nextFishId_ += count;
    return groups_.back();
}

std::optional<LiveFish> Sea::Find(int fishId) const {
    for (const Group& group : groups_) {
        if (const auto fish = FishOf(group, fishId - group.firstFishId)) return fish;
    }
    return std::nullopt;
}

std::vector<LiveFish> Sea::LiveFishes() const {
    std::vector<LiveFish> fishes;
    for (const Group& group : groups_) {
        for (int line = 0; line < LineCount(group.track); ++line) {
            if (const auto fish = FishOf(group, line)) fishes.push_back(*fish);
        }
    }
    return fishes;
}

void Sea::Kill(int fishId) {
    for (Group& group : groups_) {
        const int line = fishId - group.firstFishId;
        if (line >= 0 && line < LineCount(group.track)) group.died.insert(fishId);
    }
}

void Sea::Freeze() {
    // A second freeze keeps the first one's start, so that Thaw makes up for the whole standstill.
    if (frozenTime_ == 0) frozenTime_ = clock_.Now();
}

void Sea::Thaw() {
    if (frozenTime_ == 0) return;
    // A group that entered at 70 and froze at 80 has age 10. After 5 seconds of freeze the clock
    // jumps to 85 and the entry to 75, which is age 10 again.
    for (Group& group : groups_) group.enterTime += clock_.Now() - frozenTime_;
    frozenTime_ = 0;
}

Json Sea::Snapshot() const {
    Json groups = Json::Array();
    for (const Group& group : groups_) {
        if (IsOver(group)) continue;
        groups.Add({{"grpId", group.track},
                    {"enT", std::lround(group.enterTime)},
                    {"fishesStartId", group.firstFishId},
                    {"died", std::vector<int>(group.died.begin(), group.died.end())}});
    }
    return {{"nowServerTime", clock_.Now()}, {"frozenTime", frozenTime_}, {"groups", groups}};
}

double Sea::Elapsed() const { return (frozenTime_ > 0 ? frozenTime_ : clock_.Now()) - startTime_; }

std::optional<LiveFish> Sea::FishOf(const Group& group, int line) const {
    const int fishId = group.firstFishId + line;
    // The bounds must be checked before the line is used as an index, since Find passes ids that
    // belong to other groups.
    if (line < 0 || line >= LineCount(group.track) || group.died.contains(fishId)) return std::nullopt;
    const Wave& wave = TrackWaves(group.track)[line];
    const double age = Elapsed() - group.enterTime;
    if (age < wave.enter - kLeeway || age > wave.exit + kLeeway) return std::nullopt;
    return LiveFish{fishId, wave.fishResId, wave.type, wave.multiple};
}

bool Sea::IsOver(const Group& group) const {
    const double age = Elapsed() - group.enterTime;
    // Dead fish are not considered: a group whose fish have all been caught stays until its last
    // exit time has passed.
    return std::ranges::all_of(TrackWaves(group.track), [age](const Wave& wave) { return age > wave.exit + kLeeway; });
}

}  // namespace standin
