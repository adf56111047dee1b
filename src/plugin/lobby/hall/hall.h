#pragma once

#include <string>
#include <vector>

namespace Fish {

/// What the server has set for the whole lobby.
class Hall {
public:
    /// The keys of the activities that are running.
    static inline std::vector<std::string> activities;
    /// What the pearl activity's pearls look like: "peal", "bag", "banger" or "lantern".
    static inline std::string pearl_res = "peal";
    static inline std::string notice_url;
    /// Chooses the old room picker.
    static inline bool show_troy = false;
    static inline bool is_new_cannon = true;
};

}  // namespace Fish
