#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/net/http.h"
#include "engine/net/http_fetch.h"
#include "engine/net/tcp.h"
#include "engine/scene/frame.h"

using namespace engine;
using namespace testing;

namespace {

/// Listens on loopback and answers each connection's first message with the next of its replies, byte for byte.
/// Once those are used up it accepts nobody, so that clients wait.
class ScriptedServer {
public:
    explicit ScriptedServer(std::vector<std::string> replies = {}) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        listen(listener_, SOMAXCONN);
        port = ntohs(address.sin_port);
        thread_ = std::thread([this, replies] { std::ranges::for_each(replies, [&](auto& reply) { Serve(reply); }); });
    }

    ~ScriptedServer() {
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    std::string Url() const { return Format("http://127.0.0.1:{0}/", port); }

    std::string Heard() {
        std::lock_guard lock(mutex_);
        return heard_;
    }

    int port = 0;

private:
    void Serve(const std::string& reply) {
        int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        char request[4096];
        ssize_t size = recv(client, request, sizeof request, 0);
        std::lock_guard lock(mutex_);
        heard_.append(request, std::max<ssize_t>(size, 0));
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    std::mutex mutex_;
    std::string heard_;
    std::thread thread_;
};

std::string Reply(int status, const std::string& body, const std::string& headers = "") {
    return Format("HTTP/1.1 {0} X\r\nContent-Length: {1}\r\n{2}\r\n{3}", status, body.size(), headers, body);
}

void DeliverAll() {
    while (Http::Pending() > 0) {
        Frame::Step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

auto FailsWith(SocketError::Reason reason) { return Throws<SocketError>(Field(&SocketError::reason, reason)); }

}  // namespace

TEST(TcpThreads, TalksUntilThePeerCloses) {
    ScriptedServer server({"pong"});
    TcpSocket socket;
    socket.Connect("localhost", server.port);
    socket.Send("ping");
    char buffer[16];
    EXPECT_EQ(std::string(buffer, socket.Receive(buffer)), "pong");
    EXPECT_EQ(socket.Receive(buffer), 0u);
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_THAT([] { TcpSocket().Connect("127.0.0.1", 1); }, FailsWith(SocketError::Reason::Refused));
}

TEST(TcpThreads, AWaitEndsByTimeOutOrShutdown) {
    ScriptedServer silent;
    TcpSocket socket;
    socket.Connect("127.0.0.1", silent.port);
    char buffer[16];
    EXPECT_THAT([&] { socket.Receive(buffer, 0.02); }, FailsWith(SocketError::Reason::TimedOut));
    std::jthread reader(
        [&] { EXPECT_THAT([&] { socket.Receive(buffer); }, FailsWith(SocketError::Reason::ShutDown)); });
    socket.Shutdown();
}

TEST(HttpThreads, RepliesReachLivingOwnersOnly) {
    ScriptedServer server({Reply(200, "fish"), Reply(200, "fish"), Reply(200, "fish")});
    Object living;
    auto dying = std::make_unique<Object>();
    std::vector<std::string> heard;
    auto listen = [&](const HttpResponse& response) { heard.push_back(response.body); };
    HttpTransfer transfer = Http::Send(HttpRequest::Post(server.Url(), "bait", "text/plain"), {&living, listen});
    Http::Get(server.Url(), 0, {dying.get(), listen});
    Http::Get(server.Url(), 0, {&living, listen}).Cancel();
    dying.reset();
    EXPECT_FALSE(transfer.IsDone());
    DeliverAll();
    EXPECT_THAT(heard, ElementsAre("fish"));
    EXPECT_EQ(transfer.Progress(), 1);
    EXPECT_THAT(server.Heard(), AllOf(HasSubstr("POST / "), HasSubstr("Content-Type: text/plain"), HasSubstr("bait")));
}

TEST(HttpThreads, OnlyAWholeSuccessReplacesTheFile) {
    ScriptedServer server({Reply(404, "gone"), Replace(Reply(200, "newer"), "newer", "ne"),
                           Reply(302, "moved", "Location: /there\r\n"), Reply(200, "new")});
    HttpRequest request{.url = server.Url(), .saveTo = Files::DataDir() / "pack"};
    Files::Write(request.saveTo, "old");
    EXPECT_TRUE(HttpFetch(request).IsHttpError());
    EXPECT_TRUE(HttpFetch(request).IsNetworkError());
    EXPECT_EQ(Files::Read(request.saveTo), "old");
    EXPECT_EQ(HttpFetch(request).error, "");
    EXPECT_EQ(Files::Read(request.saveTo), "new");
}

TEST(HttpThreads, StreamsARange) {
    ScriptedServer server({Reply(206, "tail", "Content-Range: bytes 6-9/10\r\n")});
    std::string seen;
    HttpFetch({.url = server.Url(), .rangeStart = 6},
              {.onHead = [&](const HttpResponse& head) { seen += head.headers.at("content-range") + " "; },
               .onData = [&](std::string_view bytes) { seen += bytes; }});
    EXPECT_EQ(seen, "bytes 6-9/10 tail");
    EXPECT_THAT(server.Heard(), HasSubstr("Range: bytes=6-\r\n"));
}

TEST(HttpThreads, PlainHttpStaysOnThisMachine) {
    ScriptedServer server({Reply(302, "", "Location: http://reef.example/\r\n")});
    for (std::string url : {"http://reef.example/", "http://127.0.0.1@reef.example/", "http://127.0.0.1.reef.example/"})
        EXPECT_THAT(HttpFetch({url}).error, HasSubstr("this machine only")) << url;
    EXPECT_THAT(HttpFetch({server.Url()}).error, HasSubstr("this machine only"));
    EXPECT_EQ(HttpFetch({"file:///etc/passwd"}).error, "Not a web address");
}

TEST(HttpThreads, ASilentServerTimesOutAndDoesNotHoldUpShutdown) {
    ScriptedServer silent;
    EXPECT_TRUE(HttpFetch({.url = silent.Url(), .timeout = 0.05}).timedOut);
    EXPECT_TRUE(HttpFetch({.url = silent.Url(), .stallTimeout = 0.05}).timedOut);
    HttpTransfer transfer = Http::Get(silent.Url(), 0, [] { ADD_FAILURE(); });
    Http::Shutdown();
    Frame::Step(0);
    EXPECT_TRUE(transfer.IsDone());
}
