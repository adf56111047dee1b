#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "standin/clock.h"
#include "standin/features/table/game_tables.h"

namespace standin {

/// A fish on a table.
struct LiveFish {
    int id = 0;
    int resId = 0;
    FishType type = FishType::Ordinary;
    int multiple = 0;
};

/// A table's fish. It knows when each one swims, but not where: only the clients work that out.
class Sea {
public:
    /// A track under way. The fish of its line i has the id `firstFishId` + i.
    struct Group {
        std::string track;
        double enterTime = 0;  ///< On the sea's clock.
        int firstFishId = 0;
        std::set<int> died;
    };

    explicit Sea(const Clock& clock);

    /// The Unix time at which the sea's clock stood at 0: "tStartTime".
    double StartTime() const { return startTime_; }

    /// Starts a track `delay` seconds from now, which may be negative. Table::Spawn also tells the clients.
    Group Add(const std::string& track, double delay);
    /// None unless it has entered, and has neither died nor left.
    std::optional<LiveFish> Find(int fishId) const;
    std::vector<LiveFish> LiveFishes() const;
    void Kill(int fishId);

    void Freeze();
    /// Delays every group by the time that the sea stood still.
    void Thaw();
    /// The Unix time at which the freeze in force began; 0 for none.
    double FrozenTime() const { return frozenTime_; }

    /// "nowServerTime", "frozenTime" and "groups", from which a client rebuilds the sea.
    Json Snapshot() const;

private:
    /// It stands still during a freeze.
    double Elapsed() const;
    std::optional<LiveFish> FishOf(const Group& group, int line) const;
    bool IsOver(const Group& group) const;

    const Clock& clock_;
    double startTime_;
    double frozenTime_ = 0;
    int nextFishId_ = 1;
    std::vector<Group> groups_;
};

}  // namespace standin
