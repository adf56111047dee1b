// The board game: the piece's board and moves, the rewards on its way, the day's treasure, the dice tasks and the
// dice that fish drop at a table while the event is open. The server decides every roll.
#include "standin/features/board_game.h"

#include <algorithm>
#include <cmath>

#include "standin/features/account_rewards.h"
#include "standin/features/activity_list.h"
#include "standin/features/event_calendar.h"
#include "standin/features/table/table.h"

namespace standin {
namespace {

// Runs a dice board game whose state is the account's BoardGame. The request handlers reach that
// state through GameOf, which first starts a new day if needed. Roll spends a die, walks the path
// that PathOf builds, pays chests and prizes, and moves on to the next mission at the final cell.
// The day's rolls and catches then unlock the treasure and the dice tasks, while OnCaught turns
// catches back into dice. Boards, chests, prizes and tasks come from one data file, and the
// feature at the end connects the handlers.
constexpr char kEvent[] = "monopoly";
/// The board is open from eight in the morning to midnight, UTC.
constexpr EventHours kHours{8 * 3600, kDaySeconds};
constexpr int kRefused = 1;
constexpr int kNoDice = 2;
// Answers a claim that has nothing to pay, whether the goal is not reached or the reward was
// already taken.
constexpr int kNotYet = 3;
constexpr int kFaces = 6;
/// More rockets and ladders than this in one move would be a loop in the data.
constexpr int kMostJumps = 8;

// The data is loaded at the first call and kept, so the references into it that other functions
// return stay valid.
const Json& GameData() {
    static const Json data = Data("activity/board_game");
    return data;
}

const Json& Missions() { return GameData()["missions"]; }

// Counts whole UTC days since the epoch: 129600 seconds is a day and a half, which gives day 1.
int64_t DayOf(double unixNow) { return static_cast<int64_t>(std::floor(unixNow / kDaySeconds)); }

// The day changes lazily, at the first request after midnight, so no timer is needed. Only the
// day's counts, the treasure flag and the paid tasks are reset; the mission, position, bonus and
// pool carry over. A new account has day -1 and so takes the same branch.
BoardGame& GameOf(Request& request) {
    BoardGame& game = request.GetAccount().State<BoardGame>();
    const int64_t today = DayOf(request.server.clock.Now());
    if (game.day != today) {
        game.day = today;
        game.rolls = game.catches = 0;
        game.treasureTaken = false;
        game.paidTasks.clear();
    }
    return game;
}

// Mission ids count from 1. The clamp keeps a saved id usable when the data has fewer missions:
// with 5 missions, id 7 gives the last one. The data must hold at least one mission.
const Json& Mission(const BoardGame& game) { return Missions()[std::clamp(game.missionId, 1, Missions().Size()) - 1]; }

// Jumps are keyed by the cell's number as text. The result is -1 when no jump starts there, which
// leaves 0 free as a real target.
int JumpFrom(const Json& jumps, int cell) { return jumps.GetInt(std::to_string(cell), -1); }

// Keeps only the cells where jumps start and drops their targets.
Json Cells(const Json& jumps) {
    Json cells = Json::Array();
    for (const auto& [cell, to] : jumps.Members()) cells.Add(ParseInt(cell));
    return cells;
}

/// The mission's prize with its bonus.
Json Prize(const BoardGame& game) {
    Json prize = Json::Array();
    for (const Json& line : Mission(game)["prize"].Items()) {
        // The bonus raises only the gold line: a count of 1000 with an addition of 0.25 becomes
        // 1250. Other lines keep their count.
        const bool gold = line.GetString("name") == "user:chip";
        const int64_t count = line.GetInt64("count");
        prize.Add({{"name", line.GetString("name")},
                   {"count", gold ? static_cast<int64_t>(std::llround(count * (1 + game.addition))) : count}});
    }
    return prize;
}

Json PrizeSummary(const BoardGame& game) {
    Json summary = Json::Array();
    for (int i = 0; i < Missions().Size(); ++i) {
        // Works on a copy, so trying the other mission ids leaves the player's own game unchanged.
        // The bonus belongs to the current mission, so the others are shown without it.
        BoardGame other = game;
        other.missionId = i + 1;
        if (other.missionId != game.missionId) other.addition = 0;
        summary.Add(Prize(other));
    }
    return summary;
}

bool IsOpen(Request& request) { return EventCalendar::IsOpen(request.server, kEvent); }

void ShowMap(Request& request) {
    if (!IsOpen(request)) return request.Reply({{"code", kRefused}});
    const BoardGame& game = GameOf(request);
    const Json& mission = Mission(game);
    const double now = request.server.clock.Now();
    request.Reply({{"code", 0},
                   {"maps",
                    {{"mission_id", game.missionId},
                     {"10001", Cells(mission["rockets"])},
                     {"10002", mission["chests"]},
                     {"10003", mission.GetInt("final")},
                     {"10004", mission["ladders"]}}},
                   {"pos", game.pos},
                   {"lottery_count", request.GetAccount().Count(kBoardDice)},
                   {"final_mission_prize", GameData()["final_prize"]},
                   {"mission_prize_summary", PrizeSummary(game)},
                   {"mission_add_ratio", game.addition},
                   {"left_seconds", static_cast<int64_t>(EventCalendar::NextChange(request.server, kEvent) - now)}});
}

/// The cells that the piece passes through: where it was, where the roll takes it, and where each rocket or ladder
/// then takes it.
std::vector<int> PathOf(const Json& mission, int from, int roll) {
    const int last = mission.GetInt("final");
    // A roll past the end stops on the final cell: from 28 with a roll of 5 and a final cell of
    // 30, the piece lands on 30.
    std::vector<int> path{from, std::min(from + roll, last)};
    for (int jumps = 0; jumps < kMostJumps; ++jumps) {
        const int at = path.back();
        // A ladder wins over a rocket on the same cell. Each target is checked again, so jumps
        // chain: from 3 with a roll of 4 and a ladder from 7 to 15, the path is 3, 7, 15.
        int next = JumpFrom(mission["ladders"], at);
        if (next < 0) next = JumpFrom(mission["rockets"], at);
        if (next < 0) break;
        path.push_back(next);
    }
    return path;
}

// Credits the account but sends nothing. The item ids gather in changed, so the caller can report
// several payments in one message.
void Pay(Account& account, const Json& lines, std::vector<int>& changed) {
    for (const Json& line : lines.Items()) {
        const int itemId = ItemOfReward(line.GetString("name"));
        account.Add(itemId, line.GetInt64("count"));
        changed.push_back(itemId);
    }
}

/// The chest on a cell gives the rewards of the list in turn, by its place on the board.
const Json& ChestAt(const Json& mission, int cell) {
    // Call this only for a cell that passes HasChest, because the search result is used without a
    // check. With 3 rewards, the chest at index 4 of the mission's list gives reward 4 % 3 = 1.
    const Json& chests = mission["chests"];
    const std::vector<Json>& cells = chests.Items();
    const auto found = std::ranges::find_if(cells, [cell](const Json& c) { return c.AsInt() == cell; });
    const Json& rewards = GameData()["chest_rewards"];
    return rewards[static_cast<int>((found - cells.begin()) % rewards.Size())];
}

bool HasChest(const Json& mission, int cell) {
    return std::ranges::any_of(mission["chests"].Items(), [cell](const Json& c) { return c.AsInt() == cell; });
}

void Roll(Request& request) {
    if (!IsOpen(request)) return request.Reply({{"code", kRefused}});
    Account& account = request.GetAccount();
    BoardGame& game = GameOf(request);
    // Spending comes before any change to the game, so a player without dice gets the refusal and
    // keeps the same position and counts.
    if (!account.Spend(kBoardDice, 1)) return request.Reply({{"code", kNoDice}});
    ++game.rolls;
    game.joined = true;
    const Json& mission = Mission(game);
    // The upper bound is exclusive, hence the + 1 for rolls from 1 to 6.
    const int roll = request.server.dice.Range(1, kFaces + 1);
    const std::vector<int> path = PathOf(mission, game.pos, roll);
    std::vector<int> changed{kBoardDice};
    // The first empty entry stands for the starting cell, so that the reward list matches the path
    // entry by entry. The loop below therefore begins at 1.
    Json rewards = Json::Array({{{"type", "empty"}}});
    Json prize = Prize(game);
    bool finished = false;
    for (size_t k = 1; k < path.size(); ++k) {
        const int cell = path[k];
        if (cell == mission.GetInt("final")) {
            rewards.Add({{"type", "mission"}, {"reward", prize}});
            finished = true;
        } else if (HasChest(mission, cell)) {
            const Json& chest = ChestAt(mission, cell);
            rewards.Add(chest);
            if (chest.GetString("type") == "ratio") {
                game.addition += chest.GetDouble("reward");
                // The prize is worked out again at once, so a bonus found in this move counts if a
                // later jump in the same move reaches the final cell.
                prize = Prize(game);
            } else {
                Pay(account, chest["reward"], changed);
            }
        } else {
            rewards.Add({{"type", "empty"}});
        }
    }
    game.pos = path.back();
    // Payment waits until the whole path is walked. The local prize still holds the finished
    // mission's reward for the reply, after the game has moved on to the next mission. The last
    // mission also pays the final prize and leads back to mission 1.
    if (finished) {
        Pay(account, prize, changed);
        const bool lastMission = game.missionId == Missions().Size();
        if (lastMission) Pay(account, GameData()["final_prize"], changed);
        game.missionId = lastMission ? 1 : game.missionId + 1;
        game.pos = 0;
        game.addition = 0;
    }
    Json cells = Json::Array();
    for (int cell : path) cells.Add(cell);
    request.Reply({{"code", 0},
                   {"move_result",
                    {{"spin_num", roll},
                     {"mission_prize", prize},
                     {"move_path_list", cells},
                     {"move_reward_list", rewards},
                     {"lottery_count", account.Count(kBoardDice)}}}});
    request.session.Send(account.ChangeMessage(changed));
}

const Json& Treasure() { return GameData()["treasure"]; }

void TreasureState(Request& request) {
    const BoardGame& game = GameOf(request);
    const double now = request.server.clock.Now();
    const double nextDay = static_cast<double>(DayOf(now) + 1) * kDaySeconds;
    // The used count is capped at the number of dice needed, so further rolls don't show more than
    // the total.
    request.Reply({{"code", 0},
                   {"totalCount", Treasure().GetInt("dice")},
                   {"dayUseCount", std::min(game.rolls, Treasure().GetInt("dice"))},
                   {"leftSeconds", static_cast<int64_t>(nextDay - now)},
                   {"recvFlag", game.treasureTaken},
                   {"task_id", Treasure().GetInt("task_id")},
                   {"reward", Treasure()["reward"]}});
}

void TakeTreasure(Request& request) {
    BoardGame& game = GameOf(request);
    if (game.treasureTaken || game.rolls < Treasure().GetInt("dice")) return request.Reply({{"code", kNotYet}});
    // The flag blocks a second claim until GameOf clears it on a new day.
    game.treasureTaken = true;
    request.Reply({{"code", 0}, {"reward", Treasure()["reward"]}});
    PayLines(request, Treasure()["reward"]);
}

// Login counts as one step done, so such a task needs a goal of 1. Any kind other than login and
// rolls counts catches. The cap at the goal means that a finished task shows exactly its goal.
int Progress(const BoardGame& game, const Json& task) {
    const std::string kind = task.GetString("kind");
    const int done = kind == "login" ? 1 : kind == "rolls" ? game.rolls : game.catches;
    return std::min(done, task.GetInt("goal"));
}

// The number in the name is kBoardDice plus 10000, the same offset that competition.cpp adds to
// its trophy, so change it together with kBoardDice.
Json DiceLine(int count) { return Json::Array({{{"name", "item:13564"}, {"count", count}}}); }

void ListTasks(Request& request) {
    const BoardGame& game = GameOf(request);
    Json tasks = Json::Array();
    for (const Json& task : GameData()["tasks"].Items()) {
        tasks.Add({{"task_id", task.GetString("task_id")},
                   {"reward_items", DiceLine(task.GetInt("reward"))},
                   {"desc", task.GetString("desc")},
                   {"cur_progress", Progress(game, task)},
                   {"max_progress", task.GetInt("goal")},
                   {"rewarded", game.paidTasks.contains(task.GetString("task_id"))}});
    }
    request.Reply({{"code", 0}, {"quest_task_info", tasks}});
}

/// One task by "quest_task_id" (or the single claim's "task_id"), or every finished one.
void PayTasks(Request& request) {
    BoardGame& game = GameOf(request);
    std::string wanted = request.params.GetString("quest_task_id");
    if (wanted.empty()) wanted = request.params.GetString("task_id");
    int dice = 0;
    for (const Json& task : GameData()["tasks"].Items()) {
        const std::string id = task.GetString("task_id");
        if (!wanted.empty() && id != wanted) continue;
        // Paid and unfinished tasks are skipped silently, so one claim can cover the rest. Two
        // finished tasks worth 2 and 3 dice are paid as one line of 5.
        if (game.paidTasks.contains(id) || Progress(game, task) < task.GetInt("goal")) continue;
        game.paidTasks.insert(id);
        dice += task.GetInt("reward");
    }
    // An unknown task id also ends here, since it matches nothing.
    if (dice == 0) return request.Reply({{"code", kNotYet}});
    request.Reply({{"code", 0}, {"reward_items", DiceLine(dice)}});
    PayLines(request, DiceLine(dice));
}

/// Each catch fills the dock's bar by the fish's multiple; a full bar drops a die from that fish.
void OnCaught(Server& server, const Catch& caught) {
    Seat& seat = caught.seat;
    if (seat.IsRobot() || !EventCalendar::IsOpen(server, kEvent)) return;
    BoardGame& game = seat.account.State<BoardGame>();
    if (!game.joined) return;
    ++game.catches;
    const int cap = GameData()["dock"].GetInt("pool_cap");
    game.pool += std::max(1, caught.fish.multiple);
    int drops = 0;
    // One big fish can fill the bar several times: with a cap of 100, a pool of 90 and a multiple
    // of 250, the pool reaches 340, drops 3 dice and keeps 40. The cap must be above zero for the
    // loop to end.
    while (game.pool >= cap) {
        game.pool -= cap;
        ++drops;
    }
    if (drops > 0) seat.account.Add(kBoardDice, drops);
    // Sent even without a drop, so that the bar moves with each counted catch; a fish_id of 0 then
    // means that nothing fell.
    seat.Send("game", {{"action", "notify_monopoly_info"},
                       {"monopoly_info",
                        {{"lottery_count", seat.account.Count(kBoardDice)},
                         {"lottery_pool", game.pool},
                         {"lottery_pool_cap", cap},
                         {"pos", game.pos},
                         {"fish_id", drops > 0 ? caught.fish.id : 0},
                         {"drop_count", drops}}}});
    if (drops > 0 && seat.Client()) seat.Client()->Send(seat.account.ChangeMessage({kBoardDice}));
}

const Feature boardGame("board_game", [](Server& server) {
    ActivityList::Join(server, kEvent);
    EventCalendar::Add(server, kEvent, kHours, [](Server& s, bool) { ActivityList::Tell(s); });
    server.fish.On("game/monopoly_map", ShowMap);
    server.fish.On("game/monopoly_move", Roll);
    server.fish.On("game/monopoly_task_notify", TreasureState);
    server.fish.On("game/monopoly_task_get", TakeTreasure);
    server.fish.On("game/monopoly_quest_task_info", ListTasks);
    server.fish.On("table_call2/monopoly_quest_task_info", ListTasks);
    server.fish.On("game/monopoly_quest_task_reward", PayTasks);
    server.fish.On("table_call2/monopoly_quest_task_reward", PayTasks);
    // The callback keeps a reference to the server, which must outlive it.
    Tables::Of(server).caught.Add([&server](const Catch& caught) { OnCaught(server, caught); });
});

}  // namespace

// The keys must match those that Load reads.
Json BoardGame::Save() const {
    Json tasks = Json::Array();
    for (const std::string& id : paidTasks) tasks.Add(id);
    return {{"mission", missionId}, {"pos", pos},         {"addition", addition},      {"day", day},
            {"rolls", rolls},       {"catches", catches}, {"treasure", treasureTaken}, {"tasks", tasks},
            {"pool", pool},         {"joined", joined}};
}

// Without a saved day, -1 makes the next GameOf call start a new day. The task ids are added
// without clearing the set, so load into a fresh object.
void BoardGame::Load(const Json& saved) {
    missionId = saved.GetInt("mission", 1);
    pos = saved.GetInt("pos");
    addition = saved.GetDouble("addition");
    day = saved.GetInt64("day", -1);
    rolls = saved.GetInt("rolls");
    catches = saved.GetInt("catches");
    treasureTaken = saved.GetBool("treasure");
    for (const Json& id : saved["tasks"].Items()) paidTasks.insert(id.AsString());
    pool = saved.GetInt("pool");
    joined = saved.GetBool("joined");
}

}  // namespace standin
