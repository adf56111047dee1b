#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "standin/features/table/sea.h"
#include "standin/server.h"

// The tables of the fish game, for the features that are played at one; see docs/standin.md.
namespace standin {

inline constexpr int kSeatCount = 4;

class Table;

/// A player or a robot at a table, from sitting down to leaving. Features keep their own with `State<T>()`.
class Seat : public Stateful, public std::enable_shared_from_this<Seat> {
public:
    Seat(Table& table, int id, Account& account);
    /// A robot's account lasts as long as its seat.
    Seat(Table& table, int id, std::unique_ptr<Account> robot);

    bool IsRobot() const { return robot_ != nullptr; }
    /// The client that plays this seat: the player's own, or a robot's host. Null while there is none.
    Session* Client() const;
    void SetClient(Session* session) { client_ = session ? session->weak_from_this() : std::weak_ptr<Session>(); }
    /// Sends to that client, if there is one.
    void Send(std::string_view cmd, const Json& result) const;
    /// Runs only if the seat has not been left by then.
    Clock::TimerId After(double seconds, std::function<void(Seat&)> run);
    /// An element of "players" of "table_info".
    Json Describe();

    Table& table;
    const int id;  ///< 1 to 4.
    Account& account;
    /// The weapon in use.
    int weaponId;
    int cannonId = 1;
    /// The weapon of each bullet that was paid for and has not hit yet, by bullet id.
    std::map<int, int> bullets;

private:
    std::unique_ptr<Account> robot_;
    std::weak_ptr<Session> client_;
};

/// Four seats around a sea. It closes when its last player leaves.
class Table : public Stateful, public std::enable_shared_from_this<Table> {
public:
    /// `room` is one of Rooms().
    Table(Server& server, Json room, int number);

    /// Null for an empty seat, and for an id outside 1 to 4.
    Seat* At(int seatId) const;
    /// The taken seats, in order.
    std::vector<std::shared_ptr<Seat>> Seats() const;
    int PlayerCount() const;
    int MinWeaponId() const { return room.GetInt("gLv"); }

    // To every player's client but that of `except`.
    void Broadcast(std::string_view cmd, const Json& result, const Seat* except = nullptr) const;
    void Broadcast(const Json& message) const;
    /// A fire or catch result in its binary form.
    void BroadcastRecord(const Json& record, const Seat* except = nullptr) const;

    /// Starts a track and tells the clients. Answers its first fish's id.
    int Spawn(const std::string& track, double delay = 0);
    /// Takes fish away without a catcher.
    void RemoveFishes(const std::vector<int>& fishIds);
    /// Sends the clock and the groups afresh.
    void SyncFish() const;

    /// Puts the seat in its place, which must be empty, and tells the others.
    Seat& Add(std::shared_ptr<Seat> seat);
    /// Tells everyone and ends the seat. When it was the last player's, that ends the table too.
    void Leave(Seat& seat);

    // Timers that end with the table.
    Clock::TimerId After(double seconds, std::function<void(Table&)> run);
    void Every(double period, std::function<void(Table&)> run);

    Server& server;
    const Json room;
    /// The room's "rid" times 10000, plus the table's number.
    const int roomId;
    const int64_t id;
    Sea sea;

private:
    std::vector<Session*> Listeners(const Seat* except) const;
    void Close();

    std::array<std::shared_ptr<Seat>, kSeatCount> seats_;
    std::vector<Clock::TimerId> timers_;
};

/// Items of a catch that tell the client of other features' gains: a mini-game card, the arena's score and bullets.
/// They are shown, but they are not goods of the account.
inline constexpr int kCatchMarks[] = {4, 5, 7};

/// A fish that a seat has won, with what it pays.
struct Catch {
    /// The gold is the fish's multiple times the weapon's stake.
    Catch(Seat& seat, const LiveFish& fish, int weaponId);

    Seat& seat;
    LiveFish fish;
    int weaponId;
    int64_t gold;
    /// Counts by item id, gold aside.
    std::map<int, int> drops;
    // 0 unless a bullet caught it.
    int bulletId = 0;
    float dirx = 0;
    float diry = 0;

    /// The gold and the drops as the lines of a catch message: [{"itemId", "count"}].
    Json Items() const;
};

/// Rolls the dice for one hit. `power` is the number of shots that the hit is worth.
bool RollCatch(Server& server, const LiveFish& fish, double power = 1);
/// Kills the fish, pays the seat and runs the `caught` hooks. Send your catch message first: this sends "chg".
void PayCatch(const Catch& caught);
/// Sends "catch_success" with a settle box, and pays.
void AnnounceCatch(const Catch& caught);
/// Credits the seat's account and tells the table with "chg".
void Pay(Seat& seat, int64_t gold, const std::map<int, int>& items = {});

/// An account's settle boxes. The gold is paid at the catch; a claim says that the client has shown it.
struct SettleBoxes {
    static constexpr const char* kSavedAs = "settle_boxes";
    Json Save() const { return SaveMap(claims); }
    void Load(const Json& saved) { LoadMap(saved, claims); }

    /// How often each box was claimed, by its id.
    std::map<int, int> claims;

    int Open();
};

/// The id of a new settle box; 0 for a robot.
int OpenSettleBox(Seat& seat);

/// Functions that run in the order in which features added them.
template <class... Args>
class Hooks {
public:
    void Add(std::function<void(Args...)> hook) { hooks_.push_back(std::move(hook)); }
    void operator()(Args... args) const {
        for (const auto& hook : hooks_) hook(args...);
    }

private:
    std::vector<std::function<void(Args...)>> hooks_;
};

/// All the tables of a server, with their rules and the moments at which other features take part.
struct Tables {
    static Tables& Of(Server& server) { return server.State<Tables>(); }

    /// Where that player sits; null for nowhere.
    Seat* SeatOf(int64_t userId) const;

    // Tests change these before the player sits down.
    bool endlessGroups = true;
    bool robots = true;
    /// The seat that a player gets if no other player has it; 0 for the first that is free.
    int preferredSeat = 0;
    /// In place of the chance that follows from a fish's multiple.
    std::optional<double> catchChance;

    Hooks<Table&> opened;
    /// May add members to a seat's description, or to the "table_info" that the seat is about to get.
    Hooks<Seat&, Json&> describeSeat, describeTable;
    /// After the player has been sent "table_info", also on coming back.
    Hooks<Seat&> seated;
    /// The player's connection has gone. The seat is kept for a while.
    Hooks<Seat&> disconnected;
    /// After "leave". The seat is no longer among the table's.
    Hooks<Seat&> left;
    /// A shot has been paid for.
    Hooks<Seat&> fired;
    /// A skill has been paid for and starts: by the skill id that the client sent.
    Hooks<Seat&, int> skillUsed;
    /// A bullet has won a fish: may change the gold and add drops.
    Hooks<Catch&> catching;
    /// By fish resource id: runs in place of AnnounceCatch, for a fish whose catch has messages of its own.
    std::map<int, std::function<void(const Catch&)>> announcers;
    /// By fish resource id: runs in place of the catch's roll, for a fish that every hit wounds and none catches.
    std::map<int, std::function<void(Seat&, const LiveFish&, int weaponId)>> strikers;
    /// A fish has been caught and paid for, by whatever weapon.
    Hooks<const Catch&> caught;

    std::vector<std::shared_ptr<Table>> open;
    int lastNumber = 0;
};

/// Whether the account has run out of gold: it cannot pay the cheapest shot of the table where it sits, or away from
/// a table that of the lowest room.
bool OutOfGold(Server& server, const Account& account);

/// Seats the player of the request in that room (0: the highest stake room that admits them), or where they still have
/// a seat in it. Null when the room does not admit them.
Seat* TakeSeat(Request& request, int rid);
/// Sends the seat's player "table_info", and runs the `seated` hooks.
void SendTableInfo(Request& request, Seat& seat);

/// Handles a request from a table. The seat is the one that the request names: the caller's own, or that of a robot
/// which it hosts. Any other request is dropped, such as one that was under way when its seat was left.
void OnSeat(Server& server, std::string key, std::function<void(Request&, Seat&)> handler);

}  // namespace standin
