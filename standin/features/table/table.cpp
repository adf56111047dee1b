/*
 * Runs the fish game's four-seat tables: who sits where, what their clients are sent and which
 * timers run. Add fills an empty place, Leave clears it, and a leave that finds no players
 * remaining takes the table off the open list in Tables. Broadcasts share one filter, which passes
 * over robots and seats without an open session. Seats and tables must be owned by a shared_ptr,
 * because timers and leaving rely on references taken from it.
 */
#include "standin/features/table/table.h"

#include <algorithm>
#include <optional>

#include "standin/features/fish_login.h"
#include "standin/features/table/game_tables.h"

namespace standin {
namespace {

constexpr int kTablesPerRoom = 10000;

Json WithGameId(const Json& result) { return Merged({{"gameId", kFishGameId}}, result); }

/// A timer's function that does nothing once its owner has gone.
template <class Owner>
std::function<void()> WhileAlive(Owner& owner, std::function<void(Owner&)> run) {
    // The weak reference lets a pending timer outlast its owner without keeping it alive, and the
    // lock holds the owner while the function runs. Before a shared_ptr owns the object, as in its
    // constructor, the reference is empty and the timer would do nothing.
    return [weak = owner.weak_from_this(), run = std::move(run)] {
        if (const auto alive = weak.lock()) run(*alive);
    };
}

}  // namespace

Seat::Seat(Table& table, int id, Account& account)
    : table(table), id(id), account(account), weaponId(table.MinWeaponId()) {}

// The account reference is bound before the pointer moves into robot_. It stays valid because the
// move changes the owner, not the account's address.
Seat::Seat(Table& table, int id, std::unique_ptr<Account> robot) : Seat(table, id, *robot) {
    robot_ = std::move(robot);
}

Session* Seat::Client() const {
    const auto session = client_.lock();
    return session && session->IsOpen() ? session.get() : nullptr;
}

void Seat::Send(std::string_view cmd, const Json& result) const {
    if (Session* client = Client()) client->Send(cmd, WithGameId(result));
}

Clock::TimerId Seat::After(double seconds, std::function<void(Seat&)> run) {
    return table.server.clock.After(seconds, WhileAlive(*this, std::move(run)));
}

Json Seat::Describe() {
    Json player{{"uid", account.userId},     {"sid", id},
                {"nm", account.name},        {"uLv", account.level},
                {"gLv", account.weaponId},   {"gLvNow", weaponId},
                {"chip", account.gold},      {"dmd", account.diamonds},
                {"vipLv", account.vipLevel}, {"newBattery", {{std::to_string(cannonId), 1}}}};
    player = Merged(Data("table/player"), player);
    // The hooks come last, so that they see the finished description and can add to it.
    Tables::Of(table.server).describeSeat(*this, player);
    return player;
}

Table::Table(Server& server, Json room, int number)
    : server(server),
      room(std::move(room)),
      roomId(this->room.GetInt("rid") * kTablesPerRoom + number % kTablesPerRoom),
      id(int64_t{roomId} * kTablesPerRoom + number),
      sea(server.clock) {}

Seat* Table::At(int seatId) const { return seatId >= 1 && seatId <= kSeatCount ? seats_[seatId - 1].get() : nullptr; }

// The copies keep each seat alive while a caller loops, even if one leaves meanwhile. Empty places
// are dropped, so an index here does not give the seat id.
std::vector<std::shared_ptr<Seat>> Table::Seats() const {
    std::vector<std::shared_ptr<Seat>> taken(seats_.begin(), seats_.end());
    std::erase(taken, nullptr);
    return taken;
}

int Table::PlayerCount() const {
    return static_cast<int>(std::ranges::count_if(seats_, [](const auto& seat) { return seat && !seat->IsRobot(); }));
}

void Table::Broadcast(std::string_view cmd, const Json& result, const Seat* except) const {
    for (Session* client : Listeners(except)) client->Send(cmd, WithGameId(result));
}

void Table::Broadcast(const Json& message) const {
    for (Session* client : Listeners(nullptr)) client->Send(message);
}

void Table::BroadcastRecord(const Json& record, const Seat* except) const {
    for (Session* client : Listeners(except)) client->SendRecord(record);
}

int Table::Spawn(const std::string& track, double delay) {
    const Sea::Group group = sea.Add(track, delay);
    const Json entry{{"grpId", track}, {"enT", group.enterTime}, {"fStartId", group.firstFishId}};
    Broadcast("add_group", {{"groups", Json::Array({entry})}});
    return group.firstFishId;
}

void Table::RemoveFishes(const std::vector<int>& fishIds) {
    for (int fishId : fishIds) sea.Kill(fishId);
    Broadcast("killedFishes", {{"fishes", fishIds}});
}

void Table::SyncFish() const { Broadcast("game", Merged({{"action", "fish_sync"}}, sea.Snapshot())); }

Seat& Table::Add(std::shared_ptr<Seat> seat) {
    // An id outside 1 to 4 makes at() throw, before anything has changed.
    std::shared_ptr<Seat>& place = seats_.at(seat->id - 1);
    if (place) throw Error("Seat {0} is taken", seat->id);
    place = std::move(seat);
    Broadcast("sit", {{"info", place->Describe()}}, place.get());
    return *place;
}

void Table::Leave(Seat& seat) {
    // Close may drop the last other reference to this table, so this one keeps it alive until the
    // function returns.
    const auto self = shared_from_this();
    // A client stays in the game scene unless its leave is forced, so every leave is.
    Broadcast("leave", {{"userId", seat.account.userId}, {"seatId", seat.id}, {"isForce", true}});
    // Emptied only after "leave" has gone out, so the leaver's client hears it too, and before the
    // hooks and the count, which must not find the seat. The local keeps the seat valid for the
    // hooks.
    const std::shared_ptr<Seat> leaver = std::move(seats_.at(seat.id - 1));
    Tables::Of(server).left(*leaver);
    if (PlayerCount() == 0) Close();
}

Clock::TimerId Table::After(double seconds, std::function<void(Table&)> run) {
    return server.clock.After(seconds, WhileAlive(*this, std::move(run)));
}

void Table::Every(double period, std::function<void(Table&)> run) {
    // The ids are kept so that Close can stop repeating timers at once, even while something still
    // holds the table.
    timers_.push_back(server.clock.Every(period, WhileAlive(*this, std::move(run))));
}

std::vector<Session*> Table::Listeners(const Seat* except) const {
    std::vector<Session*> clients;
    for (const auto& seat : seats_) {
        if (seat && seat.get() != except && !seat->IsRobot() && seat->Client()) clients.push_back(seat->Client());
    }
    return clients;
}

void Table::Close() {
    for (Clock::TimerId timer : timers_) server.clock.Cancel(timer);
    std::erase(Tables::Of(server).open, shared_from_this());
}

bool OutOfGold(Server& server, const Account& account) {
    if (const Seat* seat = Tables::Of(server).SeatOf(account.userId)) {
        return account.gold < WeaponCost(seat->table.MinWeaponId());
    }
    std::optional<int> cheapest;
    const Json rooms = Rooms();
    for (const Json& room : rooms.Items()) {
        const int cost = WeaponCost(room.GetInt("gLv"));
        // Costs of 100 and then 10 leave 10, so 9 gold is out and 10 is not. Without any rooms the
        // limit is 1.
        cheapest = std::min(cheapest.value_or(cost), cost);
    }
    return account.gold < cheapest.value_or(1);
}

Seat* Tables::SeatOf(int64_t userId) const {
    for (const auto& table : open) {
        for (const auto& seat : table->Seats()) {
            if (!seat->IsRobot() && seat->account.userId == userId) return seat.get();
        }
    }
    return nullptr;
}

void OnSeat(Server& server, std::string key, std::function<void(Request&, Seat&)> handler) {
    server.fish.On(std::move(key), [handler = std::move(handler)](Request& request) {
        const Seat* own = Tables::Of(request.server).SeatOf(request.GetAccount().userId);
        if (!own || own->table.id != request.params.GetInt64("tableId")) return;
        Seat* named = own->table.At(request.params.GetInt("seatId"));
        // Comparing sessions admits a robot's seat to its host alone, and drops a player's request
        // from a session that no longer plays the seat.
        if (named && named->Client() == &request.session) handler(request, *named);
    });
}

}  // namespace standin
