// Egg hatching: the pits, the eggs in them and their hatching times on the servers' clock, opening, synthesis, the
// book's tasks, and the eggs that bosses drop at the table. "standin.hatch.seconds" makes every egg hatch in that
// many seconds.
#include "standin/features/hatch.h"

#include <algorithm>
#include <cmath>

#include "engine/base/settings.h"
#include "standin/features/account_rewards.h"
#include "standin/features/activity_list.h"
#include "standin/features/event_calendar.h"
#include "standin/features/fish_login.h"
#include "standin/features/push_gift.h"
#include "standin/features/store.h"
#include "standin/features/table/table.h"

namespace standin {
namespace {

// Keeps each account's pits of eggs and answers the requests about them. StartHatch turns an egg
// item into a pit's egg id, start and duration; nothing ticks afterwards, since Left works out the
// remaining time from the clock whenever it is asked. OpenEgg empties the pit and pays, and
// together with Synthesize and UnlockPosition it raises the counts that the tasks are measured by.
// DropEggs brings in new eggs from catches at the tables, and HatchReminders turns the remaining
// times into push notices. The handlers reach the state through HatchOf, which first sizes the
// pits to the unlocked count.
constexpr const char* kEvent = "egg_collect";
// The egg items are consecutive, one for each star: 3726 is one star and 3732 is seven.
constexpr int kFirstEgg = 3726;
constexpr int kStars = 7;
// An egg in a pit is named by star * 1000 + kind, so 3002 is a three-star egg of kind 2. Kinds
// must stay below 1000, or PayEgg would read the wrong star.
constexpr int kEggsPerStar = 1000;
// The client names items by ids 10000 higher than the account does: it sends 13726 for item 3726.
constexpr int kServerItemOffset = 10000;
constexpr int kMaxPits = 8;
constexpr int kFirstReminder = 10011;
constexpr int64_t kSecondsPerMinute = 60;
constexpr double kActivityDays = 14;

// The client gets these as plain numbers, and 0 means success, so a new refusal belongs at the
// end: inserting one earlier would renumber those after it.
enum Refusal {
    kNotOpen = 1,
    kNoSuchPit,
    kPitTaken,
    kNoEgg,
    kNotMature,
    kTooFewDiamonds,
    kTooFewConch,
    kAllUnlocked,
    kNotReady
};
enum TaskState { kInProgress = 0, kReady = 1, kDone = 3 };

// The data is loaded once, at the first call, and shared from then on. Callers may hold references
// into it.
const Json& Rules() {
    static const Json data = Data("activity/hatch");
    return data;
}

// Egg 0 marks an empty pit. The duration is stored when hatching starts, so a later change of the
// setting or the rules doesn't move an egg already in its pit.
struct Pit {
    int egg = 0;
    int64_t sts = 0;
    int64_t seconds = 0;
};

struct HatchAccount {
    static constexpr const char* kSavedAs = "hatch";

    Json Save() const {
        Json saved{
            {"unlocked", unlocked}, {"drops", drops}, {"counts", SaveMap(counts)}, {"claimed", SaveMap(claimed)}};
        Json list = Json::Array();
        for (const Pit& pit : pits) list.Add({{"egg", pit.egg}, {"sts", pit.sts}, {"seconds", pit.seconds}});
        saved.Set("pits", list);
        return saved;
    }
    void Load(const Json& saved) {
        // A save without this field keeps the number of free pits that the account began with.
        unlocked = saved.GetInt("unlocked", unlocked);
        drops = saved.GetInt("drops");
        LoadMap(saved["counts"], counts);
        LoadMap(saved["claimed"], claimed);
        // Loading replaces the pits; without this, a second Load would append to the first one's.
        pits.clear();
        for (const Json& pit : saved["pits"].Items())
            pits.push_back({pit.GetInt("egg"), pit.GetInt64("sts"), pit.GetInt64("seconds")});
    }

    int unlocked = Rules().GetInt("free_pits", 2);
    /// Eggs that have dropped for the player at the tables.
    int drops = 0;
    /// "opened", "synthesized", "unlocked".
    std::map<std::string, int> counts;
    /// Task ids whose reward was taken.
    std::map<std::string, int> claimed;
    /// From position 1 on.
    std::vector<Pit> pits;

    // The pit at a position counted from 1, or null outside 1 to unlocked. The resize can move the
    // vector, so a pointer taken before unlocked was raised must not be used after the next call.
    Pit* At(int position) {
        if (static_cast<int>(pits.size()) < unlocked) pits.resize(unlocked);
        return position >= 1 && position <= unlocked ? &pits[position - 1] : nullptr;
    }
};

HatchAccount& HatchOf(Account& account) {
    HatchAccount& hatch = account.State<HatchAccount>();
    // The position doesn't matter here: the call is made for At's resizing, so that a new account
    // has its empty pits too.
    hatch.At(1);
    return hatch;
}

/// Every star's hatching time, or the setting's in its place.
int64_t HatchSeconds(int star) {
    if (const int64_t shortened = Settings::GetInt("standin.hatch.seconds", 0); shortened > 0) return shortened;
    for (const Json& rule : Rules()["mature"].Items())
        if (rule.GetInt("star") == star) return rule.GetInt64("cost_count");
    // A star without a rule takes no time, so its egg can be opened at once.
    return 0;
}

int64_t Now(Server& server) { return static_cast<int64_t>(std::floor(server.clock.Now())); }

// Seconds until the egg hatches, never negative: one started at 1000 for 600 seconds has 300 left
// at 1300 and 0 from 1600 on. An empty pit gives 0 as well, so callers that must tell it from a
// hatched egg look at the egg id.
int64_t Left(Server& server, const Pit& pit) {
    return pit.egg == 0 ? 0 : std::max<int64_t>(0, pit.sts + pit.seconds - Now(server));
}

// The star of an egg item, or 0 for an item that is no egg: 3726 gives 1, 3732 gives 7, 3733 gives
// 0.
int StarOfItem(int itemId) { return itemId >= kFirstEgg && itemId < kFirstEgg + kStars ? itemId - kFirstEgg + 1 : 0; }

int ItemOfStar(int star) { return kFirstEgg + star - 1; }

/// The activity runs for two weeks from the Monday before the servers' start.
std::pair<int64_t, int64_t> Period(Server& server) {
    // The clock is cut down to a whole day. The period begins 3 days before that and ends 11 days
    // after it, which makes the 14 days: on day 100 it spans days 97 to 111.
    const auto start = static_cast<int64_t>(server.clock.Now() / kDaySeconds) * static_cast<int64_t>(kDaySeconds);
    return {start - 3 * static_cast<int64_t>(kDaySeconds),
            start + static_cast<int64_t>((kActivityDays - 3) * kDaySeconds)};
}

// A task's "counts" field names the counter that it is measured by. A counter that was never
// raised is not in the map and counts as 0.
int TaskProgress(const HatchAccount& hatch, const Json& task) {
    const auto found = hatch.counts.find(task.GetString("counts"));
    return found == hatch.counts.end() ? 0 : found->second;
}

Json TaskStates(const HatchAccount& hatch) {
    Json tasks = Json::Array();
    for (const Json& task : Rules()["tasks"].Items()) {
        // Progress is capped at the total, so 12 of 10 is shown as 10 and 100 percent, while 3 of
        // 10 is 30 percent.
        const int total = task.GetInt("total_pro"), progress = std::min(TaskProgress(hatch, task), total);
        const bool claimed = hatch.claimed.contains(task.GetString("task_id"));
        // A claim is looked at first, since a claimed task has also reached its total and would
        // otherwise show as ready again.
        const int state = claimed ? kDone : progress >= total ? kReady : kInProgress;
        tasks.Add({{"task_id", task.GetInt("task_id")},
                   {"progress", progress},
                   {"total", total},
                   {"percent", total > 0 ? progress * 100 / total : 0},
                   {"state", state}});
    }
    return tasks;
}

// The result is always true, which lets Closed send the reply and report the refusal in one
// expression.
bool Refuse(Request& request, Refusal code) {
    request.Reply({{"code", static_cast<int>(code)}});
    return true;
}

// While the event is open this sends nothing and gives false. Otherwise the refusal has already
// gone out, so the caller must return without replying again.
bool Closed(Request& request) { return !EventCalendar::IsOpen(request.server, kEvent) && Refuse(request, kNotOpen); }

void StaticInfo(Request& request) {
    Json mature = Json::Array();
    for (const Json& rule : Rules()["mature"].Items()) {
        Json shown = rule;
        // The time shown is the one that StartHatch will use, with the setting applied, not the
        // bare rule.
        shown.Set("cost_count", HatchSeconds(rule.GetInt("star")));
        mature.Add(shown);
    }
    Json tasks = Json::Array();
    for (const Json& task : Rules()["tasks"].Items()) {
        Json shown = task;
        // The counter's name is only for TaskProgress, so it is left out of what the client gets.
        shown.Remove("counts");
        tasks.Add(shown);
    }
    request.Reply({{"code", 0},
                   {"res",
                    {{"egg_drop_times", HatchOf(request.GetAccount()).drops},
                     {"egg_tips", Rules()["egg_tips"]},
                     {"mature", mature},
                     {"unlock_prices", Rules()["unlock_prices"]},
                     {"tasks", tasks}}}});
}

void TotalInfo(Request& request) {
    if (Closed(request)) return;
    HatchAccount& hatch = HatchOf(request.GetAccount());
    Json positions = Json::Array();
    // Each unlocked pit is listed, empty ones with egg 0 and nothing left.
    for (int position = 1; position <= hatch.unlocked; ++position) {
        const Pit& pit = *hatch.At(position);
        positions.Add({{"egg", pit.egg}, {"left", Left(request.server, pit)}, {"pos", position}, {"sts", pit.sts}});
    }
    const auto [sts, ets] = Period(request.server);
    request.Reply({{"code", 0},
                   {"res",
                    {{"max_unlock", hatch.unlocked},
                     {"sts", sts},
                     {"ets", ets},
                     {"now_ts", Now(request.server)},
                     {"positions", positions},
                     {"tasks", TaskStates(hatch)}}}});
}

void UnlockPosition(Request& request) {
    if (Closed(request)) return;
    Account& account = request.GetAccount();
    HatchAccount& hatch = HatchOf(account);
    if (hatch.unlocked >= kMaxPits) return void(Refuse(request, kAllUnlocked));
    // Prices are listed from the first pit that isn't free: with 2 free pits, the third pit costs
    // entry 0 and the fifth entry 2.
    const Json& price = Rules()["unlock_prices"][hatch.unlocked - Rules().GetInt("free_pits", 2)];
    // A reference into the store's state, so the subtraction below is the payment itself.
    int64_t& conch = account.State<StoreAccount>().coupons;
    // A missing price is refused like a shortage, so a gap in the rules never unlocks a pit for
    // nothing.
    if (price.IsAbsent() || conch < price.GetInt64("count")) return void(Refuse(request, kTooFewConch));
    conch -= price.GetInt64("count");
    ++hatch.unlocked;
    hatch.At(hatch.unlocked);
    ++hatch.counts["unlocked"];
    request.Reply({{"code", 0}, {"res", {{"max_unlock", hatch.unlocked}}}});
    SendUserInfo(request.session);
}

void StartHatch(Request& request) {
    if (Closed(request)) return;
    Account& account = request.GetAccount();
    HatchAccount& hatch = HatchOf(account);
    const int position = request.params.GetInt("position");
    const int itemId = request.params.GetInt("item_id") - kServerItemOffset;
    Pit* pit = hatch.At(position);
    if (!pit) return void(Refuse(request, kNoSuchPit));
    if (pit->egg != 0) return void(Refuse(request, kPitTaken));
    const int star = StarOfItem(itemId);
    // The egg is spent last, after the pit has been checked, so a refusal costs nothing. The star
    // test comes first, which keeps an item that is no egg from being spent.
    if (star == 0 || !account.Spend(itemId, 1)) return void(Refuse(request, kNoEgg));
    const Json& kinds = Rules()["kinds"][std::to_string(star)];
    // The kind is drawn now and fixed in the pit's egg id, so opening the egg involves no further
    // draw of it. A star without listed kinds gets kind 1.
    const int kind = kinds.Size() > 0 ? request.server.dice.Pick(kinds.Items()).AsInt() : 1;
    *pit = {star * kEggsPerStar + kind, Now(request.server), HatchSeconds(star)};
    request.Reply(
        {{"code", 0}, {"res", {{"egg", pit->egg}, {"left", pit->seconds}, {"position", position}, {"sts", pit->sts}}}});
    request.session.Send(account.ChangeMessage({itemId}));
    TellNotices(request);
}

/// Pays what an egg of that kind gives, more for a higher star.
Json PayEgg(Request& request, int eggId) {
    const int star = eggId / kEggsPerStar, kind = eggId % kEggsPerStar;
    Json lines = Json::Array(), shown = Json::Array();
    for (const Json& line : Rules()["rewards"][std::to_string(kind)].Items()) {
        // The count is multiplied by the star: a line of 5 pays 15 for a three-star egg. An id
        // below 1000 has star 0 and is paid as one star.
        const int64_t count = line.GetInt64("count") * std::max(star, 1);
        lines.Add({{"name", line.GetString("name")}, {"count", count}});
        shown.Add({{"count", count}, {"name", line.GetString("name")}});
    }
    PayLines(request, lines);
    return shown;
}

void OpenEgg(Request& request) {
    if (Closed(request)) return;
    Account& account = request.GetAccount();
    HatchAccount& hatch = HatchOf(account);
    const int position = request.params.GetInt("position");
    const bool accelerate = request.params.GetInt("is_accelerate") != 0;
    Pit* pit = hatch.At(position);
    if (!pit) return void(Refuse(request, kNoSuchPit));
    if (pit->egg == 0) return void(Refuse(request, kNoEgg));
    const int64_t left = Left(request.server, *pit);
    int64_t cost = 0;
    if (left > 0) {
        if (!accelerate) return void(Refuse(request, kNotMature));
        // One diamond for each full minute left, and one more: 59 seconds cost 1, 60 cost 2 and
        // 150 cost 3. A hatched egg never gets here, so asking to accelerate it costs nothing.
        cost = left / kSecondsPerMinute + 1;
        // Paid before the pit is emptied, so a player who is short of diamonds keeps the egg.
        if (!account.Spend(kDiamond, cost)) return void(Refuse(request, kTooFewDiamonds));
    }
    // Empties the pit and keeps the egg's id, which the payment and the reply still need.
    const int egg = std::exchange(*pit, {}).egg;
    ++hatch.counts["opened"];
    const Json rewards = PayEgg(request, egg);
    request.Reply({{"code", 0},
                   {"res",
                    {{"position", position},
                     {"egg", egg},
                     {"cost_diamond", cost},
                     {"is_accelerate", accelerate && cost > 0},
                     {"rewards", rewards}}}});
    if (cost > 0) request.session.Send(account.ChangeMessage({kDiamond}));
    TellNotices(request);
}

// Throws away the egg, hatched or not: neither the item nor a reward is given for it, and no task
// counter moves.
void DestroyPosition(Request& request) {
    if (Closed(request)) return;
    HatchAccount& hatch = HatchOf(request.GetAccount());
    const int position = request.params.GetInt("position");
    Pit* pit = hatch.At(position);
    if (!pit) return void(Refuse(request, kNoSuchPit));
    if (pit->egg == 0) return void(Refuse(request, kNoEgg));
    *pit = {};
    request.Reply({{"code", 0}, {"res", {{"position", position}}}});
    TellNotices(request);
}

int SynthesisCost(int star) {
    for (const Json& rule : Rules()["mature"].Items())
        if (rule.GetInt("star") == star) return rule.GetInt("synthesize_cost");
    return 0;
}

void Synthesize(Request& request) {
    if (Closed(request)) return;
    Account& account = request.GetAccount();
    const int first = request.params.GetInt("item_id1") - kServerItemOffset;
    const int second = request.params.GetInt("item_id2") - kServerItemOffset;
    const int star = StarOfItem(first);
    // Both eggs must be of the same star, and the highest star is refused because nothing lies
    // above it.
    if (star == 0 || star >= kStars || StarOfItem(second) != star) return void(Refuse(request, kNoEgg));
    // The same item given twice must be held twice, or the second Spend below would find nothing
    // to take.
    const int64_t needed = first == second ? 2 : 1;
    if (account.Count(first) < needed || account.Count(second) < needed) return void(Refuse(request, kNoEgg));
    const int cost = SynthesisCost(star);
    // The eggs are known to be there by now, so diamonds are never taken for a synthesis that
    // can't go on.
    if (!account.Spend(kDiamond, cost)) return void(Refuse(request, kTooFewDiamonds));
    account.Spend(first, 1);
    account.Spend(second, 1);
    const bool success = request.server.dice.Chance(Rules().GetFloat("synthesize_chance", 0.5f));
    // Two eggs always become one: two of star 3 give one of star 4, or on a failure one of star 3.
    const int made = success ? star + 1 : star;
    account.Add(ItemOfStar(made), 1);
    // Failed attempts count towards the tasks too.
    ++HatchOf(account).counts["synthesized"];
    const int usedEgg = star * kEggsPerStar + 1;
    // The reply names the two eggs used and the one made by egg id, with kind 1, or kind 0 for the
    // highest star: a success from star 6 sends 6001, 6001 and 7000.
    request.Reply(
        {{"code", 0}, {"res", Json::Array({usedEgg, usedEgg, made * kEggsPerStar + (made == kStars ? 0 : 1)})}});
    request.session.Send(account.ChangeMessage({kDiamond, first, second, ItemOfStar(made)}));
}

void TaskReward(Request& request) {
    if (Closed(request)) return;
    HatchAccount& hatch = HatchOf(request.GetAccount());
    const int taskId = request.params.GetInt("task_id");
    for (const Json& task : Rules()["tasks"].Items()) {
        if (task.GetInt("task_id") != taskId) continue;
        // Leaving the loop leads to the refusal at the end, the same answer that an unknown task
        // id gets.
        if (hatch.claimed.contains(std::to_string(taskId)) || TaskProgress(hatch, task) < task.GetInt("total_pro"))
            break;
        // The key's presence is what marks the claim; the value is not read. It is set before the
        // payment, so the same task can't be paid twice.
        hatch.claimed[std::to_string(taskId)] = 1;
        const std::string name = RewardName(task.GetInt("reward_id"));
        const Json lines = Json::Array({{{"name", name}, {"count", task.GetInt("reward_count")}}});
        PayLines(request, lines);
        return request.Reply(
            {{"code", 0},
             {"res",
              {{"task_id", taskId},
               {"rewards", Json::Array({{{"count", task.GetInt("reward_count")}, {"name", name}}})}}}});
    }
    Refuse(request, kNotReady);
}

/// A boss of the list drops eggs for a player while the activity runs.
void DropEggs(Catch& caught) {
    Server& server = caught.seat.table.server;
    if (caught.seat.IsRobot() || !EventCalendar::IsOpen(server, kEvent)) return;
    const Json& bosses = Rules()["drop_bosses"];
    const bool isBoss =
        std::ranges::any_of(bosses.Items(), [&](const Json& id) { return id.AsInt() == caught.fish.resId; });
    // The chance is rolled only for a listed boss, and without a rule the drop is certain.
    if (!isBoss || !server.dice.Chance(Rules().GetFloat("drop_chance", 1))) return;
    const int star = Rules()["drop_stars"].Size() > 0 ? server.dice.Pick(Rules()["drop_stars"].Items()).AsInt() : 1;
    // The egg is added to the catch's drops, not to the account here; the counter below only feeds
    // the number that StaticInfo shows.
    ++caught.drops[ItemOfStar(star)];
    ++HatchOf(caught.seat.account).drops;
}

const Feature hatch("hatch", [](Server& server) {
    // It runs all day: the lobby learns of it as it logs in or asks.
    EventCalendar::Add(server, kEvent, {});
    ActivityList::Join(server, kEvent);
    server.fish.On("egg_collect/get_static_info", StaticInfo);
    server.fish.On("egg_collect/get_total_info", TotalInfo);
    server.fish.On("egg_collect/unlock_position", UnlockPosition);
    server.fish.On("egg_collect/start_hatch", StartHatch);
    server.fish.On("egg_collect/get_hatch_rewards", OpenEgg);
    server.fish.On("egg_collect/destroy_position", DestroyPosition);
    server.fish.On("egg_collect/egg_synthesize", Synthesize);
    server.fish.On("egg_collect/get_task_reward", TaskReward);
    // DropEggs takes the catch by reference and adds to it, so it has to hang on this hook, where
    // the catch can still be changed.
    Tables::Of(server).catching.Add(DropEggs);
});

}  // namespace

Json HatchReminders(Server& server, Account& account) {
    Json reminders = Json::Array();
    HatchAccount& hatch = HatchOf(account);
    // There is an entry for each of the 8 possible pits, with ids 10011 to 10018, whatever the
    // account has unlocked. A locked, empty or hatched pit has 0 seconds left and push 0.
    for (int position = 1; position <= kMaxPits; ++position) {
        const Pit* pit = position <= hatch.unlocked ? hatch.At(position) : nullptr;
        const int64_t left = pit ? Left(server, *pit) : 0;
        reminders.Add({{"id", kFirstReminder + position - 1},
                       {"title", "string_push_hatch_title"},
                       {"sub_title", ""},
                       {"content", "string_push_hatch"},
                       {"ui", "An egg has hatched"},
                       {"remain_seconds", left},
                       {"push", left > 0 ? 1 : 0}});
    }
    return reminders;
}

}  // namespace standin
