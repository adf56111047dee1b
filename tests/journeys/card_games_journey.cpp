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

    /// Wins a card and opens its game, whose window is `name`, once it has scaled in.
    template <class Game>
    Ref<Game> PlayCard(const char* name) {
        WinCard();
        Press("mini_game_card/button");
        const Ref<Game> game = WaitFor(name, 4)->Get<Game>();
        Wait(0.6f);
        return game;
    }

    int64_t ShownGold() { return HandlerPlayerProperty::inst()->gold; }
};

JOURNEY(CardGamesJourney, CardGames) {
    Arrive();
    ReportHits();

    // A catch drops a card, which flies into the slot; a press opens the mermaid game.
    WinCard();
    Screenshot("card_games_slot");
    const Ref<Node> card = Find("mini_game_card/root");
    Press("mini_game_card/button");
    EXPECT_EQ(WaitForRequest("table_call2/miniGame/start").GetString("subAction"), "start");
    // The card rises to open, its caption across it all the way.
    for (int look = 0; look < 3; ++look) {
        Wait(0.25f);
        ASSERT_TRUE(card && card->Parent() != Find("mini_game_card")) << "the card has left its slot";
        EXPECT_TRUE(ScreenRect(card->Find("card")).Overlaps(ScreenRect(card->Find("count")))) << "at look " << look;
        if (look == 1) Screenshot("card_games_card_rises");
    }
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
    // Each turned coin's win stands on its own coin, inside the window, under no other coin.
    const Rect window = ScreenRect("mermaid/grid");
    for (int coin = 1; coin <= MermaidGame::coinNum; ++coin) {
        const std::string reward = Format("mermaid/grid/coin{0}/reward", coin);
        if (!IsShown(reward)) continue;
        const Rect shown = ScreenRect(reward), own = ScreenRect(Format("mermaid/grid/coin{0}", coin));
        EXPECT_TRUE(own.Contains(shown.Min()) && own.Contains(shown.Max() - Vec2{1, 1})) << reward;
        EXPECT_TRUE(window.Contains(shown.Min()) && window.Contains(shown.Max() - Vec2{1, 1})) << reward;
        for (int other = 1; other <= MermaidGame::coinNum; ++other)
            if (other != coin)
                EXPECT_FALSE(shown.Overlaps(ScreenRect(Format("mermaid/grid/coin{0}", other))))
                    << reward << " runs under coin " << other;
    }
    WaitUntilGone("mermaid", 8);
    // The total comes in once, when the big win's credit is due.
    Wait(16);
    EXPECT_EQ(ShownGold(), goldBefore + mermaidWin);
    EXPECT_EQ(ShownGold(), ServerGold());

    // The next card holds the phantom chief: a chest, the decoys, then the wheel.
    const Ref<PhantomChief> chief = PlayCard<PhantomChief>("phantom_chief");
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

// A refused coin, chest or spin shows nothing and leaves the press to be made again, which the server then answers.
JOURNEY(CardGamesJourney, CardGamesRefused) {
    Arrive();
    ReportHits();
    const Ref<MermaidGame> mermaid = PlayCard<MermaidGame>("mermaid");
    const int64_t gold = ShownGold();
    standIn->fish.Refuse("table_call2/miniGame/draw", 1, "miniGame_draw");
    Press("mermaid/grid/coin1/button");
    WaitForRequest("table_call2/miniGame/draw");
    Wait(1);
    EXPECT_TRUE(mermaid->_coinFliped.empty());
    EXPECT_EQ(mermaid->curScore, 0);
    Press("mermaid/grid/coin1/button");
    WaitForRequest("table_call2/miniGame/draw", 2);
    WaitUntil("the coin turns", [&] { return mermaid->_coinFliped.size() == 1; });
    for (int coin = MermaidGame::coinNum; coin >= 2 && !mermaid->isEnd; --coin) {
        Press(Format("mermaid/grid/coin{0}/button", coin));
        Wait(0.3f);
    }
    ASSERT_TRUE(mermaid->isEnd);
    const int64_t mermaidWin = mermaid->curScore;
    WaitUntilGone("mermaid", 14);
    Wait(16);
    EXPECT_EQ(ShownGold(), gold + mermaidWin);

    const Ref<PhantomChief> chief = PlayCard<PhantomChief>("phantom_chief");
    const int64_t before = ShownGold();
    standIn->fish.ForgetReceived();
    standIn->fish.Refuse("table_call2/miniGame/draw", 1, "miniGame_draw");
    Press("phantom_chief/chest3/button");
    WaitForRequest("table_call2/miniGame/draw");
    Wait(1);
    EXPECT_EQ(chief->totalWin, 0);
    Screenshot("card_games_chest_refused");
    Press("phantom_chief/chest3/button");
    WaitForRequest("table_call2/miniGame/draw", 2);
    WaitUntil("the chest opens", [&] { return chief->totalWin > 0; });
    const int64_t chestWin = chief->totalWin;
    Wait(6.7f);
    standIn->fish.Refuse("table_call2/miniGame/spin", 1, "miniGame_spin");
    Press("phantom_chief/start");
    WaitForRequest("table_call2/miniGame/spin");
    Wait(1);
    EXPECT_EQ(chief->totalWin, chestWin) << "a refused spin wins nothing";
    Press("phantom_chief/start");
    WaitForRequest("table_call2/miniGame/spin", 2);
    WaitUntil("the wheel pays", [&] { return chief->totalWin > chestWin; });
    const int64_t chiefWin = chief->totalWin;
    WaitUntilGone("phantom_chief", 14);
    Wait(10);
    EXPECT_EQ(ShownGold(), before + chiefWin);
    EXPECT_EQ(ShownGold(), ServerGold());
}

// Closing the mermaid game before its end gives the card up, so the close asks first: its cancel keeps the game
// playing, its OK closes it.
JOURNEY(CardGamesJourney, CardGamesCloseAsksFirst) {
    Arrive();
    ReportHits();
    const Ref<MermaidGame> mermaid = PlayCard<MermaidGame>("mermaid");
    Press("mermaid/close");
    WaitFor("message_box");
    EXPECT_EQ(TextOf("message_box/message"),
              "Leave Mermaid's Treasure? The card is used up and this game pays nothing.");
    Wait(0.6f);
    Screenshot("card_games_mermaid_close_asks");
    Press("message_box/buttons/cancel");
    WaitUntilGone("message_box");
    Wait(0.6f);
    ASSERT_TRUE(IsShown("mermaid")) << "cancel keeps the game";
    Press("mermaid/grid/coin1/button");
    WaitUntil("the coin turns", [&] { return mermaid->_coinFliped.size() == 1; });
    Press("mermaid/close");
    WaitFor("message_box");
    Press("message_box/buttons/ok");
    WaitUntilGone("mermaid", 2);

    // The game given up, the next card plays.
    WinCard();
    Press("mini_game_card/button");
    WaitFor("phantom_chief", 4);
}

}  // namespace
}  // namespace Fish
