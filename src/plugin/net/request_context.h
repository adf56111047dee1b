#pragma once

#include <optional>
#include <string>

#include "engine/scene/hook.h"

namespace Fish {

/// What NetSender asks of the features that stand above it. src/plugin/wiring puts each feature's answer in place;
/// the fallbacks are those of a player in the lobby with nothing going on.
struct RequestContext {
    static RequestContext inst;

    /// Whether the local seat is in fury.
    engine::Hook<bool()> isSkillFury{"RequestContext.isSkillFury"};
    /// The laser that the local seat holds.
    engine::Hook<int()> laserSkillId{"RequestContext.laserSkillId"};
    /// The card of the running mini-game.
    engine::Hook<int()> miniGameCardId{"RequestContext.miniGameCardId"};
    /// Forgets the store's pending coupon top-up.
    engine::Hook<void()> resetStoreTopUp{"RequestContext.resetStoreTopUp"};
    /// Whether the player is on the way to a newly unlocked room. Asking clears the flag.
    engine::Hook<bool()> takeRoomUnlockFlag{"RequestContext.takeRoomUnlockFlag"};
    /// Whether the red dot of that name is listed and asks to be reported.
    engine::Hook<bool(const std::string& name)> noticeNeedsReport{"RequestContext.noticeNeedsReport"};
    /// The room of the arena's first listed match.
    engine::Hook<std::optional<int>()> arenaRoomId{"RequestContext.arenaRoomId"};
    engine::Hook<std::string()> arenaType{"RequestContext.arenaType"};
    engine::Hook<std::string()> bigMonsterVersion{"RequestContext.bigMonsterVersion"};

    /// Where the last share was started from. NetSender keeps it; the share manager reads it here.
    std::string curShareFrom;
};

}  // namespace Fish
