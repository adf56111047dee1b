// From the fish game's web service to the room list, and the heartbeat.

#include "standin/features/fish_login.h"

namespace standin {
namespace {

constexpr double kHeartbeatPeriod = 5;
constexpr int kRefused = 1;

// Callbacks that other features add through `OnGameData` and `OnUserData`. They run in the order
// they were added, on each send, so a later one sees what earlier ones wrote.
struct LoginHooks {
    std::vector<std::function<void(Account&, int, Json&)>> gameData;
    std::vector<std::function<void(Account&, Json&)>> userData;
};

/// The account that a web request speaks for; null unless it carries that account's token.
Account* Caller(Server& server, const WebRequest& request) {
    // A missing or unreadable id is looked up as 0 rather than refused here.
    Account* account = server.accounts.Find(TryParseInt64(request.Param("userId")).value_or(0));
    return account && account->token == request.Param("token") ? account : nullptr;
}

// The code sits at the top level of this answer, while `GetUserInfo` nests its own under "result".
WebResponse GetConnection(Server& server, const WebRequest& request) {
    if (!Caller(server, request)) return Json{{"code", kRefused}};
    return Json{{"code", 0}, {"ip", "127.0.0.1"}, {"port", server.ports.fish}};
}

WebResponse GetUserInfo(Server& server, const WebRequest& request) {
    const Account* account = Caller(server, request);
    if (!account) return Json{{"result", {{"code", kRefused}}}};
    return Json{{"result",
                 {{"code", 0},
                  {"name", account->name},
                  {"level", account->level},
                  {"createTime", "2024-01-01 12:00:00"},
                  {"vipLevel", account->vipLevel}}}};
}

// Turns a connection without an account into a logged-in one. It checks the `authorCode` that the
// social-id login hands out, not the token that the web requests carry.
void BindUser(Request& request) {
    Session& session = request.session;
    Account* account = request.server.accounts.Find(request.params.GetInt64("userId"));
    if (!account || account->authorCode != request.params.GetString("authorCode")) {
        // The refusal is sent before the session closes, and the return keeps the account from
        // being bound.
        session.Send(Data("login/refusal"));
        session.Close();
        return;
    }
    // Binding has to come before the sends below, since `SendUserInfo` and `SendGameData` take the
    // account from the session.
    session.Bind(*account);
    request.Reply();
    SendUserInfo(session);
    SendGameData(session, kHallGameId);
    SendGameData(session, kFishGameId);
    session.Send("room_list",
                 {{"gameId", kFishGameId}, {"rooms", Rooms()}});  // The client takes it for the login's end.
    session.Welcome();
}

// Runs from the moment the connection opens, so heartbeats go out even before `bind_user` has
// succeeded.
void StartHeartbeat(Session& session) {
    session.Every(kHeartbeatPeriod, [](Session& open) { open.SendBytes(Wire::Heartbeat()); });
}

const Feature fishLogin("fish_login", [](Server& server) {
    server.web.On("/nodrel/getconn", GetConnection);
    server.web.On("/nodrel/sales/getUserInfo", GetUserInfo);

    server.fish.OnOpened(StartHeartbeat);
    server.fish.OnUnbound("bind_user", BindUser);
    // The client's own heartbeat is accepted and needs no answer; the server's beats run on their
    // own timer.
    server.fish.On("heart_beat", [](Request&) {});
    server.fish.On("user_info", [](Request& request) { SendUserInfo(request.session); });
    server.fish.On("game/data",
                   [](Request& request) { SendGameData(request.session, request.params.GetInt("gameId")); });
});

}  // namespace

void OnGameData(Server& server, std::function<void(Account&, int gameId, Json& gdata)> fill) {
    server.State<LoginHooks>().gameData.push_back(std::move(fill));
}

void OnUserData(Server& server, std::function<void(Account&, Json& udata)> fill) {
    server.State<LoginHooks>().userData.push_back(std::move(fill));
}

// Sends the account as it stands at the call, so a feature that changes gold or the VIP level does
// so first and then calls this, as a claim of free coins does. The session must already be bound.
void SendUserInfo(Session& session) {
    Account& account = session.GetAccount();
    Json udata = Merged(Data("login/user_data"), {{"name", account.name},
                                                  {"chip", account.gold},
                                                  {"diamond", account.diamonds},
                                                  {"coupon", account.coupons},
                                                  {"vip", account.vipLevel}});
    // The level is written here as well as in "vip"; level 3 gives the name "VIP3".
    udata.Edit("vipInfo").Set("level", account.vipLevel).Set("name", Format("VIP{0}", account.vipLevel));
    // The callbacks run before the account's stored `userData` is merged in, so they do not find
    // its members in `udata`.
    for (const auto& fill : session.server.State<LoginHooks>().userData) fill(account, udata);
    session.Send("user_info",
                 {{"gameId", kHallGameId}, {"userId", account.userId}, {"udata", Merged(udata, account.userData)}});
}

// An id other than the fish game's gets the hall's data, sent back under the id that was asked
// for. The session must be bound, as for `SendUserInfo`.
void SendGameData(Session& session, int gameId) {
    Account& account = session.GetAccount();
    const bool ofFish = gameId == kFishGameId;
    Json gdata = Data(ofFish ? "login/fish_data" : "login/hall_data");
    gdata.Set("nowServerTime", session.server.clock.Now());
    // "gunLevel" carries the id of the account's weapon, not a separate level.
    if (ofFish) gdata.Set("exp", account.exp).Set("level", account.level).Set("gunLevel", account.weaponId);
    for (const auto& fill : session.server.State<LoginHooks>().gameData) fill(account, gameId, gdata);
    // Merged after the callbacks, with the stored data that belongs to the same game as the base
    // data chosen above.
    gdata = Merged(gdata, ofFish ? account.fishData : account.hallData);
    session.Send("game_data", {{"gameId", gameId}, {"userId", account.userId}, {"gdata", gdata}});
}

Json Rooms() { return Data("login/rooms"); }

}  // namespace standin
