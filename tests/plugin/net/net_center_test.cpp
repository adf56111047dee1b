#include "plugin/net/net_center.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "plugin/core/events/app_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/messages/account_records.h"
#include "plugin/net/requests/bag_requests.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/restoring_player.h"
#include "tests/support/network/stepped_standin.h"

namespace Fish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Only queues the message: listeners hear nothing until `Pump` calls `NetCenter::Update`.
void Receive(std::string_view text) { NetCenter::OnRecv(Json::Parse(text)); }

// Derives from Object so that `this` can own the listeners, which NetCenter ties to an Object's
// life.
class NetCenterTest : public testing::Test, public Object {
public:
    void OnLogout(const MsgLogout& msg) { heard.push_back("record " + msg.reason); }
    void OnAnything() { heard.push_back("anything"); }

protected:
    ~NetCenterTest() override { NetCenter::Shutdown(); }

    /// A connection logs the player in.
    const RestoredPlayer player = RestoringPlayer();

    // Records the computed key rather than `key`, so a message filed under a wrong key would show
    // in the list.
    void Hear(std::string_view key) {
        NetCenter::Listen(key, {this, [this](const Json& msg) { heard.push_back(NetCenter::GetCmdAction(msg)); }});
    }
    void Hear(Event<> event) {
        EventCenter::Listen(event, {this, [this, event] { heard.emplace_back(event.name); }});
    }

    /// What the listeners hear in two frames, which is what a posted event needs.
    std::vector<std::string> Pump() {
        // Messages go first, so in one pump the listeners of NetCenter are heard ahead of those of
        // EventCenter, even where the connection event happened before the message.
        NetCenter::Update();
        EventCenter::Update();
        EventCenter::Update();
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

// The key is the command, with "_" and the action added once `result` has an action that is not
// null. An empty action still adds the underscore ("game_"), and the number 7 is written as text
// ("game_7").
TEST_F(NetCenterTest, KeysAMessageByCommandAndAction) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cmd":"catch_success"})", "catch_success"},
        {R"({"cmd":"user_info","result":{}})", "user_info"},
        {R"({"cmd":"user_info","result":{"action":null}})", "user_info"},
        {R"({"cmd":"game","result":{"action":"data"}})", "game_data"},
        {R"({"cmd":"game","result":{"action":""}})", "game_"},
        {R"({"cmd":"game","result":{"action":7}})", "game_7"},
    };
    for (const auto& [text, key] : cases) EXPECT_EQ(NetCenter::GetCmdAction(Json::Parse(text)), key);
    // A `result` that is present but null is an error, unlike one that is missing.
    EXPECT_THROW(NetCenter::GetCmdAction(Json::Parse(R"({"cmd":"a","result":null})")), Error);
}

TEST_F(NetCenterTest, GivesEachListenerWhatItTakesInOrder) {
    std::shared_ptr<const MsgLogout> kept;
    NetCenter::ListenHot("logout",
                         {this, [this](const Json& msg) { heard.push_back("hot " + msg.GetString("reason")); }});
    NetCenter::ListenCS(
        "logout", {this, [this](const std::string& key, const std::string& text) { heard.push_back(key + text); }});
    NetCenter::Listen("logout", {this, &NetCenterTest::OnLogout});
    NetCenter::Listen("logout", {this, &NetCenterTest::OnAnything});
    // Listening again with the same object and method adds no second call but moves the listener
    // to the end: "anything" is heard before "record x", and "record x" once.
    NetCenter::Listen("logout", {this, &NetCenterTest::OnLogout});
    const Object ear;  // Ends the listener with the test, whose locals it writes to.
    NetCenter::Listen("logout", {&ear, [&](std::shared_ptr<const MsgLogout> msg) { kept = msg; }});

    Receive(R"({"cmd": "logout", "reason": "x"})");
    // Listeners that take a record or nothing come first, then the script listener, then the hot
    // one, although they were registered in the opposite order. The script listener gets the key
    // and the message as compact text, without the spaces it came with.
    EXPECT_THAT(Pump(), ElementsAre("anything", "record x", R"(logout{"cmd":"logout","reason":"x"})", "hot x"));
    EXPECT_EQ(kept->reason, "x");

    // A listener is found again by its object and method, so this freshly built one matches the
    // one registered above.
    NetCenter::Ignore("logout", {this, &NetCenterTest::OnAnything});
    Receive(R"({"cmd": "logout", "reason": "y"})");
    EXPECT_EQ(Pump().front(), "record y");
}

TEST_F(NetCenterTest, AFailureEndsOnlyItsOwnMessage) {
    ExpectError("is no object");
    ExpectError("A listener takes Fish::MsgLogout");
    ExpectError("while handling \"user_info\"");
    Hear("user_info");
    Hear("good");
    NetCenter::Listen("plain", {this, &NetCenterTest::OnLogout});
    for (const char* key : {"user_info", "plain"}) NetCenter::ListenCS(key, {this, &NetCenterTest::OnAnything});

    // The first three fail in turn: a `result` that is no object, a "user_info" whose record
    // cannot be built, and a listener for "plain" that wants a different record. None of their
    // listeners is heard, not even the script ones, and the fourth message still arrives.
    for (const char* text :
         {R"({"cmd":"good","result":[]})", R"({"cmd":"user_info"})", R"({"cmd":"plain"})", R"({"cmd":"good"})"}) {
        Receive(text);
    }
    EXPECT_THAT(Pump(), ElementsAre("good"));
}

TEST_F(NetCenterTest, BuildsNoRecordForScriptsOrTheDead) {
    NetCenter::ListenCS("user_info", {this, &NetCenterTest::OnAnything});
    {
        // Its listener ends with this scope. With no living listener that takes the record, the
        // record is not built, and the message reaches the script listener without an error.
        Object gone;
        NetCenter::Listen("user_info", {&gone, [] { ADD_FAILURE(); }});
    }
    Receive(R"({"cmd":"user_info"})");  // Its record would fail.
    EXPECT_THAT(Pump(), ElementsAre("anything"));
}

TEST_F(NetCenterTest, AnEmptyEntryEndsTheFrameAndClearDropsTheRest) {
    Hear("a");
    NetCenter::Listen("clear", &NetCenter::Clear);
    Receive(R"({"cmd":"a"})");
    // The empty entry splits the queue: the first pump stops here after one "a". The second hears
    // the next "a" and then runs `Clear`, which drops the last "a" before it is handled.
    NetCenter::OnRecv(std::nullopt);
    for (const char* text : {R"({"cmd":"a"})", R"({"cmd":"clear"})", R"({"cmd":"a"})"}) Receive(text);
    EXPECT_THAT(Pump(), ElementsAre("a"));
    EXPECT_THAT(Pump(), ElementsAre("a"));
    EXPECT_THAT(Pump(), IsEmpty());
}

TEST_F(NetCenterTest, ThreadsReportEachOutcomeOfAConnection) {
    SteppedStandIn standIn;
    for (const char* key : {"bind_user", "user_info", "game_data", "room_list", "logout", "socket_closed"}) Hear(key);
    for (Event<> event : {Events::SOCKET_CONNECT_FINISH, Events::SOCKET_CONNECT_SUCCESS, Events::SOCKET_CONNECT_FAILED,
                          Events::SOCKET_CONNECT_ERROR, Events::SOCKET_NOT_CONNECTED, Events::SOCKET_RECV_HEARTBEAT}) {
        Hear(event);
    }
    const auto connect = [&](const char* authorCode) {
        Me::userId = standin::kSampleUserId;
        Global::authorCode = authorCode;
        NetCenter::Connect("127.0.0.1", standIn->ports.fish);
        // The login must use the code as it was when `Connect` was called. If it were read later,
        // on another thread, the server would see this text and refuse the player.
        Global::authorCode = "changed since";
    };
    const auto after = [&](double seconds) { return standIn.Advance(seconds), Pump(); };

    connect("sample");
    EXPECT_THAT(after(4.9), ElementsAre("bind_user", "user_info", "game_data", "game_data", "room_list",
                                        "socket_connect_finish", "socket_connect_success"));
    // 4.9 and 0.2 seconds add up to 5.1, just past the five seconds after which the server sends a
    // heartbeat.
    EXPECT_THAT(after(0.2), ElementsAre("socket_recv_heartbeat"));

    // Closing from this side brings no "socket_closed"; the request that follows is reported as
    // not connected instead of being sent.
    NetCenter::Close();
    NetSender::BagInfo();
    EXPECT_THAT(after(0), ElementsAre("socket_not_connected"));

    connect("wrong");
    EXPECT_THAT(after(0), ElementsAre("logout", "socket_closed", "socket_connect_finish", "socket_connect_success"));

    standIn->fish.Corrupt("bind_user");
    connect("sample");
    EXPECT_THAT(after(0), ElementsAre("socket_connect_finish", "socket_connect_success", "socket_connect_error"));

    // With no server to reach, the attempt ends in the one failure event, without the "finish"
    // that the other outcomes begin with.
    standIn.Stop();
    connect("sample");
    EXPECT_THAT(after(0), ElementsAre("socket_connect_failed"));
    // One login for each connection that was made: accepted, refused, and answered with a
    // corrupted reply. `BagInfo` after the close and the last attempt left nothing at the server.
    EXPECT_THAT(standIn->fish.ReceivedKeys(), ElementsAre("bind_user", "bind_user", "bind_user"));
}

TEST_F(NetCenterTest, AServerCannotSayThatTheConnectionClosed) {
    SteppedStandIn standIn;
    for (const char* key : {"logout", "socket_closed", "hello"}) Hear(key);
    const auto after = [&](double seconds) { return standIn.Advance(seconds), Pump(); };
    Me::userId = standin::kSampleUserId;
    Global::authorCode = "sample";
    NetCenter::Connect("127.0.0.1", standIn->ports.fish);
    // Empties the list of the login's own messages, and stays below five seconds so that no
    // heartbeat falls due.
    after(4.9);

    // Sends the forged command with and without a `result`, since the key is computed differently
    // for the two. All six must be refused without ending the connection.
    for (int i = 0; i < 3; ++i) {
        standIn->fish.Push(Json{{"cmd", "socket_closed"}});
        standIn->fish.Push(Json{{"cmd", "socket_closed"}, {"result", Json::Object()}});
    }
    standIn->fish.Push(Json{{"cmd", "hello"}});
    EXPECT_THAT(after(0), ElementsAre("hello"));
    EXPECT_TRUE(NetCenter::HasSocket());
    const auto refusals = std::ranges::count_if(LoggedLines(engine::LogLevel::Warning), [](const std::string& line) {
        return line.find("Refused a message from the server with the command \"socket_closed\"") != std::string::npos;
    });
    EXPECT_EQ(refusals, 1) << "a flood of them writes one line";

    Global::authorCode = "wrong";  // The server logs the player out and closes.
    // The same key is heard when the connection really closes, so the refusal applies to what the
    // server sends and not to NetCenter's own report.
    NetCenter::Connect("127.0.0.1", standIn->ports.fish);
    EXPECT_THAT(after(0), ElementsAre("logout", "socket_closed"));
}

}  // namespace
}  // namespace Fish
