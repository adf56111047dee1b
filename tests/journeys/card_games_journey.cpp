#include "plugin/minigames/card_games/mermaid_game.h"
#include "plugin/minigames/card_games/mini_game.h"
#include "plugin/minigames/card_games/phantom_chief.h"
#include "standin/features/card_games.h"
#include "tests/journeys/skill_table_journey.h"

namespace Fish {
namespace {

constexpr int kShots = 30;

class CardGamesJourney : public SkillTableJourney {
protected:
    CardGamesJourney() { standIn.Lock()->State<standin::CardGameRules>().dropChance = 1; }

    /// Shoots at a fish until its card has flown into the slot.
    void WinCard() {
        const int cards = MiniGame::Inst()->cardNum;
        const int fish = Spawn("bonus_1201");
        for (int shot = 0; shot < kShots && !IsShown("minigame_card"); ++shot) {
            ShootAt(fish);
            Wait(0.4f);
        }
        WaitFor("minigame_card", 2);
        Wait(1.5f);
        Screenshot(Format("card_games_drop_{0}", cards));
        WaitUntilGone("minigame_card", 3);
        EXPECT_EQ(MiniGame::Inst()->cardNum, cards + 1);
        WaitFor("mini_game_card/button");
    }

    int64_t ShownGold() { return HandlerPlayerProperty::inst()->gold; }
};

JOURNEY(CardGamesJourney, CardGames) {
    Arrive();
    ReportHits();

    // A catch drops a card, which flies into the slot; a press opens the mermaid game.
    WinCard();
    Screenshot("card_games_slot");
    Press("mini_game_card/button");
    EXPECT_EQ(WaitForRequest("table_call2/miniGame/start").GetString("subAction"), "start");
    const Ref<MermaidGame> mermaid = WaitFor("mermaid", 4)->Get<MermaidGame>();
    Wait(0.6f);
    Screenshot("card_games_mermaid");

    // Coins are turned one by one until the server ends the game; the rest are shown.
    const int64_t goldBefore = ShownGold();
    for (int coin = MermaidGame::coinNum; coin >= 1 && !mermaid->isEnd; --coin) {
        Press(Format("mermaid/grid/coin{0}/button", coin));
        Wait(0.3f);
        if (coin == 10) {
            Wait(2.5f);
            Screenshot("card_games_mermaid_coins");
        }
    }
    ASSERT_TRUE(mermaid->isEnd);
    const int64_t mermaidWin = mermaid->curScore;
    EXPECT_GT(mermaidWin, 0);
    Wait(4.5f);
    Screenshot("card_games_mermaid_revealed");
    WaitUntilGone("mermaid", 8);
    // The total comes in once, when the big win's credit is due.
    Wait(16);
    EXPECT_EQ(ShownGold(), goldBefore + mermaidWin);
    EXPECT_EQ(ShownGold(), ServerGold());

    // The next card holds the phantom chief: a chest, the decoys, then the wheel.
    WinCard();
    Press("mini_game_card/button");
    const Ref<PhantomChief> chief = WaitFor("phantom_chief", 4)->Get<PhantomChief>();
    Wait(0.6f);
    Screenshot("card_games_chests");
    const int64_t before = ShownGold();
    standIn->fish.ForgetReceived();
    Press("phantom_chief/chest3/button");
    EXPECT_EQ(WaitForRequest("table_call2/miniGame/draw").GetString("loc"), "2");
    Wait(2.5f);
    Screenshot("card_games_chests_open");
    Wait(4.2f);
    Screenshot("card_games_wheel");
    Press("phantom_chief/start");
    WaitForRequest("table_call2/miniGame/spin");
    Wait(5);
    Screenshot("card_games_wheel_turning");
    Wait(5.3f);
    Screenshot("card_games_gold_rain");
    const int64_t chiefWin = chief->totalWin;
    EXPECT_GT(chiefWin, 0);
    WaitUntilGone("phantom_chief", 3);
    Wait(10);
    EXPECT_EQ(ShownGold(), before + chiefWin);
    EXPECT_EQ(ShownGold(), ServerGold());
    EXPECT_EQ(MiniGame::Inst()->cardNum, 0);
}

}  // namespace
}  // namespace Fish
