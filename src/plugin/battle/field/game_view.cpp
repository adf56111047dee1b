/*
 * Carries out the server's decisions at a networked table and tells the server of the local
 * player's shots. Deaths arrive singly through FishDie or in bulk through SyncFish, which also
 * reports the fish it had to remove. The private overrides supply what differs from the tutorial
 * table: the spawn queue, how a shot is committed and which bullet prefab it gets.
 */
#include "plugin/battle/field/game_view.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "plugin/battle/field/bullets/bullet_node.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/net/requests/shot_requests.h"

namespace Fish {

void GameView::Describe(Class<GameView>& c) {
    c.Base<BattleView>()
        .StaticField("inst", &inst)
        .Method("SetFishCannonEffect", &GameView::SetFishCannonEffect)
        .Method("DestroyFishCannonEffect", &GameView::DestroyFishCannonEffect);
}

void GameView::FishDie(int fishId, int reason, int seatId, const CommonItems& items, float dirx, float diry) {
    BattleView::FishDie(fishId, reason, seatId, items, dirx, diry);
    if (Game::fishManager) Game::fishManager->DeleteByFishId(fishId);
}

void GameView::SyncFish(const MsgFishSync& fishSync) {
    std::vector<int> missedDeaths;
    for (const MsgFishSync::Group& group : fishSync.groups) {
        for (const int fishId : group.died) {
            // Fish that have already gone are passed over, so the report names just those that
            // were still here: of 12, 15 and 18, with 12 gone, `diff` becomes "15,18".
            if (!FindFish(fishId)) continue;
            missedDeaths.push_back(fishId);
            // The qualified name bypasses this class's override: a fish that FindFish returns is
            // on the field, so the queue is left alone.
            BattleView::FishDie(fishId, DieReason::EXIT);
        }
    }
    if (missedDeaths.empty()) return;
    const std::string diff = Join(missedDeaths, ",");
    Log::Warning("Sync Fish Diff:{0}", diff);
    BI::ReportBi(BIEvents::SYNC_FISH_DIFF, {{"diff", diff}});
}

void GameView::SetFishCannonEffect(int fishId) {
    if (FindFish(fishId)) EventCenter::Trigger(Events::EVT_PLAY_CANNON_EFFECT, fishId);
}

void GameView::DestroyFishCannonEffect(int fishId) {
    if (FindFish(fishId)) EventCenter::Trigger(Events::EVT_DESTROY_CANNON_EFFECT, fishId);
}

// Needs Game::fishManager to be set, whereas FishDie can do without it.
FishManager& GameView::SpawnQueue() const { return *Game::fishManager; }

// The other seats' shots have come from the server, aimed and paid for.
bool GameView::CommitShot(BulletInfo& shot, PlayerInfo&) {
    // A zero `ptUI` marks a local shot that still has to be aimed. One that already has a point
    // passes without another FireVerify.
    if (shot.seatId != Game::seatId || shot.ptUI != Vec2()) return true;
    if (!AimAsLocalPlayer(shot)) return false;
    // Read after AimAsLocalPlayer, as the point was zero until then; the server gets it as a share
    // of the screen.
    const Vec2 aim = Position::Value2PercentUI(shot.ptUI);
    NetSender::FireVerify(shot.weaponId, aim.x, aim.y, shot.bulletId);
    return true;
}

Ref<BulletNode> GameView::LoadBullet(const BulletInfo& shot, const PlayerInfo& player) const {
    const char* fury = shot.isFury ? "_fury" : "";
    // From the most exact name to the most general. Cannon 7 at level 3 in fury tries
    // "bullet_7_3_fury", "bullet_7_fury" and then "bullet_fury"; if none loads, the result is an
    // empty ref.
    const std::string names[] = {
        shot.isFury && IsLaserFury(player.cannonId)
            ? "bullet_empty"
            : Format("bullet_{0}_{1}{2}", player.cannonId, player.cannonLevel, fury),
        Format("bullet_{0}{1}", player.cannonId, fury),
        "bullet_fury",
    };
    for (const std::string& name : names)
        if (const Ref<BulletNode> bullet = Asset::LoadPrefab<BulletNode>(bulletRoot, "cannon", name)) return bullet;
    return {};
}

void GameView::OnShotFired(const PlayerInfo& player) {
    // The seat is tested first, so another seat's shot doesn't use up the flag; the first local
    // shot clears it.
    if (player.seatId != Game::seatId || !std::exchange(Game::isFirstBullet, false)) return;
    if (BattleContext::inst.isWingSpeedUp()) BattleContext::inst.showWingSpeedUpTip();
}

}  // namespace Fish
