#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Fish {

/// What NetSender asks of the features that stand above it. src/plugin/wiring puts each feature's answer in place;
/// the defaults are those of a player in the lobby with nothing going on.
struct RequestContext {
    static RequestContext inst;

    /// Whether the local seat is in fury.
    std::function<bool()> isSkillFury = [] { return false; };
    /// The laser that the local seat holds.
    std::function<int()> laserSkillId = [] { return 0; };
    /// The card of the running mini-game.
    std::function<int()> miniGameCardId = [] { return 0; };
    /// Forgets the store's pending coupon top-up.
    std::function<void()> resetStoreTopUp = [] {};
    /// Whether the player is on the way to a newly unlocked room. Asking clears the flag.
    std::function<bool()> takeRoomUnlockFlag = [] { return false; };
    /// Whether the red dot of that name is listed and asks to be reported.
    std::function<bool(const std::string& name)> noticeNeedsReport = [](const std::string&) { return false; };
    /// The room of the arena's first listed match.
    std::function<std::optional<int>()> arenaRoomId = [] { return std::nullopt; };
    std::function<std::string()> arenaType = [] { return std::string(); };
    std::function<std::string()> bigMonsterVersion = [] { return std::string(); };

    /// Where the last share was started from. NetSender keeps it; the share manager reads it here.
    std::string curShareFrom;
};

}  // namespace Fish
