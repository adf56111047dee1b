/*
 * Puts the world boss's health bar, title, notices and result windows on a test stage and checks
 * what they show. A test drives them with server messages passed to NetCenter::OnRecv, with
 * EventCenter events, or by loading a prefab and calling it directly; it then reads back labels,
 * fills, visibility and screen rectangles. The views and the tests share the NianMonster
 * singleton, so a test fills the model before it lays out a view that depends on it. A result
 * window takes its ranking and period through InitView, but the next round's time and the rewards
 * per place from the model.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/wall_clock.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/events/world_boss/big_monster_view.h"
#include "plugin/activities/events/world_boss/big_monster_windows.h"
#include "plugin/activities/events/world_boss/nian_monster.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/net_center.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

// Clears the shared model around every test and holds the ways in that several tests use: a server
// message, a laid-out health bar and a finished round's result.
class WorldBoss : public FishStage {
protected:
    // The model outlives a test, so it is reset on both sides: a test starts from default values
    // whatever ran before it, and leaves none of its own behind.
    void SetUp() override {
        FishStage::SetUp();
        *NianMonster::inst() = {};
    }
    void TearDown() override {
        *NianMonster::inst() = {};
        FishStage::TearDown();
    }

    // Wraps the result in the envelope of a game command and hands it to the network layer, so the
    // handler is found by its action as for a real message. The step afterwards gives the views a
    // frame to react before the test looks at them.
    void Receive(const std::string& action, Json result) {
        result.Set("action", action);
        NetCenter::OnRecv(Json{{"cmd", "game"}, {"result", result}});
        Step();
    }

    /// A bar over stages of 1000, 2000 and 3000, at that health.
    static Ref<BigMonsterHp> Bar(int64_t health) {
        // The stages go into the model first, because LayOut is given only the health and not the
        // sizes of the stages. Their sum must equal totalHp, since the damage done is the total
        // less the health.
        NianMonster& model = *NianMonster::inst();
        model.stageHpInfo = {1000, 2000, 3000};
        model.totalHp = 6000;
        model.bigNianHp = health;
        const Ref<BigMonsterHp> bar = Asset::LoadPrefab<BigMonsterHp>(UI::canvas, "ui_big_monster", "monster_hp");
        bar->LayOut(health, health, 0, false);
        return bar;
    }

    /// The result of a round in which only the local player did damage (500), with the next round and the period as
    /// the server gives them.
    Ref<BigMonsterReward> OwnResult(const std::string& nextTime, const std::string& start, const std::string& end) {
        // InitView has no parameter for the next round's time, so it must be in the model before
        // the window is filled.
        NianMonster::inst()->nextTime = nextTime;
        auto ranking = std::make_shared<MsgBigMonsterEnd::RankInfo>();
        ranking->rankList = {{"Me", "", 0, Me::userId, 500}};
        const Ref<BigMonsterReward> window =
            UIPopup::Load<BigMonsterReward>("ui_big_monster", "big_monster_reward", false);
        window->InitView(ranking, 500, start, end);
        Step();
        return window;
    }

    static float FillOf(const Ref<Image>& image) { return image->fillAmount; }
    static bool Shown(const Ref<Image>& image) { return image->GetNode()->IsActiveSelf(); }
};

TEST_F(WorldBoss, TheStageIsThatOfTheDamageDone) {
    struct Case {
        int64_t health;
        int stage;
        std::string label;
        float fill;
    };
    // At 5500 the damage is 500, half of the first stage's 1000. At 4000 it is 2000: the first
    // stage is gone and 1000 of the second's 2000 are left, so again half. At 3000 it is exactly
    // 1000 + 2000, and a boundary belongs to the stage that begins there, so the third is still
    // full. The label counts the stages left and is hidden on the last one.
    for (const Case& c : {Case{5500, 1, "x3", 0.5f}, Case{4000, 2, "x2", 0.5f}, Case{3000, 3, "", 1.0f}}) {
        const Ref<BigMonsterHp> bar = Bar(c.health);
        EXPECT_EQ(bar->Stage(), c.stage) << c.health;
        const Ref<Image> fill = c.stage == 1 ? bar->_barGreen : c.stage == 2 ? bar->_barYellow : bar->_barRed;
        EXPECT_FLOAT_EQ(FillOf(fill), c.fill) << c.health;
        EXPECT_EQ(Shown(bar->_barGreen), c.stage == 1);
        // The bars lie in layers: the next stage's colour already shows behind the current one, so
        // yellow is visible in stages 1 and 2 and red in all three.
        EXPECT_EQ(Shown(bar->_barYellow), c.stage <= 2);
        EXPECT_TRUE(Shown(bar->_barRed));
        EXPECT_EQ(Shown(bar->_barWhiteYellow), c.stage == 2) << "only the stage's own white bar";
        EXPECT_EQ(bar->_fntHpStage->GetNode()->IsActiveSelf(), c.stage < 3);
        if (c.stage < 3) EXPECT_EQ(bar->_fntHpStage->text, c.label);
        Destroy(bar->GetNode());
    }
}

TEST_F(WorldBoss, TheWhiteBarDrainsInTenStepsAndOnlyOwnHitsAndLowerHealthCount) {
    const Ref<BigMonsterHp> bar = Bar(5500);
    // Two events that must change nothing: a sync to the health the bar already has, and a hit by
    // another player. Had the second counted, 5200 would have left a fill of 0.2.
    EventCenter::Trigger(Events::BIG_MONSTER_SYNC_HP, int64_t{5500});
    EventCenter::Trigger(Events::BIG_MONSTER_UPDATE_HP, 7, Me::userId + 1, int64_t{300}, int64_t{5200}, ItemAmounts{});
    EXPECT_FLOAT_EQ(FillOf(bar->_barGreen), 0.5f) << "neither the same health nor another's hit moves it";

    // The damage is now 600 of 1000, so the coloured bar drops to 0.4 at once while the white one
    // starts its way down from 0.5.
    EventCenter::Trigger(Events::BIG_MONSTER_SYNC_HP, int64_t{5400});
    EXPECT_FLOAT_EQ(FillOf(bar->_barGreen), 0.4f);
    EXPECT_FLOAT_EQ(FillOf(bar->_barWhiteGreen), 0.5f) << "it lags";
    // The white bar has 0.1 to lose in ten steps of 0.01. About half of them are done by now, and
    // the tolerance allows for one step more or less.
    Wait(0.55f);
    EXPECT_NEAR(FillOf(bar->_barWhiteGreen), 0.45f, 0.011f);
    Wait(0.6f);
    EXPECT_FLOAT_EQ(FillOf(bar->_barWhiteGreen), 0.4f);
    EXPECT_EQ(bar->aniIndex, 0) << "the steps have stopped";

    // The player's own hit does count. At 5000 the damage equals the whole first stage, which
    // moves the bar on to the second.
    EventCenter::Trigger(Events::BIG_MONSTER_UPDATE_HP, 7, Me::userId, int64_t{400}, int64_t{5000}, ItemAmounts{});
    EXPECT_EQ(bar->_curHp, 5000);
    EXPECT_EQ(bar->Stage(), 2) << "the first stage is gone";
}

// Fewer stages than three are summed as they come, and the bar that needs three is left as it is.
TEST_F(WorldBoss, AStartWithTwoStagesSumsThemAndSkipsTheBar) {
    Build("BigMonsterView: {}");
    NianMonster& model = *NianMonster::inst();
    // Starts at -2, which differs from the cleared model's -1, so the check below fails if the
    // event is never raised. The listener copies the phase at the moment of the event, when it
    // must not yet be 1.
    int statAtReady = -2;
    Object listener;
    EventCenter::Listen(Events::BIG_MONSTER_READY, {&listener, [&] { statAtReady = model.bigNianStat; }});
    Receive("big_nian_ready", {{"leftTs", 20}, {"bigNianVersion", "1767000000"}});
    EXPECT_EQ(statAtReady, -1) << "the phase changes after the event";
    EXPECT_EQ(model.bigNianStat, 1);

    // The total is 500 + 700 = 1200, and the boss starts with all of it. Only the bar's layout
    // depends on there being three stages, so the model is still filled and the phase still moves
    // to 2.
    Receive("big_nian_start", {{"leftTs", 40}, {"stageHpInfo", Json::Array({500, 700})}});
    EXPECT_EQ(model.bigNianStat, 2);
    EXPECT_EQ(model.totalHp, 1200);
    EXPECT_EQ(model.bigNianHp, 1200);
    EXPECT_TRUE(WasLogged("The world boss has 2 stages of health"));
    EXPECT_TRUE(IsShown("monster_hp")) << "shown, but not laid out";
}

TEST_F(WorldBoss, TheReadyTitleAnnouncesTheBossOnceAndItsComingAtFiveSeconds) {
    const Ref<BigMonsterTitle> title =
        Asset::LoadPrefab<BigMonsterTitle>(UI::canvas, "ui_big_monster", "big_monster_title");
    int appeared = 0;
    std::vector<int> tips;
    Object listener;
    EventCenter::Listen(Events::EVT_MONSTER_NIAN_APPARE, {&listener, [&] { ++appeared; }});
    EventCenter::Listen(Events::BIG_MONSTER_TIPS,
                        {&listener, [&](int state, std::shared_ptr<MsgBigMonsterEnd::RankInfo>, int, std::string,
                                        std::string) { tips.push_back(state); }});
    // From 14 seconds the waits below lead to 8 left, where the boss has been announced but no tip
    // given, then to 4 left, just past the tip at five seconds.
    title->UpdateTitle("big_nian_ready", 14);
    EXPECT_EQ(title->_leftTime->text, "00:14");
    Wait(6);
    EXPECT_EQ(appeared, 1);
    EXPECT_TRUE(tips.empty());
    Wait(4);
    EXPECT_THAT(tips, testing::ElementsAre(4));
    // That makes 15 seconds in all, one more than the countdown had: the time must stop at zero,
    // and the announcement must not be repeated.
    Wait(5);
    EXPECT_EQ(title->_leftTime->text, "00:00");
    EXPECT_EQ(appeared, 1);
    EXPECT_EQ(NianMonster::inst()->bigNianLeftTs, 0);
}

// The fight's last five seconds beat under the title: at its largest, the digit covers neither the time left nor the
// health bar.
TEST_F(WorldBoss, TheLastSecondsStandClearOfTheTitleAndTheBar) {
    const Ref<BigMonsterTitle> title =
        Asset::LoadPrefab<BigMonsterTitle>(UI::canvas, "ui_big_monster", "big_monster_title");
    const Ref<BigMonsterHp> bar = Bar(6000);
    title->UpdateTitle("big_nian_start", 6);
    // Leaves just under five seconds of the six, so the digit has only just appeared.
    Wait(1.05f);
    ASSERT_TRUE(IsShown("big_monster_title/count_down"));
    // The digit and its echo change size as they beat, so the overlap is tested on each of many
    // frames and not at one moment that might miss the largest.
    for (int frame = 0; frame < 80; ++frame) {
        for (const char* part : {"count_down/digit", "count_down/echo"}) {
            const Ref<Node> shape = Find(part);
            EXPECT_FALSE(Overlap(shape, title->_leftTime->GetNode())) << part << " at frame " << frame;
            EXPECT_FALSE(Overlap(shape, bar->GetNode())) << part << " at frame " << frame;
        }
        if (frame == 6) Screenshot("world-boss-last-seconds");
        Step();
    }
}

// The health bar hangs just below the title and is as wide as it, edge on edge, at each size of the window.
TEST_F(WorldBoss, TheBarHangsUnderTheTitleAsWideAsIt) {
    const Ref<BigMonsterTitle> title =
        Asset::LoadPrefab<BigMonsterTitle>(UI::canvas, "ui_big_monster", "big_monster_title");
    const Ref<BigMonsterHp> bar = Bar(6000);
    title->UpdateTitle("big_nian_start", 75);
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{1920, 1080}}) {
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        Step();
        const Rect above = ScreenRect(title->GetNode()), below = ScreenRect(bar->GetNode());
        // One unit of the design's height in screen pixels, so the tolerances grow with the
        // window.
        const float pixel = size.y / Screen::kDesignHeight;
        EXPECT_NEAR(below.x, above.x, pixel) << size.x;
        EXPECT_NEAR(below.Max().x, above.Max().x, pixel) << size.x;
        EXPECT_FALSE(above.Overlaps(below)) << size.x;
        // Only one of the two differences is the gap, depending on which way y runs; the other is
        // negative, and the maximum drops it.
        const float gap = std::max(above.y - below.Max().y, below.y - above.Max().y);
        EXPECT_LE(gap, 8 * pixel) << size.x << ": the bar hangs under the title, not apart from it";
        Screenshot(Format("world-boss-bar-{0}", static_cast<int>(size.x)));
    }
    // The window's size is shared state, so it is put back for whatever runs next.
    Screen::Resize(Screen::kDesignWidth, Screen::kDesignHeight);
}

// The notice of the round stands between the rows of the seats' win figures, the top seats' and the bottom seats', and
// covers none of them.
TEST_F(WorldBoss, TheRoundsNoticeCoversNoSeatsWinFigure) {
    Game::seatId = 1;
    NianMonster::inst()->nextTime = "0";
    // A win's figure, as wide as the widest, where each seat's win stands.
    constexpr float kWidestHalf = 160;
    std::vector<Ref<Node>> figures;
    for (int seatId = 1; seatId <= 4; ++seatId) {
        // The figures are 320 wide, twice kWidestHalf, so each box covers the place of the widest
        // win at its seat.
        const Vec2 at = Effects::InFrontOfCannon(Effects::FirePoint(seatId), seatId, kWidestHalf);
        figures.push_back(Build("{size: [320, 60]}"));
        figures.back()->SetLocalPosition({at.x, at.y, 0});
    }
    const struct {
        int state;
        const char* board;
        const char* screenshot;
    } notices[] = {{4, "coming/board", "world-boss-coming"}, {3, "tip2/board", "world-boss-killed"}};
    for (const auto& notice : notices) {
        const Ref<BigMonsterTip> tip = Asset::LoadPrefab<BigMonsterTip>(UI::canvas, "ui_big_monster", "monster_tip");
        tip->ShowBigMonsterTips(notice.state, nullptr, 0, std::string(), std::string());
        Wait(1);
        for (size_t seat = 0; seat < figures.size(); ++seat)
            EXPECT_FALSE(Overlap(figures[seat], tip->GetNode()->Find(notice.board)))
                << "state " << notice.state << ", seat " << seat + 1;
        Screenshot(notice.screenshot);
        // Each notice goes before the next is loaded, so that it is measured and pictured alone.
        Destroy(tip->GetNode());
        Step();
    }
}

// The result names its own period, whether or not the introduction was ever opened.
TEST_F(WorldBoss, TheResultShowsItsOwnPeriodThePlaceAndTheMedal) {
    NianMonster& model = *NianMonster::inst();
    // Rewards are keyed by the place as text. Only the second place has any, and it has four for a
    // row with three slots: "a", "b" and "c" are shown and "d" is left out.
    model.nianRewards["2"] = {{"icon_gold", "a"}, {"icon_gold", "b"}, {"icon_gold", "c"}, {"icon_gold", "d"}};
    model.nextTime = "0";
    auto ranking = std::make_shared<MsgBigMonsterEnd::RankInfo>();
    ranking->rankList = {{"Ann", "", 1, Me::userId + 1, 900}, {"Me", "", 0, Me::userId, 500}};
    // The period crosses the new year, and the label is expected to name month and day without
    // leading zeros.
    const std::string start = std::to_string(WallClock::ToUnixSeconds({2026, 12, 26, 0, 0, 0}));
    const std::string end = std::to_string(WallClock::ToUnixSeconds({2027, 1, 1, 23, 0, 0}));
    const Ref<BigMonsterReward> window = UIPopup::Load<BigMonsterReward>("ui_big_monster", "big_monster_reward", false);
    window->InitView(ranking, 500, start, end);
    Step();
    EXPECT_THAT(window->_labTime->text, testing::HasSubstr("12/26 to 1/1"));
    EXPECT_EQ(window->_labMyRank->text, "2");
    EXPECT_EQ(window->_rewardType, "rank");
    EXPECT_FALSE(window->_bigPrize->IsActiveSelf()) << "nobody landed the killing blow";
    const std::vector<Ref<BigMonsterRewardCell>> rows = window->GetNode()->GetAllInChildren<BigMonsterRewardCell>();
    ASSERT_EQ(rows.size(), 2u);
    // The second place is marked by a medal, which replaces the number in the row.
    EXPECT_EQ(rows[1]->_spNum->sprite->name, "common_medal_2");
    EXPECT_FALSE(rows[1]->_labRank->GetNode()->IsActiveSelf());
    EXPECT_TRUE(rows[1]->_spReward3->GetNode()->IsActiveSelf()) << "three of its four rewards";
    EXPECT_EQ(rows[1]->_labRewardName3->text, "c");
    EXPECT_FALSE(rows[0]->_spReward1->GetNode()->IsActiveSelf()) << "the first place has no rewards here";
}

// A round that nobody hit ends with an empty ranking: the result says so instead of standing blank, and a ranking
// with rows says nothing of the kind.
TEST_F(WorldBoss, AResultWithoutHitsSaysSo) {
    NianMonster::inst()->nextTime = "0";
    const Ref<BigMonsterReward> window = UIPopup::Load<BigMonsterReward>("ui_big_monster", "big_monster_reward", false);
    window->InitView(std::make_shared<MsgBigMonsterEnd::RankInfo>(), 0, "0", "0");
    Step();
    ASSERT_TRUE(window->noHits);
    EXPECT_TRUE(IsShown("big_monster_reward/no_hits"));
    EXPECT_EQ(window->_labMyRank->text, Config::Str("string_weishangbang"));
    EXPECT_FALSE(window->_bigPrize->IsActiveSelf());
    EXPECT_TRUE(window->GetNode()->GetAllInChildren<BigMonsterRewardCell>().empty());
    EXPECT_FALSE(Overlap(Find("big_monster_reward/no_hits"), Find("big_monster_reward/mine")));

    // The same window with one row in its ranking: the notice exists there too, but is switched
    // off.
    const Ref<BigMonsterReward> ranked = OwnResult("0", "0", "0");
    EXPECT_FALSE(ranked->noHits->IsActiveSelf());
}

// Only the local player's accepted claim pays: a refused one, or another player's, credits none of its lines, not even
// when their credits would have run out.
TEST_F(WorldBoss, OnlyTheOwnAcceptedClaimPaysItsRewards) {
    HandlerPlayerProperty::inst();  // The counters, which pay the credits out.
    const Object listener;
    std::vector<int64_t> told;
    EventCenter::Listen(Events::EVT_GOLD_INFO_CHG,
                        {&listener, [&](int64_t, int64_t gold, bool) { told.push_back(gold); }});
    const Json lines = Json::Array({Json{{"name", "user:chip"}, {"count", 500}}});
    // Sends the answer to a claim of 500 chips; code 0 means accepted, as the last claim shows by
    // paying.
    const auto claim = [&](int code, int64_t userId) {
        Receive("server_big_nian_get_reward", {{"code", code}, {"userId", userId}, {"rewards", lines}});
    };
    claim(1, Me::userId);
    claim(0, Me::userId + 1);
    Wait(41);
    EXPECT_FALSE(IsShown("reward_5"));
    // Gold may be announced meanwhile, or not at all, but no announcement may differ from the
    // player's unchanged gold.
    EXPECT_THAT(told, testing::Each(Me::gold)) << "a claim that was not paid was credited";

    claim(0, Me::userId);
    WaitFor("reward_5");
    Press("reward_5/close");
    WaitUntilGone("reward_5");
    // Me::gold is read after the payout and is still the figure without the claim: the 500 are
    // announced on top of it.
    EXPECT_THAT(told, testing::Contains(Me::gold + 500));
}

// A result whose round never said its version cannot be claimed: the claim closes the window and asks for nothing.
TEST_F(WorldBoss, AClaimWithoutTheRoundsVersionOnlyClosesTheWindow) {
    // The model was cleared before the test and no big_nian_ready message has brought a
    // bigNianVersion since.
    const Ref<BigMonsterReward> window = OwnResult("0", "0", "0");
    // The player must have a place in the ranking, or the window could close for that reason
    // instead of the absent version.
    ASSERT_NE(window->_myRank, -1);
    Press("big_monster_reward/claim");
    WaitUntilGone("big_monster_reward", 2);
}

// The server names times as text: a time that is no number leaves its label empty instead of failing the window.
TEST_F(WorldBoss, TimesThatAreNoNumbersLeaveTheirLabelsEmpty) {
    // Each of the three times fails in its own way: a text of braces, an empty one and a letter.
    // The rest of the window must still be filled, which the rank shows.
    const Ref<BigMonsterReward> window = OwnResult("{}", "", "x");
    EXPECT_EQ(window->_labMyRank->text, "1");
    EXPECT_EQ(window->_nextTime->text, "");
    // A number at the front is not enough; the whole text has to be one.
    EXPECT_EQ(NextRoundTime("12x"), "");
    // One unreadable end empties the whole period, while "0" on both sides is a valid time and
    // gives a text.
    EXPECT_EQ(BigMonsterPeriod("0", "{}"), "");
    EXPECT_NE(BigMonsterPeriod("0", "0"), "");
}

TEST_F(WorldBoss, TheRecentRoundsLeaveOutARoundThatIsNotNamedByItsTime) {
    const int64_t ended = WallClock::ToUnixSeconds({2026, 12, 26, 21, 5, 0});
    const Json round = Json::Parse(R"({"catchUserId": 0, "catchUserName": [""], "rank": []})");
    // The rounds are keyed by the second they ended. "a" cannot be read as a time, so that round
    // gets no entry in the key list, although its content equals the other's.
    Receive("big_nian_rank_info", Json{{"rankInfo", Json{{"a", round}, {std::to_string(ended), round}}}});
    EXPECT_EQ(NianMonster::inst()->ransKeyList, std::vector<std::string>{std::to_string(ended)});

    const Ref<BigMonsterRecents> window =
        UIPopup::Load<BigMonsterRecents>("ui_big_monster", "big_monster_recents", false);
    Step();
    // The expected text is built from the local time rather than written out as 21:05, so it does
    // not depend on the machine's time zone. The minute 5 also shows that minutes are padded to
    // two digits.
    const DateTime shown = WallClock::ToLocal(ended);
    EXPECT_THAT(window->_labTime->text, testing::HasSubstr(Format("{0}:{1:D2}", shown.hour, shown.minute)));
}

// Four places and the killing blow: each row stands whole in the result's list, its VIP rank too.
TEST_F(WorldBoss, TheResultsListShowsFourWholeRows) {
    NianMonster::inst()->nextTime = "0";
    auto ranking = std::make_shared<MsgBigMonsterEnd::RankInfo>();
    // Somebody landed the killing blow this time, so the list is measured in the layout that
    // includes it.
    ranking->catchUserId = Me::userId + 1;
    ranking->catchUserName = "Ann";
    ranking->rankList = {{"Ann", "", 1, Me::userId + 1, 900},
                         {"Bo", "", 2, Me::userId + 2, 800},
                         {"Cy", "", 3, Me::userId + 3, 700},
                         {"Me", "", 0, Me::userId, 500}};
    const Ref<BigMonsterReward> window = UIPopup::Load<BigMonsterReward>("ui_big_monster", "big_monster_reward", false);
    window->InitView(ranking, 500, "0", "0");
    Wait(0.5f);
    const Rect list = ScreenRect(window->_list);
    const std::vector<Ref<BigMonsterRewardCell>> rows = window->GetNode()->GetAllInChildren<BigMonsterRewardCell>();
    ASSERT_EQ(rows.size(), 4u);
    for (const Ref<BigMonsterRewardCell>& row : rows) {
        const Rect vip = ScreenRect(row->_labVip->GetNode());
        // The far corner is drawn in by one pixel, so a row that ends flush with the list's edge
        // still counts as whole.
        EXPECT_TRUE(list.Contains(vip.Min()) && list.Contains(vip.Max() - Vec2{1, 1}))
            << row->_labName->text << "'s VIP rank is cut off by the list";
    }
}

}  // namespace
}  // namespace Fish
