// The pearl gift: while it runs, catches drop pearls into the player's task, a full task pays its reward and starts
// the next, and a bankrupt player is offered the relic gift of a paid and a free pack.
#include "standin/features/pearl_gift.h"

#include <algorithm>
#include <cmath>

#include "standin/features/account_rewards.h"
#include "standin/features/activity_list.h"
#include "standin/features/event_calendar.h"
#include "standin/features/fish_login.h"
#include "standin/features/lottery_types.h"
#include "standin/features/pinball.h"
#include "standin/features/store.h"
#include "standin/features/table/table.h"

namespace standin {
namespace {

constexpr int kRefused = 1;
constexpr const char* kTicket = "gangzhu";
// Only a setting or a test opens it; it has no hours of its own.
constexpr EventHours kHours{0, 0};

// Loaded on the first call and kept for the life of the program, so references into it, such as
// those TaskAt returns, stay valid while an account's state changes.
const Json& PearlData() {
    static const Json data = Data("activity/pearl_gift");
    return data;
}

bool IsOpen(Server& server) { return EventCalendar::IsOpen(server, PearlGift::kEvent); }

// Whole seconds, with the fraction cut off; a next change already in the past gives 0 rather than
// a negative countdown.
int SecondsLeft(Server& server) {
    return std::max(0, static_cast<int>(EventCalendar::NextChange(server, PearlGift::kEvent) - server.clock.Now()));
}

// An index past the end stays on the last task, so that one repeats while the account's own
// counter keeps growing: with five tasks, index 7 gives tasks[4]. The data must list at least one
// task, since the index is not held at 0 from below.
const Json& TaskAt(int index) {
    const Json& tasks = PearlData()["tasks"];
    return tasks[std::min(index, tasks.Size() - 1)];
}

Json TaskInfo(const PearlGift& pearl) {
    const Json& task = TaskAt(pearl.task);
    return {{"current_peal_count", pearl.pearls},
            {"require_peal_count", task.GetInt("require")},
            {"task_id", task.GetString("task_id")},
            {"items", task["items"]}};
}

// SendTask passes 0 for both the fish and the drop, as no catch stands behind its message;
// OnCaught passes the real ones.
Json TaskMessage(Server& server, const PearlGift& pearl, int fishId, int dropped) {
    return {{"action", "notify_peal_task_info"},
            {"task_info", TaskInfo(pearl)},
            {"countdown_sec", SecondsLeft(server)},
            {"fish_id", fishId},
            {"drop_num", dropped}};
}

// Only a refusal goes out as a reply; the task itself is sent as a "game" message, in the same
// form that a catch sends.
void SendTask(Request& request) {
    if (!IsOpen(request.server)) return request.Reply({{"code", kRefused}});
    request.session.Send("game", TaskMessage(request.server, request.GetAccount().State<PearlGift>(), 0, 0));
}

void SendNotice(Request& request) {
    if (!IsOpen(request.server)) return request.Reply({{"code", kRefused}});
    request.Reply({{"notice_info", {{"countdown_sec", SecondsLeft(request.server)}}}});
}

/// Pays a task's reward; the pinball ticket goes to the pinball's balls.
void PayReward(Request& request, const Json& items) {
    Json lines = Json::Array();
    for (const Json& item : items.Items()) {
        if (item.GetString("name") == kTicket) {
            // The balls join those that PaidBall spends, but paidBoard is left as it is, so they
            // are played on whichever board that flag already selects.
            request.GetAccount().State<Pinball>().paidBalls += item.GetInt("count");
            continue;
        }
        lines.Add(item);
    }
    PayLines(request, lines);
    SendUserInfo(request.session);
}

void Claim(Request& request) {
    PearlGift& pearl = request.GetAccount().State<PearlGift>();
    const Json& task = TaskAt(pearl.task);
    const bool full = pearl.pearls >= task.GetInt("require");
    // The client must name the task that it claims. A repeated claim for the previous task fails
    // on the id or, when the last task repeats, on the pearl count, which is back at 0.
    if (!IsOpen(request.server) || request.params.GetString("task_id") != task.GetString("task_id") || !full) {
        return request.Reply({{"code", kRefused}});
    }
    // The account moves on before the reply is built, so TaskInfo describes the next task at 0
    // pearls, while the reference taken above still gives the finished task's items.
    ++pearl.task;
    pearl.pearls = 0;
    request.Reply({{"code", 0},
                   {"rewards", task["items"]},
                   {"task_info", TaskInfo(pearl)},
                   {"countdown_sec", SecondsLeft(request.server)}});
    PayReward(request, task["items"]);
}

// A catch of the player's, while the gift runs, may drop pearls into the task, up to what it needs.
void OnCaught(const Catch& caught) {
    Seat& seat = caught.seat;
    Server& server = seat.table.server;
    if (seat.IsRobot() || !IsOpen(server)) return;
    const Json& drop = PearlData()["drop"];
    // A roll at or above the share ends here, with no message and no second roll.
    if (server.dice.Value() >= drop.GetFloat("share")) return;
    const int dropped = server.dice.Range(1, drop.GetInt("most") + 1);
    PearlGift& pearl = seat.account.State<PearlGift>();
    // Pearls beyond the need are lost, not carried over: 8 held and 5 dropped on a task of 10
    // leave 10. The message still tells the 5 dropped. A full task stays full until Claim empties
    // it.
    pearl.pearls = std::min(pearl.pearls + dropped, TaskAt(pearl.task).GetInt("require"));
    seat.Send("game", TaskMessage(server, pearl, caught.fish.id, dropped));
}

// The account's total purchases of the paid pack, not those of one offer; callers subtract
// boughtAtStart. A product never bought is entered in the map as 0.
int PaidBought(Account& account) {
    const std::string id = PearlData()["offer"]["paid"].GetString("product_id");
    return account.State<StoreAccount>().bought[id];
}

Json Pack(const Json& items, const Json& pack, int bought) {
    return {{"product_items", items},        {"exchange_count", pack.GetInt("price")},
            {"exchange_item", "user:conch"}, {"product_id", pack.GetString("product_id")},
            {"buy_count", bought},           {"buy_limit", pack.GetInt("limit")}};
}

/// The offer as its message tells it; code 1 while none runs.
Json OfferMessage(Server& server, Account& account) {
    const PearlOffer& offer = account.State<PearlOffer>();
    const double left = offer.endsAt - server.clock.Now();
    Json message{{"action", "peal_present_discount_gift_info"}};
    // A fresh account has endsAt 0 and so falls here too. The refusal carries only the action and
    // the code.
    if (left <= 0 || offer.freeTaken) return message.Set("code", kRefused);
    const Json& data = PearlData()["offer"];
    Json paidPack = data["paid"];
    Json gives = Json::Array();
    static const Json catalogue = Data("shop/products");
    // Price and contents of the paid pack come from the store's catalogue, matched by product id.
    // Without a match the contents stay empty and the price is the one in the gift's own data.
    for (const Json& product : catalogue["products"].Items()) {
        if (product.GetString("id") != paidPack.GetString("product_id")) continue;
        paidPack.Set("price", product["price"]);
        for (const auto& [name, count] : product["gives"].Members()) {
            gives.Add(Json{{"name", name == "chip" ? std::string("user:chip") : name}, {"count", count}});
        }
    }
    // Counts this offer's purchases alone: 3 at the start and 4 now show as 1.
    const int bought = PaidBought(account) - offer.boughtAtStart;
    Json list = Json::Array({Pack(gives, paidPack, bought), Pack(data["free"]["items"], data["free"], 0)});
    return message.Set("code", 0).Set("discount_info",
                                      {{"left_second", static_cast<int>(left)}, {"product_list", list}});
}

// The dock asks as it starts, with "mark_start"; a bankruptcy asks without it, and opens the offer.
void AskOffer(Request& request) {
    Account& account = request.GetAccount();
    PearlOffer& offer = account.State<PearlOffer>();
    const double now = request.server.clock.Now();
    // Taking the free pack ends an offer before its time, so a later bankruptcy can open a new one
    // at once.
    const bool running = offer.endsAt > now && !offer.freeTaken;
    // A running offer is never restarted, so asking again neither extends its time nor resets its
    // count. Only the presence of "mark_start" matters, not its value. The gift has to be open
    // here, but an offer once opened runs out its own time.
    if (!running && !request.params.Has("mark_start") && IsOpen(request.server) && OutOfGold(request.server, account)) {
        offer.endsAt = now + PearlData()["offer"].GetInt("seconds");
        // Taken at the opening, so that purchases from earlier offers count neither towards the
        // limit nor in the pack's shown count.
        offer.boughtAtStart = PaidBought(account);
        offer.freeTaken = false;
    }
    request.session.Send("game", OfferMessage(request.server, account));
}

void TakeFreePack(Request& request) {
    Account& account = request.GetAccount();
    PearlOffer& offer = account.State<PearlOffer>();
    const Json& data = PearlData()["offer"];
    // The free pack unlocks once the paid one is bought up to its limit within this offer: with a
    // limit of 2 and 3 bought before, the total must reach 5.
    const bool soldOut = PaidBought(account) - offer.boughtAtStart >= data["paid"].GetInt("limit");
    const bool running = offer.endsAt > request.server.clock.Now() && !offer.freeTaken;
    if (!running || !soldOut || request.params.GetString("product_id") != data["free"].GetString("product_id")) {
        return request.Reply({{"code", kRefused}});
    }
    // Set before anything is paid; it also ends the offer, so a second request is refused as not
    // running.
    offer.freeTaken = true;
    request.Reply({{"code", 0}, {"rewards", data["free"]["items"]}});
    PayLines(request, data["free"]["items"]);
    SendUserInfo(request.session);
}

}  // namespace

void PearlGift::Install(Server& server) {
    // Each change that the calendar reports has the activity list told again, whichever way it
    // went.
    EventCalendar::Add(server, kEvent, kHours, [](Server& s, bool) { ActivityList::Tell(s); });
    ActivityList::Join(server, kEvent);
    LotteryTypes::Of(server).Offer("peal_present", [](Server& s, int) { return IsOpen(s); });
    Tables::Of(server).caught.Add(OnCaught);
    // The paid pack's delivery tells the offer afresh, with its purchase counted.
    OnDelivery(PearlOffer::kRelicGiftType, [](Session& session, const Json&) {
        session.Send("game", OfferMessage(session.server, session.GetAccount()));
    });
    server.fish.On("game/peal_present_notice", SendNotice);
    server.fish.On("game/notify_peal_task_info", SendTask);
    server.fish.On("game/peal_present_reward", Claim);
    server.fish.On("table_call2/peal_present_discount_gift_info", AskOffer);
    server.fish.On("game/peal_present_free_discount_rewards", TakeFreePack);
}

namespace {
const Feature pearlGift("pearl_gift", PearlGift::Install);
}  // namespace

}  // namespace standin
