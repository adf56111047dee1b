// The arena prize match: a room of its own, open on the event calendar from 09:00 to 24:00. A player signs up, free
// the first time of the day, is seated with a stock of bullets, scores by catching, meets timed tasks and is ranked
// against the day's players; the day's end ranks everyone and leaves a prize to claim from the reward list.

#include "standin/features/arena.h"

#include <algorithm>

#include "engine/base/wall_clock.h"
#include "standin/features/account_rewards.h"
#include "standin/features/event_calendar.h"
#include "standin/features/fish_login.h"
#include "standin/features/table/table.h"

namespace standin {
namespace {

// Takes a player from sign-up through shots, catches and timed tasks to a result, a rank and a
// claimed prize. The match lives in the account's ArenaPlayer, the current task in the seat's
// ArenaTask and the day's best scores in the server's ArenaDay. MatchEnter sets `playing`, which
// the table hooks and timers check before they touch the match, and EndMatch clears it and records
// the score. Today has to run before the day's fields are used, since it is what rolls them over;
// the hooks and timers read the state directly and rely on MatchEnter having called it.
constexpr const char* kEvent = "arena";
// Seconds since midnight: the match opens at 32400 and takes no new sign-ups from 84600, which is
// 23:30, though matches under way go on until the day closes.
constexpr double kOpens = 9 * 3600, kCloses = kDaySeconds, kSignUpCloses = 23.5 * 3600;
// What the lobby shows for the player: a free sign-up, one that costs the fee, or a match to go
// back to.
constexpr int kFree = 0, kFeeToPay = 1, kSignedUp = 2;
constexpr int kScoreItem = 5, kBulletItem = 7;
constexpr int kDailyGoals = 9101;
constexpr int kTaskIds[] = {1, 2};
// Places whose score is shown below the top three. They pair by position with `tierScores` in the
// data file, so a place added here needs a score added there.
constexpr int kTiers[] = {10, 50, 100};
constexpr double kWarningCheck = 30;
// The reasons of a refused entry.
constexpr int kClosed = 1, kSignUpOver = 2, kNotAllowed = 3, kNoDiamonds = 4, kNoCannon = 7, kNoGold = 8;
// Codes of two different answers: the first refuses a claim, the second tells a player why the
// match stopped without a result.
constexpr int kClaimFailed = 1, kDayEnded = 1;

// Loaded at the first call and kept for the life of the process, so references into it, as
// MatchInfo and Champions take them, stay valid.
const Json& ArenaData() {
    static const Json data = Data("activity/arena");
    return data;
}

int ArenaRid() { return ArenaData()["room"].GetInt("rid"); }

// Gives an absent value when no room has the arena's id; MatchEnter turns that into a refusal
// before it charges the fee.
Json ArenaRoom() {
    const Json rooms = Rooms();
    for (const Json& room : rooms.Items()) {
        if (room.GetInt("rid") == ArenaRid()) return room;
    }
    return {};
}

// Whole days since 1970: a time of 172900 seconds gives day 2, as does each second up to 259199.
// The same number keys the player's day and the standings.
int64_t DayOf(double now) { return static_cast<int64_t>(now / kDaySeconds); }

/// A prize waiting in the reward list.
struct Prize {
    int rank = 0;
    int64_t stime = 0, etime = 0;
    std::string instId;
    Json rwx;
};

/// A player's arena: the day's sign-ups and best score, the match under way and the prizes to claim.
struct ArenaPlayer {
    // No real day is -1, so the first call of Today on a new account rolls over and fills in the
    // goals.
    int64_t day = -1;
    int entries = 0;
    int best = 0;
    bool playing = false;
    // Belongs to the match rather than the day: it stays readable after the match ends and goes
    // back to 0 at the next sign-up.
    int score = 0;
    int bullets = 0;
    /// The day's score goals not reached yet.
    std::vector<int> openGoals;
    std::vector<Prize> prizes;
    // Counts the tasks begun over all matches; only its remainder matters, so a new match goes on
    // with the task after the last one.
    int nextTask = 0;

    // A match under way does not outlast the servers: its table is gone with them.
    static constexpr const char* kSavedAs = "arena";
    Json Save() const {
        Json goals = Json::Array(), owed = Json::Array();
        for (const int goal : openGoals) goals.Add(goal);
        for (const Prize& prize : prizes)
            owed.Add({{"rank", prize.rank},
                      {"stime", prize.stime},
                      {"etime", prize.etime},
                      {"instId", prize.instId},
                      {"rwx", prize.rwx}});
        return {{"day", day}, {"entries", entries}, {"best", best}, {"openGoals", goals}, {"prizes", owed}};
    }
    void Load(const Json& saved) {
        // A save without a day loads as -1, which makes Today start the day afresh.
        day = saved.GetInt64("day", -1);
        entries = saved.GetInt("entries");
        best = saved.GetInt("best");
        openGoals.clear();
        for (const Json& goal : saved["openGoals"].Items()) openGoals.push_back(goal.AsInt());
        prizes.clear();
        // The values are given by position, so they have to keep the order of the fields in Prize.
        for (const Json& prize : saved["prizes"].Items())
            prizes.push_back({prize.GetInt("rank"), prize.GetInt64("stime"), prize.GetInt64("etime"),
                              prize.GetString("instId"), prize["rwx"]});
    }
};

/// The day's players by their best score. They are ranked by the account's name of the moment, so a player who
/// renamed keeps the place.
struct ArenaDay {
    int64_t day = -1;
    std::map<int64_t, int> players;
    // The number in the last prize's id. It is saved and does not start over with a new day, so
    // ids do not repeat.
    int lastPrize = 0;

    static constexpr const char* kSavedAs = "arena_day";
    Json Save() const { return {{"day", day}, {"players", SaveMap(players)}, {"lastPrize", lastPrize}}; }
    void Load(const Json& saved) {
        day = saved.GetInt64("day", -1);
        LoadMap(saved["players"], players);
        lastPrize = saved.GetInt("lastPrize");
    }
};

/// The timed task of a seat: what is left to catch.
struct ArenaTask {
    int taskId = 0;
    int reward = 0;
    // Fish kind to the number still wanted; the task is won when no entry is above 0.
    std::map<int, int> toCatch;
    // False between the announcement and the start, so catches made in the lead time do not count
    // towards the task.
    bool running = false;
    Clock::TimerId timer = 0;
};

/// Whether a seat has been told that the day ends soon.
struct EndWarning {
    bool given = false;
};

ArenaRules& RulesOf(Server& server) { return server.State<ArenaRules>(); }

// The hooks are called for seats of other rooms too, so each of them asks this first.
bool IsArena(const Seat& seat) { return seat.table.room.GetInt("rid") == ArenaRid(); }

Json Goals() { return ConfigRow("ct_competition", "competition_id", kDailyGoals); }

/// The player's arena of today: a new day forgets yesterday's sign-ups and goals.
ArenaPlayer& Today(Server& server, Account& account) {
    ArenaPlayer& player = account.State<ArenaPlayer>();
    const int64_t today = DayOf(server.clock.Now());
    if (player.day != today) {
        // Prizes stay, as they are claimed on later days, and so does a match under way with its
        // score and bullets. Only the counts that belong to one day start over.
        player.day = today;
        player.entries = 0;
        player.best = 0;
        player.openGoals.clear();
        if (const Json goals = Goals(); !goals.IsAbsent())
            player.openGoals = {goals.GetInt("dailygoal_1"), goals.GetInt("dailygoal_2")};
    }
    return player;
}

ArenaDay& Standings(Server& server) {
    ArenaDay& standings = server.State<ArenaDay>();
    const int64_t today = DayOf(server.clock.Now());
    if (standings.day != today) {
        standings.day = today;
        standings.players.clear();
    }
    return standings;
}

/// A place of the day's ranking: a player of the day, or a sample rival, who has no user id.
struct Ranking {
    int64_t userId = 0;
    std::string name;
    int score = 0;
};

/// The day's players and the sample rivals, best first.
std::vector<Ranking> Ranked(Server& server) {
    std::vector<Ranking> ranked;
    // Rivals go in before the players, and players follow in the order of their user ids. The
    // stable sort keeps that order among equal scores, so a player who ties with a rival is placed
    // below it.
    for (const Json& rival : ArenaData()["rivals"].Items())
        ranked.push_back({0, rival.GetString("nm"), rival.GetInt("s")});
    for (const auto& [userId, best] : Standings(server).players) {
        const Account* account = server.accounts.Find(userId);
        ranked.push_back({userId, account ? account->name : "", best});
    }
    std::ranges::stable_sort(ranked, std::greater<>{}, &Ranking::score);
    return ranked;
}

/// 0 for a player without a score of the day.
int RankOf(Server& server, int64_t userId, int score) {
    // The score passed in only decides whether there is a rank at all. The place itself comes from
    // the best score in the standings, so a new score has to be stored there before its rank is
    // asked for. With rivals at 500 and 300 and a player at 300, the player is found at index 2
    // and ranks 3.
    if (score <= 0) return 0;
    const auto ranked = Ranked(server);
    const auto found = std::ranges::find(ranked, userId, &Ranking::userId);
    return found == ranked.end() ? 0 : static_cast<int>(found - ranked.begin()) + 1;
}

Json Standing(Server& server) {
    const auto ranked = Ranked(server);
    Json list = Json::Array();
    for (int place = 0; place < 3 && place < std::ssize(ranked); ++place)
        list.Add({{"rk", place + 1}, {"s", ranked[place].score}, {"nm", ranked[place].name}});
    const std::vector<Json>& floors = ArenaData()["tierScores"].Items();
    for (size_t k = 0; k < std::size(kTiers); ++k) {
        const int tier = kTiers[k];
        // The score of the player or rival who holds the place, or the data file's figure when the
        // ranking is too short to reach it. With 12 ranked, place 10 shows the score at index 9,
        // while 50 and 100 show the second and third of `tierScores`.
        const int needed = tier <= std::ssize(ranked) ? ranked[tier - 1].score : floors.at(k).AsInt();
        list.Add({{"rk", tier}, {"s", needed}, {"nm", ""}});
    }
    return list;
}

int64_t DayStart(Server& server) { return DayOf(server.clock.Now()) * static_cast<int64_t>(kDaySeconds); }

int StateOf(const ArenaPlayer& player) {
    // Checked before the entries, since a player in a match has at least one entry and would
    // otherwise be shown the fee.
    if (player.playing) return kSignedUp;
    return player.entries == 0 ? kFree : kFeeToPay;
}

int FeeOf(Server& server, const ArenaPlayer& player) {
    // Going back to a match under way costs nothing, just like the first sign-up of the day.
    return player.playing || player.entries == 0 ? 0 : RulesOf(server).fee;
}

void MatchList(Request& request) { request.ReplyAs("match_list", {{"rooms", Json::Array({ArenaData()["room"]})}}); }

void MatchInfo(Request& request) {
    Server& server = request.server;
    Account& account = request.GetAccount();
    const ArenaPlayer& player = Today(server, account);
    // The data lists the newest champion first, so this is last week's. The list must not be
    // empty, as front() needs an element.
    const Json& champion = ArenaData()["champions"].Items().front();
    const int64_t start = DayStart(server);
    request.ReplyAs("match_info", {{"roomId", ArenaRid()},
                                   {"score", player.best},
                                   {"rank", RankOf(server, account.userId, player.best)},
                                   {"state", StateOf(player)},
                                   {"fee", FeeOf(server, player)},
                                   {"type", ArenaData()["room"].GetString("type")},
                                   {"svTime", static_cast<int64_t>(server.clock.Now())},
                                   {"stime", start + static_cast<int64_t>(kOpens)},
                                   {"etime", start + static_cast<int64_t>(kCloses)},
                                   {"weekCp", {{"nm", champion["nm"]}, {"s", champion["s"]}}},
                                   {"rkLst", Standing(server)}});
}

void RefuseEntry(Request& request, int reason) { request.ReplyAs("match_enter", {{"reason", reason}}); }

void SendTask(Seat& seat, std::string_view action, const ArenaTask& task, int score, int timeLong) {
    seat.Send("tlmt_task", {{"action", action}, {"taskId", task.taskId}, {"score", score}, {"timeLong", timeLong}});
}

// Declared ahead because the tasks form a ring: ScheduleTask waits and calls StartTask, whose
// timer or a winning catch calls FinishTask, which schedules the next one.
void ScheduleTask(Seat& seat, double after);

void FinishTask(Seat& seat, bool won) {
    ArenaTask& task = seat.State<ArenaTask>();
    // A task can be ended by its timer, by a catch or by the end of the match. Whichever comes
    // first clears the flag, and a later call does nothing.
    if (!task.running) return;
    task.running = false;
    seat.table.server.clock.Cancel(task.timer);
    ArenaPlayer& player = seat.account.State<ArenaPlayer>();
    if (won) player.score += task.reward;
    SendTask(seat, "finish", task, won ? task.reward : 0, 0);
    // EndMatch clears `playing` before it calls here, which is what stops the ring of tasks.
    if (player.playing) ScheduleTask(seat, RulesOf(seat.table.server).taskGap);
}

void StartTask(Seat& seat) {
    ArenaPlayer& player = seat.account.State<ArenaPlayer>();
    if (!player.playing) return;
    // Takes the ids in turn: counts 0, 1 and 2 give tasks 1, 2 and 1 again.
    const int taskId = kTaskIds[player.nextTask++ % std::size(kTaskIds)];
    const Json row = ConfigRow("ct_match_task", "quest_id", taskId);
    if (row.IsAbsent()) return;
    ArenaTask& task = seat.State<ArenaTask>();
    // Replaces the whole task, so nothing of the previous one's remaining fish, flag or timer
    // carries over.
    task = {.taskId = taskId, .reward = row.GetInt("reward")};
    for (const int k : {1, 2, 3}) {
        const int fish = row.GetInt(Format("target{0}", k));
        // A target of 0 is an unused slot. Two slots with the same fish are added up, so 3 and 2
        // of one kind become 5 to catch.
        if (fish != 0) task.toCatch[fish] += row.GetInt(Format("number{0}", k));
    }
    const int seconds = row.GetInt("quest_time");
    SendTask(seat, "ready", task, task.reward, seconds);
    seat.After(RulesOf(seat.table.server).taskLead, [seconds](Seat& shown) {
        ArenaTask& due = shown.State<ArenaTask>();
        // The match may have ended during the lead time; the announced task is then dropped
        // without a start.
        if (!shown.account.State<ArenaPlayer>().playing) return;
        due.running = true;
        SendTask(shown, "start", due, due.reward, seconds);
        // The timer is kept so that FinishTask can cancel it when the task is won in time. Running
        // out counts as lost and adds no score.
        due.timer = shown.After(seconds, [](Seat& late) { FinishTask(late, false); });
    });
}

void ScheduleTask(Seat& seat, double after) {
    seat.After(after, [](Seat& due) { StartTask(due); });
}

void MatchEnter(Request& request) {
    Server& server = request.server;
    Account& account = request.GetAccount();
    ArenaPlayer& player = Today(server, account);
    const Json room = ArenaRoom();
    // A player whose match is still under way skips the checks, the fee and the reset, and goes
    // back to it with the score and bullets they had, even after sign-ups are over.
    if (!player.playing) {
        const double timeOfDay = server.clock.Now() - static_cast<double>(DayStart(server));
        if (!EventCalendar::IsOpen(server, kEvent)) return RefuseEntry(request, kClosed);
        // At 23:40 the time of day is 85200, past 84600, so a new sign-up is refused. An event
        // that is held open is exempt from this limit.
        const bool signUpOver = timeOfDay >= kSignUpCloses && timeOfDay < kCloses;
        if (signUpOver && !EventCalendar::IsHeldOpen(server, kEvent)) return RefuseEntry(request, kSignUpOver);
        if (room.IsAbsent()) return RefuseEntry(request, kNotAllowed);
        if (account.weaponId < room.GetInt("gLv")) return RefuseEntry(request, kNoCannon);
        if (account.gold < room.GetInt64("min_chip")) return RefuseEntry(request, kNoGold);
        const int fee = FeeOf(server, player);
        // The fee is taken after the other checks, so a player refused by one of them has paid
        // nothing.
        if (fee > 0 && !account.Spend(kDiamond, fee)) return RefuseEntry(request, kNoDiamonds);
        if (fee > 0) request.session.Send(account.ChangeMessage({kDiamond}));
        ++player.entries;
        player.playing = true;
        player.score = 0;
        player.bullets = RulesOf(server).bullets;
    }
    Seat* seat = TakeSeat(request, ArenaRid());
    if (!seat) {
        player.playing = false;
        return RefuseEntry(request, kNotAllowed);
    }
    SendTableInfo(request, *seat);
    if (!seat->State<ArenaTask>().running) ScheduleTask(*seat, RulesOf(server).firstTaskAfter);
}

void EndMatch(Seat& seat, int reason) {
    Server& server = seat.table.server;
    ArenaPlayer& player = seat.account.State<ArenaPlayer>();
    if (!player.playing) return;
    // Cleared first: FinishTask would otherwise schedule another task, and a second call of
    // EndMatch, such as one from the last-shot timer, would report the match twice.
    player.playing = false;
    FinishTask(seat, false);
    player.best = std::max(player.best, player.score);
    // A player's first match of the day creates an entry of 0 here. The best has to be stored
    // before the result below asks RankOf, which reads it back from the standings.
    int& best = Standings(server).players[seat.account.userId];
    best = std::max(best, player.best);
    if (reason != 0) return seat.Send("match_result", {{"reason", reason}});
    seat.Send("match_result", {{"reason", 0},
                               {"roomId", ArenaRid()},
                               {"rank", RankOf(server, seat.account.userId, player.best)},
                               {"score", player.score},
                               {"vipAdd", 0},
                               {"weaponAdd", 0},
                               {"artifactAdd", 0},
                               {"totalScore", player.score},
                               {"topScore", player.best}});
}

void Describe(Seat& seat, Json& player) {
    if (!IsArena(seat)) return;
    const ArenaPlayer& arena = seat.account.State<ArenaPlayer>();
    player.Set("leftBullet", seat.IsRobot() ? RulesOf(seat.table.server).bullets : arena.bullets);
    player.Set("score", seat.IsRobot() ? 0 : arena.score);
    player.Set("dailyTask", Json::Array(std::vector<Json>(arena.openGoals.begin(), arena.openGoals.end())));
}

void Fired(Seat& seat) {
    if (!IsArena(seat) || seat.IsRobot()) return;
    ArenaPlayer& player = seat.account.State<ArenaPlayer>();
    // Shots beyond the stock are not counted, so the result is scheduled once, by the shot that
    // brings the count to 0.
    if (!player.playing || player.bullets <= 0) return;
    // The match stays under way during the delay, so catches by the last bullets still add to the
    // score that EndMatch records.
    if (--player.bullets == 0)
        seat.After(RulesOf(seat.table.server).resultAfterLastShot, [](Seat& last) { EndMatch(last, 0); });
}

/// Pays the day's goals that the score has reached: the first in diamonds, the second in gold.
void PayGoals(Seat& seat, ArenaPlayer& player) {
    const Json goals = Goals();
    if (goals.IsAbsent()) return;
    std::vector<int> changed;
    for (const int k : {1, 2}) {
        const int goal = goals.GetInt(Format("dailygoal_{0}", k));
        const auto open = std::ranges::find(player.openGoals, goal);
        // Goals are measured against the score of the current match, not the day's total. With
        // goals of 500 and 2000, a score of 600 pays the first and leaves the second open.
        if (open == player.openGoals.end() || player.score < goal) continue;
        // A paid goal leaves the list until the next day, so a later match of the same day does
        // not pay it again.
        player.openGoals.erase(open);
        const int itemId = goals.GetInt(Format("reward_{0}_type", k));
        seat.account.Add(itemId, goals.GetInt(Format("reward_{0}_number", k)));
        changed.push_back(itemId);
    }
    if (!changed.empty()) seat.table.Broadcast(seat.account.ChangeMessage(changed));
}

void Catching(Catch& caught) {
    Seat& seat = caught.seat;
    if (!IsArena(seat) || seat.IsRobot()) return;
    ArenaPlayer& player = seat.account.State<ArenaPlayer>();
    if (!player.playing) return;
    player.score += caught.fish.multiple;
    ArenaTask& task = seat.State<ArenaTask>();
    if (task.running) {
        // Fish that the task does not name, or of which enough were caught, leave the counts
        // alone; they still add to the score.
        if (auto left = task.toCatch.find(caught.fish.resId); left != task.toCatch.end() && left->second > 0)
            --left->second;
        // Runs after each catch while a task is on. A win adds the reward to the score at once,
        // ahead of the goals and the score sent below.
        if (std::ranges::all_of(task.toCatch, [](const auto& entry) { return entry.second <= 0; }))
            FinishTask(seat, true);
    }
    // Has to follow the task, whose reward may carry the score over a goal: 480, a fish of 20 and
    // a reward of 100 make 600, which reaches a goal of 600.
    PayGoals(seat, player);
    // These two entries carry totals, the match's score and the bullets left, not what this one
    // fish brought.
    caught.drops[kScoreItem] = player.score;
    caught.drops[kBulletItem] = player.bullets;
}

/// The champions of the weeks before this one, the newest first: each week runs from a Monday to a Sunday, and the
/// data file gives the champions in that order.
Json Champions(Server& server) {
    const int64_t today = DayOf(server.clock.Now());
    // Adding 3 makes Monday the day with remainder 0. Day 10, a Sunday, gives 13 % 7 = 6 and so
    // Monday, day 4; day 4 itself gives 0.
    const int64_t thisMonday = today - (today + 3) % 7;  // 1970-01-01 was a Thursday.
    const auto date = [](int64_t day) {
        return engine::DateTime::FromSeconds(day * static_cast<int64_t>(kDaySeconds)).ToString("yyyy-MM-dd");
    };
    Json champions = Json::Array();
    int64_t monday = thisMonday;
    for (const Json& champion : ArenaData()["champions"].Items()) {
        // Steps back before the first use, so the first champion gets the week before the current
        // one.
        monday -= 7;
        champions.Add(Merged(champion, {{"wks", date(monday)}, {"wke", date(monday + 6)}}));
    }
    return champions;
}

void Famous(Request& request) {
    request.ReplyAs("match_famous", {{"roomId", ArenaRid()}, {"lst", Champions(request.server)}});
}

void Yesterday(Request& request) {
    const Json& yesterday = ArenaData()["yesterday"];
    request.ReplyAs("match_info_ystd", {{"roomId", ArenaRid()},
                                        {"score", 0},
                                        {"rank", 0},
                                        {"nm", yesterday["champion"]["nm"]},
                                        {"s", yesterday["champion"]["s"]},
                                        {"rkLst", yesterday["rkLst"]}});
}

Json RewardList(Request& request) {
    Server& server = request.server;
    ArenaPlayer& player = Today(server, request.GetAccount());
    Json prizes = Json::Array();
    for (const Prize& prize : player.prizes) {
        prizes.Add({{"rank", prize.rank},
                    {"stime", prize.stime},
                    {"etime", prize.etime},
                    {"type", ArenaData()["room"]["type"]},
                    {"times", 1},
                    {"roomId", std::to_string(ArenaRid())},
                    {"instId", prize.instId},
                    {"rwx", prize.rwx}});
    }
    // Stays an empty list while the event is closed, so the client is offered no match to enter.
    Json open = Json::Array();
    if (EventCalendar::IsOpen(server, kEvent)) {
        const int64_t start = DayStart(server);
        open.Add({{"canEnter", 1},
                  {"type", ArenaData()["room"]["type"]},
                  {"score", player.best},
                  {"rank", RankOf(server, request.GetAccount().userId, player.best)},
                  {"state", StateOf(player)},
                  {"stime", start + static_cast<int64_t>(kOpens)},
                  {"etime", start + static_cast<int64_t>(kCloses)},
                  {"fee", FeeOf(server, player)}});
    }
    return {{"lst", prizes}, {"goto", open}};
}

void RewardListRequest(Request& request) { request.ReplyAs("match_reward_list", RewardList(request)); }

void ClaimReward(Request& request) {
    ArenaPlayer& player = Today(request.server, request.GetAccount());
    const std::string instId = request.params.GetString("instId");
    const auto prize = std::ranges::find(player.prizes, instId, &Prize::instId);
    if (prize == player.prizes.end())
        return request.ReplyAs("match_reward", {{"reason", kClaimFailed}, {"reward", Json::Array()}});
    // The lines are copied out before the erase, which destroys the prize that the iterator points
    // to.
    Json lines = Json::Array();
    for (const auto& [name, count] : prize->rwx.Members()) lines.Add({{"name", name}, {"count", count}});
    // Removed before it is paid, so a second claim with the same id finds nothing and is refused.
    player.prizes.erase(prize);
    request.ReplyAs("match_reward", {{"reason", 0}, {"reward", lines}});
    PayLines(request, lines);
}

Json PrizeFor(int rank) {
    // The first tier that reaches the rank wins, so the data has to list them by rising `upTo`.
    // With tiers up to 1, 3 and 10, rank 2 takes the second; a rank past the last tier gets an
    // absent value.
    for (const Json& tier : ArenaData()["prizesByRank"].Items()) {
        if (rank <= tier.GetInt("upTo")) return tier["rwx"];
    }
    return {};
}

/// At midnight: matches still under way end unfinished, and each of the day's players gets the prize of their rank.
void CloseDay(Server& server) {
    for (const auto& table : Tables::Of(server).open) {
        for (const auto& seat : table->Seats()) {
            if (IsArena(*seat) && !seat->IsRobot()) EndMatch(*seat, kDayEnded);
        }
    }
    ArenaDay& standings = server.State<ArenaDay>();
    const int64_t start = standings.day * static_cast<int64_t>(kDaySeconds);
    for (const auto& [userId, best] : standings.players) {
        Account* account = server.accounts.Find(userId);
        const int rank = RankOf(server, userId, best);
        const Json rwx = PrizeFor(rank);
        if (!account || rank == 0 || rwx.IsAbsent()) continue;
        // One second is taken off the end so that it falls on the match's own day, at 23:59:59.
        // The id joins the day and the running number, as in "day20500-7", and is what ClaimReward
        // looks up.
        account->State<ArenaPlayer>().prizes.push_back(
            {rank, start + static_cast<int64_t>(kOpens), start + static_cast<int64_t>(kCloses) - 1,
             Format("day{0}-{1}", standings.day, ++standings.lastPrize), rwx});
    }
    standings.players.clear();
}

/// Tells the players of a match, once a day, that the day ends soon.
void WarnOfTheEnd(Server& server) {
    if (!EventCalendar::IsOpen(server, kEvent)) return;
    const double left = EventCalendar::NextChange(server, kEvent) - server.clock.Now();
    // Rounded down, so with a limit of 10 the warning starts below 11 minutes: 655 seconds left
    // count as 10.
    const int minutes = static_cast<int>(left / 60);
    if (minutes > RulesOf(server).warningMinutes) return;
    for (const auto& table : Tables::Of(server).open) {
        for (const auto& seat : table->Seats()) {
            ArenaPlayer& player = seat->account.State<ArenaPlayer>();
            if (!IsArena(*seat) || seat->IsRobot() || !player.playing) continue;
            // Sets the flag and reads its old value in one step, so the checks that follow every
            // 30 seconds do not repeat the warning to this seat.
            if (std::exchange(seat->State<EndWarning>().given, true)) continue;
            seat->Send("match_end_notify", {{"minutesLeft", minutes}});
        }
    }
}

const Feature arena("arena", [](Server& server) {
    EventCalendar::Add(server, kEvent, {kOpens, kCloses}, [](Server& changed, bool open) {
        if (!open) CloseDay(changed);
    });
    server.fish.On("game/match_list", MatchList);
    server.fish.On("room/match_info", MatchInfo);
    server.fish.On("game/match_enter", MatchEnter);
    server.fish.On("room/match_famous", Famous);
    server.fish.On("room/match_info_ystd", Yesterday);
    server.fish.On("game/match_reward_list", RewardListRequest);
    server.fish.On("game/match_reward", ClaimReward);
    Tables& tables = Tables::Of(server);
    tables.describeSeat.Add(Describe);
    tables.fired.Add(Fired);
    tables.catching.Add(Catching);
    server.clock.Every(kWarningCheck, [&server] { WarnOfTheEnd(server); });
});

}  // namespace
}  // namespace standin
