// Multiples, shots, catches and settle boxes.

#include "standin/features/table/table.h"

namespace standin {
namespace {

/// The share of the stakes that comes back in the long run.
constexpr double kPayoutRate = 0.98;

// A catch numbers its lines in its own way.
constexpr int kCoinLine = 1;
constexpr int kDiamondLine = 2;
// The count of such a line holds the id of the box, not an amount.
constexpr int kSettleBoxLine = 65535;

constexpr int kRefused = 1;
enum class Miss { Escaped = 1, UnpaidBullet, NoSuchFish };

Json Line(int itemId, int64_t count) { return {{"itemId", itemId}, {"count", count}}; }

// Both ends are included: the table's lowest weapon and the highest that the account has unlocked.
bool MayUse(const Seat& seat, int weaponId) {
    return weaponId >= seat.table.MinWeaponId() && weaponId <= seat.account.weaponId;
}

void ChangeMultiple(Request& request, Seat& seat) {
    const int weaponId = request.params.GetInt("gLv");
    if (!MayUse(seat, weaponId)) return seat.Send("gchg", {{"reason", kRefused}, {"seatId", seat.id}});
    seat.weaponId = weaponId;
    seat.table.Broadcast("gchg", {{"reason", 0}, {"seatId", seat.id}, {"gLv", weaponId}});
}

void UnlockWeapon(Request&, Seat& seat) {
    Account& account = seat.account;
    // The row of the current highest weapon holds the price, the award and the weapon that comes
    // next.
    const Json unlock = ConfigRow("ct_weapon_unlock", "weaponId", account.weaponId);
    const int price = unlock.GetInt("unlock_cost");
    // The absent row is tested first, so that no payment is tried when there is nothing further to
    // unlock.
    if (unlock.IsAbsent() || !account.Spend(kDiamond, price)) {
        return seat.Send("gup", {{"reason", kRefused}, {"seatId", seat.id}});
    }
    const int award = unlock.GetInt("unlock_award");
    account.Add(kGold, award);
    // The new weapon is also put into the player's hand, whatever was in use before.
    seat.weaponId = account.weaponId = unlock.GetInt("weapon_unlock");
    seat.table.Broadcast("gup", {{"reason", 0},
                                 {"seatId", seat.id},
                                 {"gLv", seat.weaponId},
                                 {"consume", {{"dmd", price}}},
                                 {"gain", {{"chip", award}}}});
    seat.table.Broadcast(account.ChangeMessage({kGold, kDiamond}));
}

void Fire(Request& request, Seat& seat) {
    const Json& shot = request.params;
    const int weaponId = shot.GetInt("weaponId");
    // The range is tested before the cost is looked up, because WeaponCost throws for an unknown
    // weapon and a client can send any number.
    const bool paid = MayUse(seat, weaponId) && seat.account.Spend(kGold, WeaponCost(weaponId));
    // A response speaks of the client's own gold. A robot's host learns of the shot as everyone else does.
    if (!seat.IsRobot()) {
        request.session.SendRecord(Merged(shot, {{"cmd", "fire_response"},
                                                 {"reason", paid ? 0 : kRefused},
                                                 {"gold", paid ? WeaponCost(weaponId) : 0},
                                                 {"totalGold", seat.account.gold}}));
    }
    // An unpaid shot leaves no bullet behind, so a later hit with its id fails as UnpaidBullet,
    // and the other players don't hear of it.
    if (!paid) return;
    // The weapon is remembered as the stake for Hit. A bullet id that is used again replaces the
    // earlier entry.
    seat.bullets[shot.GetInt("bulletId")] = weaponId;
    seat.table.BroadcastRecord(Merged(shot, {{"cmd", "fire_broadcast"}, {"gold", seat.account.gold}}), &seat);
    Tables::Of(request.server).fired(seat);
}

void Hit(Request& request, Seat& seat) {
    const Json& hit = request.params;
    const auto miss = [&](Miss reason) {
        request.session.SendRecord(Merged(hit, {{"cmd", "catch_failed"}, {"reason", reason}}));
    };
    // The stake is what was paid for the bullet, whatever the multiple has become since.
    const auto bullet = seat.bullets.extract(hit.GetInt("bulletId"));
    if (!bullet) return miss(Miss::UnpaidBullet);
    const std::optional<LiveFish> fish = seat.table.sea.Find(hit.GetInt("fishId"));
    if (!fish) return miss(Miss::NoSuchFish);
    const Tables& tables = Tables::Of(request.server);
    // A striker takes over before the roll. It has to decide on the catch, the payment and the
    // answer by itself, as nothing below runs for its fish.
    if (const auto striker = tables.strikers.find(fish->resId); striker != tables.strikers.end())
        return striker->second(seat, *fish, bullet.mapped());
    if (!RollCatch(request.server, *fish)) return miss(Miss::Escaped);

    Catch caught(seat, *fish, bullet.mapped());
    caught.bulletId = bullet.key();
    caught.dirx = hit.GetFloat("dirx");
    caught.diry = hit.GetFloat("diry");
    // The hooks run before the announcement and the payment, which both read `caught`, so a drop
    // added here is shown as well as paid.
    tables.catching(caught);
    const auto own = tables.announcers.find(fish->resId);
    // AnnounceCatch also pays. An announcer in its place must therefore see to the payment,
    // usually through PayCatch, or the fish stays alive.
    own != tables.announcers.end() ? own->second(caught) : AnnounceCatch(caught);
}

// A client that is unloading the table's scene no longer knows its seat, so this goes by the account.
void ClaimSettleBox(Request& request) {
    auto& claims = request.GetAccount().State<SettleBoxes>().claims;
    const auto box = claims.find(request.params.GetInt("boxId"));
    // A claim is merely counted, since the gold was paid with the catch. Unknown box ids are
    // ignored.
    if (box != claims.end()) ++box->second;
}

const Feature shooting("table_shooting", [](Server& server) {
    OnSeat(server, "table_call2/gchg", ChangeMultiple);
    OnSeat(server, "table_call2/gup", UnlockWeapon);
    OnSeat(server, "fire_verify", Fire);
    OnSeat(server, "catch_verify", Hit);
    OnSeat(server, "catch_verify2", Hit);
    server.fish.On("table_call2/get_settle_box", ClaimSettleBox);
});

}  // namespace

// The gold is the fish's multiple times the stake: 20 at a stake of 500 make 10000. The multiple
// is widened first, so that a large product does not overflow an int.
Catch::Catch(Seat& seat, const LiveFish& fish, int weaponId)
    : seat(seat), fish(fish), weaponId(weaponId), gold(int64_t{fish.multiple} * WeaponStake(weaponId)) {}

Json Catch::Items() const {
    Json items = Json::Array();
    // A catch that pays no gold has no coin line, rather than one with a count of 0.
    if (gold > 0) items.Add(Line(kCoinLine, gold));
    for (const auto& [itemId, count] : drops) items.Add(Line(itemId == kDiamond ? kDiamondLine : itemId, count));
    return items;
}

// The chance falls as the multiple rises, so that each fish returns the same share. At power 1, a
// multiple of 10 gives 0.098, and 0.098 times 10 stakes is 0.98 of the stake. A power of 2 doubles
// the chance. A fixed catchChance replaces the whole formula, and the lower bound of 1 avoids a
// division by 0.
bool RollCatch(Server& server, const LiveFish& fish, double power) {
    return server.dice.Chance(
        Tables::Of(server).catchChance.value_or(power * kPayoutRate / std::max(fish.multiple, 1)));
}

void PayCatch(const Catch& caught) {
    Table& table = caught.seat.table;
    // The fish dies before the hooks run, so that neither they nor a later bullet find it alive
    // and it is paid once.
    table.sea.Kill(caught.fish.id);
    Pay(caught.seat, caught.gold, caught.drops);
    Tables::Of(table.server).caught(caught);
}

void AnnounceCatch(const Catch& caught) {
    Json items = caught.Items();
    // The box is added to the message alone. The catch itself stays as it is and the payment does
    // not see the box.
    if (const int boxId = OpenSettleBox(caught.seat)) items.Add(Line(kSettleBoxLine, boxId));
    caught.seat.table.BroadcastRecord({{"cmd", "catch_success"},
                                       {"seatId", caught.seat.id},
                                       {"bulletId", caught.bulletId},
                                       {"weaponId", caught.weaponId},
                                       {"fishId", caught.fish.id},
                                       {"dirx", caught.dirx},
                                       {"diry", caught.diry},
                                       {"items", items}});
    // The payment broadcasts the new balances, so it follows the catch that explains them.
    PayCatch(caught);
}

void Pay(Seat& seat, int64_t gold, const std::map<int, int>& items) {
    std::vector<int> changed{kGold};
    seat.account.Add(kGold, gold);
    for (const auto& [itemId, count] : items) {
        // The marks appear among the items of the announced catch but are not goods, so they don't
        // enter the account or the balance message.
        if (std::ranges::find(kCatchMarks, itemId) != std::end(kCatchMarks)) continue;
        seat.account.Add(itemId, count);
        changed.push_back(itemId);
    }
    seat.table.Broadcast(seat.account.ChangeMessage(changed));
}

int SettleBoxes::Open() {
    // Ids run 1, 2, 3 and so on. This relies on no claim being erased, as a smaller map would give
    // out an id that is already taken.
    const int boxId = static_cast<int>(claims.size()) + 1;
    claims[boxId] = 0;
    return boxId;
}

// Open starts at 1, so 0 is free to mean that there is no box.
int OpenSettleBox(Seat& seat) { return seat.IsRobot() ? 0 : seat.account.State<SettleBoxes>().Open(); }

}  // namespace standin
