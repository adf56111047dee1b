/*
 * Tests the StandIn server from inside the same process, over loopback sockets. The fixture starts
 * a server and keeps its port numbers; Client talks to the fish and hall ports, while Get, Connect
 * and Exchange talk to the web server. A test usually arranges accounts, hooks or planned failures
 * directly on the server, drives it through a connection, then checks the messages that come back
 * or the state left behind. Timers are driven by clock.Advance, so a test can expect messages in
 * an exact order without waiting for them in real time. Settings are shared beyond one fixture, so
 * a test that changes them has to put them back.
 */
#include "standin/standin.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <tuple>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "engine/base/wall_clock.h"
#include "engine/net/http_fetch.h"
#include "standin/features/event_calendar.h"
#include "standin/features/fish_login.h"
#include "standin/features/guide.h"
#include "standin/features/pinball.h"
#include "standin/features/store.h"
#include "tests/standin/client.h"
#include "tests/support/expected_errors.h"

namespace standin {
namespace {

using testing::ElementsAre;

/// Whether another socket could have that loopback port, as an outgoing connection or a listener would take it.
bool CanBind(int port, bool reuseAddress) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    // With the option set, leftovers of closed connections do not stand in the way of the bind,
    // but a listening socket still does. The callers use that to ask two different questions of a
    // port.
    if (reuseAddress) setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // A bind alone is not enough: on Linux two sockets that both set SO_REUSEADDR can be bound to
    // one port as long as neither listens, and the clash then shows only at listen.
    const bool listens = bound && listen(socket, 1) == 0;
    close(socket);
    return listens;
}

// GoogleTest builds a new fixture object for each TEST_F, so accounts, hooks and received requests
// do not carry over from one test to the next.
class StandInTest : public testing::Test {
protected:
    // The path goes straight after BaseUrl(), so callers write it without a leading slash. A
    // rangeStart above 0 asks for the bytes from that offset to the end.
    HttpResponse Get(std::string_view path, int64_t rangeStart = 0) {
        const std::string url = standIn->BaseUrl() + std::string(path);
        return HttpFetch({.url = url, .timeout = 60, .rangeStart = rangeStart});
    }

    /// A connection to the web server that has sent these bytes; -1 when it could not connect.
    int Connect(std::string_view sent) const {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(ports.http))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // A failed connect closes its own socket, so the caller owns a descriptor only when the
        // result is not -1.
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close(socket);
            return -1;
        }
        // send may take only part of a large text, so the loop goes on from where it stopped. When
        // the server closes early, MSG_NOSIGNAL turns the SIGPIPE that would end the test process
        // into an error, and the loop just stops; the socket is still returned, so that an answer
        // can be read from it.
        for (size_t done = 0; done < sent.size();) {
            const ssize_t count = send(socket, sent.data() + done, sent.size() - done, MSG_NOSIGNAL);
            if (count <= 0) break;
            done += static_cast<size_t>(count);
        }
        return socket;
    }

    /// What the server answers to these bytes, up to its close or for the seconds.
    std::string Exchange(std::string_view sent, int seconds) const {
        const int socket = Connect(sent);
        std::string answer;
        pollfd readable{.fd = socket, .events = POLLIN};
        char buffer[4096];
        // The timeout applies to each wait for more bytes, not to the whole exchange. If Connect
        // gave -1, poll ignores the negative descriptor, the wait runs out and the answer is
        // empty.
        while (poll(&readable, 1, seconds * 1000) == 1) {
            const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
            if (count <= 0) break;
            answer.append(buffer, static_cast<size_t>(count));
        }
        close(socket);
        return answer;
    }

    // Starts at Unix time 1000.5; the half second lets a test see that fractions reach the client.
    StandIn standIn{{.unixNow = 1000.5}};
    // Must stay declared below standIn, since members are initialised in that order. Being a copy,
    // it still tells the port numbers while the server is stopped.
    const Ports ports = standIn->ports;
};

TEST_F(StandInTest, TheLoginTellsOfTheAccountAndWhatFeaturesAdd) {
    // More than 32 bits can hold, so the check of "chip" fails if the amount is narrowed anywhere
    // on its way.
    standIn->accounts.Sample().gold = 5'000'000'000;
    standIn->accounts.Sample().fishData.Set("show_chat", 0);
    OnGameData(*standIn.Lock(), [](Account&, int gameId, Json& gdata) { gdata.Set("mine", gameId); });
    standIn->fish.OnLoggedIn([](Session& session) { session.Send("welcome", {}); });

    Client client(ports.fish);
    // The messages are checked by position: the reply to the bind, the user's data, then the game
    // data of the hall and of the fish game.
    const std::vector<Json> login = client.LogIn();
    EXPECT_FALSE(login[0].Has("action"));
    EXPECT_EQ(login[1]["udata"].GetInt64("chip"), 5'000'000'000);
    EXPECT_EQ(login[2].GetInt("gameId"), kHallGameId);
    EXPECT_EQ(login[2]["gdata"].GetInt("mine"), kHallGameId);
    EXPECT_EQ(login[2]["gdata"].GetDouble("nowServerTime"), 1000.5);
    EXPECT_EQ(login[3].GetInt("gameId"), kFishGameId);
    EXPECT_EQ(login[3]["gdata"].GetDouble("nowServerTime"), 1000.5);
    EXPECT_GT(login[3]["gdata"].GetInt("exp"), 0);
    // The default of -1 tells a stored 0 from a missing value.
    EXPECT_EQ(login[3]["gdata"].GetInt("show_chat", -1), 0);
    // The OnLoggedIn hook sends this, and it has to come after the messages that LogIn gathered.
    EXPECT_EQ(client.Next().GetString("cmd"), "welcome");
}

// The setting's gates meet an account at each login once the tutorial is behind it; the cannon and the balls are
// floors, the gold is the gold, and the newcomer's purchases come with the hall's data. A guest of the servers takes
// the guests' gates.
TEST_F(StandInTest, TheGatesOfTheSettingMeetAnAccountAtItsLogin) {
    // An account's own id picks its gates, and "guests" serves 20001, which has no entry. 20002
    // would fall under "guests" as well, but its tutorial is still at the first step, so its
    // cannon stays 2101 instead of rising to 2134.
    Settings::Set("standin.gates",
                  {{"10001", {{"gold", 25}, {"cannon", 2127}, {"pinball_balls", 3}, {"newcomer_shop", true}}},
                   {"guests", {{"cannon", 2134}}}});
    standIn->accounts.Sample().weaponId = 2140;
    standIn->accounts.Add({{"userId", 20001}, {"authorCode", "guest"}, {"madeAt", 5.0}});
    standIn->accounts.Add({{"userId", 20002}, {"authorCode", "owes"}, {"madeAt", 5.0}});
    standIn->accounts.At(20002).State<TutorialProgress>().step = TutorialProgress::kFirstStep;

    Client sample(ports.fish);
    sample.LogIn();
    // Nothing has been sent since the login, so these messages come unasked: the new gold, then
    // two game_data, of which the second is the hall's.
    EXPECT_EQ(sample.ReplyTo("user_info")["result"]["udata"].GetInt64("chip"), 25);
    // The cannon was 2140 before the login and the floor is 2127, so the higher one stays.
    EXPECT_EQ(sample.ReplyTo("game_data")["result"]["gdata"].GetInt("gunLevel"), 2140) << "a floor lowers nothing";
    EXPECT_EQ(standIn->accounts.Sample().State<Pinball>().paidBalls, 3);
    const Json hall = sample.ReplyTo("game_data")["result"];
    EXPECT_EQ(hall.GetInt("gameId"), kHallGameId);
    EXPECT_TRUE(hall["gdata"].GetBool("isNewStoreOpen"));
    EXPECT_TRUE(hall["gdata"].GetBool("isNewRechargeOpen"));
    for (const auto& [userId, code, cannon] : {std::tuple{20001, "guest", 2134}, {20002, "owes", 2101}}) {
        Client guest(ports.fish);
        guest.LogIn(userId, code);
        // Waiting for this message makes sure that the server has dealt with the login before the
        // test reads weaponId directly.
        guest.Send("user_info", {});
        guest.ReplyTo("user_info");
        EXPECT_EQ(standIn->accounts.At(userId).weaponId, cannon) << userId;
    }
    // Takes the gates away again, or they would meet the accounts of the tests that run later in
    // this process.
    Settings::Set("standin.gates", Json());
}

// A tutorial taken up again starts from the gold and diamonds that it last reported with a step that the server took,
// within what the tutorial can give.
TEST_F(StandInTest, ATutorialTakenUpAgainStartsFromWhatItLastReported) {
    standIn->accounts.Add({{"userId", 20002}, {"authorCode", "owes"}, {"madeAt", 5.0}});
    standIn->accounts.At(20002).State<TutorialProgress>() = {.step = TutorialProgress::kFirstStep, .unpaid = true};
    // Logs in over a connection of its own, which closes on return, so each call sees what a fresh
    // login would be given.
    const auto assetsAtLogin = [&] {
        Client guest(ports.fish);
        const Json assets = guest.LogIn(20002, "owes")[3]["gdata"]["new_user_guide_asset_info"];
        return std::pair{assets.GetInt64("chip"), assets.GetInt64("diamond")};
    };
    using Assets = std::pair<int64_t, int64_t>;
    EXPECT_EQ(assetsAtLogin(), Assets(4000, 0));
    // The cases share one account and depend on their order. The first report is kept as it is; in
    // the second, a chip of 1'000'000'000'000 is cut to 100000 and a diamond of -5 raised to 0;
    // the last two must leave that pair alone.
    for (const auto& [step, reported, kept] : std::vector<std::tuple<int, Json, Assets>>{
             {10010, {{"chip", 9000}, {"diamond", 6}}, {9000, 6}},
             {10011, {{"chip", 1'000'000'000'000}, {"diamond", -5}}, {100000, 0}},
             {20010, Json(), {100000, 0}},            // a step without its assets keeps the last ones
             {12345, {{"chip", 1}}, {100000, 0}}}) {  // a step that the server refuses changes nothing
        Client guest(ports.fish);
        guest.LogIn(20002, "owes");
        Json params{{"action", "commit_user_guide_mission"}, {"missionId", step}};
        if (!reported.IsAbsent()) params.Set("asset_info", reported);
        guest.Send("game", params);
        // The reply shows that the step was handled; without the wait, the next login could
        // overtake it.
        guest.ReplyTo("game");
        EXPECT_EQ(assetsAtLogin(), kept) << step;
    }
}

// The heartbeat keeps its pace whatever else is said, both ways.
// The hunt's page shows only the days of its period, so the hunt is on at every hour of them, after midnight too.
TEST(StandInEvents, TheHuntIsOnAtEveryHourOfTheDay) {
    // Taking off the remainder of a day's 86'400 seconds gives a UTC midnight: 1'800'000'000 -
    // 28'800 = 1'799'971'200. Hour 0.25 is then 900 seconds after it.
    constexpr double kMidnight = 1'800'000'000 - 1'800'000'000 % 86'400;
    for (const double hour : {0.25, 9.0, 23.5}) {
        // A new server for each hour, so that no state made at one hour can keep the hunt open at
        // another.
        StandIn standIn{{.unixNow = kMidnight + hour * 3600}};
        // Moves on by one second and hands over the matching Unix time, so the two arguments have
        // to agree.
        standIn->clock.Advance(1, kMidnight + hour * 3600 + 1);
        EXPECT_TRUE(EventCalendar::IsOpen(*standIn.Lock(), "hunt_shark")) << "at " << hour;
    }
}

// Each round sends a request, reads its reply and moves the clock by a second. Five replies fill
// places 0 to 4, so the first heartbeat must be at place 5, and the second comes last, after the
// tenth reply. If traffic put the timer back, no heartbeat would come at all.
TEST_F(StandInTest, BeatsEveryFiveSecondsThroughOtherTraffic) {
    Client client(ports.fish);
    client.LogIn();
    std::vector<std::string> heard;
    for (int second = 1; second <= 10; ++second) {
        client.Send("user_info", {});
        heard.push_back(client.Next().GetString("cmd"));
        standIn->clock.Advance(1, 0);
        // A heartbeat is a bare string and not an object with a "cmd", hence AsString.
        if (second % 5 == 0) heard.push_back(client.Next().AsString());
    }
    EXPECT_EQ(std::ranges::count(heard, "heartbeat"), 2);
    EXPECT_EQ(heard.at(5), "heartbeat");
    EXPECT_EQ(heard.back(), "heartbeat");
    EXPECT_EQ(std::ranges::count(heard, "user_info"), 10);
}

TEST_F(StandInTest, ServesNobodyWithoutTheRightCodeOrToken) {
    Client client(ports.fish);
    client.Send("user_info", {});
    client.Send("bind_user", {{"userId", kSampleUserId}, {"authorCode", "guess"}});
    // The request sent before the bind gets no answer, so the first message heard is already the
    // logout for the wrong code.
    EXPECT_EQ(client.Next().GetString("cmd"), "logout");
    EXPECT_EQ(client.Next().AsString(), "closed");

    EXPECT_EQ(Json::Parse(Get("nodrel/getconn?userId=10001&token=guess").body).Dump(), R"({"code":1})");
    const std::string token = standIn->accounts.Sample().token;
    EXPECT_EQ(Json::Parse(Get("nodrel/getconn?userId=10001&token=" + token).body).GetInt("port"), ports.fish);
}

// A key is made of cmd, action and subAction joined by slashes, and whole parts are compared: "t"
// with action "a" and subAction "s" goes to "t/a/s", while "tt" does not match "t", and action
// "ab" falls back to "t" instead of matching "t/a".
TEST_F(StandInTest, RoutesByTheLongestKeyAndMisbehavesOnceWhenTold) {
    standIn->hall.OnUnbound("t", [](Request& request) { request.ReplyAs("short"); });
    standIn->hall.OnUnbound("t/a/s", [](Request& request) { request.Reply({{"code", 0}}); });
    standIn->hall.OnUnbound("boom", [](Request& request) { request.GetAccount(); });
    EXPECT_THROW(standIn->hall.On("t", {}), Error);
    // The "boom" handler asks for the account of a session that never logged in. The error is
    // announced here, before the request that raises it.
    ExpectError("has not logged in");

    Client client(ports.hall);
    const Json params{{"action", "a"}, {"subAction", "s"}, {"userId", 7}};
    // Refuse and Delay are each used up by one request: the first "t" is refused with code 3, and
    // the second is answered normally, but only after two seconds on the clock.
    standIn->hall.Refuse("t/a", 3);
    standIn->hall.Delay("t/a", 2);
    for (const char* cmd : {"t", "t", "boom", "tt"}) client.Send(cmd, params);
    client.Send("t", {{"action", "ab"}});

    // "boom" and "tt" give no message, so the refusal is followed by "short", which overtakes the
    // delayed reply. That one comes only once the clock has moved by 2.
    EXPECT_EQ(client.Next().Dump(), R"({"cmd":"t","result":{"userId":7,"action":"a","code":3,"reason":3}})");
    EXPECT_EQ(client.Next().GetString("cmd"), "short");
    standIn->clock.Advance(2, 0);
    EXPECT_EQ(client.Next().Dump(), R"({"cmd":"t","result":{"userId":7,"action":"a","code":0}})");
    // Counts the refused and the delayed request, but not the one with action "ab".
    EXPECT_EQ(standIn->hall.Received("t/a").size(), 2);
}

TEST_F(StandInTest, KeepsClientsApartAndAccountsOverARestart) {
    standIn->accounts.Add({{"userId", 10002}, {"authorCode", "other"}, {"items", {{"3101", 2}}}});
    std::vector<int64_t> left;
    standIn->fish.OnLeft([&](Session& session) { left.push_back(session.GetAccount().userId); });
    Client sample(ports.fish), other(ports.fish);
    sample.LogIn();
    other.LogIn(10002, "other");
    {
        // The inner block ends the hold on the server before the clients wait for their messages.
        const auto server = standIn.Lock();
        Account& account = server->accounts.At(10002);
        // Spending more than the account holds takes nothing: of 2 pieces, 3 are refused, then 1
        // is spent and 1 is left, as the change message below shows.
        EXPECT_FALSE(account.Spend(3101, 3));
        EXPECT_TRUE(account.Spend(3101, 1));
        account.Add(kGold, 9);
        server->fish.SessionOf(10002)->Send(account.ChangeMessage({kGold, 3101}));
        // Sixty seconds in one step give a single heartbeat, not twelve, because a repeating timer
        // runs once per Advance. The next message is therefore already the push.
        server->clock.Advance(60, 0);
        server->fish.Push("all", {});
    }
    EXPECT_EQ(other.Next()["result"].Dump(), R"({"userId":10002,"ud":{"chip":9},"itm":{"item:13101":1}})");
    EXPECT_EQ(sample.Next().AsString(), "heartbeat");
    EXPECT_EQ(sample.Next().GetString("cmd"), "all");

    standIn.Restart();
    EXPECT_THAT(left, ElementsAre(kSampleUserId, 10002));
    EXPECT_EQ(Client(ports.fish).LogIn(10002, "other")[1]["udata"].GetInt("chip"), 9);
    EXPECT_EQ(Get("nothing").status, 404);
    // The fish port is taken by the running server, so a second one that insists on it must fail
    // to start.
    EXPECT_THROW(StandIn({.ports = {.fish = ports.fish}}), Error);
    // The OnLeft hook writes to left, a local of this test, while standIn is a member and lives
    // longer. Stopping here keeps a session from ending after left is gone.
    standIn.Stop();
}

// However busy the machine, nothing takes the ports of a stopped stand-in away from its restart.
TEST_F(StandInTest, KeepsItsPortsWhileStopped) {
    // Stopped, the ports must refuse connections and yet not be free to bind: held, but not
    // listening. CanBind is asked without SO_REUSEADDR here, as a socket that does not listen may
    // let others with that option share its port. After the restart, the listener has to keep even
    // those out.
    standIn.Stop();
    for (int port : {ports.http, ports.hall, ports.fish}) {
        EXPECT_FALSE(CanBind(port, false)) << port;
        EXPECT_THROW(TcpSocket().Connect("127.0.0.1", port, 5), SocketError) << port;
    }
    standIn.Restart();
    EXPECT_EQ(standIn->ports.fish, ports.fish);
    EXPECT_EQ(Client(ports.fish).LogIn()[1]["udata"].GetInt64("chip"), standIn->accounts.Sample().gold);
    EXPECT_EQ(Get("nothing").status, 404);
    for (int port : {ports.http, ports.hall, ports.fish}) EXPECT_FALSE(CanBind(port, true)) << port;
}

TEST_F(StandInTest, ServesAFolderWithRangesAndBreaksDownloadsWhenTold) {
    const auto folder = Files::DataDir() / "cdn";
    Files::Write(folder / "pack.zip", "0123456789");
    // The file really exists beside the served folder, so the 403 below comes from the path
    // leaving the folder and not from a missing file.
    Files::Write(Files::DataDir() / "secret", "secret");
    standIn->web.Serve("/cdn", folder);

    EXPECT_EQ(Get("cdn/pack.zip").body, "0123456789");
    EXPECT_EQ(Get("cdn/pack.zip", 4).status, 206);
    EXPECT_EQ(Get("cdn/pack.zip", 4).body, "456789");
    // The file has 10 bytes, so 9 is the last offset that can be asked for and 10 is already past
    // the end.
    EXPECT_EQ(Get("cdn/pack.zip", 10).status, 416);
    EXPECT_EQ(Get("cdn/none.zip", 4).status, 404);
    EXPECT_EQ(Get("cdn/..%2fsecret").status, 403);

    // Empties the record, so that at(2) below is the third request from here on.
    standIn->web.ForgetReceived();
    // The failures are spent first: two requests get 500, the third is cut off after 3 bytes, and
    // the fourth is served whole. As the third starts at offset 2, it brings "234" before the
    // connection breaks.
    standIn->web.Fail("pack", 500, 2);
    standIn->web.CutOff("pack", 3);
    EXPECT_EQ(Get("cdn/pack.zip").status, 500);
    EXPECT_EQ(Get("cdn/pack.zip", 4).status, 500);
    std::string partial;
    const std::string url = standIn->BaseUrl() + "cdn/pack.zip";
    EXPECT_TRUE(
        HttpFetch({.url = url, .rangeStart = 2}, {.onData = [&](auto bytes) { partial += bytes; }}).IsNetworkError());
    EXPECT_EQ(partial, "234");
    EXPECT_TRUE(Get("cdn/pack.zip").Ok());
    EXPECT_EQ(standIn->web.Received("pack").at(2).headers.at("range"), "bytes=2-");
}

// A client that opens many downloads at once finds each connection taken at once, none left to be tried again a second
// later.
TEST_F(StandInTest, TheWebServerTakesABurstOfConnections) {
    constexpr int kConnections = 256;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(ports.http))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<pollfd> sockets;
    for (int i = 0; i < kConnections; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        // The socket does not block, so connect normally returns before the connection stands. Its
        // result is not looked at here; the loop below finds out how each one ended.
        connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        sockets.push_back({.fd = socket, .events = POLLOUT});
    }
    // Half a second for all sockets together. When a listener's queue is full, Linux drops the
    // attempt and the client tries again after about a second, which is too late for this limit
    // and so shows as not connected.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    int connected = 0;
    for (pollfd& socket : sockets) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        int error = -1;
        socklen_t length = sizeof error;
        // A time left below 0 is raised to 0, since a negative timeout would make poll wait
        // without end. A failed connection also counts as ready, so SO_ERROR has to tell whether
        // it succeeded.
        if (poll(&socket, 1, static_cast<int>(std::max<int64_t>(left.count(), 0))) == 1 &&
            getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
            ++connected;
        close(socket.fd);
    }
    EXPECT_EQ(connected, kConnections);
    EXPECT_EQ(Get("nothing").status, 404);
}

// A request's body has a limit far above what the client sends, whether its length is stated or not; a body over it is
// neither read whole nor kept.
TEST_F(StandInTest, TheWebServerRefusesABodyOverItsLimit) {
    // 256 << 10 is 262'144 bytes, which must be taken whole. Nothing serves "report", hence the
    // 404, but the request is recorded all the same.
    const std::string report(256 << 10, 'r'), url = standIn->BaseUrl() + "report";
    EXPECT_EQ(HttpFetch({.url = url, .body = report, .headers = {{"Content-Type", "application/json"}}, .timeout = 60})
                  .status,
              404);
    // Has to be an ASSERT, because at(0) below needs an entry.
    ASSERT_EQ(standIn->web.Received("report").size(), 1);
    EXPECT_EQ(standIn->web.Received("report").at(0).body.size(), report.size());

    const std::string huge(2 << 20, 'h');
    // Only the first request carries its 2 MiB body. The other two end after their headers, as the
    // server must refuse them with 411 without waiting for a body.
    for (const auto& [way, request, status] : std::vector<std::tuple<const char*, std::string, const char*>>{
             {"a stated length",
              Format("POST /huge HTTP/1.1\r\nHost: a\r\nContent-Length: {0}\r\n\r\n", huge.size()) + huge,
              "HTTP/1.1 413"},
             {"chunks", "POST /huge HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 411"},
             {"no length", "POST /huge HTTP/1.1\r\nHost: a\r\n\r\n", "HTTP/1.1 411"}}) {
        EXPECT_THAT(Exchange(request, 10), testing::StartsWith(status)) << way;
    }
    EXPECT_TRUE(standIn->web.Received("huge").empty());
}

// Connections that have sent half a request and then nothing hold up none of the requests behind them.
TEST_F(StandInTest, TheWebServerAnswersBesideManyIdleHalfSentConnections) {
    constexpr int kIdle = 800;
    // Both ends of each connection are in this process.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // 800 connections with both ends here need 1600 descriptors, more than a common soft limit of
    // 1024. The limit is raised towards 3200, never beyond the hard limit and never below what it
    // was.
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4 * kIdle));
    setrlimit(RLIMIT_NOFILE, &files);
    std::vector<int> idle;
    // The blank line that would end the headers is missing, so the server has to go on waiting for
    // the rest.
    for (int i = 0; i < kIdle; ++i) idle.push_back(Connect("GET /idle HTTP/1.1\r\nHost: a\r\n"));
    EXPECT_THAT(idle, testing::Each(testing::Ge(0)));

    const std::string url = standIn->BaseUrl() + "nothing";
    const auto start = std::chrono::steady_clock::now();
    // The short timeout is the point: a server that dealt with connections one after another would
    // still be waiting on the idle ones.
    const HttpResponse answer = HttpFetch({.url = url, .timeout = 5});
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(answer.status, 404) << "after " << took.count() << " s";
    for (const int socket : idle) close(socket);
    EXPECT_TRUE(standIn->web.Received("idle").empty());
}

// A claim of an arena prize that the player does not hold is refused with an empty list of rewards: the client reads
// the list whatever the reason, and tells the refusal.
TEST_F(StandInTest, ARefusedArenaClaimCarriesAnEmptyListOfRewards) {
    Client client(ports.fish);
    client.LogIn();
    client.Send("game", {{"action", "match_reward"}, {"instId", "claimed already"}, {"type", "1"}});
    Json reply;
    // Skips other messages until the reply to the claim, which may carry its name as "cmd" or as
    // the result's "action". A bare string, such as the one for a closed connection, ends the loop
    // and leaves reply without content, so the checks fail.
    for (Json message = client.Next(); !message.IsString(); message = client.Next()) {
        if (message.GetString("cmd") != "match_reward" && message["result"].GetString("action") != "match_reward")
            continue;
        reply = message["result"];
        break;
    }
    EXPECT_EQ(reply.GetInt("reason"), 1);
    // Checked apart from the emptiness, so that a missing list cannot pass for an empty one.
    EXPECT_TRUE(reply["reward"].IsArray()) << reply.Dump();
    EXPECT_TRUE(reply["reward"].Items().empty());
}

// What a card promises is paid: the gold pack of 30 yuan its bonus of a tenth, the gift package its bonus gold.
TEST_F(StandInTest, PaysTheBonusGoldThatTheCardsShow) {
    standIn->accounts.Sample().State<StoreAccount>().coupons = 1000;
    Client client(ports.fish);
    client.LogIn();
    // Opens an order and returns its id; the goods come only once the order is settled, by the
    // payment page for the first product and by the "buy" action for the second.
    const auto order = [&](const char* prodId) {
        client.Send("store_fish", {{"action", "order_transaction"}, {"prodId", prodId}, {"count", 1}});
        return client.ReplyTo("store_fish")["result"].GetString("orderId");
    };
    const std::string paid = order("VK28C003010103");
    const HttpResponse payment = Get(Format("open/v4/sk/ios/pay?orderId={0}&prodId=VK28C003010103", paid));
    // The default of -1 keeps an answer without a code from passing as success. Without a payment,
    // the wait for the delivery below would be pointless.
    ASSERT_EQ(Json::Parse(payment.body)["result"].GetInt("code", -1), 0) << payment.body;
    // The delivery is started by the web request but arrives on the game connection: 330000 and a
    // tenth of it, 363000 in all.
    EXPECT_EQ(client.ReplyTo("prod_delivery")["result"]["content2"].GetInt64("chip"), 330000 + 33000);

    const std::string exchanged = order("VK28GIFTSTORE12001");
    client.Send("store_fish",
                {{"action", "buy"}, {"prodId", "VK28GIFTSTORE12001"}, {"orderId", exchanged}, {"count", 1}});
    const Json content = client.ReplyTo("prod_delivery")["result"]["content2"];
    EXPECT_EQ(content.GetInt64("chip"), 80000 + 8000);
    EXPECT_EQ(content.GetInt64("item:13101"), 3);
}

// A new account's first mails are dated from its making, never before it.
TEST_F(StandInTest, TheFirstMailsAreDatedFromTheAccountsMaking) {
    const double madeAt = engine::DateTime::Parse("2026-12-29 16:05:00").Seconds();
    // Set before the login and far from the server's own time of 1000.5, so mails dated by the
    // clock instead of the account's making would be noticed.
    standIn->accounts.Sample().madeAt = madeAt;
    Client client(ports.fish);
    client.LogIn();
    client.Send("message", {{"action", "list"}});
    Json reply;
    for (Json message = client.Next(); !message.IsString(); message = client.Next()) {
        // Another message may have the action "list" without any mails, so "msgs" is asked for
        // too.
        if (message["result"].GetString("action") != "list" || !message["result"].Has("msgs")) continue;
        reply = message["result"];
        break;
    }
    std::vector<std::string> times;
    for (const Json& mail : reply["msgs"].Items()) times.push_back(mail.GetString("time"));
    // Three mails, a second apart and newest first, with the oldest at the very moment of the
    // making. The first in the list is thus at madeAt + 2, which create_time has to match.
    EXPECT_THAT(times, ElementsAre("2026-12-29 16:05:02", "2026-12-29 16:05:01", "2026-12-29 16:05:00"));
    EXPECT_EQ(reply["msgs"].Items().at(0)["attachment"].GetInt64("create_time"), static_cast<int64_t>(madeAt) + 2);
}

TEST(StandInClock, RunsDueTimersEarliestFirst) {
    Clock clock(0);
    std::string ran;
    const auto cancelled = clock.After(1.5, [&] { ran += 'x'; });
    clock.After(2, [&] { ran += 'b'; });
    clock.Every(1, [&] { ran += 'a', clock.Cancel(cancelled); });
    // The first step reaches 0.5 and runs nothing. The second reaches 10.5: 'a', due at 1, runs
    // first and cancels 'x', due at 1.5, then 'b', due at 2, follows. 'a' runs once despite the
    // long step and is next due a second after 10.5, so 11.0 runs nothing and 11.5 runs it again.
    for (double seconds : {0.5, 10.0, 0.5, 0.5}) clock.Advance(seconds, 0), ran += '.';
    EXPECT_EQ(ran, ".ab..a.");
}

}  // namespace
}  // namespace standin
