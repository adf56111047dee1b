// Relief gold for a player whose gold has run out, the bonus-fish lottery, levels and the marquee of big catches.

#include "standin/features/table_hud.h"

#include "engine/base/format.h"
#include "standin/features/fish_login.h"
#include "standin/features/table/game_tables.h"
#include "standin/features/table/table.h"

namespace standin {
namespace {

constexpr int kRefused = 1;
constexpr int kBonusFish = 3, kBossFish = 5;
constexpr int kPoolShare = 9;
constexpr int kPrizeSlots = 6;
constexpr int kLock = 3101, kFreeze = 3102;
constexpr int kDiamondsALevel = 10;
/// A catch of at least this multiple is told to every player.
constexpr int kMarqueeMultiple = 100;

struct Laser {
    int itemId;
    int64_t worth;
};
constexpr Laser kLasers[] = {{3106, 1'500'000}, {3107, 2'500'000}, {3108, 5'000'000}, {3109, 10'000'000}};
/// The pools at which the grades of the draw begin, from grade 1.
constexpr int64_t kGradeBounds[] = {0, 100'000, 1'000'000, 2'000'000, 4'000'000, 12'000'000, 25'000'000};

// Relief.

void SendRelief(Session& session, const Json& result) { session.Send("fish_benefits", result); }

/// Offers the next relief, or says that none is left.
void OfferRelief(Session& session, Account& account) {
    Relief& relief = account.State<Relief>();
    if (relief.grantsLeft <= 0) return SendRelief(session, {{"action", "useup"}});
    if (relief.readyAt < 0) relief.readyAt = session.server.clock.Now() + relief.waitSeconds;
    const int seconds = std::max(0, static_cast<int>(relief.readyAt - session.server.clock.Now()));
    SendRelief(session, {{"action", "countdown"},
                         {"senconds", seconds},
                         {"sendChips", Relief::kAmount},
                         {"leftTimes", relief.grantsLeft},
                         {"userId", account.userId}});
}

/// A shot that leaves the player unable to pay for another makes them bankrupt.
void OnFired(Seat& seat) {
    if (seat.IsRobot() || !OutOfGold(seat.table.server, seat.account)) return;
    seat.table.Broadcast("bkrpt", {{"seatId", seat.id}});
    if (Session* client = seat.Client()) OfferRelief(*client, seat.account);
}

/// Pays the relief on offer once its wait is over; the claim of a player with gold, or too early, is refused.
void Claim(Request& request, Seat* seat) {
    Account& account = request.GetAccount();
    Relief& relief = account.State<Relief>();
    const bool due = relief.readyAt >= 0 && request.server.clock.Now() >= relief.readyAt && relief.grantsLeft > 0;
    if (!due || !OutOfGold(request.server, account)) {
        return SendRelief(request.session, {{"action", "get"}, {"reason", kRefused}, {"userId", account.userId}});
    }
    --relief.grantsLeft;
    relief.readyAt = -1;
    account.Add(kGold, Relief::kAmount);
    SendRelief(request.session,
               {{"action", "get"}, {"reason", 0}, {"userId", account.userId}, {"chip", Relief::kAmount}});
    SendRelief(request.session, {{"action", "timesLeft"}, {"left", relief.grantsLeft}});
    const Json change = account.ChangeMessage({kGold});
    seat ? seat->table.Broadcast(change) : request.session.Send(change);
}

// The bonus-fish lottery.

int GradeOf(int64_t pool) {
    for (int grade = std::ssize(kGradeBounds); grade > 1; --grade) {
        if (pool >= kGradeBounds[grade - 1]) return grade;
    }
    return 1;
}

int64_t LotteryGain(const Catch& caught) {
    int64_t lasers = 0;
    for (const Laser& laser : kLasers) {
        if (const auto found = caught.drops.find(laser.itemId); found != caught.drops.end())
            lasers += found->second * laser.worth;
    }
    return (caught.gold + lasers) / kPoolShare;
}

/// The local player's own bullets count the bonus fish and the bosses that they win.
void CountBonusFish(const Catch& caught) {
    if (caught.seat.IsRobot() || caught.bulletId == 0) return;
    const int type = ConfigRow("ct_fish", "fishResId", caught.fish.resId).GetInt("fish_type");
    if (type != kBonusFish && type != kBossFish) return;
    BonusLottery& lottery = caught.seat.account.State<BonusLottery>();
    ++lottery.fishNum;
    lottery.pool += LotteryGain(caught);
}

void Draw(Request& request, Seat& seat) {
    Account& account = seat.account;
    BonusLottery& lottery = account.State<BonusLottery>();
    Json result{{"gameId", kFishGameId}, {"userId", account.userId}, {"seatId", seat.id}};
    if (lottery.fishNum < BonusLottery::kFishForADraw) return seat.Send("lottery_task", result.Set("reason", kRefused));
    const int grade = GradeOf(lottery.pool);
    const std::string slot = engine::Format("prize{0}", request.server.dice.Range(1, kPrizeSlots + 1));
    const Json row = ConfigRow("ct_lottery", "lotteryId", grade);
    const int itemId = row.GetInt(slot);
    account.Add(itemId, row.GetInt(slot + "_number"));
    lottery = {};
    seat.table.Broadcast("lottery_task",
                         result.Set("reason", 0).Set("reward", {{"level", grade - 1}, {"prize", slot}}));
    seat.table.Broadcast(account.ChangeMessage({itemId}));
}

// Levels: each shot is worth the weapon's cost in tenths of experience, at least one. The experience counts from the
// first level; a level ends at its "total_exp". The player's client hears of what it gained in a change message a few
// seconds after the first shot that it has not heard of, and at once at each new level, so that the profile's bar
// fills as they play.

/// The experience that a seat gained since its client last heard.
struct UntoldExperience {
    int points = 0;
    bool toldSoon = false;
};
constexpr double kExperienceToldAfter = 3;

void TellExperience(Seat& seat) {
    UntoldExperience& untold = seat.State<UntoldExperience>();
    untold.toldSoon = false;
    if (untold.points == 0) return;
    seat.Send("chg",
              {{"userId", seat.account.userId}, {"gd", {{"exp", untold.points}, {"level", seat.account.level}}}});
    untold.points = 0;
}

void GainExperience(Seat& seat) {
    if (seat.IsRobot()) return;
    Account& account = seat.account;
    const int gained = std::max(1, WeaponCost(seat.weaponId) / 10);
    account.exp += gained;
    seat.State<UntoldExperience>().points += gained;
    const Json level = ConfigRow("ct_user_level", "level", account.level);
    const int total = level.GetInt("total_exp");
    if (level.IsAbsent() || total <= 0 || account.exp < total) {
        if (UntoldExperience& untold = seat.State<UntoldExperience>(); !untold.toldSoon) {
            untold.toldSoon = true;
            seat.After(kExperienceToldAfter, TellExperience);
        }
        return;
    }
    ++account.level;
    const int skills = level.GetInt("upgrade_reward");
    const int diamonds = kDiamondsALevel * account.level;
    account.Add(kDiamond, diamonds);
    account.Add(kLock, skills);
    account.Add(kFreeze, skills);
    seat.table.Broadcast(
        "lvup",
        {{"gameId", kFishGameId},
         {"userId", account.userId},
         {"uLv", account.level},
         {"gain", {{"chip", 0}, {"dmd", diamonds}, {RewardName(kLock), skills}, {RewardName(kFreeze), skills}}}});
    seat.table.Broadcast(account.ChangeMessage({kDiamond, kLock, kFreeze}));
    TellExperience(seat);
}

// The marquee.

void AnnounceBigCatch(const Catch& caught) {
    if (caught.fish.multiple < kMarqueeMultiple) return;
    caught.seat.table.server.fish.Push(
        "led",
        {{"action", "killboss"},
         {"scope", "hall28"},
         {"gameId", kFishGameId},
         {"params",
          {{"name", caught.seat.account.name}, {"fishId", caught.fish.resId}, {"gain", {{"chip", caught.gold}}}}}});
}

const Feature tableHud("table_hud", [](Server& server) {
    Tables& tables = Tables::Of(server);
    tables.fired.Add([](Seat& seat) {
        GainExperience(seat);
        OnFired(seat);
    });
    tables.caught.Add([](const Catch& caught) {
        CountBonusFish(caught);
        AnnounceBigCatch(caught);
    });
    tables.describeTable.Add([](Seat& seat, Json& info) {
        const BonusLottery& lottery = seat.account.State<BonusLottery>();
        info.Set("lotteryFishNum", lottery.fishNum).Set("lotteryPool", lottery.pool);
    });
    OnGameData(server, [](Account& account, int gameId, Json& gdata) {
        if (gameId != kFishGameId) return;
        const BonusLottery& lottery = account.State<BonusLottery>();
        gdata.Set("lotteryFishNum", lottery.fishNum).Set("lotteryPool", lottery.pool);
    });
    OnSeat(server, "table_call2/get_benefits", [](Request& request, Seat& seat) { Claim(request, &seat); });
    server.fish.On("fish_benefits/get", [](Request& request) { Claim(request, nullptr); });
    OnSeat(server, "table_call2/lottery_task", Draw);
});

}  // namespace

void SendReliefState(Session& session) {
    Account& account = session.GetAccount();
    if (OutOfGold(session.server, account)) OfferRelief(session, account);
}

}  // namespace standin
