/*
 * Runs the tutorial table without a server's verdict: shots are paid for on the spot, and StopMove
 * and ContinueMove hold and release the fish. Those two share `isSkillFrozen` and `frozenBgnTime`
 * in Game::play with the tutorial's freeze skill.
 */
#include "plugin/battle/field/game_view_single_mode.h"

#include "engine/scene/registry.h"
#include "plugin/battle/field/bullets/bullet_node.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/table_clock.h"
#include "plugin/config/equipment_rows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/player/me.h"
#include "plugin/handlers/player_property/handler_player_property.h"

namespace Fish {

void GameViewSingleMode::Describe(Class<GameViewSingleMode>& c) { c.Base<BattleView>().StaticField("inst", &inst); }

void GameViewSingleMode::StopMove() {
    if (!Game::playing) return;
    const double now = ServerNowSeconds();
    Game::fishManagerSingleMode->StopMove(now);
    Game::play->isSkillFrozen = true;
    // 0 means that no freeze is under way. Stops at 100 and 104 keep 100, so a release at 110
    // covers all ten seconds.
    if (Game::play->frozenBgnTime == 0) Game::play->frozenBgnTime = now;
    for (const Ref<FishNode>& fish : LiveFish())
        if (fish) fish->StopMove();
}

void GameViewSingleMode::ContinueMove(double frozenBgnTime, double frozenEndTime) {
    if (!Game::playing) return;
    // The queue goes by the stored start, not by the arguments, so this must come before the start
    // is cleared below. The arguments serve Unfreeze alone.
    Game::fishManagerSingleMode->ContinueMove(Game::play->frozenBgnTime, ServerNowSeconds());
    Game::play->isSkillFrozen = false;
    Game::play->frozenBgnTime = 0;
    Unfreeze(frozenBgnTime, frozenEndTime);
}

FishManager& GameViewSingleMode::SpawnQueue() const { return *Game::fishManagerSingleMode; }

// The tutorial's robots only ever help with the local player's target. A seat's gold may go below 0.
bool GameViewSingleMode::CommitShot(BulletInfo& shot, PlayerInfo& player) {
    // Aiming comes before paying, so a shot that finds no aim costs nothing.
    if (!AimAsLocalPlayer(shot)) return false;
    const int cost = player.curWeapon.costGold;
    // With 30 gold and a cost of 50 the seat drops to -20 and the shot still goes off.
    player.gold -= cost;
    if (player.seatId == Game::seatId) {
        Me::SetGold(player.gold);
        HandlerPlayerProperty::inst()->SubtractGold(cost);
    } else {
        EventCenter::Trigger(Events::EVT_GOLD_INFO_CHG, player.userId, player.gold, false);
    }
    return true;
}

Ref<BulletNode> GameViewSingleMode::LoadBullet(const BulletInfo& shot, const PlayerInfo&) const {
    // Every seat fires the plain cannon's bullet here, whatever cannon the player has; without its
    // config row there is no bullet.
    const auto cannon = Config::GetPaotai(PlayerInfo::kPlainCannon);
    if (!cannon) return {};
    return Asset::LoadPrefab<BulletNode>(bulletRoot, "ui_fire",
                                         shot.isFury ? cannon->fury_bullet : cannon->fire_bullet);
}

}  // namespace Fish
