/*
 * Drives the widgets around the fishing table without a server: each test calls a widget's
 * handlers directly or triggers the events it listens to, then reads its state or what the scene
 * shows. The lottery, marquee and relief cases check pure functions and static state, while chat,
 * level-ups and task titles run on built nodes. Events travel through EventCenter, and tests step
 * or wait so that frames and clips can pass before the result is read. Local seat 1 and the user
 * ids below tell the local player from the others.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "plugin/activities/events/world_boss/nian_monster.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/hud/chat/game_ui_emoji.h"
#include "plugin/hud/level_up/level_up.h"
#include "plugin/hud/lottery/draw/lottery_views.h"
#include "plugin/hud/lottery/lottery.h"
#include "plugin/hud/marquee/led_view.h"
#include "plugin/hud/relief/benefit.h"
#include "plugin/hud/titles/game_task_title.h"
#include "plugin/messages/items.h"
#include "plugin/messages/relief_records.h"
#include "plugin/messages/table_records.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"
#include "tests/support/restoring.h"

namespace Fish {
namespace {

// Messages carrying kMe are about the local player, because Boot stores it in Me::userId; kOther
// stands for someone else at the table.
constexpr int64_t kMe = 10001, kOther = 10002;

class HudWidgets : public FishStage {
protected:
    // The base boots first, and the identity, seat and positions are set on top of what it has
    // prepared.
    void Boot() override {
        FishStage::Boot();
        Me::userId = kMe;
        Game::seatId = 1;
        Position::Init();
    }

    // These statics outlive a test, so their values are held from the construction of the fixture.
    // That comes before this Boot can run, so the seat held is the one from before it became 1.
    const Restoring<int, bool, Benefit::BankRuptType> restored_{Game::seatId, Benefit::isBankrupt,
                                                                Benefit::bankRuptType};
};

TEST_F(HudWidgets, TheLotteryGradeFollowsTheBoundsAndItsBarTheRows) {
    // Each bound belongs to the grade it opens: 99'999 is still grade 1 and 100'000 is already
    // grade 2. The pool is a float, which from 16'777'216 to 33'554'432 holds even whole numbers
    // only, so 24'999'999 is stored as 25'000'000 and is expected in grade 7.
    const std::pair<float, int> grades[] = {{0, 1},          {99'999, 1},       {100'000, 2},    {999'999, 2},
                                            {1'000'000, 3},  {4'000'000, 5},    {11'999'999, 5}, {12'000'000, 6},
                                            {24'999'999, 7}, {2'000'000'000, 7}};
    for (const auto& [pool, grade] : grades) EXPECT_EQ(Lottery::GetCurLotteryGrade(pool), grade) << pool;
    // Grades outside the table are clamped, not looked up: zero and negative ones give 0, and 8
    // gives the threshold of grade 7.
    EXPECT_EQ(Lottery::GetCurGradeThreshold(0), 0);
    EXPECT_EQ(Lottery::GetCurGradeThreshold(-3), 0);
    EXPECT_EQ(Lottery::GetCurGradeThreshold(8), Config::GetLotteryThreshold(7)) << "there is no grade above 7";
    EXPECT_EQ(Lottery::GetCurGradeThreshold(3), Config::GetLotteryThreshold(3));
    EXPECT_GT(Config::GetLotteryThreshold(7), 0) << "all seven grades have their rows";
}

TEST_F(HudWidgets, ABonusFishAddsANinthOfItsGoldAndLasers) {
    // The sum is divided by 9 and the remainder dropped: (90 + 1'500'000) / 9 is 166'676 with 6
    // left over, so one 3106 counts for 1'500'000.
    EXPECT_EQ(GameUILottery::GainOf({{1, 90}, {3106, 1}}), 166'676);
    // The second gold line replaces the 50 instead of adding to it. The two 3109 bring 20'000'000,
    // the four 3101 bring nothing, and the result is 2'222'232.
    EXPECT_EQ(GameUILottery::GainOf({{1, 50}, {1, 90}, {3109, 2}, {3101, 4}}), (90 + 20'000'000) / 9)
        << "the last gold line counts, and only lasers among the items";
    EXPECT_EQ(GameUILottery::GainOf({}), 0);
}

TEST_F(HudWidgets, TheMarqueeRendersItsTwoSentencesAndShowsNamesAsTheyAre) {
    // A sentence is recognised by its fixed Chinese words, and the parts between them are carried
    // over: the name, the level, and the item key, which turns into the item's name. The name
    // contains markup on purpose. It has to survive WithoutTags, which shows that its brackets are
    // text and not tags.
    const std::string artifact =
        LedView::TranslateLedText("玩家<b>Jo</b>，解锁了3级神器string_jinbi，一瞬间风起云涌，天地变色！");
    EXPECT_EQ(WithoutTags(artifact),
              "<b>Jo</b> has unlocked the level 3 artifact Gold! The winds rise and the skies change colour!");
    const std::string pig = LedView::TranslateLedText("财神来敲门！<i>Al</i>捕获金猪后抽中奖池大奖，瓜分了奖池500金币");
    EXPECT_THAT(WithoutTags(pig), testing::HasSubstr("<i>Al</i>"));
    EXPECT_THAT(pig, testing::HasSubstr("500"));
    EXPECT_EQ(LedView::TranslateLedText("<color=#ffd84a>Ahoy</color>"), "<color=#ffd84a>Ahoy</color>")
        << "any other text stays as it came, markup and all";
}

// Broadcasts that come faster than they scroll wait in a queue of bounded length: the oldest waiting ones give way,
// the one that scrolls goes on, and the flood is logged.
TEST_F(HudWidgets, TheMarqueeDropsItsOldestWaitingTextsWhenFull) {
    const Ref<LedView> marquee = Node::Create("table")->Add<LedView>();
    Step();
    const size_t sent = 2 * LedView::kMostWaiting + 5;
    for (size_t i = 0; i < sent; ++i) EventCenter::Trigger(Events::EVT_LED, Format("line {0}", i));
    ASSERT_TRUE(marquee->led && marquee->label);
    EXPECT_EQ(marquee->label->text, "line 0") << "the first scrolls";
    ASSERT_EQ(marquee->messages.size(), LedView::kMostWaiting);
    EXPECT_EQ(marquee->messages.front(), Format("line {0}", sent - LedView::kMostWaiting));
    EXPECT_EQ(marquee->messages.back(), Format("line {0}", sent - 1));
    EXPECT_TRUE(WasLogged("The marquee is full"));
    // Counts the marquee's warnings of either kind, the one that opens a flood and the one that
    // later sums it up.
    const auto marqueeLines = [] {
        return std::ranges::count_if(LoggedLines(engine::LogLevel::Warning),
                                     [](const std::string& line) { return line.find("The marquee") != line.npos; });
    };
    EXPECT_EQ(marqueeLines(), 1) << "one line for the flood, not one for each text";

    WaitUntil(
        "the next text scrolls", [&] { return marquee->label->text != "line 0"; }, 60);
    EXPECT_EQ(marquee->label->text, Format("line {0}", sent - LedView::kMostWaiting));
    EXPECT_TRUE(WasLogged(Format("The marquee dropped {0} texts", sent - 1 - LedView::kMostWaiting)));
    EXPECT_EQ(marquee->messages.size(), LedView::kMostWaiting - 1);
    EXPECT_EQ(marqueeLines(), 2);
}

TEST_F(HudWidgets, ReliefCountsDownForTheLocalPlayerOnly) {
    Benefit& benefit = *Benefit::inst();
    MsgBenefitsCountDown countDown;
    countDown.userId = kOther;
    countDown.cdLeftTime = 90;
    benefit.HandleBenefitCountDownMsg(countDown);
    EXPECT_FALSE(Benefit::isBankrupt) << "another player's countdown";

    // The same message now names the local player, so the user id alone makes the difference.
    countDown.userId = kMe;
    benefit.HandleBenefitCountDownMsg(countDown);
    EXPECT_TRUE(Benefit::isBankrupt);
    EXPECT_EQ(Benefit::bankRuptType, Benefit::BankRuptType::WAITING);
    EXPECT_EQ(benefit.getAlmsLeftTime, 90);

    countDown.cdLeftTime = 0;
    benefit.HandleBenefitCountDownMsg(countDown);
    EXPECT_EQ(Benefit::bankRuptType, Benefit::BankRuptType::RECEIVED) << "at once, without a timer";

    // A reason other than 0 is a refusal, and the bankrupt state from the countdown has to outlast
    // it.
    MsgBenefitsGet refused;
    refused.userId = kMe;
    refused.reason = 1;
    benefit.HandleBenefitGetMsg(refused);
    EXPECT_TRUE(Benefit::isBankrupt) << "a refused claim changes nothing";

    // With no claims left the state goes to USEUP, whatever it was before; here it was RECEIVED.
    MsgBenefitsLeftTime left;
    left.left = 0;
    benefit.HandleBenefitTimesLeftMsg(left);
    EXPECT_EQ(Benefit::bankRuptType, Benefit::BankRuptType::USEUP);
}

// Seats and emoji come from other players: a seat outside the table or an emoji that is no number shows nothing.
TEST_F(HudWidgets, ChatShowsOnlyWhatItCanPlace) {
    Build("{anchor: fill, tag: EffectRoot}");
    const Ref<GameUIEmoji> chat = Build("{use: ui_game_ui/game_ui_emoji}")->Get<GameUIEmoji>();
    Step();
    // Sends one chat message the way the table does. With isFace 1 the text must be an emoji's
    // number, with 0 it is shown as words.
    const auto say = [](int seatId, int isFace, std::string text) {
        auto msg = std::make_shared<MsgTableChat>();
        msg->seatId = seatId;
        msg->isFace = isFace;
        msg->msg = std::move(text);
        EventCenter::Trigger(Events::EVT_TABLE_CHAT, msg);
    };
    // The seats of the table are 1 to 4. The values lie just outside, below zero and far beyond,
    // where an unchecked index would leave emojiInst. The next two messages use good seats but
    // texts that are no number.
    for (const int seatId : {0, 5, -1, 1 << 30}) say(seatId, 0, "Hi");
    say(2, 1, "abc");
    say(3, 1, "");
    Step();
    for (int seatId = 1; seatId <= 4; ++seatId) EXPECT_FALSE(chat->emojiInst[seatId]) << seatId;

    say(2, 1, "4");
    say(3, 0, "<b>Hi</b>");
    Step(2);
    EXPECT_TRUE(chat->emojiInst[2]);
    ASSERT_TRUE(chat->emojiInst[3]);
    EXPECT_TRUE(ShowsText("<b>Hi</b>")) << "words are shown as they were typed";
    // The event carries the user id and then the seat, and the seat decides whose bubble goes.
    EventCenter::Trigger(Events::PLAYER_LEAVE, kOther, 3);
    Step();
    EXPECT_FALSE(chat->emojiInst[3]);
    EXPECT_TRUE(chat->emojiInst[2]) << "other seats keep theirs";
}

TEST_F(HudWidgets, LevelUpsOpenOneAtATimeAndTakeOnePressEach) {
    const Ref<Node> view = Build("{anchor: fill}");
    view->Add<LevelUpView>();
    Step();
    int hides = 0;
    Object listener;
    // The count includes events triggered by the test itself: the first hide is its own, the
    // second comes from the first press on the button.
    EventCenter::Listen(Events::EVT_HIDE_LEVEL_UP, {&listener, [&] { ++hides; }});
    EventCenter::Trigger(Events::EVT_HIDE_LEVEL_UP);  // Nothing is queued: nothing happens.
    EXPECT_EQ(hides, 1);

    ItemCounts skills;
    skills[3101] = 3;
    skills[3102] = 3;
    EventCenter::Trigger(Events::EVT_LEVEL_UP, 6, 0, 60, skills);
    // Arrives while level 6 is still to be shown, so it must wait in the queue and open after that
    // window has been hidden.
    EventCenter::Trigger(Events::EVT_LEVEL_UP, 7, 0, 70, ItemCounts{});
    Step();
    ASSERT_EQ(FindAll("level_up").size(), 1u);
    EXPECT_TRUE(ShowsText("60"));
    const Ref<LevelUp> first = Find<LevelUp>("level_up");
    first->OnBtnGet();
    first->OnBtnGet();  // Pressed again during the hide clip.
    // The second press sent no event. If it had, the count would be 3 and the queue could lose a
    // level.
    EXPECT_EQ(hides, 2);
    Wait(1);
    ASSERT_EQ(FindAll("level_up").size(), 1u);
    EXPECT_TRUE(ShowsText("70"));
    EXPECT_TRUE(ShowsText("0")) << "absent skills count 0";
}

TEST_F(HudWidgets, TaskTitlesQueueAndSwitchInTheirOrder) {
    // The boss state lives in a singleton and is changed below, so it is put back when the test
    // ends.
    const Restoring<int> boss{NianMonster::inst()->bigNianStat};
    const Ref<GameTaskController> bar = Build("{use: ui_game/task_title}")->Get<GameTaskController>();
    Step();
    const auto show = [](const char* bundle, const char* title) {
        EventCenter::Trigger(Events::EVT_TASK_TITLE_SHOW, std::string(bundle), std::string(title));
    };
    const auto hide = [](const char* title) {
        EventCenter::Trigger(Events::EVT_TASK_TITLE_HIDE, std::string(), std::string(title));
    };
    show("ui_base", "led");
    show("ui_base", "led");
    EXPECT_EQ(bar->list.size(), 1u) << "a title is queued once";
    EXPECT_EQ(bar->curTask, "led");
    // The arrow has a use only with two titles or more, so it is off for one and comes on with the
    // second.
    EXPECT_FALSE(bar->btnRight->IsActiveSelf());
    show("ui_game", "bankrupt");
    EXPECT_EQ(bar->curTask, "led") << "the first one stays";
    EXPECT_TRUE(bar->btnRight->IsActiveSelf());

    bar->OnBtnRight();
    // The switch is not immediate: curTask is read only after its delay has passed.
    Wait(0.6f);
    EXPECT_EQ(bar->curTask, "bankrupt");
    bar->OnBtnRight();
    Wait(0.6f);
    EXPECT_EQ(bar->curTask, "led") << "the switch wraps to the first";

    // Taking away a title that is not on show leaves the current one alone; taking away the last
    // empties curTask and puts the index back to 0.
    hide("bankrupt");
    EXPECT_EQ(bar->curTask, "led");
    EXPECT_FALSE(bar->btnRight->IsActiveSelf());
    hide("led");
    EXPECT_EQ(bar->curTask, "");
    EXPECT_EQ(bar->taskIndex, 0);

    // While a world boss holds the table, titles queue without showing, and come back once it has gone.
    NianMonster::inst()->bigNianStat = 1;
    show("ui_base", "led");
    EXPECT_EQ(bar->curTask, "");
    NianMonster::inst()->bigNianStat = 0;
    // The title was queued in silence, and the reset event, sent after the boss state is back at
    // 0, brings it on show.
    EventCenter::Trigger(Events::EVT_TASK_TITLE_ALL_RESET);
    EXPECT_EQ(bar->curTask, "led");

    // Everything closed, then a title taken away: no title is on show to switch from.
    show("ui_game", "bankrupt");
    EventCenter::Trigger(Events::EVT_TASK_TITLE_ALL_HIDE);
    hide("bankrupt");
    // An index of -1 stands for no title on show. DelayResponse is called directly in that state
    // and must leave curTask empty.
    EXPECT_EQ(bar->taskIndex, -1);
    bar->DelayResponse();
    EXPECT_EQ(bar->curTask, "");
}

}  // namespace
}  // namespace Fish
