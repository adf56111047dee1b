#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fish {

/// What the server has set for the whole lobby. The drops at the table read it as well as the screens.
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

    static bool HasActivity(std::string_view key) { return std::ranges::find(activities, key) != activities.end(); }
    /// Takes the activity update's list of open activities, when it carries one.
    static void SetActivity(std::optional<std::vector<std::string>> openNewAct) {
        if (openNewAct) activities = std::move(*openNewAct);
    }
};

}  // namespace Fish
