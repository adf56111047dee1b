/*
 * Runs the hot-update module against a table's effect layer and checks what it shows for bosses:
 * the card banner, the panel that adds up round gold, and the entrance scene. Boot starts the
 * module after the stage and before the effect layer. The tests then raise battle events or pass
 * in a server message through CatchBoss, and look up the resulting components in the scene.
 */
#include <gmock/gmock.h>

#include "engine/patch/modules.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_mesh.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/global.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui.h"
#include "plugin/effects/boss/boss_scenes.h"
#include "plugin/effects/counters/boss_displays.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"
#include "plugin/net/net_center.h"
#include "scripting/hot/ilr_manager.h"
#include "tests/support/fish/fish_stage.h"

using namespace Fish;

namespace {

/// The hot-update module at a table's effect layer.
class BossScriptsTest : public FishStage {
protected:
    void Boot() override {
        FishStage::Boot();
        Modules::Initialize(Global::inst(), {});
        Modules::Create<ILRManager>(std::any(ILRManager::CreateParameters{true}))->StartGame();
        effects = Effects::Load<GameEffect>(UI::canvas, "effect_layer");
        Step();
    }
    void TearDown() override { Modules::Shutdown(); }

    // Wraps the result as a catch_boss message and hands it in as if received. Update then
    // processes it, so its effects can be checked as soon as this returns.
    static void CatchBoss(const std::string& result) {
        NetCenter::OnRecv(Json::Parse(R"({"cmd":"catch_boss","result":)" + result + "}"));
        NetCenter::Update();
    }

    Ref<GameEffect> effects;
};

// The laser boss's cards have no flight of their own, and the banner shows them; another boss's fly to the seat.
TEST_F(BossScriptsTest, TheLaserBosssCardsGetTheirBanner) {
    Game::seatId = 1;
    // The catch message names the fish by fId alone. The kind, 1502 here and 1510 for the laser
    // boss, comes from this event, so it has to be raised first.
    EventCenter::Trigger(Events::FISH_DIE, 4, 1502, 1);
    CatchBoss(R"({"seatId":1,"fId":4,"gain":[{"itemId":3108,"count":2},{"itemId":1,"count":4200}],"items":[]})");
    EXPECT_FALSE(Scene::FindComponent<GameEffectLaserDrop>()) << "another boss's cards";

    EventCenter::Trigger(Events::FISH_DIE, 5, 1510, 1);
    CatchBoss(R"({"seatId":1,"fId":5,"gain":[{"itemId":3108,"count":2},{"itemId":1,"count":4200}],"items":[]})");
    const auto banner = Scene::FindComponent<GameEffectLaserDrop>();
    ASSERT_TRUE(banner);
    // The amount comes from the entry with itemId 1, and the card count of 2 from the entry with
    // itemId 3108.
    EXPECT_EQ(banner->gain, 4200);
    EXPECT_EQ(banner->itemId, 3);
    EXPECT_EQ(banner->itemCount, 2);
    Step();
    EXPECT_TRUE(banner->bigWinGo->IsActiveSelf());
    // Removed so that the last lookup cannot find this banner in place of a new one.
    Destroy(banner->GetNode());
    Step();

    EventCenter::Trigger(Events::FISH_DIE, 6, 1510, 1);
    CatchBoss(R"({"seatId":1,"fId":6,"gain":[{"itemId":1,"count":900}],"items":[]})");
    EXPECT_FALSE(Scene::FindComponent<GameEffectLaserDrop>()) << "no cards, no banner";
}

TEST_F(BossScriptsTest, ABossOfRoundsCountsTheirGoldOnAPanelUntilTheLastRound) {
    CatchBoss(R"({"seatId":2,"fId":7,"rounds":2,"max_rounds":2,"gain":[],"items":[]})");
    CatchBoss(R"({"seatId":2,"fId":8,"gain":[{"itemId":1,"count":900}],"items":[]})");
    // Two catches but one panel: boss 7 came with rounds and max_rounds, boss 8 without.
    ASSERT_EQ(FindAll("boss_round_gain").size(), 1u) << "a boss without rounds has no panel";
    const auto panel = Scene::FindComponent<GameEffectBossPanelRoundGain>();
    EXPECT_EQ(panel->bossId, 7);
    EXPECT_EQ(panel->GetNode()->LocalPosition().xy(), Position::GetBossScorePanelPositionUI()) << "where the coins go";

    EventCenter::Trigger(Events::BOSS_CATCH_ROUND.name, {7, 1, int64_t{1200}});
    // Boss 9 is not the panel's boss, so its 5000 must not reach the sum, which stays at 1,200.
    EventCenter::Trigger(Events::BOSS_CATCH_ROUND.name, {9, 1, int64_t{5000}});
    Wait(3);
    EXPECT_EQ(panel->text->text, "1,200");
    Screenshot("boss_rounds_panel");
    // Round 2 of 2 brings 1200 + 800 = 2000. The panel still shows the sum after 2.5 seconds and
    // is gone one second later.
    EventCenter::Trigger(Events::BOSS_CATCH_ROUND.name, {7, 2, int64_t{800}});
    Wait(2.5f);
    EXPECT_EQ(panel->text->text, "2,000");
    Wait(1);
    // A Ref turns false once its object is destroyed, so this tests the panel's end and not a null
    // that was there from the start.
    EXPECT_FALSE(panel) << "gone after its last round";
}

TEST_F(BossScriptsTest, ABossEntranceIsPlayedAndCanBeSkipped) {
    EventCenter::Trigger("boss_cg_bgn");
    Wait(0.5f);
    const std::vector<Ref<Node>> shown = FindAll("boss_cut_scene");
    // Stops here if no scene was shown, since front() of an empty vector is undefined.
    ASSERT_FALSE(shown.empty());
    Press(shown.front()->Find("skip"));
    Step();
    EXPECT_FALSE(shown.front());
}

}  // namespace
