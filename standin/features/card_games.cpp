// The card mini-games of the tables: a catch may drop a card, and a card starts the mermaid game or the phantom
// chief's chests and wheel. The server decides every coin, chest and sector, and pays the total at the game's end.

#include "standin/features/card_games.h"

#include <algorithm>
#include <charconv>

#include "standin/features/table/table.h"

namespace standin {
namespace {

constexpr int kCardItem = 4;
constexpr int kMermaidCard = 8101, kChestCard = 8201;
constexpr int kRefused = 1, kNoCard = 2, kNoGame = 3;
constexpr int kCoins = 12, kChests = 5, kSectors = 6;
enum Coin { kMermaid = 1, kGold = 2, kWitch = 3 };
/// What the coins hide, before the shuffle.
constexpr int kCoinKinds[kCoins] = {kWitch,   kWitch, kWitch, kMermaid, kMermaid, kMermaid,
                                    kMermaid, kGold,  kGold,  kGold,    kGold,    kGold};
/// The second broken heart ends the mermaid game.
constexpr int kHearts = 2;
constexpr int kMermaidFactor = 20, kGoldFactor = 5;
/// A client opens a card's game this long after its start, so an open game older than that may have been closed.
constexpr double kOpeningSeconds = 2;
/// The chests' values, of which the chosen chest pays one; the others show the rest.
constexpr int kChestValues[kChests] = {30, 40, 80, 100, 150};
constexpr int kSectorFactors[kSectors] = {50, 100, 150, 200, 300, 500};

/// An account's cards, by the room whose tables gave them.
struct Cards {
    static constexpr const char* kSavedAs = "mini_game_cards";
    Json Save() const { return SaveMap(byRoom); }
    void Load(const Json& saved) { LoadMap(saved, byRoom); }

    std::map<int, int> byRoom;
    /// Cards started so far; they take turns between the two games.
    int started = 0;
};

/// The game that a seat is playing.
struct CardGame {
    int cardId = 0;
    int multi = 0;
    std::vector<int> coins;
    std::vector<bool> turned;
    int witches = 0;
    bool chestOpened = false;
    int64_t totalWin = 0;
    /// On the servers' clock.
    double startedAt = 0;
};

int RoomOf(const Seat& seat) { return seat.table.roomId; }

int& CardsHere(Seat& seat) { return seat.account.State<Cards>().byRoom[RoomOf(seat)]; }

int Multiple(const Seat& seat) { return std::max(1, WeaponCost(seat.weaponId)); }

void SendInfo(Seat& seat) {
    seat.Send("miniGame_info",
              {{"level", 1}, {"roomId", RoomOf(seat)}, {"cardNum", CardsHere(seat)}, {"multi", Multiple(seat)}});
}

void Refuse(Seat& seat, std::string_view cmd, int reason) { seat.Send(cmd, {{"seatId", seat.id}, {"reason", reason}}); }

void Finish(Seat& seat, CardGame& game) {
    Pay(seat, game.totalWin);
    game = {};
}

void Start(Request&, Seat& seat) {
    int& cards = CardsHere(seat);
    CardGame& game = seat.State<CardGame>();
    const double now = seat.table.server.clock.Now();
    // A player who closes a game before its end gives it up, unpaid: the next card starts a new one. A second press
    // while the first card is still opening is refused.
    const bool opening = game.cardId != 0 && now - game.startedAt < kOpeningSeconds;
    if (cards < 1 || opening) return Refuse(seat, "mini_game_start", cards < 1 ? kNoCard : kRefused);
    --cards;
    Dice& dice = seat.table.server.dice;
    const int turn = seat.account.State<Cards>().started++;
    game = {.cardId = turn % 2 == 0 ? kMermaidCard : kChestCard, .multi = Multiple(seat), .startedAt = now};
    Json result{{"seatId", seat.id}, {"reason", 0}, {"cardId", game.cardId}, {"multi", game.multi}};
    if (game.cardId == kMermaidCard) {
        game.coins.assign(std::begin(kCoinKinds), std::end(kCoinKinds));
        for (int left = kCoins; left > 1; --left) std::swap(game.coins[left - 1], game.coins[dice.Range(0, left)]);
        game.turned.assign(kCoins, false);
        result.Set("reward", Json::Array({kMermaidFactor * game.multi, kGoldFactor * game.multi}));
    } else {
        result.Set("reward1", Json::Array(std::vector<Json>(std::begin(kChestValues), std::end(kChestValues))));
        result.Set("reward2", kSectorFactors[kSectors - 1] * game.multi);
    }
    seat.table.Broadcast("mini_game_start", result);
}

void DrawCoin(Seat& seat, CardGame& game, int loc) {
    if (loc < 0 || loc >= kCoins || game.turned[loc]) return Refuse(seat, "miniGame_draw", kRefused);
    game.turned[loc] = true;
    const int kind = game.coins[loc];
    int64_t win = 0;
    if (kind == kWitch) ++game.witches;
    if (kind == kMermaid) win = kMermaidFactor * game.multi;
    if (kind == kGold) win = kGoldFactor * game.multi;
    game.totalWin += win;
    const bool end = game.witches >= kHearts || std::ranges::count(game.turned, true) == kCoins;
    seat.table.Broadcast("miniGame_draw", {{"seatId", seat.id},
                                           {"reason", 0},
                                           {"loc", loc},
                                           {"reward", kind},
                                           {"win", win},
                                           {"totalWin", game.totalWin},
                                           {"isEnd", end ? 1 : 0}});
    if (end) Finish(seat, game);
}

void OpenChest(Seat& seat, CardGame& game, int loc) {
    if (loc < 0 || loc >= kChests || game.chestOpened) return Refuse(seat, "miniGame_draw", kRefused);
    game.chestOpened = true;
    const int value = kChestValues[seat.table.server.dice.Range(0, kChests)];
    const int64_t win = static_cast<int64_t>(value) * game.multi;
    game.totalWin = win;
    seat.table.Broadcast("miniGame_draw", {{"seatId", seat.id},
                                           {"reason", 0},
                                           {"loc", loc},
                                           {"reward", value},
                                           {"win", win},
                                           {"totalWin", game.totalWin},
                                           {"isEnd", 1}});
}

/// The client names the coin or chest as decimal text.
int LocOf(const Json& params) {
    const Json& loc = params["loc"];
    if (!loc.IsString()) return loc.AsInt(-1);
    const std::string text = loc.AsString();
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

void Draw(Request& request, Seat& seat) {
    CardGame& game = seat.State<CardGame>();
    const int loc = LocOf(request.params);
    if (game.cardId == kMermaidCard) return DrawCoin(seat, game, loc);
    if (game.cardId == kChestCard) return OpenChest(seat, game, loc);
    Refuse(seat, "miniGame_draw", kNoGame);
}

void Spin(Request&, Seat& seat) {
    CardGame& game = seat.State<CardGame>();
    if (game.cardId != kChestCard || !game.chestOpened) return Refuse(seat, "miniGame_spin", kNoGame);
    const int sector = seat.table.server.dice.Range(0, kSectors);
    const int64_t win = static_cast<int64_t>(kSectorFactors[sector]) * game.multi;
    game.totalWin += win;
    seat.table.Broadcast(
        "miniGame_spin",
        {{"seatId", seat.id}, {"reason", 0}, {"reward", sector}, {"win", win}, {"totalWin", game.totalWin}});
    Finish(seat, game);
}

void DropCard(Catch& caught) {
    Seat& seat = caught.seat;
    if (seat.IsRobot() || !seat.table.server.dice.Chance(seat.table.server.State<CardGameRules>().dropChance)) return;
    ++caught.drops[kCardItem];
    ++CardsHere(seat);
}

const Feature cardGames("card_games", [](Server& server) {
    Tables& tables = Tables::Of(server);
    tables.seated.Add(SendInfo);
    tables.catching.Add(DropCard);
    OnSeat(server, "table_call2/miniGame/start", Start);
    OnSeat(server, "table_call2/miniGame/draw", Draw);
    OnSeat(server, "table_call2/miniGame/spin", Spin);
});

}  // namespace
}  // namespace standin
