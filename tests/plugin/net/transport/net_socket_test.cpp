#include "plugin/net/transport/net_socket.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

#include "standin/standin.h"
#include "tests/support/expected_errors.h"
#include "tests/support/wait.h"

namespace Fish {
namespace {

using namespace engine;
using testing::ElementsAre;

std::string Request(std::string_view cmd, const Json& params = Json::Object()) {
    return Json{{"cmd", cmd}, {"params", params}}.Dump();
}

/// A peer on loopback that greets one client with a seed and then only listens, whatever the client does.
class PatientPeer {
public:
    // The address leaves the port at 0, so the system picks a free one and `getsockname` reads it
    // back. Listening starts before the thread does, so a client can connect as soon as the
    // constructor returns, even if `accept` has not been reached.
    PatientPeer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        listen(listener_, 1);
        port = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            client_ = accept(listener_, nullptr, nullptr);
            // The seed as four hexadecimal digits, sent as they are. MSG_NOSIGNAL keeps a client
            // that has already gone from killing the process with SIGPIPE.
            send(client_, "0a1b", 4, MSG_NOSIGNAL);
        });
    }

    ~PatientPeer() {
        // Wakes the thread if it still waits in `accept` because no client came; without this the
        // join would hang. `client_` is closed after the join, as the thread writes it.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(client_);
        close(listener_);
    }

    /// The descriptor of this process's end of the connection.
    int ClientEnd() const {
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            const int descriptor = std::stoi(entry.path().filename());
            sockaddr_in peer{};
            socklen_t size = sizeof peer;
            // The client's end is the descriptor whose peer has our port. The accepted end also
            // lives in this process, but its peer has the client's port, and the listening socket
            // has no peer at all.
            if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0 && peer.sin_family == AF_INET &&
                ntohs(peer.sin_port) == port) {
                return descriptor;
            }
        }
        return -1;
    }

    int port = 0;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int client_ = -1;
    std::thread thread_;
};

/// A socket to the stand-in, and what it has reported.
class NetSocketTest : public testing::Test {
protected:
    NetSocket::Callbacks Recording() {
        return {.onTcpConnected = [this] { Note("tcp"); },
                .onReady = [this](NetSocket&) { Note("ready"); },
                .onHeartbeat = [this] { Note("heartbeat"); },
                .onRecv = [this](std::optional<Json> message,
                                 size_t) { Note(message ? message->GetString("cmd") : "none"); },
                .onConnectFailed = [this] { Note("failed"); },
                .onClose = [this] { Note("close"); },
                .onError = [this] { Note("error"); }};
    }

    std::unique_ptr<NetSocket> Open(NetSocket::Callbacks callbacks) {
        return std::make_unique<NetSocket>("localhost", port, callbacks);
    }

    std::unique_ptr<NetSocket> OpenAndAwaitSeed() {
        auto socket = Open(Recording());
        // Handled bytes mean that the seed has been read, and a request cannot be scrambled
        // without it.
        WaitFor("the seed", [&] { return socket->Traffic().bytesHandled > 0; });
        return socket;
    }

    void Note(std::string report) {
        const std::scoped_lock lock(mutex);
        reports.push_back(std::move(report));
    }

    std::vector<std::string> ReportsAtEndOf(const NetSocket& socket) {
        // Waiting for the end first makes the list complete. Taking it leaves it empty for the
        // next socket of the same test.
        WaitFor("the socket's end", [&] { return socket.HasEnded(); });
        const std::scoped_lock lock(mutex);
        return std::exchange(reports, {});
    }

    standin::StandIn standIn{{}};
    const int port = standIn->ports.fish;
    std::mutex mutex;
    std::vector<std::string> reports;
};

TEST_F(NetSocketTest, HandsOnSplitFramesInOrderAndThenThePeersClose) {
    standIn->fish.Split(1);
    const auto socket = OpenAndAwaitSeed();
    {
        // Holds the server still while the frames are lined up. The lock must be released before
        // the wait below, or the server could not send them.
        const auto server = standIn.Lock();
        const auto session = server->fish.Sessions().at(0);
        session->Send("first", {});
        // Five seconds on the server's clock make its heartbeat fall due, between "first" and the
        // empty record.
        server->clock.Advance(5, 0);
        session->SendBody("$fs\x04");
        session->SendRecord({{"cmd", "catch_failed"}});
        session->Close();
    }
    EXPECT_THAT(ReportsAtEndOf(*socket),
                ElementsAre("tcp", "ready", "first", "heartbeat", "none", "catch_failed", "close"));
}

TEST_F(NetSocketTest, EndsWithOneReportWhenThingsGoWrong) {
    auto socket = OpenAndAwaitSeed();
    standIn->fish.Corrupt("bind_user");
    socket->Send(Request("bind_user", {{"userId", 10001}, {"authorCode", "sample"}}));
    EXPECT_THAT(ReportsAtEndOf(*socket), ElementsAre("tcp", "ready", "error"));

    // The old session must be gone before the next socket opens; otherwise the wait for a session
    // below would end at once and `at(0)` could be the old one.
    WaitFor("the server to notice", [&] { return standIn->fish.Sessions().empty(); });
    // Keeps the server from greeting, so that the test can send a seed of its own. The zero seed
    // is refused, and the socket therefore reports an error without ever being ready.
    standIn->fish.SetSilent(true);
    socket = Open(Recording());
    WaitFor("the connection", [&] { return !standIn->fish.Sessions().empty(); });
    standIn->fish.SetSilent(false);
    standIn->fish.Sessions().at(0)->SendBytes("0000");
    EXPECT_THAT(ReportsAtEndOf(*socket), ElementsAre("tcp", "error"));

    standIn.Stop();
    // The temporary socket lives until the end of the full statement, long enough for the wait
    // inside `ReportsAtEndOf`.
    EXPECT_THAT(ReportsAtEndOf(*Open(Recording())), ElementsAre("failed"));
}

// The reading side stays sound, so only the send can tell that the connection is no good.
TEST_F(NetSocketTest, ReportsASendThatFails) {
    PatientPeer peer;
    NetSocket socket("127.0.0.1", peer.port, Recording());
    WaitFor("the seed", [&] { return socket.Traffic().bytesHandled > 0; });
    // Shuts the sending half of the client's own descriptor behind the socket's back. The next
    // send fails while reading still works, and since the peer does not close in response, the
    // error cannot come from the reading side.
    ASSERT_EQ(shutdown(peer.ClientEnd(), SHUT_WR), 0);
    socket.Send(Request("lost"));
    EXPECT_THAT(ReportsAtEndOf(socket), ElementsAre("tcp", "ready", "error"));
    EXPECT_TRUE(WasLogged("Close socket by SendOnce Exception"));
}

TEST_F(NetSocketTest, SendsABurstWholeAndInOrder) {
    constexpr int kCount = 500;
    // Five of the 500 requests, 50, 150 and so on to 450, carry 60,000 characters, close to the
    // limit of a frame. The rest grow from 0 to 3,493.
    const auto padding = [](int n) { return std::string(n % 100 == 50 ? 60000 : n * 7, 'x'); };
    const auto socket = OpenAndAwaitSeed();
    {
        const auto stalled = standIn.Lock();  // The server reads nothing, so buffers pile up and writes are partial.
        for (int n = 0; n < kCount; ++n) socket->Send(Request("burst", {{"n", n}, {"padding", padding(n)}}));
        // Too long for a header, so it is refused in the caller's thread, and the requests around
        // it still arrive whole.
        EXPECT_THROW(socket->Send(std::string(70000, 'x')), Error);
        // Sent last, so its arrival shows that the burst before it has arrived too.
        socket->FireVerify({}, {.bulletId = 7});
    }
    WaitFor("the last request", [&] { return !standIn->fish.Received("fire_verify").empty(); });

    const std::vector<Json> received = standIn->fish.Received("burst");
    ASSERT_EQ(received.size(), kCount);
    for (int n = 0; n < kCount; ++n) ASSERT_TRUE(received[n] == Json({{"n", n}, {"padding", padding(n)}})) << n;
}

TEST_F(NetSocketTest, ReportsNothingAfterAStop) {
    const auto socket = OpenAndAwaitSeed();
    socket->Stop();
    // Dropped without a report, and the stop itself is not reported as a close either.
    socket->Send(Request("late"));
    EXPECT_THAT(ReportsAtEndOf(*socket), ElementsAre("tcp", "ready"));
    WaitFor("the server to notice", [&] { return standIn->fish.Sessions().empty(); });
    EXPECT_THAT(standIn->fish.ReceivedKeys(), testing::IsEmpty());
}

// Stops meet each other, sends and the peer's close at every stage of a connection's life.
TEST_F(NetSocketTest, ThreadsMayConnectSendAndStopAtAnyMoment) {
    for (int round = 0; round < 120; ++round) {
        std::atomic<bool> stopReturned = false;
        std::atomic<int> endings = 0;
        // Runs in the callbacks: once any `Stop` has returned, none may be running or still to
        // come.
        const auto check = [&] { EXPECT_FALSE(stopReturned); };
        const auto end = [&] { check(), ++endings; };
        // Uses `self` because this may run before the `unique_ptr` outside has been assigned.
        const auto onReady = [&](NetSocket& self) {
            check();
            self.Send(Request("bind_user", {{"userId", 10001}, {"authorCode", round % 3 ? "sample" : "wrong"}}));
            // Stops the socket from inside its own callback, where waiting for the calling thread
            // to finish would hang.
            if (round % 5 == 0) self.Stop();
        };
        std::unique_ptr<NetSocket> socket;
        // The thread that opens the socket ends at once, so the connection must not depend on it.
        std::thread([&] {
            socket = Open({check, onReady, check, [&](std::optional<Json>, size_t) { check(); }, end, end, end});
        }).join();

        // Grows from 0 to 4,760 microseconds over the rounds, moving the stops from before the
        // connection is up to well after the login.
        const std::chrono::microseconds delay(round * 40);
        const auto stop = [&] {
            std::this_thread::sleep_for(delay);
            socket->Stop();
            stopReturned = true;
        };
        // Races with the `stop` that this thread calls below. Both threads are declared after
        // `socket`, so they are joined before it is destroyed at the end of the round.
        const std::jthread stopper(stop);
        const std::jthread sender([&] {
            for (int sent = 0; sent < 200 && !socket->IsStopped(); ++sent) {
                socket->CatchVerify({}, {});
                std::this_thread::sleep_for(delay / 50);
            }
        });
        std::this_thread::sleep_for(delay / 2);
        if (round % 4 == 0) standIn->fish.Drop();
        if (round % 30 == 7) standIn.Restart();
        stop();
        WaitFor("the socket's end", [&] { return socket->HasEnded(); });
        // At most one, not exactly one, as a stop that comes first leaves no ending to report.
        EXPECT_LE(endings, 1);
    }
}

}  // namespace
}  // namespace Fish
