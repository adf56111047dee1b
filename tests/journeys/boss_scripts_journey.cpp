#include "engine/patch/modules.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_mesh.h"
#include "plugin/core/global.h"
#include "plugin/effects/boss/boss_scenes.h"
#include "plugin/effects/counters/boss_displays.h"
#include "plugin/hud/lottery/draw/lottery_views.h"
#include "plugin/tutorial/newbie/views/newbie_views.h"
#include "tests/journeys/skill_table_journey.h"

namespace Fish {
namespace {

constexpr int kCoin = 1, kLaserCard = 3107;

/// The game's hot-update module at a table, as the launcher starts it: a boss's laser-card win and the panel of a boss
/// that pays in rounds.
class BossScriptsJourney : public SkillTableJourney {
protected:
    void ArriveWithTheModule() {
        Arrive();
        Global::InitHotScripts();
        Step();
    }
    ~BossScriptsJourney() override { Modules::Shutdown(); }

    /// The server pays the local seat for a boss: the account has the payout before the message goes out.
    void CatchBoss(int fishId, Json gain, int rounds) {
        {
            const auto server = standIn.Lock();
            standin::Account& me = server->accounts.Sample();
            for (const Json& line : gain.Items()) {
                const int itemId = line.GetInt("itemId");
                if (itemId == kCoin)
                    me.gold += line.GetInt64("count");
                else
                    me.Add(itemId, line.GetInt64("count"));
            }
        }
        TellTable("catch_boss", {{"seatId", Game::seatId},
                                 {"fId", fishId},
                                 {"rounds", rounds},
                                 {"max_rounds", rounds},
                                 {"gain", std::move(gain)},
                                 {"boxId", 0},
                                 {"wpId", Game::players->me()->curWeapon.weaponId}});
    }
};

// Another boss than the laser boss: its cards fly to the seat and its gold shows where it was caught, with no banner
// that shows them again, and each is counted once.
JOURNEY(BossScriptsJourney, ABosssLaserCardsShowAndCountOnce) {
    ArriveWithTheModule();
    const int64_t goldBefore = shown->gold;
    const int cardsBefore = ServerCount(kLaserCard);
    const int boss = Spawn("boss_kraken");
    CatchBoss(boss,
              Json::Array({Json{{"itemId", kCoin}, {"count", 30000}}, Json{{"itemId", kLaserCard}, {"count", 2}}}), 0);
    EXPECT_TRUE(IsShown("drop_laser")) << "the cards fly to the seat";
    EXPECT_FALSE(Scene::FindComponent<GameEffectLaserDrop>()) << "a banner shows the win a second time";
    Wait(1);
    Screenshot("boss_scripts_laser_cards");
    // The catch brings out the bonus pool's card; the fire hint, then or when it comes back after a while without a
    // shot, leaves the card readable.
    ASSERT_TRUE(Scene::FindComponent<GameUILottery>()->isShow);
    const auto expectTheCardClear = [](const char* when) {
        for (const char* hint : {"ui_yindao_kaipao_tishi/back", "ui_yindao_click/hand"})
            if (IsShown(hint)) EXPECT_FALSE(Overlap(Find(hint), Find("game_ui_lottery/card"))) << hint << " " << when;
    };
    expectTheCardClear("as the card comes");
    Scene::FindComponent<PlayerGuide>()->ShowFireTips();
    Step();
    expectTheCardClear("as the hint comes back");
    WaitUntil("the win's credits have landed", [&] { return shown->evtLists.empty(); });
    EXPECT_EQ(shown->gold, goldBefore + 30000);
    EXPECT_EQ(shown->GetItemCount(kLaserCard), cardsBefore + 2);
    ExpectGoldSettles();
}

// A boss of three rounds: its panel adds up the rounds' gold and goes a little after the last.
JOURNEY(BossScriptsJourney, ABossOfRoundsShowsItsPanelUntilItsLastRound) {
    ArriveWithTheModule();
    const int boss = Spawn("boss_kraken");
    CatchBoss(boss, Json::Array({Json{{"itemId", kCoin}, {"count", 30000}}}), 3);
    ASSERT_EQ(FindAll("boss_round_gain").size(), 1u);
    const Ref<GameEffectBossPanelRoundGain> panel = Scene::FindComponent<GameEffectBossPanelRoundGain>();
    for (int round = 1; round <= 3; ++round) {
        TellTable("round_catch_gain", {{"fId", boss},
                                       {"round", round},
                                       {"chip", 10000},
                                       {"seatId", Game::seatId},
                                       {"catchFishes", Json::Object()}});
        Wait(2.5f);
        if (round != 2) continue;
        Screenshot("boss_scripts_round_panel");
        // Its figure stands in front of the table's panels that lie where the coins of the rounds land.
        std::vector<Vec2> onTheFigure;
        for (const float x : {0.3f, 0.5f, 0.7f})
            onTheFigure.push_back(ScreenPoint("boss_round_gain/panel/plate", {x, 0.5f}));
        for (const char* over : {"game_ui_weapon_upgrade/card", "player_skill_weapon"}) {
            if (!IsShown(over)) continue;
            const std::vector<bool> untouched = UntouchedBy({Find(over)}, onTheFigure);
            for (size_t i = 0; i < untouched.size(); ++i) EXPECT_TRUE(untouched[i]) << over << " covers the figure";
        }
    }
    EXPECT_EQ(panel ? panel->text->text : "", "30,000");
    Wait(2);
    EXPECT_TRUE(FindAll("boss_round_gain").empty()) << "the panel stayed";
    ExpectGoldSettles();
}

}  // namespace
}  // namespace Fish
