// The corsair map: each player's voyage over six levels of a sea of 35 cells, sailed with compasses that caught fish
// drop. The server decides every move and pays what the boat finds where it arrives; the pirate's hunt is the client's
// own, so its rewards are paid when the boat meets it.
#include "standin/features/corsair.h"

#include <algorithm>
#include <cmath>

#include "standin/features/account_rewards.h"
#include "standin/features/event_calendar.h"
#include "standin/features/lottery_types.h"
#include "standin/features/table/table.h"

namespace standin {
namespace {

constexpr char kEvent[] = "corsair";
constexpr char kLotteryType[] = "pirate";
constexpr EventHours kHours{8 * 3600, kDaySeconds};
constexpr int kCompass = 3559, kFury = 3104;
constexpr int kColumns = 7, kRows = 5;
constexpr int kStart = 0, kDestination = 17;
constexpr int kLevels = 6;
constexpr int kPirateBlood = 10000;
constexpr double kPirateChallengeSeconds = 180;
constexpr int kDailyTotal = 10;
constexpr int kDailyCompasses = 5;
constexpr double kDropChance = 0.25;
constexpr int kMostDropsADay = 40;
/// The rooms from the third on hold the corsair's draw button, where no other event has it.
constexpr int kFirstRoomId = 280030000;
constexpr int kRefused = 1, kClosed = 2;
constexpr int64_t kLevelPrizes[kLevels] = {50000, 80000, 120000, 200000, 300000, 500000};

enum Cell { kEmpty = 1, kGoldSmall, kGoldMiddle, kGoldBig, kPirate, kCompasses, kTeleport, kTreasure, kItem };
enum MoveKind { kNormal = 1, kAcross = 2, kTeleportMove = 3 };

/// Rows and columns of each direction: up, right, down, left.
constexpr int kSteps[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

using Lines = std::vector<std::pair<int, int64_t>>;

Json RewardLines(const Lines& lines) {
    Json list = Json::Array();
    for (const auto& [itemId, count] : lines) list.Add({{"name", RewardName(itemId)}, {"count", count}});
    return list;
}

int64_t DayOf(double now) { return static_cast<int64_t>(std::floor(now / kDaySeconds)); }

/// The account's voyage, with the day's counts begun afresh on a new day.
CorsairVoyage& VoyageOf(Server& server, Account& account) {
    CorsairVoyage& voyage = account.State<CorsairVoyage>();
    const int64_t today = DayOf(server.clock.Now());
    if (voyage.day != today) {
        voyage.day = today;
        voyage.dayUses = 0;
        voyage.claimed = false;
        voyage.dropsToday = 0;
    }
    return voyage;
}

CorsairVoyage& VoyageOf(Request& request) { return VoyageOf(request.server, request.GetAccount()); }

/// A new sea for the level: the treasure in the middle, the start empty, the rest shuffled.
void DrawSea(Server& server, CorsairVoyage& voyage) {
    std::vector<int> cells;
    const std::pair<int, int> kinds[] = {{kGoldSmall, 7}, {kGoldMiddle, 5}, {kGoldBig, 2}, {kPirate, 2},
                                         {kCompasses, 5}, {kTeleport, 2},   {kItem, 4},    {kEmpty, 6}};
    for (const auto& [kind, count] : kinds) cells.insert(cells.end(), count, kind);
    for (int left = static_cast<int>(cells.size()); left > 1; --left) {
        std::swap(cells[left - 1], cells[server.dice.Range(0, left)]);
    }
    voyage.map.clear();
    auto next = cells.begin();
    for (int cell = 0; cell < CorsairVoyage::kCells; ++cell) {
        voyage.map.push_back(cell == kDestination ? kTreasure : cell == kStart ? kEmpty : *next++);
    }
    voyage.pos = kStart;
    voyage.pirateSince = 0;
}

Lines CellRewards(const CorsairVoyage& voyage, int cell) {
    const int64_t level = voyage.mission;
    switch (voyage.map.at(cell)) {
        case kGoldSmall: return {{kGold, 1000 * level}};
        case kGoldMiddle: return {{kGold, 3000 * level}};
        case kGoldBig: return {{kGold, 8000 * level}};
        case kCompasses: return {{kCompass, 2}};
        case kItem: return {{kFury, 1}};
        case kPirate: return {{kGold, 20000 * level}, {kFury, 2}};
        case kTreasure: return {{kGold, kLevelPrizes[voyage.mission - 1]}};
        default: return {};
    }
}

Lines PirateRewards(const CorsairVoyage& voyage) {
    Lines lines;
    for (size_t i = 0; i + 1 < voyage.pirateRewards.size(); i += 2) {
        lines.push_back({voyage.pirateRewards[i], voyage.pirateRewards[i + 1]});
    }
    return lines;
}

/// The pirate of the boat's cell. Its hunt is the client's own and tells the server nothing, and its rewards are
/// paid when the boat meets it: so it is hunted on the meeting, and beaten for every later look at the map.
Json Pirate(Server& server, const CorsairVoyage& voyage, bool beaten) {
    const double left = std::max(0.0, kPirateChallengeSeconds - (server.clock.Now() - voyage.pirateSince));
    return {{"isOver", beaten},
            {"totalBlood", kPirateBlood},
            {"hurt", beaten ? kPirateBlood : 0},
            {"startTs", static_cast<int64_t>(voyage.pirateSince)},
            {"hitTimes", 0},
            {"type", 1},
            {"round", 1},
            {"leftSeconds", static_cast<int>(left)},
            {"killRewards", RewardLines(PirateRewards(voyage))}};
}

void Pay(Request& request, const Lines& lines) {
    if (!lines.empty()) PayLines(request, RewardLines(lines));
}

Json DailyNotice(Request& request, const CorsairVoyage& voyage) {
    const double now = request.server.clock.Now();
    return {{"action", "notify_pirate_daily_reward"},
            {"gameId", kFishGameId},
            {"userId", request.GetAccount().userId},
            {"res",
             {{"totalCount", kDailyTotal},
              {"dayUseCount", voyage.dayUses},
              {"dayLeftSeconds", static_cast<int>((voyage.day + 1) * kDaySeconds - now)},
              {"recvFlag", voyage.claimed},
              {"rewards", RewardLines({{kCompass, kDailyCompasses}})}}}};
}

void SendDaily(Request& request, const CorsairVoyage& voyage) {
    request.session.Send("game", DailyNotice(request, voyage));
}

int SecondsLeft(Server& server) {
    if (!EventCalendar::IsOpen(server, kEvent)) return 0;
    return static_cast<int>(EventCalendar::NextChange(server, kEvent) - server.clock.Now());
}

void GetMission(Request& request) {
    CorsairVoyage& voyage = VoyageOf(request);
    if (voyage.map.size() != CorsairVoyage::kCells) DrawSea(request.server, voyage);
    Json res = {{"level", voyage.mission},
                {"mission", voyage.mission},
                {"pos", voyage.pos},
                {"score", 0},
                {"totalChip", voyage.totalGain},
                {"leftSeconds", SecondsLeft(request.server)},
                {"chips", std::vector<int64_t>(std::begin(kLevelPrizes), std::end(kLevelPrizes))},
                {"map", voyage.map}};
    if (voyage.map[voyage.pos] == kPirate && voyage.pirateSince > 0) {
        res.Set("pirate", Pirate(request.server, voyage, true));
    }
    request.Reply({{"res", res}});
    SendDaily(request, voyage);
}

/// Where a paid move goes: the planned direction, else the dice's.
int Direction(Server& server) {
    std::deque<int>& planned = CorsairRules::Of(server).directions;
    if (planned.empty()) return server.dice.Range(0, 4);
    const int direction = planned.front();
    planned.pop_front();
    return std::clamp(direction, 0, 3);
}

void Move(Request& request) {
    Server& server = request.server;
    if (!EventCalendar::IsOpen(server, kEvent)) return request.Reply({{"code", kClosed}});
    CorsairVoyage& voyage = VoyageOf(request);
    if (voyage.map.size() != CorsairVoyage::kCells) return request.Reply({{"code", kRefused}});
    Account& account = request.GetAccount();
    int next = voyage.pos;
    int kind = kNormal;
    Json dir = Json::Array({0, 0});
    if (voyage.map[voyage.pos] == kTeleport) {
        // A whirlpool carries the boat for nothing to calm sea, or else to any cell but another whirlpool's.
        std::vector<int> targets;
        for (int cell = 0; cell < CorsairVoyage::kCells; ++cell) {
            if (voyage.map[cell] == kEmpty && cell != voyage.pos) targets.push_back(cell);
        }
        for (int cell = 0; targets.empty() && cell < CorsairVoyage::kCells; ++cell) {
            if (voyage.map[cell] != kTeleport && cell != kDestination) targets.push_back(cell);
        }
        next = server.dice.Pick(targets);
        kind = kTeleportMove;
    } else {
        if (!account.Spend(kCompass, 1)) return request.Reply({{"code", kRefused}});
        request.session.Send(account.ChangeMessage({kCompass}));
        ++voyage.dayUses;
        const int direction = Direction(server);
        const int row = voyage.pos / kColumns + kSteps[direction][0];
        const int column = voyage.pos % kColumns + kSteps[direction][1];
        if (row < 0 || row >= kRows || column < 0 || column >= kColumns) kind = kAcross;
        next = (row + kRows) % kRows * kColumns + (column + kColumns) % kColumns;
        dir = Json::Array({kSteps[direction][0], kSteps[direction][1]});
    }
    // A pirate left behind is gone; its cell holds another for the next visit.
    voyage.pirateSince = 0;
    voyage.pos = next;
    const Lines rewards = CellRewards(voyage, next);
    Json res = {{"nextPos", next}, {"moveType", kind}, {"dir", dir}, {"rewards", RewardLines(rewards)}};
    if (voyage.map[next] == kPirate) {
        voyage.pirateSince = server.clock.Now();
        voyage.pirateRewards.clear();
        for (const auto& [itemId, count] : rewards) {
            voyage.pirateRewards.push_back(itemId);
            voyage.pirateRewards.push_back(static_cast<int>(count));
        }
        res.Set("pirate", Pirate(server, voyage, false));
    }
    for (const auto& [itemId, count] : rewards) {
        if (itemId == kGold) voyage.totalGain += count;
    }
    request.Reply({{"code", 0}, {"res", res}});
    Pay(request, rewards);
    if (voyage.map[next] == kTreasure) {
        // The level is won: the next map is the next level's sea, and after the sixth the voyage starts again.
        voyage.mission = voyage.mission % kLevels + 1;
        voyage.map.clear();
    }
    SendDaily(request, voyage);
}

void ClaimDaily(Request& request) {
    CorsairVoyage& voyage = VoyageOf(request);
    if (voyage.claimed || voyage.dayUses < kDailyTotal) return request.Reply({{"code", kRefused}});
    voyage.claimed = true;
    const Lines rewards = {{kCompass, kDailyCompasses}};
    request.Reply({{"code", 0}, {"res", {{"rewards", RewardLines(rewards)}}}});
    Pay(request, rewards);
    SendDaily(request, voyage);
}

/// A caught fish where the corsair has the draw button may drop compasses, up to a number a day; past it the client
/// shows its tip.
/// The drop is told before the catch, while the client still has the fish to fly them from.
void DropCompasses(Server& server, Catch& caught) {
    Seat& seat = caught.seat;
    Session* session = seat.Client();
    if (seat.IsRobot() || !session || LotteryTypes::Of(server).Owner(server, seat.table.roomId) != kLotteryType) return;
    const double chance = CorsairRules::Of(server).dropChance.value_or(kDropChance);
    if (!server.dice.Chance(chance)) return;
    CorsairVoyage& voyage = VoyageOf(server, seat.account);
    const int count = std::min(server.dice.Range(1, 4), kMostDropsADay - voyage.dropsToday);
    Json res = {{"fishId", caught.fish.id}, {"isShowTip", count <= 0}};
    if (count > 0) {
        voyage.dropsToday += count;
        seat.account.Add(kCompass, count);
        res.Set("rewards", RewardLines({{kCompass, count}}));
    }
    res.Set("compassCount", seat.account.Count(kCompass));
    session->Send(
        "game",
        {{"action", "notify_pirate_info"}, {"gameId", kFishGameId}, {"userId", seat.account.userId}, {"res", res}});
    if (count > 0) session->Send(seat.account.ChangeMessage({kCompass}));
}

const Feature corsair("corsair", [](Server& server) {
    EventCalendar::Add(server, kEvent, kHours);
    LotteryTypes::Of(server).Offer(kLotteryType, [](Server& server, int roomId) {
        return roomId >= kFirstRoomId && EventCalendar::IsOpen(server, kEvent);
    });
    server.fish.On("game/get_pirate_mission", GetMission);
    server.fish.On("game/pirate_move", Move);
    server.fish.On("game/get_pirate_daily_reward", ClaimDaily);
    Tables::Of(server).catching.Add([&server](Catch& caught) { DropCompasses(server, caught); });
});

}  // namespace

Json CorsairVoyage::Save() const {
    return {{"mission", mission},
            {"map", map},
            {"pos", pos},
            {"totalGain", totalGain},
            {"day", day},
            {"dayUses", dayUses},
            {"claimed", claimed},
            {"drops", dropsToday},
            {"pirateSince", pirateSince},
            {"pirateRewards", pirateRewards}};
}

void CorsairVoyage::Load(const Json& saved) {
    mission = std::clamp(saved.GetInt("mission", 1), 1, kLevels);
    map.clear();
    for (const Json& cell : saved["map"].Items()) map.push_back(cell.AsInt());
    if (map.size() != kCells) map.clear();
    pos = std::clamp(saved.GetInt("pos"), 0, kCells - 1);
    totalGain = saved.GetInt64("totalGain");
    day = saved.GetInt64("day", -1);
    dayUses = saved.GetInt("dayUses");
    claimed = saved.GetBool("claimed");
    dropsToday = saved.GetInt("drops");
    pirateSince = saved.GetDouble("pirateSince");
    pirateRewards.clear();
    for (const Json& value : saved["pirateRewards"].Items()) pirateRewards.push_back(value.AsInt());
}

}  // namespace standin
