// Finding a seat, leaving it and coming back to it, and what the seats say to each other.

#include "standin/features/fish_login.h"
#include "standin/features/table/table.h"

namespace standin {
namespace {

constexpr int kRefused = 1;
constexpr int kLastStakeRoom = 28009;
/// How long a seat waits for a player whose connection has gone.
constexpr double kSeatKeptSeconds = 30;
// Emotes from this id on cost the higher price: 11302 costs 3000, 11303 costs 12000.
constexpr int kFirstDearEmote = 11303;
constexpr int kEmotePrice = 3000;
constexpr int kDearEmotePrice = 12000;

struct Absence {
    Clock::TimerId timer = 0;
};

// Both limits are inclusive, and a room asked for by its id is held to them as well.
bool Admits(const Json& room, const Account& account) {
    return account.weaponId >= room.GetInt("gLv") && account.gold >= room.GetInt64("min_chip");
}

/// For room 0, the highest stake room that admits the player. Absent when there is none.
Json ChooseRoom(const Account& account, int rid) {
    const Json rooms = Rooms();
    Json chosen;
    for (const Json& room : rooms.Items()) {
        const int roomRid = room.GetInt("rid");
        if (rid == 0 && roomRid > kLastStakeRoom) continue;  // The match rooms are entered by name only.
        // A later match replaces an earlier one, so the highest room is found only if Rooms()
        // lists them in ascending order.
        if (Admits(room, account) && (rid == 0 || roomRid == rid)) chosen = room;
    }
    return chosen;
}

Table& TableWithRoom(Server& server, const Json& room) {
    Tables& tables = Tables::Of(server);
    for (const auto& table : tables.open) {
        if (table->room == room && table->PlayerCount() < kSeatCount) return *table;
    }
    // The table is in the list of open ones before the hooks run, which stock its sea and start
    // the arrival of robots.
    Table& table = *tables.open.emplace_back(std::make_shared<Table>(server, room, ++tables.lastNumber));
    tables.opened(table);
    return table;
}

/// The preferred seat, else an empty one, else a robot's.
int ChooseSeat(const Table& table) {
    const auto isEmpty = [&](int seatId) { return !table.At(seatId); };
    const auto isToBeHad = [&](int seatId) { return isEmpty(seatId) || table.At(seatId)->IsRobot(); };
    // A preferred seat of 0 means no preference. One that another player holds is passed over.
    if (const int preferred = Tables::Of(table.server).preferredSeat; preferred && isToBeHad(preferred)) {
        return preferred;
    }
    constexpr std::array kSeatIds{1, 2, 3, 4};
    const auto empty = std::ranges::find_if(kSeatIds, isEmpty);
    // The last search is dereferenced unchecked, so the table must have a seat that no player
    // holds. TableWithRoom sees to that by passing over full tables.
    return empty != kSeatIds.end() ? *empty : *std::ranges::find_if(kSeatIds, isToBeHad);
}

Seat& SitDown(Table& table, Account& account) {
    const int seatId = ChooseSeat(table);
    // The robot has to go first, so that the seat is free when the player is added.
    if (Seat* robot = table.At(seatId)) table.Leave(*robot);
    return table.Add(std::make_shared<Seat>(table, seatId, account));
}

Json Address(const Seat& seat) {
    return {{"roomId", seat.table.roomId}, {"tableId", seat.table.id}, {"seatId", seat.id}};
}

Json TableInfo(Seat& seat) {
    const Table& table = seat.table;
    Json info = Merged(Merged(Data("table/table_info"), Address(seat)), table.sea.Snapshot());
    info.Set("minGunLevel", table.MinWeaponId()).Set("tStartTime", table.sea.StartTime());
    info.Set("frozen", table.sea.FrozenTime() > 0);
    for (const auto& player : table.Seats()) info.Edit("players").Add(player->Describe());
    // The hooks come last and get the finished message, so that a feature can add to it or change
    // it.
    Tables::Of(table.server).describeTable(seat, info);
    return info;
}

/// The seat that the player still has in that room. One in another room is given up.
Seat* KeptSeat(Server& server, const Account& account, int rid) {
    Seat* seat = Tables::Of(server).SeatOf(account.userId);
    if (!seat) return nullptr;
    seat->SetClient(nullptr);  // The client has left that table's scene, and must not hear of it.
    const int seatRid = seat->table.room.GetInt("rid");
    // Room 0 keeps a seat in any stake room but gives up one in a match room. A named room keeps a
    // seat in that very room. With a seat in 28009, both 0 and 28009 keep it, while 28008 gives it
    // up.
    if (rid != 0 ? seatRid != rid : seatRid > kLastStakeRoom) {
        seat->table.Leave(*seat);
        return nullptr;
    }
    // Without this the timer that KeepSeat started would still run out and remove the player who
    // has come back.
    server.clock.Cancel(seat->State<Absence>().timer);
    // Bullets from before the return are forgotten, and a late hit with one of them is answered as
    // unpaid.
    seat->bullets.clear();
    return seat;
}

void QuickStart(Request& request) {
    Seat* seat = TakeSeat(request, request.params.GetInt("roomId"));
    if (!seat) return request.ReplyAs("quick_start", {{"reason", kRefused}});
    request.ReplyAs("quick_start", Merged({{"reason", 0}}, Address(*seat)));
    SendTableInfo(request, *seat);
}

}  // namespace

Seat* TakeSeat(Request& request, int rid) {
    Server& server = request.server;
    Account& account = request.GetAccount();
    // A kept seat comes before the choice of a room, so a player whose gold has since fallen below
    // the room's minimum still gets it back.
    Seat* seat = KeptSeat(server, account, rid);
    if (!seat) {
        const Json room = ChooseRoom(account, rid);
        // The caller gets null when no room admits the player, and has to send the refusal itself.
        if (room.IsAbsent()) return nullptr;
        seat = &SitDown(TableWithRoom(server, room), account);
    }
    // This serves new and kept seats alike, as KeptSeat has cleared the client of the latter.
    seat->SetClient(&request.session);
    return seat;
}

void SendTableInfo(Request& request, Seat& seat) {
    request.ReplyAs("table_info", TableInfo(seat));
    // The hooks run after the reply because they may broadcast, as the choice of the robots' host
    // does. The client thus gets its table before any message about it.
    Tables::Of(request.server).seated(seat);
}

namespace {

void KeepSeat(Session& session) {
    Tables& tables = Tables::Of(session.server);
    Seat* seat = tables.SeatOf(session.GetAccount().userId);
    // A seat that has a client is in use, so no countdown starts for it.
    if (!seat || seat->Client()) return;
    Clock::TimerId& timer = seat->State<Absence>().timer;
    // A second loss of the connection restarts the wait. An earlier timer left running would empty
    // the seat too soon.
    session.server.clock.Cancel(timer);
    timer = seat->After(kSeatKeptSeconds, [](Seat& empty) { empty.table.Leave(empty); });
    // The client is gone but the seat remains, so the robots need another host now rather than
    // when the wait ends.
    tables.disconnected(*seat);
}

void Chat(Request& request, Seat& seat) {
    seat.table.Broadcast("table_chat",
                         {{"seatId", seat.id}, {"msg", request.params["msg"]}, {"isFace", request.params["isFace"]}});
}

void ThrowEmote(Request& request, Seat& seat) {
    const int smileId = request.params.GetInt("smileId");
    // Spend both tests and takes the gold, so beyond this point the emote is paid for. A refusal
    // goes to the thrower alone.
    if (!seat.account.Spend(kGold, smileId < kFirstDearEmote ? kEmotePrice : kDearEmotePrice)) {
        return seat.Send("table_smile", {{"code", kRefused}, {"msg_key", "string_jinbibuzu"}});
    }
    seat.table.Broadcast(
        "table_smile",
        {{"code", 0}, {"smileId", smileId}, {"seatId", seat.id}, {"toSeatId", request.params["toSeatId"]}});
    seat.table.Broadcast(seat.account.ChangeMessage({kGold}));
}

const Feature seating("table_seating", [](Server& server) {
    // This request is not registered through OnSeat, because the player may not have a seat yet.
    server.fish.On("game/quick_start", QuickStart);
    server.fish.OnLeft(KeepSeat);
    OnSeat(server, "table_call/leave", [](Request&, Seat& seat) { seat.table.Leave(seat); });
    OnSeat(server, "table_chat", Chat);
    OnSeat(server, "table_call/smile", ThrowEmote);
});

}  // namespace
}  // namespace standin
