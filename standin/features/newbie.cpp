// A newcomer's first days: the newbie tasks and the newbie draw at the newbie tables, the online-time gift, the
// three-day gift and the growth gift.

#include "standin/features/newbie.h"

#include <algorithm>
#include <cmath>

#include "standin/features/account_rewards.h"
#include "standin/features/fish_login.h"
#include "standin/features/store.h"
#include "standin/features/table/game_tables.h"
#include "standin/features/table/table.h"

namespace standin {
namespace {

// A room id divided by this gives its kind: 280010005 / 10000 is 28001.
constexpr int kRoomKind = 10000;
constexpr int kFirstNewbieRoom = 28001, kLastNewbieRoom = 28002;
constexpr int kRefused = 1;
constexpr double kDay = 86400;

/// A task of the chain: catch some fish, or some of the kinds it names, for one reward.
struct TaskStep {
    // The id goes to the client only; progress through the chain is kept as an index into kTasks.
    int id;
    const char* target;
    const char* icon;
    int number;
    const char* reward;
    int count;
    const char* rewardIcon;
    /// The kinds of fish that count; any fish when empty. The client marks them by the task's icon.
    std::vector<int> kinds;
};

// NewbieState saves the index into this list, so inserting or reordering steps moves accounts in
// mid-chain to a different task. An index past the end means that the chain is done.
const std::vector<TaskStep> kTasks = {
    {1001, "string_newbie_task_fish", "newbie_task_fish", 5, "user:chip", 2000, "icon_gold", {}},
    {1002, "string_newbie_task_drill_crab", "newbie_task_bit_carb", 1, "item:13101", 2, "icon_lock", {1401, 1406}},
    {1003, "string_newbie_task_more_fish", "newbie_task_fish", 12, "user:diamond", 10, "icon_diamond2", {}},
};

// The newbie draw: the rooms in order, the chips before each draw and the amounts on the cards.
const std::vector<int> kDrawRooms = {28001, 28002, 28003};
// Indexed by the draws already made in a room, so the length is also the limit of draws per room.
// Spending restarts at zero after each draw: the third needs 1200 of its own, and all three take
// 2100.
const std::vector<double> kDrawCosts = {300, 600, 1200};
const std::vector<double> kDrawAmounts = {0.5, 1, 2, 5, 10};
constexpr int64_t kDrawSeconds = 3 * 86400;
// Three rooms with three draws of at most 10 make a sum of at most 90 from the draws, which is
// enough for one exchange.
constexpr double kExchangeSum = 50;
constexpr int kExchangeItem = 3208;

/// The rewards of each stage of the online-time gift.
const std::vector<std::vector<std::pair<const char*, int>>> kOnlineRewards = {
    {{"user:chip", 1000}, {"user:diamond", 5}, {"item:13101", 1}, {"item:13102", 1}},
    {{"user:chip", 3000}, {"user:diamond", 10}, {"item:13101", 2}, {"item:13102", 2}},
    {{"user:chip", 8000}, {"user:diamond", 20}, {"item:13101", 3}, {"item:13102", 3}},
};

/// The gift of each of the three days.
const std::vector<std::vector<std::pair<const char*, int>>> kThreeDays = {
    {{"user:chip", 5000}}, {{"user:diamond", 20}}, {{"item:13101", 5}}};

// Drops the last four digits of the room id, so all rooms of one kind share rules and draw counts.
int RoomKind(const Seat& seat) { return seat.table.roomId / kRoomKind; }

NewbieState& StateOf(Account& account) { return account.State<NewbieState>(); }

bool IsNewbie(Account& account) { return StateOf(account).newbie; }

}  // namespace

// Covers kinds 28001 and 28002 for accounts still marked as newbies. Robots are ruled out first,
// so their accounts are not looked at. It stands outside the unnamed namespace so that other
// features can call it.
bool AtNewbieTable(Seat& seat) {
    const int kind = RoomKind(seat);
    return !seat.IsRobot() && kind >= kFirstNewbieRoom && kind <= kLastNewbieRoom && IsNewbie(seat.account);
}

namespace {

/// The newbie tasks and draw follow a newcomer from the newbie tables into the first ordinary room.
bool AtNewcomerTable(Seat& seat) {
    // Kind 28003 passes here but not in AtNewbieTable, which is why tasks and draws go on there
    // while the online-time gift does not.
    return !seat.IsRobot() && IsNewbie(seat.account) &&
           std::ranges::find(kDrawRooms, RoomKind(seat)) != kDrawRooms.end();
}

// Gives the name and count form that PayTo reads and that the client is sent, so one value serves
// both for paying and for the reply.
Json Lines(const std::vector<std::pair<const char*, int>>& rewards) {
    Json lines = Json::Array();
    for (const auto& [name, count] : rewards) lines.Add(Json{{"name", name}, {"count", count}});
    return lines;
}

/// Pays the lines to the account and tells the seat's table or the session.
std::vector<int> PayTo(Account& account, const Json& lines) {
    // Only the account is changed here. The ids returned are for the caller, which puts them in a
    // ChangeMessage and picks whether the table or the session gets it.
    std::vector<int> changed;
    for (const Json& line : lines.Items()) {
        const int itemId = ItemOfReward(line.GetString("name"));
        account.Add(itemId, line.GetInt64("count"));
        changed.push_back(itemId);
    }
    return changed;
}

// The newbie tasks

Json TaskInfo(Account& account) {
    const NewbieState& state = StateOf(account);
    // After the last task the client gets only the refusal code. The test must precede the lookup,
    // which would otherwise run past the end of kTasks.
    if (state.task >= std::ssize(kTasks)) return {{"code", kRefused}};
    const TaskStep& step = kTasks[state.task];
    // Capped, so that the client is not shown more than the task asks for.
    const int progress = std::min(state.progress, step.number);
    return {{"code", 0},
            {"new_user_task_can_show", true},
            {"new_user_task_info",
             {{"missionId", step.id},
              {"target", step.target},
              {"target_icon", step.icon},
              {"number", step.number},
              {"progress", progress},
              {"isFinish", progress >= step.number ? 1 : 0},
              {"isRewarded", 0},
              {"reward_icon", step.rewardIcon},
              {"reward", Json::Array({Json{{"name", step.reward}, {"count", step.count}}})}}}};
}

// Sends the whole task state, so it serves for sitting down, a counted catch, a claim and the
// client's own question alike.
void PushTask(Seat& seat) { seat.Send("newUserTaskInfo", TaskInfo(seat.account)); }

// Runs for each catch at any table, so it first sorts out robots, other rooms and accounts that
// are no newbies.
void CountCatch(const Catch& caught) {
    Seat& seat = caught.seat;
    if (!AtNewcomerTable(seat)) return;
    NewbieState& state = StateOf(seat.account);
    if (state.task >= std::ssize(kTasks)) return;
    const TaskStep& step = kTasks[state.task];
    // A full task waits for its claim, and catches made meanwhile are not carried over. With 5 of
    // 5 caught, a sixth fish counts neither here nor towards the next task.
    if (state.progress >= step.number) return;
    // Task 1002 counts only fish with resId 1401 or 1406; tasks with no kinds count every fish.
    if (!step.kinds.empty() && std::ranges::find(step.kinds, caught.fish.resId) == step.kinds.end()) return;
    ++state.progress;
    PushTask(seat);
}

void ClaimTask(Request&, Seat& seat) {
    NewbieState& state = StateOf(seat.account);
    // The first test guards the second, which looks up the current task. A refusal changes
    // nothing, so the client may ask again.
    if (state.task >= std::ssize(kTasks) || state.progress < kTasks[state.task].number) {
        seat.Send("game", {{"action", "new_user_task_reward"}, {"code", kRefused}});
        return;
    }
    const TaskStep& step = kTasks[state.task];
    const Json lines = Json::Array({Json{{"name", step.reward}, {"count", step.count}}});
    const std::vector<int> changed = PayTo(seat.account, lines);
    seat.Send("game", {{"action", "new_user_task_reward"}, {"code", 0}, {"reward", lines}});
    // The change goes to the whole table, while the answer to the claim goes to the seat alone.
    seat.table.Broadcast(seat.account.ChangeMessage(changed));
    // Moved on only after the reward is paid and announced. The push that follows shows the next
    // task at zero, or the refusal code after the last one.
    ++state.task;
    state.progress = 0;
    PushTask(seat);
}

// The newbie draw

Json DrawInfo(Seat& seat) {
    // Not const, because looking up a room below adds an empty entry for one that the account has
    // not played in. Such a room shows zero draws and nothing spent.
    NewbieState& state = StateOf(seat.account);
    Json info = {{"fowfmpqft", state.drawSum}, {"end_time", kDrawSeconds}, {"show_type", 1}};
    for (const int room : kDrawRooms) {
        const DrawRoom& draws = state.draws[room];
        // Keyed by the room kind as text, matching the kinds listed in rooms_order. Costs and
        // amounts are the same for each room.
        info.Set(std::to_string(room), Json{{"lottery_count", draws.drawn},
                                            {"cost_chip", draws.spent},
                                            {"cost_chip_conf", kDrawCosts},
                                            {"fowfmpqfts", kDrawAmounts}});
    }
    return {{"rooms_order", kDrawRooms}, {"info", info}};
}

void PushDraw(Seat& seat) { seat.Send("new_user_envelopes_info", DrawInfo(seat)); }

// Adds the price of each shot to the room kind it was fired in, so spending in 28001 does not help
// towards a draw in 28002.
void CountShot(Seat& seat) {
    if (!AtNewcomerTable(seat)) return;
    DrawRoom& draws = StateOf(seat.account).draws[RoomKind(seat)];
    // After the third draw nothing more is counted, as there is no further cost to reach.
    if (draws.drawn < std::ssize(kDrawCosts)) draws.spent += WeaponCost(seat.weaponId);
}

// The common part of every answer to a draw. Codes: 0 drawn, 1 wrong table, 2 no draws left in
// this room, 3 too little spent.
Json DrawReply(const Seat& seat, int code) {
    return {{"action", "new_user_fowfmpqft_lottery"},
            {"userId", seat.account.userId},
            {"gameId", kFishGameId},
            {"code", code}};
}

void Draw(Request& request, Seat& seat) {
    const int kind = RoomKind(seat);
    if (!AtNewcomerTable(seat)) return seat.Send("game", DrawReply(seat, 1));
    NewbieState& state = StateOf(seat.account);
    DrawRoom& draws = state.draws[kind];
    // Must come before the next check, which uses the number of draws as an index into kDrawCosts.
    if (draws.drawn >= std::ssize(kDrawCosts)) return seat.Send("game", DrawReply(seat, 2));
    if (draws.spent < kDrawCosts[draws.drawn]) return seat.Send("game", DrawReply(seat, 3));
    // The roll picks an index, and the list has no weights of its own.
    const double amount = kDrawAmounts[request.server.dice.Range(0, static_cast<int>(kDrawAmounts.size()))];
    ++draws.drawn;
    // Spending above the cost is lost: with 450 spent, the first draw costs 300 and the second
    // still starts from zero.
    draws.spent = 0;
    state.drawSum += amount;
    Json reply = DrawReply(seat, 0);
    reply.Set("rwd", amount);
    seat.Send("game", reply);
}

void Exchange(Request&, Seat& seat) {
    NewbieState& state = StateOf(seat.account);
    Json reply = {{"action", "new_user_fowfmpqft_huanqu"}, {"userId", seat.account.userId}, {"gameId", kFishGameId}};
    // Nothing is taken when the sum falls short.
    if (state.drawSum < kExchangeSum) {
        reply.Set("code", kRefused);
        return seat.Send("game", reply);
    }
    // The rest stays for later: 62.5 becomes 12.5.
    state.drawSum -= kExchangeSum;
    ++state.exchanges;
    seat.account.Add(kExchangeItem, 1);
    reply.Set("code", 0);
    seat.Send("game", reply);
    // Sent again because the sum shown with the draw has changed.
    seat.Send("new_user_envelopes_info", DrawInfo(seat));
}

// The online-time gift

int64_t Now(const Server& server) { return static_cast<int64_t>(server.clock.Now()); }

// Describes the current stage and, as a side effect, starts its wait. Calling it is what sets the
// timer going, both on sitting down and after a claim.
Json OnlineInfo(Server& server, Account& account, bool isEnter) {
    NewbieState& state = StateOf(account);
    const int stages = static_cast<int>(kOnlineRewards.size());
    if (state.onlineStage >= stages)
        return {{"action", "room_user_online_gift_info"}, {"code", -1}, {"isEnter", isEnter}};
    // Zero means that the wait has not started. Once set, the time stays, so leaving the table and
    // coming back does not start the wait again. kOnlineGiftWaits needs one entry for each stage
    // of kOnlineRewards.
    if (state.onlineReadyAt == 0) state.onlineReadyAt = Now(server) + kOnlineGiftWaits[state.onlineStage];
    return {{"action", "room_user_online_gift_info"},
            {"code", state.onlineStage == stages - 1 ? -3 : 0},
            {"reward_ts", state.onlineReadyAt},
            {"isEnter", isEnter},
            {"reward_items", Lines(kOnlineRewards[state.onlineStage])}};
}

void ClaimOnlineGift(Request& request, Seat& seat) {
    // A claim needs a newbie table, a stage that is left and a wait that has run out. All three
    // failures get the same code, -2.
    NewbieState& state = StateOf(seat.account);
    if (!AtNewbieTable(seat) || state.onlineStage >= std::ssize(kOnlineRewards) ||
        Now(request.server) < state.onlineReadyAt) {
        return seat.Send("game", {{"action", "room_user_online_gift_info"}, {"code", -2}});
    }
    const std::vector<int> changed = PayTo(seat.account, Lines(kOnlineRewards[state.onlineStage]));
    ++state.onlineStage;
    // Cleared before OnlineInfo is called, so that the next stage's wait is counted from this
    // claim.
    state.onlineReadyAt = 0;
    seat.Send("game", OnlineInfo(request.server, seat.account, false));
    seat.table.Broadcast(seat.account.ChangeMessage(changed));
}

void Seated(Seat& seat) {
    if (!AtNewcomerTable(seat)) return;
    PushTask(seat);
    PushDraw(seat);
    // The gift's clock first starts here, so its first wait runs from sitting down at a newbie
    // table and not from login.
    if (AtNewbieTable(seat)) seat.Send("game", OnlineInfo(seat.table.server, seat.account, true));
}

// The three-day gift

bool ThreeDayOffered(Account& account) {
    const NewbieState& state = StateOf(account);
    // The day is an index from 0, so the offer ends by itself when the third gift's day has
    // turned.
    return state.threeDayOffered && state.threeDayDay < std::ssize(kThreeDays);
}

/// A claim on an earlier day lets the next day's gift come due.
void TurnDay(Server& server, NewbieState& state) {
    // Days are whole UTC days since the epoch. A gift claimed on day 100 turns at the first
    // request on day 101 or later. Days stayed away do not skip a gift, since the index moves by
    // one and only after a claim.
    const auto today = static_cast<int64_t>(std::floor(server.clock.Now() / kDay));
    if (state.threeDayTakenToday && today > state.threeDayTakenOn) {
        state.threeDayTakenToday = false;
        ++state.threeDayDay;
    }
}

void ThreeDayInfo(Request& request) {
    Account& account = request.GetAccount();
    NewbieState& state = StateOf(account);
    // Has to come before the offer is tested: turning the day after the third gift is what ends
    // it.
    TurnDay(request.server, state);
    if (!ThreeDayOffered(account)) return request.Reply({{"code", kRefused}});
    request.Reply({{"code", 0},
                   {"show_type", 0},
                   {"reward_day", state.threeDayDay},
                   {"today_state", state.threeDayTakenToday ? 1 : 0}});
}

void ThreeDayLeds(Request& request) {
    static const char* const kNames[] = {"Marlin", "Coral", "Pearl", "Nautilus", "Reef"};
    static const char* const kRewards[] = {"5万金币", "20 diamonds", "12万金币", "5 locks", "3万金币"};
    Json msgs = Json::Array();
    // The same five lines go to every caller, with show_type alternating 0, 1, 0, 1, 0.
    for (int i = 0; i < 5; ++i)
        msgs.Add(Json{{"show_type", i % 2}, {"user_name", kNames[i]}, {"reward_name", kRewards[i]}});
    request.Reply({{"msgs", msgs}});
}

void ThreeDayClaim(Request& request) {
    Account& account = request.GetAccount();
    NewbieState& state = StateOf(account);
    TurnDay(request.server, state);
    // The day was turned just above, so a mark still set here means that a gift was already
    // claimed today.
    if (!ThreeDayOffered(account) || state.threeDayTakenToday) return request.Reply({{"code", kRefused}});
    const Json lines = Lines(kThreeDays[state.threeDayDay]);
    const std::vector<int> changed = PayTo(account, lines);
    // The day index stays as it is, so that ThreeDayInfo goes on showing today's gift as taken;
    // TurnDay moves it on later.
    state.threeDayTakenToday = true;
    state.threeDayTakenOn = static_cast<int64_t>(std::floor(request.server.clock.Now() / kDay));
    request.Reply({{"code", 0}, {"rewards", lines}});
    request.session.Send(account.ChangeMessage(changed));
}

// The growth gift

std::vector<GrowthPackage>& PackagesOf(Account& account) {
    // Fills in the packages at first use and saves them with the account, so changes to the
    // figures below reach only accounts whose packages are not yet made. The three lists of a
    // package run in parallel, one entry per level: the multiple needed, the state and the gold.
    // The gold of the levels adds up to the package's value: 60000 + 30000 + 60000 + 150000 is
    // 300000.
    NewbieState& state = StateOf(account);
    if (!state.packagesMade) {
        state.packagesMade = true;
        state.packages = {
            {1,
             "string_growth_package1",
             60,
             300000,
             false,
             {0, 50, 100, 300},
             {0, 0, 0, 0},
             {60000, 30000, 60000, 150000}},
            {2,
             "string_growth_package2",
             300,
             1500000,
             false,
             {0, 500, 1000, 3000},
             {0, 0, 0, 0},
             {300000, 150000, 300000, 750000}},
        };
    }
    return state.packages;
}

// Read from the weapon that the account holds now, so it can go down again as well as up.
int Multiple(const Account& account) { return ConfigRow("ct_weapon", "weaponId", account.weaponId).GetInt("multiple"); }

/// Levels open as the cannon reaches their multiple, once the package is bought.
void OpenLevels(Account& account) {
    // States go 0 closed, 1 open, 2 taken, and only a 0 is changed here, so a weaker cannon does
    // not close a level again. Level 0 opens with the purchase alone. With a multiple of 100, the
    // first package opens levels 0, 1 and 2, while level 3 waits for 300.
    const int multiple = Multiple(account);
    for (GrowthPackage& package : PackagesOf(account)) {
        if (!package.bought) continue;
        for (size_t level = 0; level < package.states.size(); ++level)
            if (package.states[level] == 0 && (level == 0 || multiple >= package.multiples[level]))
                package.states[level] = 1;
    }
}

void GrowthInfo(Request& request) {
    Account& account = request.GetAccount();
    // Nothing opens levels when the cannon changes, so they are brought up to date when the client
    // asks.
    OpenLevels(account);
    Json packages = Json::Object();
    for (const GrowthPackage& package : PackagesOf(account)) {
        Json levels = Json::Array();
        for (size_t level = 0; level < package.states.size(); ++level)
            levels.Add(Json{{"levelId", static_cast<int>(level)},
                            {"multiple", package.multiples[level]},
                            {"stat", package.states[level]},
                            {"items", Json::Array({Json{{"itemId", kGold}, {"count", package.gold[level]}}})}});
        packages.Set(std::to_string(package.id), Json{{"packageId", package.id},
                                                      {"packageName", package.name},
                                                      {"price", package.price},
                                                      {"value", package.value},
                                                      {"bought", package.bought},
                                                      {"levels", levels}});
    }
    request.Reply({{"packages", packages}});
}

// Null for an unknown id, which callers must test. The pointer goes into the account's own list,
// so changes through it are kept.
GrowthPackage* FindPackage(Account& account, int id) {
    for (GrowthPackage& package : PackagesOf(account))
        if (package.id == id) return &package;
    return nullptr;
}

// Bought with coupons on the server; a player short of them tops up through the shop first.
void GrowthBuy(Request& request) {
    Account& account = request.GetAccount();
    GrowthPackage* package = FindPackage(account, request.params.GetInt("packageId"));
    // A reference into the store's state, so the price comes off the same balance that the shop
    // uses.
    int64_t& coupons = account.State<StoreAccount>().coupons;
    // The null test guards the two after it. A second purchase is refused, so the price is paid
    // once.
    if (!package || package->bought || coupons < package->price) return request.Reply({{"code", kRefused}});
    coupons -= package->price;
    package->bought = true;
    // Levels are still closed at this point; the next GrowthInfo or GrowthGet opens those that are
    // due.
    request.Reply({{"code", 0}});
    SendUserInfo(request.session);
}

void GrowthGet(Request& request) {
    Account& account = request.GetAccount();
    // Lets a level that has just come due be claimed without asking for the info first.
    OpenLevels(account);
    GrowthPackage* package = FindPackage(account, request.params.GetInt("packageId"));
    const int level = request.params.GetInt("levelId");
    // The range is tested before the level is used as an index. A state other than 1 refuses both
    // a closed level and one already taken.
    if (!package || level < 0 || level >= std::ssize(package->states) || package->states[level] != 1)
        return request.Reply({{"code", kRefused}});
    package->states[level] = 2;
    // The state was set to taken before the gold is added, so the same level cannot pay again.
    account.Add(kGold, package->gold[level]);
    request.Reply({{"code", 0}, {"rwd", Json::Array({Json{{"itemId", kGold}, {"count", package->gold[level]}}})}});
    request.session.Send(account.ChangeMessage({kGold}));
}

// Table events drive the counting, and requests read or claim the results. Handlers added with
// OnSeat are given the player's seat; those added with On have only the request, as their gifts do
// not depend on a table.
const Feature newbie("newbie", [](Server& server) {
    Tables& tables = Tables::Of(server);
    tables.describeTable.Add([](Seat& seat, Json& info) {
        // Other tables are left without the field instead of having it set to false.
        if (AtNewbieTable(seat)) info.Set("is_new_user", true);
    });
    tables.seated.Add(Seated);
    tables.fired.Add(CountShot);
    tables.caught.Add(CountCatch);
    OnSeat(server, "table_call2/new_user_task_info", [](Request&, Seat& seat) { PushTask(seat); });
    OnSeat(server, "table_call2/new_user_task_reward", ClaimTask);
    OnSeat(server, "table_call2/new_user_fowfmpqft_info", [](Request&, Seat& seat) { PushDraw(seat); });
    OnSeat(server, "table_call2/new_user_fowfmpqft_lottery", Draw);
    OnSeat(server, "table_call2/new_user_fowfmpqft_huanqu", Exchange);
    OnSeat(server, "game/new_user_get_online_gift_reward", ClaimOnlineGift);
    server.fish.On("game/get_new_user_3day_gift_info", ThreeDayInfo);
    server.fish.On("game/get_new_user_3day_gift_leds", ThreeDayLeds);
    server.fish.On("game/get_new_user_3day_gift_reward", ThreeDayClaim);
    server.fish.On("growth_gift/info", GrowthInfo);
    server.fish.On("growth_gift/buy", GrowthBuy);
    server.fish.On("growth_gift/get", GrowthGet);
});

// Pairs with LoadedInts, and both keep the order, on which the parallel lists of a growth package
// rely.
Json SavedInts(const std::vector<int>& values) {
    Json list = Json::Array();
    for (const int value : values) list.Add(value);
    return list;
}

std::vector<int> LoadedInts(const Json& list) {
    std::vector<int> values;
    for (const Json& value : list.Items()) values.push_back(value.AsInt());
    return values;
}

}  // namespace

Json NewbieState::Save() const {
    Json draws = Json::Object();
    // The member needs this-> because the local of the same name hides it. Room kinds become text,
    // as they are keys of an object, and Load parses them back.
    for (const auto& [room, draw] : this->draws)
        draws.Set(std::to_string(room), Json{{"drawn", draw.drawn}, {"spent", draw.spent}});
    Json growth = Json::Array();
    // Written out in full, with price and gold, so a loaded account keeps the terms its packages
    // were made with.
    for (const GrowthPackage& package : packages)
        growth.Add({{"id", package.id},
                    {"name", package.name},
                    {"price", package.price},
                    {"value", package.value},
                    {"bought", package.bought},
                    {"multiples", SavedInts(package.multiples)},
                    {"states", SavedInts(package.states)},
                    {"gold", SavedInts(package.gold)}});
    return {{"newbie", newbie},
            {"task", task},
            {"progress", progress},
            {"draws", draws},
            {"drawSum", drawSum},
            {"exchanges", exchanges},
            {"onlineStage", onlineStage},
            {"onlineReadyAt", onlineReadyAt},
            {"threeDayOffered", threeDayOffered},
            {"threeDayDay", threeDayDay},
            {"threeDayTakenToday", threeDayTakenToday},
            {"threeDayTakenOn", threeDayTakenOn},
            {"packages", growth},
            {"packagesMade", packagesMade}};
}

void NewbieState::Load(const Json& saved) {
    newbie = saved.GetBool("newbie");
    task = saved.GetInt("task");
    progress = saved.GetInt("progress");
    // Emptied first, so that no room from before the load remains among the saved ones.
    draws.clear();
    for (const auto& [room, draw] : saved["draws"].Members())
        draws[static_cast<int>(ParseInt64(room))] = {draw.GetInt("drawn"), draw.GetDouble("spent")};
    drawSum = saved.GetDouble("drawSum");
    exchanges = saved.GetInt("exchanges");
    onlineStage = saved.GetInt("onlineStage");
    onlineReadyAt = saved.GetInt64("onlineReadyAt");
    threeDayOffered = saved.GetBool("threeDayOffered");
    threeDayDay = saved.GetInt("threeDayDay");
    threeDayTakenToday = saved.GetBool("threeDayTakenToday");
    // Without a saved day, -1 lies before any current day, so it cannot hold TurnDay back.
    threeDayTakenOn = saved.GetInt64("threeDayTakenOn", -1);
    packages.clear();
    for (const Json& package : saved["packages"].Items())
        packages.push_back({package.GetInt("id"), package.GetString("name"), package.GetInt("price"),
                            package.GetInt("value"), package.GetBool("bought"), LoadedInts(package["multiples"]),
                            LoadedInts(package["states"]), LoadedInts(package["gold"])});
    // A save without this mark leaves it false, and PackagesOf then builds the packages at first
    // use.
    packagesMade = saved.GetBool("packagesMade");
}

}  // namespace standin
