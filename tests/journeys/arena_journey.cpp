#include "engine/base/format.h"
#include "engine/base/wall_clock.h"
#include "engine/ui/text.h"
#include "plugin/activities/events/arena/arena_lobby.h"
#include "plugin/activities/events/arena/arena_table.h"
#include "plugin/battle/table/arena.h"
#include "plugin/config/config.h"
#include "standin/features/arena.h"
#include "standin/features/event_calendar.h"
#include "tests/journeys/skill_table_journey.h"

namespace Fish {
namespace {

constexpr int kThousandfoldCannon = 2123;
constexpr int kBullets = 40;

class ArenaJourney : public SkillTableJourney {
protected:
    ArenaJourney() {
        auto server = standIn.Lock();
        standin::ArenaRules& rules = server->State<standin::ArenaRules>();
        rules.bullets = kBullets;
        rules.firstTaskAfter = 1;
        rules.taskGap = 10;
        rules.taskLead = 1;
        standin::EventCalendar::Set(*server, "arena", true);
    }

    /// Shoots at a fish until it is caught or the bullets are gone.
    void Catch(int fishId) {
        for (int shot = 0; shot < 12 && GameView::inst->GetFishByFishId(fishId) && Arena::leftBullet > 0; ++shot) {
            ShootAt(fishId);
            Wait(0.4f);
        }
    }

    /// The node stands clear of every other seat's "Waiting for a player" label.
    static void ExpectClearOfTheEmptySeats(const std::string& path) {
        for (int seatId = 1; seatId <= kSeatCount; ++seatId) {
            const std::string label = Format("seat_{0}/player_waitting_panel", seatId);
            if (seatId != Game::seatId && IsShown(label))
                EXPECT_FALSE(Overlap(Find(path), Find(label))) << path << " covers " << label;
        }
    }

    void OpenArena() {
        Press("arena_btn");
        WaitFor("arena_main/challenge");
        Wait(0.5f);
    }
};

JOURNEY(ArenaJourney, Arena) {
    standIn->accounts.Sample().weaponId = kThousandfoldCannon;
    LogInToQuietLobby();

    // The lobby's button opens the day's standing; the first match of the day is free.
    OpenArena();
    EXPECT_EQ(TextOf("arena_main/challenge/label"), "Play free");
    EXPECT_EQ(TextOf("arena_main/head/score"), "Score: --");
    Screenshot("arena_lobby");
    Press("arena_main/tools/king");
    WaitFor("arena_king");
    Wait(0.5f);
    Screenshot("arena_champions");
    {
        // The newest champion is of the week before this one, from its Monday to its Sunday.
        const int64_t today = static_cast<int64_t>(standIn->clock.Now()) / 86400;
        const int64_t sunday = today - (today + 3) % 7 - 1;
        const auto shown = [](int64_t day) { return engine::DateTime::FromSeconds(day * 86400).ToString("MM.dd"); };
        const std::vector<Ref<Node>> weeks = FindAll("arena_king_item");
        ASSERT_FALSE(weeks.empty());
        EXPECT_EQ(weeks.front()->Find("date")->Get<Text>()->text, shown(sunday - 6) + "-" + shown(sunday));
    }
    Press("arena_king/anchor/close");
    Press("arena_main/tools/ranking");
    WaitFor("arena_yesterday");
    Wait(0.5f);
    Screenshot("arena_yesterday");
    ExpectOneRowInside("arena_yesterday/tiers", FindAll("arena_main_cell"));  // all six tiers, none cut at an edge
    Press("arena_yesterday/anchor/close");
    Press("arena_main/tools/rules");
    WaitFor("arena_rule");
    Press("arena_rule/tabs/tab2");
    Wait(0.4f);
    Screenshot("arena_rules");
    Press("arena_rule/anchor/close");

    // Before the day's match opens a new player has nothing to collect or challenge, and the list says so; once it
    // opens, the day's match is a row to challenge.
    standin::EventCalendar::Set(*standIn.Lock(), "arena", false);
    Press("arena_main/tools/reward");
    WaitFor("arena_reward/empty/text");
    Wait(0.5f);
    Screenshot("arena_rewards_none");
    EXPECT_EQ(TextOf("arena_reward/empty/text"), Config::Str("string_arena_reward_empty"));
    EXPECT_TRUE(FindAll("arena_reward_cell").empty());
    Press("arena_reward/anchor/close");
    WaitUntilGone("arena_reward");
    standin::EventCalendar::Set(*standIn.Lock(), "arena", true);
    Press("arena_main/tools/reward");
    WaitFor("arena_reward_cell[0]");
    EXPECT_FALSE(IsShown("arena_reward/empty"));
    EXPECT_EQ(TextOf("arena_reward_cell[0]/button/label"), "Play");
    Press("arena_reward/anchor/close");
    WaitUntilGone("arena_reward");

    // The challenge enters the match room, where the server seats the player with the match's bullets.
    Press("arena_main/challenge");
    EXPECT_EQ(WaitForRequest("game/match_enter").GetString("type"), "1");
    WaitUntil("the match table stands", [] { return Game::playing && GameView::inst && !IsShown("Canvas/loading"); });
    ReportHits();
    EXPECT_TRUE(Arena::inArena);
    WaitFor("arena_pro_left");
    EXPECT_EQ(Arena::leftBullet, kBullets);
    EXPECT_FALSE(IsShown("player_skill_weapon"));
    // A match has no summon or freeze, and a larger fury button.
    WaitFor("skill_bar/column/lock");
    EXPECT_FALSE(IsShown("skill_bar/column/freeze"));
    EXPECT_FALSE(IsShown("skill_bar/column/summon"));
    EXPECT_FLOAT_EQ(Find("skill_bar/column/fury")->LocalScale().x, 1.3f);

    // The first task names three fish; catching them in time wins its cup, whose bonus joins the score.
    WaitFor("arena_task_title", 5);
    Wait(1);
    Screenshot("arena_task");
    EXPECT_GE(FindAll("player_waitting_panel").size(), 2u) << "the top seats are empty";
    ExpectClearOfTheEmptySeats("arena_task_title");
    std::vector<int> targets;
    for (const char* track : {"bonus_1203", "bonus_1202", "bonus_1201"}) targets.push_back(Spawn(track));
    for (const int fish : targets) Catch(fish);
    WaitFor("arena_congratulations", 5);
    Screenshot("arena_task_won");
    const int before = Arena::arenaScore;
    WaitUntil(
        "the cup lands", [] { return !Arena::inst().isArenaTaskRewardEnd; }, 10);
    EXPECT_EQ(Arena::arenaScore, before + 300);
    Screenshot("arena_score");
    ExpectClearOfTheEmptySeats("arena_main/banner");

    // The next task runs out: it is lost, and the score is shown as the server keeps it.
    WaitFor("arena_task_title", 10);
    WaitFor("arena_failure", 50);
    Wait(0.5f);
    Screenshot("arena_task_lost");
    EXPECT_FALSE(Arena::inst().isArenaTaskRewardEnd);
    standIn->fish.Push("match_end_notify", {{"minutesLeft", 5}});
    WaitFor("arena_nearly_end");
    Wait(0.5f);
    Screenshot("arena_nearly_end");

    // The rest of the bullets go at a school; the last one ends the match and its result shows.
    for (int shot = 0; Arena::leftBullet > 0 && shot < 3 * kBullets; ++shot) {
        if (GameView::inst->GetFishesInScreen().empty()) {
            // A bullet still on its way may catch the first fish of the school before it is on screen: any will do.
            standin::Tables::Of(*standIn.Lock()).open.at(0)->Spawn("school_1");
            WaitUntil("a fish swims on screen", [] { return !GameView::inst->GetFishesInScreen().empty(); });
        }
        ShootAt(GameView::inst->GetFishesInScreen().front()->fishId);
        Wait(0.25f);
    }
    EXPECT_EQ(Arena::leftBullet, 0);
    WaitFor("arena_bullet_useup", 6);
    Screenshot("arena_bullets_used");
    WaitFor("arena_end/ok", 6);
    Wait(0.6f);
    Screenshot("arena_result");
    EXPECT_EQ(TextOf("arena_end/lines/score/value"), std::to_string(Arena::arenaScore));

    // Back in the lobby the day's next match costs diamonds. The day's end ranks the player among the day's rivals
    // and leaves the prize of that rank in the reward list.
    Press("arena_end/ok");
    WaitFor("arena_btn", 20);
    OpenArena();
    EXPECT_FALSE(IsShown("arena_main/challenge/label"));
    Screenshot("arena_lobby_fee");
    {
        auto server = standIn.Lock();
        standin::EventCalendar::Set(*server, "arena", false);
        standin::EventCalendar::Set(*server, "arena", true);
    }
    Press("arena_main/tools/reward");
    WaitFor("arena_reward_cell[0]");
    Wait(0.5f);
    Screenshot("arena_rewards");
    const int64_t lasers = standIn->accounts.Sample().Count(3106);
    EXPECT_EQ(TextOf("arena_reward_cell[1]/button/label"), "Play");
    Press("arena_reward_cell[0]/button");
    EXPECT_TRUE(WaitForRequest("game/match_reward").GetString("instId").starts_with("day"));
    WaitFor("reward_5");
    Wait(0.5f);
    Screenshot("arena_reward_claimed");
    EXPECT_EQ(standIn->accounts.Sample().Count(3106), lasers + 3);
    WaitForRequest("game/match_reward_list", 2);
}

}  // namespace
}  // namespace Fish
