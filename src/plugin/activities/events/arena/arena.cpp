/*
 * Registers the arena's component classes in two groups, first the lobby's buttons, windows and
 * rows, then those of the match table. The shared row base ArenaTierCell comes before the two rows
 * built on it.
 */
#include "plugin/activities/events/arena/arena.h"

#include "engine/scene/registry.h"
#include "plugin/activities/events/arena/arena_lobby.h"
#include "plugin/activities/events/arena/arena_table.h"

namespace Fish {

void RegisterArena() {
    Register<ArenaBtn, ArenaMain, ArenaTierCell, ArenaYestCell, ArenaMainCell, ArenaRule, ArenaTask, ArenaRankingCell,
             ArenaKing, ArenaYest, ArenaRewardCell, ArenaReward, ArenaEnd>();
    Register<ArenaTrophy, ArenaGame, ArenaScore, ArenaScoreLeft, ArenaScoreRight, ArenaPlayerProperties, ArenaTaskPanel,
             ArenaTaskReady, ArenaTaskStart, ArenaTaskWin, ArenaTaskFail, ArenaNearlyEnd, ArenaBulletUseUp,
             ArenaView>();
}

}  // namespace Fish
