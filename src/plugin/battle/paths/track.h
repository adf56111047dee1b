#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Fish {

/// The named schedules of fish. What the server calls a fish group is a track started at some second of its clock.
class Track {
public:
    /// One fish of a track. Times are seconds after the group's start.
    struct Wave {
        int fishResId = 0;
        float enterTime = 0;
        float exitTime = 0;  ///< From then on it need not be spawned.
        int pathId = 0;
    };

    /// Throws, and keeps what it had, when the list of tracks is missing. A missing track is logged and left out.
    static void Init();
    static void Reload() { Init(); }

    /// In file order, which gives the fish their ids. Null for an unknown name.
    static std::shared_ptr<const std::vector<Wave>> GetWaves(std::string_view trackName);
};

}  // namespace Fish
