/*
 * Plays the card mini games without a server: a test feeds in replies with Receive or events
 * through EventCenter, lets time pass, then reads the window's fields, its texts and the credits
 * waiting in HandlerPlayerProperty. MiniGame is one shared object that keeps the opened card and
 * its multiplier between replies, so the fixture puts a fresh one in its place before a test. A
 * window has to be loaded before the draw or spin replies meant for it arrive.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "plugin/core/events/minigame_events.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/effects/payout/gain_displays.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/minigames/card_games/mermaid_game.h"
#include "plugin/minigames/card_games/mini_game.h"
#include "plugin/minigames/card_games/phantom_chief.h"
#include "tests/plugin/battle/skill_stage.h"

namespace Fish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class CardGames : public SkillStage {
protected:
    void SetUp() override {
        SkillStage::SetUp();
        Sit();
        *MiniGame::Inst() = MiniGame{};
    }

    // total is the sum so far, win included, and it is the figure that gets credited; isEnd 1
    // closes the game. A win of 500 and then one of 100 are sent with the totals 500 and 600.
    engine::Json Draw(int loc, int kind, int win, int total, int isEnd) {
        return {{"seatId", 1}, {"reason", 0},       {"loc", loc},    {"reward", kind},
                {"win", win},  {"totalWin", total}, {"isEnd", isEnd}};
    }

    /// The credits that wait for that much gold.
    static int CreditsOf(int64_t gold) {
        int credits = 0;
        // A comparison adds 0 or 1. The match is exact, so a credit of another amount does not
        // count.
        for (const auto& credit : HandlerPlayerProperty::inst()->evtLists) credits += credit.count == gold;
        return credits;
    }
};

TEST_F(CardGames, OnlyTheLocalSeatsStartIsKeptAndARefusalGivesThePressedCardBack) {
    Record({"start_mini_game", "get_mini_game_data"});
    MiniGame& game = *MiniGame::Inst();
    Receive(
        "mini_game_start",
        {{"seatId", 1}, {"reason", 0}, {"cardId", 8101}, {"multi", 10}, {"reward", engine::Json::Array({200, 50})}});
    // The multi of 99 would show in game.multi below if the reply of seat 2 were stored.
    Receive("mini_game_start", {{"seatId", 2}, {"reason", 0}, {"cardId", 8201}, {"multi", 99}});
    EXPECT_EQ(game.cardId, 8101) << "another seat's game does not open in place of the local one";
    EXPECT_EQ(game.multi, 10);
    EXPECT_THAT(game.reward1, ElementsAre(200, 50));

    game.cardNum = 0;  // As after the press that sent the start.
    Receive("mini_game_start", {{"seatId", 1}, {"reason", 2}, {"cardId", 8201}});
    // The refusal of seat 2 must not return a card as well, or cardNum would be 2.
    Receive("mini_game_start", {{"seatId", 2}, {"reason", 2}, {"cardId", 8201}});
    EXPECT_EQ(game.cardNum, 1);
    EXPECT_EQ(game.cardId, 8101);
    EXPECT_THAT(Take(), ElementsAre("start_mini_game 1 8101", "start_mini_game 2 8201", "get_mini_game_data true"));
}

TEST_F(CardGames, TheMermaidGameEndsOnceWhateverRepliesFollow) {
    effects = Effects::Load<GameEffect>(UI::canvas, "effect_layer");
    const Ref<MermaidGame> mermaid = UIPopup::Load<MermaidGame>("ui_mini_game", "mermaid", false);
    Step(2);
    // The coins are numbered 0 to 11, so 12 is the first number past them.
    Receive("miniGame_draw", Draw(12, 1, 500, 500, 0));
    EXPECT_THAT(mermaid->_coinFliped, IsEmpty()) << "a coin that the window lacks is skipped";
    Receive("miniGame_draw", Draw(0, 1, 500, 500, 0));
    Receive("miniGame_draw", Draw(5, 2, 100, 600, 1));
    EXPECT_TRUE(mermaid->isEnd);
    EXPECT_EQ(CreditsOf(600), 1);
    Receive("miniGame_draw", Draw(6, 2, 100, 700, 1));
    EXPECT_EQ(CreditsOf(600) + CreditsOf(700), 1) << "a late reply registers no second total";
    EXPECT_EQ(mermaid->curScore, 600);
    EXPECT_THAT(mermaid->_coinFliped, ElementsAre(0, 5)) << "nor turns a coin";
    Wait(6.2f);
    ASSERT_EQ(FindAll("gold_bigwin").size(), 1u);
    EXPECT_EQ(Find<GameEffectBigwin>("gold_bigwin")->gain, 600) << "the big win shows what is credited";
    EXPECT_EQ(CreditsOf(600), 1) << "at a networked table the credit waits for the big win's end";
    Wait(4);
    EXPECT_FALSE(IsShown("mermaid"));
}

TEST_F(CardGames, TheTwelfthCoinEndsTheGameWithoutTheServersWord) {
    const Ref<MermaidGame> mermaid = UIPopup::Load<MermaidGame>("ui_mini_game", "mermaid", false);
    Step(2);
    // Before a coin is turned the game must still be open, after eleven coins too. The replies all
    // say isEnd 0, and the last total is 10 * 12 = 120.
    for (int loc = 0; loc < MermaidGame::coinNum; ++loc) {
        EXPECT_FALSE(mermaid->isEnd) << loc;
        Receive("miniGame_draw", Draw(loc, 2, 10, 10 * (loc + 1), 0));
    }
    EXPECT_TRUE(mermaid->isEnd);
    EXPECT_EQ(CreditsOf(120), 1);
}

TEST_F(CardGames, TheChiefsDecoysAreTheOtherValuesAndOnlyTheFirstSpinIsCredited) {
    MiniGame::Inst()->multi = 10;
    const Ref<PhantomChief> chief = UIPopup::Load<PhantomChief>("ui_mini_game", "phantom_chief", false);
    Step(2);
    // Kind 80 pays 800, as multi is 10. Box 2, the one chosen, shows this win; the other four
    // share the remaining values in whatever order, hence the unordered match.
    Receive("miniGame_draw", Draw(2, 80, 800, 800, 1));
    Wait(2.2f);
    std::vector<std::string> decoys;
    for (int i = 0; i < std::ssize(chief->boxes); ++i) {
        if (i != 2) decoys.push_back(chief->boxes[i]->textScore->text);
    }
    EXPECT_THAT(decoys, UnorderedElementsAre("+300", "+400", "+1,000", "+1,500"));
    EXPECT_EQ(chief->boxes[2]->textScore->text, "+800");

    // The totals include the 800 already won: 800 + 2000 = 2800, and 800 + 3000 = 3800 for the
    // late spin, which must leave no credit.
    Receive("miniGame_spin", {{"seatId", 1}, {"reason", 0}, {"reward", 3}, {"win", 2000}, {"totalWin", 2800}});
    Receive("miniGame_spin", {{"seatId", 1}, {"reason", 0}, {"reward", 1}, {"win", 3000}, {"totalWin", 3800}});
    EXPECT_EQ(CreditsOf(2800), 1);
    EXPECT_EQ(CreditsOf(3800), 0);
    EXPECT_EQ(PhantomChief::_GetSpinAngle(3), 60);
    EXPECT_EQ(PhantomChief::_GetSpinAngle(5), 360);
    EXPECT_EQ(PhantomChief::_GetSpinAngle(9), 0);
}

// A sector that the wheel lacks spins it to the angle 0 beyond its turns, where the sixth sector stops, and pays.
TEST_F(CardGames, ASpinToASectorThatTheWheelLacksStopsWhereTheSixthDoes) {
    EXPECT_EQ(PhantomChief::_GetSpinAngle(6), 0);
    EXPECT_EQ(PhantomChief::_GetSpinAngle(-1), 0);
    EXPECT_EQ(PhantomChief::_GetSpinAngle(5) % 360, 0);
    const Ref<PhantomChief> chief = UIPopup::Load<PhantomChief>("ui_mini_game", "phantom_chief", false);
    Step(2);
    // win and totalWin differ, so the credit of 500 shows which of the two is paid.
    Receive("miniGame_spin", {{"seatId", 1}, {"reason", 0}, {"reward", 6}, {"win", 400}, {"totalWin", 500}});
    Wait(2);
    EXPECT_GT(std::abs(chief->spin->LocalEuler().z), 1) << "the wheel spins";
    EXPECT_EQ(CreditsOf(500), 1);
}

TEST_F(CardGames, ABossesCardWaitsForItsDeathSceneAndAnotherSeatsGameShowsItsLogo) {
    Build("{MiniGameView: {}}");
    Step();
    // The third value, 5, names the boss whose end the card waits for; EVT_BOSS_END carries it
    // first. The end of 6 therefore releases nothing.
    EventCenter::Trigger(Events::DROP_MINI_CARD, 1, Vec2{100, 50}, 5, false);
    EventCenter::Trigger(Events::EVT_BOSS_END, 6, 0);
    Step();
    EXPECT_FALSE(IsShown("minigame_card"));
    EventCenter::Trigger(Events::EVT_BOSS_END, 5, 0);
    WaitFor("minigame_card");
    WaitUntilGone("minigame_card", 4);
    EXPECT_EQ(MiniGame::Inst()->cardNum, 1) << "the card landed in the slot";

    Receive("mini_game_start", {{"seatId", 1}, {"reason", 0}, {"cardId", 8201}});
    EXPECT_FALSE(IsShown("minigame_logo")) << "the local seat has its window instead";
    Receive("mini_game_start", {{"seatId", 2}, {"reason", 0}, {"cardId", 8101}});
    EXPECT_EQ(FindAll("minigame_logo").size(), 1u);
    // A draw that does not end the game leaves the logo up; the one with isEnd 1 takes it away.
    Receive("miniGame_draw", {{"seatId", 2}, {"reason", 0}, {"isEnd", 0}});
    EXPECT_TRUE(IsShown("minigame_logo"));
    Receive("miniGame_draw", {{"seatId", 2}, {"reason", 0}, {"isEnd", 1}, {"totalWin", 900}});
    WaitUntilGone("minigame_logo", 1);
}

}  // namespace
}  // namespace Fish
