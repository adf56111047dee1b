#pragma once

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/fish/fish_view.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/arena.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {

/// A networked table that no server feeds: the local player, a neighbour at seat 2, and no fish until a test adds some.
class BattleStage : public FishStage {
protected:
    /// The table is the networked one whatever a test before this one in the process played: not the offline table,
    /// no arena match, and a player with gold.
    void SetUp() override {
        Game::isSingleMode = false;
        Arena::inArena = false;
        Me::isBankrupt = false;
        FishStage::SetUp();
    }

    /// The player leaves the table as the lobby's return does, while the game still runs.
    void TearDown() override {
        Game::Release();
        FishStage::TearDown();
    }

    static constexpr int64_t kMe = 10001, kNeighbour = 10002;
    static constexpr double kServerStart = 1700000000;
    static constexpr int kWeapon = 2101;

    static MsgTableInfo::Player Seated(int64_t userId, int seatId) {
        return {.uid = userId, .sid = seatId, .gLv = kWeapon, .gLvNow = kWeapon, .chip = 1000, .crgId = 1};
    }

    /// The table's clock starts at 0.
    void Sit(int seatId = 1) {
        Me::userId = kMe;
        Utils::SetServerTime(kServerStart, kServerStart);
        MsgTableInfo info;
        info.seatId = seatId;
        info.minGunLevel = kWeapon;
        info.players = {Seated(kMe, seatId), Seated(kNeighbour, 2)};
        Game::Init(info);
        const std::string yaml =
            "{GameView: {fishRoot: fishes, bulletRoot: bullets}, children: {fishes: {}, bullets: {}}}";
        view = Template::Parse({"fish/view.yaml", "fish/view", yaml})->Instantiate({})->Get<GameView>();
        if (seatId > 2) view->GetNode()->SetLocalEuler({0, 0, 180});
    }

    /// Lets in a track's first fish alone, so many seconds into its path.
    Ref<FishNode> AddFish(const std::string& track, int fishId, double seconds) {
        Game::fishManager->Cache(track, fishId, Utils::GetServerTimeElapse() - seconds);
        for (int other = fishId + 1; other < fishId + 100; ++other) Game::fishManager->DeleteByFishId(other);
        Step();
        return view->GetFishByFishId(fishId)->GetNode()->GetInParent<FishNode>();
    }

    /// As a broadcast of the neighbour's shot does.
    static void NeighbourFires(int bulletId, Vec2 ptUI, int fishId = 0) {
        Game::bulletManager->Cache(2, bulletId, false, Game::players->Get(2)->curWeapon, fishId, ptUI);
    }

    Ref<GameView> view;
    Object listener;
};

}  // namespace Fish
