#pragma once

#include <cstdint>
#include <vector>

#include "standin/stateful.h"

namespace standin {

/// One account's magic box: the positions won, the draws in hand and the day's top-up.
struct MagicBox {
    bool open = true;
    std::vector<int> used;
    int draws = 0;
    /// The day, in days since the epoch, of the two fields below.
    int64_t day = -1;
    bool earnedToday = false;
    int64_t toppedUpToday = 0;

    static constexpr const char* kSavedAs = "magic_box";
    Json Save() const {
        Json positions = Json::Array();
        for (int position : used) positions.Add(position);
        return {{"open", open}, {"used", positions},          {"draws", draws},
                {"day", day},   {"earnedToday", earnedToday}, {"toppedUpToday", toppedUpToday}};
    }
    void Load(const Json& saved) {
        open = saved.GetBool("open", true);
        used.clear();
        for (const Json& position : saved["used"].Items()) used.push_back(position.AsInt());
        draws = saved.GetInt("draws");
        day = saved.GetInt64("day", -1);
        earnedToday = saved.GetBool("earnedToday");
        toppedUpToday = saved.GetInt64("toppedUpToday");
    }
};

}  // namespace standin
