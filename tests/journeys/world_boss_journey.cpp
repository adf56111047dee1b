#include <gmock/gmock.h>

#include <string>
#include <thread>

#include "engine/base/settings.h"
#include "engine/base/wall_clock.h"
#include "plugin/activities/events/world_boss/nian_monster.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/player/me.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "standin/features/event_calendar.h"
#include "standin/features/lobby.h"
#include "standin/features/sign_in.h"
#include "standin/features/verification.h"
#include "tests/journeys/two_players.h"

namespace Fish {
namespace {

constexpr int kBossResId = 1801;
/// Long enough for the announcement, the fight and the result's tip.
constexpr float kRoundSeconds = 120;
/// The fight's length, as the stand-in's data give it.
constexpr int kFightSeconds = 90;
/// The rounds that the server's other hunters fought on the days before.
constexpr const char* kPastRounds = "standin.world_boss.past_rounds";

bool IsBoss(const FishNode& fish) { return fish.fishResId == kBossResId; }

/// Both players fire at the world boss: the round is announced during play, the boss swims in, its bar falls with
/// every hit of either player, it dies, and each claims the reward of his place.
class WorldBossJourney : public TwoAtOneTable {
protected:
    WorldBossJourney() {
        // A day that begins in the servers' zone eight hours before it does in UTC, at four in the morning there: the
        // history's days are those of that zone on both sides, whatever day and zone this machine is in.
        WallClock::SetUtcOffset(8 * kSecondsPerHour);
        WallClock::Freeze(WallClock::ToUnixSeconds({2027, 1, 2, 4}) * 1000);
        // Small enough that two players at the lowest stake kill it in its time.
        Settings::Set(kStages, Json::Array({400, 400, 400}));
        // The lobby that the journey comes back to opens no notices over its buttons.
        standIn->accounts.Sample().State<standin::LobbyState>().autoHallNotice = false;
        standIn->accounts.Sample().State<standin::LobbyState>().flapFace = false;
        standIn->accounts.Sample().State<standin::SignInState>().takenToday = true;
        standIn->accounts.Sample().State<standin::Verification>().verified = true;
    }
    ~WorldBossJourney() override {
        Settings::Set(kStages, Json());
        Settings::Set(kPastRounds, Json());
    }

    static constexpr const char* kStages = "standin.world_boss.stages";

    void OpenTheEvent() { standin::EventCalendar::Set(*standIn.Lock(), "world_boss", true); }

    /// Fires at the boss until the round's result shows; the fight's screenshots take the name's prefix.
    void FightUntilTheResult(Marksman& marksman, const std::string& name) {
        while (!IsShown("big_monster_reward")) {
            ASSERT_LT(marksman.Frames(), 2 * kMostFiringFrames) << SecondPlayerLog();
            std::this_thread::sleep_for(pausePerWaitingFrame);  // The other client runs in real time.
            marksman.Fire();
            if (IsShown("monster_hp") && !sawHp_) {
                sawHp_ = true;
                Screenshot(name + "_fight");
            }
            // Fifteen seconds into the fight the boss is well into the sea.
            if (IsShown("monster_hp") && NianMonster::inst()->bigNianLeftTs <= kFightSeconds - 15 && !sawHit_) {
                sawHit_ = true;
                Screenshot(name + "_hit");
            }
        }
        marksman.Lift();
    }

    bool sawHp_ = false;
    bool sawHit_ = false;
};

JOURNEY(WorldBossJourney, WorldBoss) {
    SitDown();
    StartSecondPlayer("SecondPlayerChild.FightsTheWorldBoss");
    WaitForSecondPlayer();

    OpenTheEvent();
    WaitFor("big_monster_title", 30);
    EXPECT_EQ(NianMonster::inst()->bigNianStat, 1);
    Wait(1);
    Screenshot("world_boss_ready");
    WaitFor("monster_hp", 40);
    EXPECT_EQ(NianMonster::inst()->bigNianStat, 2);

    Marksman marksman(*this, IsBoss);
    FightUntilTheResult(marksman, "world_boss");
    EXPECT_EQ(NianMonster::inst()->bigNianStat, 0);
    EXPECT_FALSE(IsShown("monster_hp")) << "the bar goes with the boss";
    Wait(0.5f);
    Screenshot("world_boss_result");
    EXPECT_THAT(TextOf("big_monster_reward/period"),
                testing::MatchesRegex("Event dates: [0-9]+/[0-9]+ to [0-9]+/[0-9]+"));
    EXPECT_TRUE(IsShown("big_monster_reward/catcher")) << "the boss was killed";
    const std::string myPlace = TextOf("big_monster_reward/mine/rank");
    EXPECT_TRUE(myPlace == "1" || myPlace == "2") << myPlace;

    const int64_t beforeClaim = ServerGold();
    Press("big_monster_reward/claim");
    const Json claim = WaitForRequest("game/server_big_nian_get_reward");
    EXPECT_EQ(claim.GetString("rewardType"), "rank");
    EXPECT_EQ(std::to_string(claim.GetInt64("bigNianVersion")), NianMonster::inst()->bigNianVersion);
    WaitFor("reward_5");
    Wait(0.5f);
    Screenshot("world_boss_claimed");
    EXPECT_GT(ServerGold(), beforeClaim);
    WaitUntilGone("reward_5", 30);
    WaitUntil(
        "the shown gold and diamonds are the server's",
        [this] {
            const standin::Account account = standIn->accounts.Sample();
            return HandlerPlayerProperty::inst()->gold == account.gold &&
                   HandlerPlayerProperty::inst()->diamond == account.diamonds;
        },
        40);

    // Back in the lobby, the boss's button leads to the introduction and the round just played in the history.
    Press("game_ui_menu/open");
    Wait(0.3f);
    Press("game_ui_menu/frame/leave");
    Press("message_box/ok");
    WaitFor("lobby/quick");
    WaitUntil("the lobby's series of popups has come to its end", [] { return LobbyPopNotice::pops.empty(); });
    Press(WaitFor("btnMonster"));
    EXPECT_EQ(WaitForRequest("game/get_bigNianInfo").GetInt("gameId"), 28);
    WaitFor("big_monster_intro/history");
    EXPECT_EQ(TextOf("big_monster_intro/period/time"), NianMonster::inst()->openTime);
    EXPECT_FALSE(NianMonster::inst()->openTime.empty());
    Wait(0.5f);
    Screenshot("world_boss_intro");
    Press("big_monster_intro/history");
    WaitFor("big_monster_recents/reward_cell");
    Wait(0.5f);
    Screenshot("world_boss_history");
    EXPECT_EQ(FindAll("big_monster_recents/reward_cell").size(), 2u);
    EXPECT_FALSE(IsShown("big_monster_recents/empty"));
    // The day's only round: the arrow goes to the day before, whose last round the server's other hunters fought
    // without a killing blow, and then to its first, which had one.
    const std::string today = TextOf("big_monster_recents/round/time");
    Press("big_monster_recents/round/pre");
    EXPECT_EQ(WaitForRequest("game/big_nian_rank_info", 2).GetString("dtStr"), NianMonster::inst()->openDateList[2]);
    WaitUntil("the day before shows its last round",
              [] { return FindAll("big_monster_recents/reward_cell").size() == 3; });
    EXPECT_NE(TextOf("big_monster_recents/round/time"), today);
    EXPECT_FALSE(IsShown("big_monster_recents/catcher"));
    Press("big_monster_recents/round/pre");
    WaitUntil("the day's first round shows", [] { return FindAll("big_monster_recents/reward_cell").size() == 5; });
    EXPECT_TRUE(IsShown("big_monster_recents/catcher"));
    Wait(0.3f);
    Screenshot("world_boss_history_day_before");
    // The day before, with those rounds on the server: the window asks for that day's rankings and, with no list to
    // show, says why.
    const auto dayBefore = [this](Json rounds, int request, int day, const std::string& says,
                                  const std::string& saysNot, const char* screenshot) {
        Settings::Set(kPastRounds, std::move(rounds));
        Press("big_monster_recents/round/pre");
        EXPECT_EQ(WaitForRequest("game/big_nian_rank_info", request).GetString("dtStr"),
                  NianMonster::inst()->openDateList[day]);
        WaitFor("big_monster_recents/" + says);
        EXPECT_FALSE(IsShown("big_monster_recents/" + saysNot));
        EXPECT_FALSE(IsShown("big_monster_recents/reward_cell"));
        Wait(0.3f);
        Screenshot(screenshot);
    };
    // A day that had no round says so.
    dayBefore(Json::Array(), 3, 1, "empty", "no_hits", "world_boss_history_none");
    EXPECT_FALSE(IsShown("big_monster_recents/catcher"));
    // A round that nobody hit says so too.
    dayBefore(Json::Array({{{"at", 72600}, {"caught", false}, {"ranking", Json::Array()}}}), 4, 0, "no_hits", "empty",
              "world_boss_history_round_without_hits");
    ExpectSecondPlayerPassed();
}

// Alone at the table, the player fights the boss to its result; the server refuses the claim of the place's reward:
// no reward shows and nothing is paid.
JOURNEY(WorldBossJourney, WorldBossClaimRefused) {
    pausePerWaitingFrame = {};  // No second player runs beside this one.
    SitDown();
    OpenTheEvent();
    WaitFor("monster_hp", 70);
    for (const Ref<Node>& empty : FindAll("player_waitting_panel/back"))
        EXPECT_FALSE(Overlap(Find("big_monster_title"), empty)) << "an empty seat's notice covers the boss's title";
    Marksman marksman(*this, IsBoss);
    FightUntilTheResult(marksman, "world_boss_alone");
    WaitUntil("the last shots have landed", [this] {
        return Game::bulletManager->GetFireLength(Game::seatId) == 0 &&
               Game::bulletManager->GetReadyLength(Game::seatId) == 0 &&
               HandlerPlayerProperty::inst()->gold == ServerGold();
    });
    const int64_t gold = ServerGold();
    standIn->fish.Intercept("game/server_big_nian_get_reward", [](standin::Request& request) {
        request.Reply({{"code", 1}, {"userId", request.session.GetAccount().userId}, {"rewards", Json::Array()}});
    });
    Press("big_monster_reward/claim");
    WaitForRequest("game/server_big_nian_get_reward");
    WaitUntilGone("big_monster_reward");
    Wait(1);
    Screenshot("world_boss_claim_refused");
    EXPECT_FALSE(IsShown("reward_5")) << "a refused claim shows no reward";
    EXPECT_EQ(ServerGold(), gold);
    WaitUntil("the shown gold is the server's", [this] { return HandlerPlayerProperty::inst()->gold == ServerGold(); });
}

/// The other player of the world boss: fires at the boss until the result shows, and claims the place's reward.
TEST_F(SecondPlayerChild, FightsTheWorldBoss) {
    Connect();
    GoToTable();
    Marksman marksman(*this, IsBoss);
    WaitFor("big_monster_title", kRoundSeconds);
    while (!IsShown("big_monster_reward")) {
        ASSERT_LT(marksman.Frames(), 2 * kMostFiringFrames) << "no result of the world boss";
        std::this_thread::sleep_for(pausePerWaitingFrame);
        marksman.Fire();
    }
    marksman.Lift();
    Wait(0.5f);
    Screenshot("world_boss_result-second");
    Press("big_monster_reward/claim");
    WaitFor("reward_5");
}

}  // namespace
}  // namespace Fish
