#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/text.h"
#include "engine/net/tcp.h"
#include "engine/scene/frame.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/hall/data_holder.h"
#include "host/foundation/hall/hall_events.h"
#include "host/foundation/hall/heart_beat.h"
#include "host/foundation/hall/socket_connect.h"
#include "host/foundation/host_context.h"
#include "tests/support/expected_errors.h"
#include "tests/support/network/stepped_standin.h"
#include "tests/support/restoring.h"
#include "tests/support/wait.h"

using namespace Host;
using testing::ElementsAre, testing::IsEmpty;
using enum SCOKETSTATE;

namespace {

/// The hall socket against the stand-in, with this fixture in the place of the scripts and the login.
class HallSocketThreads : public testing::Test, public Object {
protected:
    /// The hooks that this fixture answers, and the console's output, which a later test would otherwise write as a
    /// debug build does.
    const Restoring<HostContext> context{HostContext::inst};
    // Member initialisers run before the constructor body, so this holds the value from before the
    // body sets the flag to true. The destructor writes it back.
    const bool console = QDebug::IsOutputConsole;

    HallSocketThreads() {
        QDebug::IsOutputConsole = true;
        HostContext& context = HostContext::inst;
        context.userId = [] { return standin::kSampleUserId; };
        context.gameId = [] { return 0; };
        // Only the cmd of a message is kept, so tests compare names and their order and not the
        // payloads.
        context.receiveDate = {
            this, [this](const std::string& text) { received.push_back(Json::Parse(text).GetString("cmd")); }};
        context.socketClose = {this, [this] { ++closes; }};
        context.addBiLog = {this, [this](const std::string& name, const std::string&) { reported.push_back(name); }};

        // authorCode is read when the event comes and not here, so a test can change it at any
        // point before it connects.
        Listen(HallEvents::EVENT_TYPE_SOCKET_SUCCESS, [this] {
            JsonRequestData::SendMsg("bind_user", {{"authorCode", authorCode}});
        });
        Listen(HallEvents::user_info, [] { HeartBeat::Instance()->startHeartBeat(); });
        Listen(HallEvents::MSG_NET_RECONNECTED, [this] { ++reconnects; });
        HeartBeat::Instance()->Init();
    }

    ~HallSocketThreads() override {
        Scene::Shutdown();
        QDebug::IsOutputConsole = console;
    }

    void Listen(const char* eventName, std::function<void()> handler) {
        Notification::Instance()->RegisterEvent(eventName, {this, std::move(handler)}, this);
    }

    void Connect() { socket->Connect("127.0.0.1", port); }

    void LogIn() {
        Connect();
        Run(0.2f);
        // The exchange empties received, so what a test checks after logging in holds only later
        // messages.
        ASSERT_THAT(std::exchange(received, {}), ElementsAre("user_info", "heart_beat"));
    }

    void Run(float seconds) {
        for (int steps = RoundToInt(seconds / FrameClock::kFixedStep); steps > 0; --steps) {
            standIn.Settle();
            Frame::Step(FrameClock::kFixedStep);
        }
        standIn.Settle();
    }

    size_t Count(const char* request) { return standIn->hall.Received(request).size(); }

    SteppedStandIn standIn;
    // Reads standIn, so it must stay declared below it. The last test points it at a listener of
    // its own.
    int port = standIn->ports.hall;
    Ref<SocketConnect> socket = SocketConnect::Instance();
    std::string authorCode = "sample";
    std::vector<std::string> received, reported;
    int closes = 0, reconnects = 0;
};

}  // namespace

TEST_F(HallSocketThreads, ConnectsBeatsAndStaysAwayWhenToldTo) {
    // With no earlier Connect there is no address to return to, so the state stays STATE_NONE.
    socket->reConnect();
    EXPECT_EQ(socket->State(), STATE_NONE);
    standIn->hall.Split(3);
    Connect();
    // Neither call may leave a trace: a message sent before the connection succeeds is dropped,
    // and reConnect during an attempt starts no second one. The server's list below has one
    // bind_user and no too_early.
    socket->Send(R"({"cmd":"too_early"})");
    socket->reConnect();
    // Ten seconds hold four beats: one right after the login and then one about every three
    // seconds, near 3, 6 and 9 s.
    Run(10);
    EXPECT_TRUE(socket->isConnectSuccess());
    EXPECT_THAT(standIn->hall.ReceivedKeys(),
                ElementsAre("bind_user", "heart_beat", "heart_beat", "heart_beat", "heart_beat"));
    EXPECT_TRUE(WasLogged(R"(socket send==>{"cmd":"bind_user","vid":"2.7","params":{"authorCode":"***")"));
    EXPECT_FALSE(WasLogged(R"(socket send==>{"cmd":"heart_beat")"));

    HeartBeat::Instance()->StopHeartBeat();
    socket->DisConnect();
    // Twelve seconds is longer than a silent link takes to be replaced, so a state that is still
    // STATE_DISCONNECT shows that a deliberate disconnect is not undone.
    Run(12);
    EXPECT_EQ(socket->State(), STATE_DISCONNECT);
    EXPECT_THAT(standIn->hall.Sessions(), IsEmpty());
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(reconnects, 0);

    socket->reConnect();  // To the address that it remembers.
    Run(0.5f);
    EXPECT_EQ(reconnects, 1);
    EXPECT_TRUE(socket->isConnectSuccess());
    EXPECT_EQ(Count("bind_user"), 2u);
}

TEST_F(HallSocketThreads, HandsOverOneMessageAStepUnlessLocked) {
    LogIn();
    socket->setLockState(true);
    for (const char* cmd : {"one", "two", "three"}) standIn->hall.Push(cmd, {});
    Run(1);
    EXPECT_THAT(received, IsEmpty());
    socket->setLockState(false);
    // One message is handed over per step, so two steps deliver two of the three that were held
    // back, and "three" still waits.
    Run(2 * FrameClock::kFixedStep);
    EXPECT_THAT(received, ElementsAre("one", "two"));
}

TEST_F(HallSocketThreads, TheHeartbeatReplacesADroppedConnection) {
    LogIn();
    int firstSeed = socket->Seed();
    standIn->hall.Drop();
    Run(11.5f);  // The beats at 3, 6 and 9 s go unanswered.
    // 0.2 s of login and 11.5 s make 11.7 s. The state still reads as success although IsConnect
    // already tells that the link is gone, so the two answer different questions.
    EXPECT_TRUE(socket->isConnectSuccess());
    EXPECT_FALSE(socket->IsConnect());
    EXPECT_EQ(reconnects, 0);
    Run(1);
    EXPECT_EQ(reconnects, 1);
    EXPECT_NE(socket->Seed(), firstSeed);
    EXPECT_THAT(received, ElementsAre("user_info", "heart_beat"));
}

TEST_F(HallSocketThreads, AfterRegainingFocusSilenceIsNoticedSooner) {
    LogIn();
    standIn->hall.SetSilent(true);
    Scene::NotifyFocus(true);
    // The regained focus shortens the patience: the link is replaced between 5.7 and 6.7 s here,
    // against 11.7 to 12.7 s in the test above. The count of three includes the beat from the
    // login.
    Run(5.5f);
    EXPECT_EQ(Count("heart_beat"), 3u);
    EXPECT_EQ(reconnects, 0);
    // The server must speak again before the new attempt, or its login would go unanswered too.
    standIn->hall.SetSilent(false);
    Run(1);
    EXPECT_EQ(reconnects, 1);
}

TEST_F(HallSocketThreads, TriesEveryTwoSecondsUntilTheServerIsBack) {
    standIn.Stop();
    Connect();
    Run(5);
    EXPECT_EQ(socket->State(), STATE_CONNECTFAILED);
    EXPECT_TRUE(WasLogged("socket error "));
    standIn.Restart();
    // Retries fall near 2, 4 and 6 s. The first two meet a stopped server, the third meets the
    // restarted one, which gives three reconnect reports followed by one success.
    Run(2);
    EXPECT_EQ(Count("bind_user"), 1u);
    const char* reconnect = "BILOG_EVENT_SCOKET_FIXEDUPDATE_RECONNECT";
    EXPECT_THAT(reported, ElementsAre(reconnect, reconnect, reconnect, "BILOG_EVENT_SCOKET_FIXEDUPDATE_SUCCESS"));
}

TEST_F(HallSocketThreads, WaitsSixSecondsForTheSeed) {
    standIn->hall.SetSilent(true);
    Connect();
    Run(5.9f);
    EXPECT_EQ(socket->State(), STATE_CONNECTING);
    Run(0.2f);
    EXPECT_EQ(socket->State(), STATE_CONNECTFAILED);
}

TEST_F(HallSocketThreads, WaitsThreeSecondsForTheFirstAnswer) {
    authorCode = "stolen";
    // This login is answered with logout and not user_info. That answer does not end the
    // three-second wait: the state is still success at 2.9 s and has failed by 3.1 s.
    Connect();
    Run(2.9f);
    EXPECT_THAT(received, ElementsAre("logout"));
    EXPECT_EQ(socket->State(), STATE_CONNECTSUCCESS);
    Run(0.2f);
    EXPECT_EQ(socket->State(), STATE_CONNECTFAILED);
}

TEST_F(HallSocketThreads, ARequestTooLongToFrameIsDroppedAndTheConnectionReplaced) {
    LogIn();
    socket->Send(std::string(70000, 'x'));
    // 2.5 s covers the two-second wait before a retry, so the second bind_user comes from the
    // replacement connection.
    Run(2.5f);
    EXPECT_TRUE(WasLogged("send error : "));
    EXPECT_EQ(Count("bind_user"), 2u);
}

// A message that inflates past what the hall sends, or more than the client holds unread, costs the connection
// rather than the memory: it is replaced as after any failure, and nothing of it reaches the scripts.
TEST_F(HallSocketThreads, TooMuchToHoldIsDroppedWithTheConnection) {
    struct Case {
        const char* what;
        size_t bytes;
        int messages;
    };
    // In the first case the padding alone equals the limit, so the JSON around it takes the
    // message past. In the second each message has 100 bytes to spare and passes by itself, but
    // nine of them together exceed what may wait.
    const Case cases[] = {{"a message too large", DataHolder::kMostMessageBytes, 1},
                          {"too much waiting", DataHolder::kMostMessageBytes - 100, 9}};
    LogIn();
    for (const Case& attack : cases) {
        SCOPED_TRACE(attack.what);
        const int before = reconnects;
        // The lock keeps messages from being handed over, so they pile up. It is lifted before the
        // retry, so that the new login can reach the fixture.
        socket->setLockState(true);
        for (int message = 0; message < attack.messages; ++message)
            standIn->hall.Push("flood", {{"padding", std::string(attack.bytes, 'x')}});
        Run(2 * FrameClock::kFixedStep);
        EXPECT_EQ(socket->State(), STATE_CONNECTFAILED);
        socket->setLockState(false);
        Run(2.5f);
        EXPECT_EQ(reconnects, before + 1);
        EXPECT_TRUE(socket->isConnectSuccess());
        EXPECT_THAT(std::exchange(received, {}), ElementsAre("user_info", "heart_beat"));
    }
    EXPECT_TRUE(WasLogged("a message inflates past"));
    EXPECT_TRUE(WasLogged("bytes of messages wait"));
}

TEST_F(HallSocketThreads, AnAttemptThatTimesOutShowsTheTip) {
    // A listener whose queue is full leaves further attempts unanswered.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // sin_port is left at zero, so the system picks a free port, and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    listen(listener, 0);
    port = ntohs(address.sin_port);
    // This connection takes up the listener's queue and must stay in scope until the attempt below
    // has ended.
    TcpSocket queued;
    queued.Connect("127.0.0.1", port);

    std::vector<std::string> tips;
    HostContext::inst.createTip = {this, [&](const std::string& tip, double) { tips.push_back(tip); }};
    socket->connectTimeout = 0.05f;
    Connect();
    // No frame is stepped in this condition: the attempt ends by its own 0.05 s timeout. The run
    // after it lasts one second, less than the two seconds to a retry, so the failure is the one
    // event reported.
    WaitFor("the attempt to end", [&] { return !socket->Traffic(); });
    Run(1);
    EXPECT_THAT(tips, ElementsAre("当前网络延迟,正在重连..."));
    EXPECT_THAT(reported, ElementsAre("BILOG_EVENT_SCOKET_FIXEDUPDATE_FAIL"));
    close(listener);
}
