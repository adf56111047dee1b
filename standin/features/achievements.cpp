// The achievements, counted from what a player does at the tables, and the daily quests with their five boxes.

#include "standin/features/achievements.h"

#include <cmath>
#include <optional>

#include "standin/features/account_rewards.h"
#include "standin/features/fish_login.h"
#include "standin/features/table/game_tables.h"
#include "standin/features/table/table.h"

namespace standin {
namespace {

constexpr int kRefused = 1;
constexpr int kLegendId = 1099999;
constexpr int kLegendReward = 3554;
constexpr int kLegendPoints = 100;
constexpr double kDay = 86400;

// Saved by number: new measures go at the end.
enum class Measure { Shots, Gold, Fish, Bosses, Quests, BigBox, Locks, Freezes, Furies, Shares };

/// An achievement: what it counts, its goal, its points and its reward.
struct Goal {
    int64_t id;
    int main;
    int sub;
    Measure measure;
    // Compared with the running count of `measure`, which starts from nothing for an account and
    // is not reset between goals.
    int64_t total;
    int points;
    int itemId;
    int count;
};

// Goals of one measure share its count: the 20th shot reaches 1010001, and the same count runs on
// to 200 for 1010002 and 2000 for 1010003. The ids are the keys of the saved states and dates, so
// a changed id would lose a player's progress on it.
const std::vector<Goal> kGoals = {
    {1010001, 1, 1, Measure::Shots, 20, 10, kDiamond, 10},   {1010002, 1, 1, Measure::Shots, 200, 20, kGold, 5000},
    {1010003, 1, 1, Measure::Shots, 2000, 30, kDiamond, 50}, {1020001, 1, 2, Measure::Gold, 5000, 10, kGold, 2000},
    {1020002, 1, 2, Measure::Gold, 50000, 20, kDiamond, 30}, {2010001, 2, 1, Measure::Fish, 10, 10, kGold, 3000},
    {2010002, 2, 1, Measure::Fish, 100, 20, kDiamond, 20},   {2020001, 2, 2, Measure::Bosses, 1, 30, kDiamond, 50},
    {3010001, 3, 1, Measure::Quests, 3, 10, kGold, 5000},    {3010002, 3, 1, Measure::BigBox, 1, 20, kDiamond, 30},
};

const std::vector<std::pair<int, const char*>> kMains = {
    {1, "string_achievement_main1"}, {2, "string_achievement_main2"}, {3, "string_achievement_main3"}};
const std::map<int, std::vector<std::pair<int, const char*>>> kSubs = {
    {1, {{1, "string_achievement_sub11"}, {2, "string_achievement_sub12"}}},
    {2, {{1, "string_achievement_sub21"}, {2, "string_achievement_sub22"}}},
    {3, {{1, "string_achievement_sub31"}}}};

/// An account's achievements.
struct Achievements {
    // Filled by Count alone. The measures that only daily quests use, such as Locks or Shares,
    // never get here: CountQuest passes on nothing but Quests.
    std::map<Measure, int64_t> counts;
    /// 1 reached, 2 claimed; absent while in progress.
    std::map<int64_t, int> states;
    // The day each was reached, by achievement id; claiming leaves it as it is.
    std::map<int64_t, std::string> dates;
    // Grows when a reward is claimed, not when the goal is reached.
    int points = 0;
    /// Unset: open to every player who has played before; a newcomer's open with the first achievement reached.
    std::optional<bool> opened;

    static constexpr const char* kSavedAs = "achievements";
    Json Save() const {
        Json counted = Json::Object();
        for (const auto& [measure, count] : counts) counted.Set(std::to_string(static_cast<int>(measure)), count);
        Json saved{{"counts", counted}, {"states", SaveMap(states)}, {"dates", SaveMap(dates)}, {"points", points}};
        // Left out while unset, so that Load can tell "not decided yet" from "closed".
        if (opened) saved.Set("opened", *opened);
        return saved;
    }
    void Load(const Json& saved) {
        counts.clear();
        for (const auto& [measure, count] : saved["counts"].Members())
            counts[static_cast<Measure>(ParseInt64(measure))] = count.AsInt64();
        LoadMap(saved["states"], states);
        LoadMap(saved["dates"], dates);
        points = saved.GetInt("points");
        opened = saved.Has("opened") ? std::optional(saved.GetBool("opened")) : std::nullopt;
    }
};

// The daily quests: what each counts, by quest id.
const std::map<int, Measure> kQuestMeasures = {{6301, Measure::Shots},  {6302, Measure::Fish},
                                               {6303, Measure::Locks},  {6304, Measure::Freezes},
                                               {6305, Measure::Furies}, {6316, Measure::Shares}};
/// The skills that the quests count, by the skill id of their use.
const std::map<int, Measure> kSkillMeasures = {
    {5101, Measure::Locks}, {5102, Measure::Freezes}, {5104, Measure::Furies}};

/// An account's quests of the day.
struct DailyQuests {
    // -1 is no day from 1970 on, so the first QuestsOf starts a fresh day.
    int64_t day = -1;
    // Progress by quest id; CountQuest stops it at the quest's goal.
    std::map<int, int> values;
    // The levels of the boxes taken today, not quest ids.
    std::vector<int> claimed;

    static constexpr const char* kSavedAs = "daily_quests";
    Json Save() const {
        Json taken = Json::Array();
        for (const int quest : claimed) taken.Add(quest);
        return {{"day", day}, {"values", SaveMap(values)}, {"claimed", taken}};
    }
    void Load(const Json& saved) {
        day = saved.GetInt64("day", -1);
        LoadMap(saved["values"], values);
        claimed.clear();
        for (const Json& quest : saved["claimed"].Items()) claimed.push_back(quest.AsInt());
    }
};

Achievements& AchievementsOf(Account& account) { return account.State<Achievements>(); }

// Only the day comes from the clock, counted in UTC; the time of day is fixed text.
std::string Date(const Server& server) {
    const auto days = static_cast<int64_t>(std::floor(server.clock.Now() / kDay));
    // The civil date of a day number, from 1970-01-01.
    const int64_t z = days + 719468, era = (z >= 0 ? z : z - 146096) / 146097, doe = z - era * 146097;
    // Years are counted from 1 March here, which puts the leap day last. Day 0 gives era 4, yoe
    // 369 and doy 306, the 306th day after 1 March.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365,
                  doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // `mp` counts months from March as 0, so January and February are 10 and 11 and belong to the
    // next civil year. Day 0 has mp 10, hence m 1, d 1 and the year 369 + 1600 + 1 = 1970.
    const int64_t mp = (5 * doy + 2) / 153, d = doy - (153 * mp + 2) / 5 + 1, m = mp < 10 ? mp + 3 : mp - 9;
    return Format("{0}-{1:D2}-{2:D2} 12:00:00", yoe + era * 400 + (m <= 2 ? 1 : 0), m, d);
}

// 0 stands for in progress, which has no entry in the map.
int StateOf(const Achievements& mine, int64_t id) {
    const auto found = mine.states.find(id);
    return found == mine.states.end() ? 0 : found->second;
}

// One row of the list, its fields known by position alone. Claim reads the icon at 5 and the date
// at 8, so a field put in or moved must be followed there.
Json Listed(const Achievements& mine, const Goal& goal) {
    // Capped at the goal, as the shared count runs past the smaller ones: after 350 shots, 1010001
    // shows 20 of 20 and 1010003 shows 350 of 2000.
    const int64_t process = std::min(mine.counts.count(goal.measure) ? mine.counts.at(goal.measure) : 0, goal.total);
    const auto date = mine.dates.find(goal.id);
    return Json::Array({std::to_string(goal.id), std::to_string(goal.points), "0", std::to_string(process),
                        std::to_string(goal.total), goal.itemId == kGold ? "icon_gold2" : "icon_diamond2",
                        std::to_string(StateOf(mine, goal.id)), "0", date == mine.dates.end() ? "" : date->second,
                        std::to_string(goal.count), std::to_string(goal.itemId), std::to_string(goal.sub)});
}

// Follows the field order of Listed, but its progress is the points claimed so far rather than a
// measure.
Json Legend(const Achievements& mine) {
    return Json::Array({std::to_string(kLegendId), "0", "0", std::to_string(mine.points), std::to_string(kLegendPoints),
                        "icon_paotai", "0", "0", "", "1", std::to_string(kLegendReward), "0"});
}

bool IsOpen(Account& account) {
    Achievements& mine = AchievementsOf(account);
    // Decided at the first question and then kept. A newcomer who is asked about with no exp stays
    // closed however much exp follows, until Count opens it.
    if (!mine.opened) mine.opened = account.exp > 0;
    return *mine.opened;
}

/// Counts, and announces each achievement that the count reaches.
void Count(Server& server, Account& account, Session* session, Measure measure, int64_t by) {
    Achievements& mine = AchievementsOf(account);
    // One step may reach several goals: 60000 gold from nothing passes both 5000 and 50000, and
    // the loop handles each.
    const int64_t now = mine.counts[measure] += by;
    for (const Goal& goal : kGoals) {
        // A state other than 0 means reached or claimed already, so a goal is dated and announced
        // once, though the count stays above its total from then on.
        if (goal.measure != measure || now < goal.total || StateOf(mine, goal.id) != 0) continue;
        mine.states[goal.id] = 1;
        mine.dates[goal.id] = Date(server);
        // Without a session the achievement is still recorded and can be claimed later; only the
        // messages are skipped, and `opened` is left alone.
        if (!session) continue;
        // The opening goes out ahead of the achievement that caused it. Setting `opened` first
        // keeps a second goal reached in the same step from sending it again.
        if (!IsOpen(account)) {
            mine.opened = true;
            session->Send("game", {{"action", "achievement_open"}, {"gameId", kFishGameId}});
        }
        session->Send("game", {{"action", "get_achievement_detail"},
                               {"gameId", kFishGameId},
                               {"ret",
                                {{"main_id", goal.main},
                                 {"sub_id", goal.sub},
                                 {"active_achievement_id", goal.id},
                                 {"achievement_point", goal.points},
                                 {"title", ConfigRow("ct_achievement_" + std::string(goal.main == 1   ? "career"
                                                                                     : goal.main == 2 ? "fish"
                                                                                                      : "activity"),
                                                     "id", static_cast<int>(goal.id))
                                               .GetString("title")},
                                 {"icon", goal.itemId == kGold ? "icon_gold2" : "icon_diamond2"}}}});
    }
}

void Info(Request& request) {
    const Achievements& mine = AchievementsOf(request.GetAccount());
    const int main = request.params.GetInt("main_id", 1);
    Json mains = Json::Array(), subs = Json::Array(), list = Json::Array();
    for (const auto& [id, name] : kMains)
        mains.Add(Json{{"name", name}, {"main_id", id}, {"process", 0}, {"total", 0}});
    // An unknown main id is answered with empty sub and achievement lists.
    const auto found = kSubs.find(main);
    if (found != kSubs.end())
        for (const auto& [id, name] : found->second) subs.Add(Json{{"name", name}, {"sub_id", id}, {"main_id", main}});
    // Claimable first, then in progress, then claimed.
    for (const int state : {1, 0, 2})
        for (const Goal& goal : kGoals)
            if (goal.main == main && StateOf(mine, goal.id) == state) list.Add(Listed(mine, goal));
    request.Reply({{"gameId", kFishGameId},
                   {"ret",
                    {{"main_id", main},
                     {"active_sub_id", request.params.GetInt("active_sub_id")},
                     {"legend", Legend(mine)},
                     {"main_list", mains},
                     {"sub_list", subs},
                     {"achievement_list", list}}}});
}

void Claim(Request& request) {
    Account& account = request.GetAccount();
    Achievements& mine = AchievementsOf(account);
    const int64_t id = request.params.GetInt64("achievement_id");
    const auto goal = std::ranges::find(kGoals, id, &Goal::id);
    // Only state 1 may be claimed: this turns away unknown ids, goals still in progress and those
    // already paid.
    if (goal == kGoals.end() || StateOf(mine, id) != 1) return request.Reply({{"code", kRefused}});
    // Set before Listed is called below, and it is what makes a repeated request fail the check
    // above.
    mine.states[id] = 2;
    mine.points += goal->points;
    account.Add(goal->itemId, goal->count);
    Json shown = Listed(mine, *goal);
    request.Reply({{"code", 0},
                   {"achievemtnt_point", goal->points},
                   {"replace_show",
                    {{"achievement_id", std::to_string(id)},
                     {"old_achievement_id", id},
                     {"achievement_point", goal->points},
                     {"process", goal->total},
                     {"total", goal->total},
                     {"icon", shown[5].AsString()},
                     {"state", 2},
                     {"completions_date", shown[8].AsString()},
                     {"count", goal->count},
                     {"client_kindId", goal->itemId},
                     {"sub_id", goal->sub}}},
                   {"rewards", Json::Array({Json{{"name", RewardName(goal->itemId)}, {"count", goal->count}}})}});
    // Built after the Add, so it carries the count with the reward in it.
    request.session.Send(account.ChangeMessage({goal->itemId}));
}

// The daily quests

DailyQuests& QuestsOf(Server& server, Account& account) {
    // There is no timer for midnight: the quests are cleared when first touched on another day.
    // Code that reads or changes them should come through here, or it may see yesterday's values
    // and claimed boxes.
    DailyQuests& quests = account.State<DailyQuests>();
    const auto today = static_cast<int64_t>(std::floor(server.clock.Now() / kDay));
    // Days change at midnight UTC: second 86399 is still day 0, second 86400 is day 1. Any
    // difference resets, also a clock that has gone back.
    if (quests.day != today) quests = {today, {}, {}};
    return quests;
}

int QuestGoal(int questId) { return ConfigRow("ct_daily_quest", "quest_id", questId).GetInt("quest_goal"); }

// Worked out anew from the progress instead of being stored. A quest adds its whole value once its
// goal is met and nothing before, and claiming a box takes nothing away, so the same total serves
// every box.
int ActiveValue(const DailyQuests& quests) {
    int total = 0;
    for (const Json& row : ConfigRows("ct_daily_quest")) {
        const auto value = quests.values.find(row.GetInt("quest_id"));
        if (value != quests.values.end() && value->second >= row.GetInt("quest_goal"))
            total += row.GetInt("quest_activevalue");
    }
    return total;
}

int FinishedQuests(const DailyQuests& quests) {
    int finished = 0;
    for (const auto& [id, value] : quests.values) finished += value >= QuestGoal(id) ? 1 : 0;
    return finished;
}

// Moves the day's quests of this measure on by one, and feeds those it finishes into the
// achievements. Comparing the finished quests before and after finds them: with a goal of 3, the
// step from 2 to 3 adds one to Measure::Quests, and later steps add none.
void CountQuest(Server& server, Account& account, Session* session, Measure measure) {
    DailyQuests& quests = QuestsOf(server, account);
    const int before = FinishedQuests(quests);
    // A finished quest stays at its goal, so it can't finish twice in a day.
    for (const auto& [id, counted] : kQuestMeasures)
        if (counted == measure && quests.values[id] < QuestGoal(id)) ++quests.values[id];
    const int after = FinishedQuests(quests);
    if (after > before) Count(server, account, session, Measure::Quests, after - before);
}

// Robots are dropped here, which the skill handler below relies on, as it makes no check of its
// own.
void CountQuest(Server& server, Seat& seat, Measure measure) {
    if (!seat.IsRobot()) CountQuest(server, seat.account, seat.Client(), measure);
}

void QuestUpdate(Request& request) {
    const DailyQuests& quests = QuestsOf(request.server, request.GetAccount());
    Json list = Json::Array();
    // Goes by the config rows, not the stored values, so quests not yet begun are listed too, with
    // 0.
    for (const Json& row : ConfigRows("ct_daily_quest")) {
        const int id = row.GetInt("quest_id");
        const auto value = quests.values.find(id);
        list.Add(Json{{"Id", std::to_string(id)}, {"v", value == quests.values.end() ? 0 : value->second}});
    }
    request.Reply({{"list", list}, {"gotReward", quests.claimed}, {"totalValue", ActiveValue(quests)}});
}

/// The server's name of a box reward: "chip", "dmd", or a kind id.
std::string QuestRewardName(int type, int itemId) {
    if (type == 1 || itemId == kGold) return "chip";
    if (type == 2 || itemId == kDiamond) return "dmd";
    // The offset that ItemOfReward takes off again: item 3101 is named "13101".
    return std::to_string(itemId + 10000);
}

void QuestReward(Request& request) {
    Account& account = request.GetAccount();
    DailyQuests& quests = QuestsOf(request.server, account);
    const int level = request.params.GetInt("rewardLevel");
    const Json box = ConfigRow("ct_dailyquest_reward", "reward_lvl", level);
    // Refuses a level without a box, too little active value for it, or a box taken today.
    // QuestsOf has already cleared the claims of an earlier day.
    if (box.IsAbsent() || ActiveValue(quests) < box.GetInt("active_value") ||
        std::ranges::find(quests.claimed, level) != quests.claimed.end()) {
        return request.Reply({{"code", kRefused}, {"rewardLevel", level}, {"gotReward", quests.claimed}});
    }
    // Noted before anything is paid, and so part of the `gotReward` in the reply.
    quests.claimed.push_back(level);
    Json rwx = Json::Object();
    std::vector<int> changed;
    int position = 0;
    // Boxes below level 5 pay the fixed rewards of their row; the last one draws a prize.
    // `position` stays 0 for the fixed ones.
    if (level < 5) {
        for (const int n : {1, 2}) {
            const int type = box.GetInt(Format("reward{0}_type", n)),
                      number = box.GetInt(Format("reward{0}_number", n));
            // A row may fill just one of its two reward places.
            if (type == 0 || number == 0) continue;
            const int itemId = type == 1 ? kGold : kDiamond;
            account.Add(itemId, number);
            rwx.Set(QuestRewardName(type, itemId), number);
            changed.push_back(itemId);
        }
    } else {
        // Range leaves out its upper bound, so this draws 1 to 7: a value of 0.5 gives 1 + 3 = 4.
        position = request.server.dice.Range(1, 8);  // Slot 8 holds no prize.
        const Json prize = ConfigRow("ct_dailyquest_lucky", "position_id", position);
        const int itemId = prize.GetInt("item_id"), number = prize.GetInt("number");
        account.Add(itemId, number);
        // Type 0 matches neither currency type, which leaves the name to the item id.
        rwx.Set(QuestRewardName(0, itemId), number);
        changed.push_back(itemId);
        // May reach the achievement for this box, whose announcement is then sent before the reply
        // below.
        Count(request.server, account, &request.session, Measure::BigBox, 1);
    }
    request.Reply({{"code", 0},
                   {"totalValue", ActiveValue(quests)},
                   {"position_id", position},
                   {"rewardLevel", level},
                   {"gotReward", quests.claimed},
                   {"rwx", rwx}});
    request.session.Send(account.ChangeMessage(changed));
}

// Ties the counting to the tables' events and the handlers to the fish server's requests. The
// event handlers hold the server by reference, so it must outlive them.
const Feature achievements("achievements", [](Server& server) {
    Tables& tables = Tables::Of(server);
    tables.fired.Add([&server](Seat& seat) {
        // Checked here as well as in CountQuest, because Count itself doesn't know robots from
        // players.
        if (seat.IsRobot()) return;
        Count(server, seat.account, seat.Client(), Measure::Shots, 1);
        CountQuest(server, seat, Measure::Shots);
    });
    tables.caught.Add([&server](const Catch& caught) {
        Seat& seat = caught.seat;
        if (seat.IsRobot()) return;
        Count(server, seat.account, seat.Client(), Measure::Fish, 1);
        Count(server, seat.account, seat.Client(), Measure::Gold, caught.gold);
        // Comes on top of the two counts above: a boss raises Fish, Gold and Bosses together.
        if (caught.fish.type == FishType::Boss) Count(server, seat.account, seat.Client(), Measure::Bosses, 1);
        CountQuest(server, seat, Measure::Fish);
    });
    tables.skillUsed.Add([&server](Seat& seat, int skillId) {
        // Skills that no quest counts are passed over.
        if (const auto measure = kSkillMeasures.find(skillId); measure != kSkillMeasures.end())
            CountQuest(server, seat, measure->second);
    });
    server.fish.On("game/get_achievement_info_new", Info);
    server.fish.On("game/get_achievement_reward", Claim);
    server.fish.On("daily_quest/update", QuestUpdate);
    server.fish.On("daily_quest/reward", QuestReward);
    OnGameData(server, [](Account& account, int gameId, Json& gdata) {
        if (gameId != kFishGameId) return;
        // May be the first to ask, and so the call that settles `opened` for this account.
        gdata.Set("achievement_open", IsOpen(account) ? 1 : 0);
        gdata.Set("room_user_guide_steps", Json{{"DockFreeNewbieTask", 1},
                                                {"DockFreePearlGift", 3},
                                                {"DockFreeAchievement", 5},
                                                {"DockFreeSeason", 8},
                                                {"DockFreeAutoFire", 10}});
    });
});

}  // namespace

// Uses the request's own session, as a share needs no seat at a table. It moves quest 6316 alone;
// the achievements feel it only through the count of finished quests.
void CountShare(Request& request) {
    CountQuest(request.server, request.GetAccount(), &request.session, Measure::Shares);
}

}  // namespace standin
