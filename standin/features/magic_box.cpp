// The magic box: a day's top-up of coupons earns a draw, and each draw wins one of the prizes not yet won.
#include "standin/features/magic_box.h"

#include <algorithm>

#include "standin/features/account_rewards.h"
#include "standin/features/fish_login.h"
#include "standin/features/store.h"

namespace standin {
namespace {

// The game data must list at least this many prizes, since Draw looks up prizes[position - 1] for
// positions 1 to 30.
constexpr int kPositions = 30;
constexpr int kNoDraws = 1;
constexpr int kDaySeconds = 24 * 3600;

const Json& BoxData() {
    // Loaded at the first call and shared by all accounts from then on.
    static const Json data = Data("activity/magic_box");
    return data;
}

int64_t DayOf(double now) { return static_cast<int64_t>(now) / kDaySeconds; }

// Runs from 86400 at the first second of a UTC day down to 1. At clock 200000 the day is 27200
// seconds old, so 59200 are left.
int SecondsLeftToday(double now) { return kDaySeconds - static_cast<int>(static_cast<int64_t>(now) % kDaySeconds); }

// All access to the box comes through here, so that a new day clears the top-up and its mark
// before they are read. Draws in hand and positions won carry over.
MagicBox& BoxOf(Account& account, double now) {
    MagicBox& box = account.State<MagicBox>();
    if (box.day != DayOf(now)) {
        box.day = DayOf(now);
        box.earnedToday = false;
        box.toppedUpToday = 0;
    }
    return box;
}

Json Info(const MagicBox& box, double now) {
    // A closed box is answered with an empty object instead of its fields.
    if (!box.open) return Json::Object();
    Json used = Json::Array();
    for (int position : box.used) used.Add(position);
    return {{"usedPositions", used},
            {"isRoundEnd", static_cast<int>(box.used.size()) >= kPositions ? 1 : 0},
            {"slotTimes", box.draws},
            {"hasGotSlotTime", box.earnedToday ? 1 : 0},
            {"dayLeftSeconds", SecondsLeftToday(now)}};
}

void SendInfo(Request& request) {
    const double now = request.server.clock.Now();
    request.Reply({{"res", Info(BoxOf(request.GetAccount(), now), now)}});
}

void SendPrizes(Request& request) {
    Json prizes = Json::Array();
    // Positions count from 1 in the order of the data, the same numbering that Draw and the used
    // list keep.
    int position = 1;
    for (const Json& prize : BoxData()["prizes"].Items()) {
        prizes.Add(Json{{"pos", position++}, {"unlockday", 0}, {"reward", prize}});
    }
    request.Reply({{"res", prizes}});
}

void Draw(Request& request) {
    Account& account = request.GetAccount();
    MagicBox& box = BoxOf(account, request.server.clock.Now());
    // Collects the positions still free, so that one roll is enough and no prize comes twice. With
    // 1 and 3 used, the list begins 2, 4, 5, and a roll of 1 wins position 4.
    std::vector<int> left;
    for (int position = 1; position <= kPositions; ++position) {
        if (std::ranges::count(box.used, position) == 0) left.push_back(position);
    }
    // The empty check also keeps the dice from being asked for an index into an empty list. Once
    // all 30 are won, a draw in hand is refused with the same code as having none.
    if (!box.open || box.draws < 1 || left.empty()) return request.Reply({{"code", kNoDraws}});
    const int position = left.at(request.server.dice.Range(0, static_cast<int>(left.size())));
    --box.draws;
    // Recorded before the reply, so that isRoundEnd already counts this draw.
    box.used.push_back(position);
    const Json& prize = BoxData()["prizes"][position - 1];
    request.Reply({{"code", 0},
                   {"res",
                    {{"pos", position},
                     {"isRoundEnd", static_cast<int>(box.used.size()) >= kPositions ? 1 : 0},
                     {"rewards", Json::Array({prize})}}}});
    PayLines(request, Json::Array({prize}));
    SendUserInfo(request.session);
}

// Coupons bought on a day count towards that day's draw.
void CountTopUp(Session& session, const Json& product) {
    const int64_t coupons = product["gives"].GetInt64("conch");
    // Products that give no coupons leave the box alone.
    if (coupons < 1) return;
    MagicBox& box = BoxOf(session.GetAccount(), session.server.clock.Now());
    box.toppedUpToday += coupons;
    // Purchases add up, and the day's one draw comes when the sum reaches the mark. If topUp were
    // 100, two purchases of 60 would earn it at the second, and a third would add to the sum only.
    if (box.earnedToday || box.toppedUpToday < BoxData().GetInt64("topUp")) return;
    box.earnedToday = true;
    ++box.draws;
}

const Feature magicBox("magic_box", [](Server& server) {
    server.State<StoreDeliveries>().before.push_back(CountTopUp);
    server.fish.On("game/get_magicbox_info", SendInfo);
    server.fish.On("game/get_magicbox_rewards", SendPrizes);
    server.fish.On("game/magicbox_slot", Draw);
});

}  // namespace
}  // namespace standin
