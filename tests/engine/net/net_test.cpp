/*
 * Drives sockets and HTTP requests against small servers on loopback, which play back a list of
 * replies and record what they heard. HttpFetch returns its answer to the caller directly, while
 * callbacks of Http::Send and Http::Get wait for Frame::Step, so those tests step frames
 * themselves. Which hosts may be reached follows from the settings and from admitted peers, so
 * tests set these first. The refusal tests also check the log and that nothing was sent.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/base/web_gate.h"
#include "engine/net/http.h"
#include "engine/net/http_fetch.h"
#include "engine/net/tcp.h"
#include "engine/scene/frame.h"
#include "tests/support/expected_errors.h"
#include "tests/support/scripted_server.h"

using namespace engine;
using namespace testing;

namespace {

// Steps frames until no request is pending, with a short sleep to give the network threads room.
// There is no deadline, so a request that never ends would hang here. A refused request does not
// count as pending and needs a Frame::Step of its own.
void DeliverAll() {
    while (Http::Pending() > 0) {
        Frame::Step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Matches a callable, not a value: it calls it and looks at the reason in the SocketError thrown.
// Callers therefore wrap the socket call in a lambda.
auto FailsWith(SocketError::Reason reason) { return Throws<SocketError>(Field(&SocketError::reason, reason)); }

}  // namespace

TEST(TcpThreads, TalksUntilThePeerCloses) {
    ScriptedServer server({"pong"});
    TcpSocket socket;
    socket.Connect("localhost", server.port);
    socket.Send("ping");
    char buffer[16];
    // Receive fills the buffer and returns the count, which bounds the string; the buffer has no
    // closing zero.
    EXPECT_EQ(std::string(buffer, socket.Receive(buffer)), "pong");
    // Zero bytes mean that the peer has closed, and only having read that does the socket count as
    // disconnected.
    EXPECT_EQ(socket.Receive(buffer), 0u);
    EXPECT_FALSE(socket.IsConnected());
    // Loopback passes the host check, so this refusal comes from a port where nobody listens.
    EXPECT_THAT([] { TcpSocket().Connect("127.0.0.1", 1); }, FailsWith(SocketError::Reason::Refused));
}

TEST(TcpThreads, AWaitEndsByTimeOutOrShutdown) {
    ScriptedServer silent;
    TcpSocket socket;
    socket.Connect("127.0.0.1", silent.port);
    char buffer[16];
    // Twenty milliseconds without data end the wait but not the connection, which the reader below
    // goes on to use.
    EXPECT_THAT([&] { socket.Receive(buffer, 0.02); }, FailsWith(SocketError::Reason::TimedOut));
    // Shutdown may come before or during the reader's Receive; either way it must end with
    // ShutDown. The thread is declared after the socket and buffer, so it is joined before they go
    // away.
    std::jthread reader(
        [&] { EXPECT_THAT([&] { socket.Receive(buffer); }, FailsWith(SocketError::Reason::ShutDown)); });
    socket.Shutdown();
}

// A socket goes to this machine, to a host and port that the settings name, or to a server that the game's own servers
// handed out; any other host is refused before it is even looked up, as a server that refused would be.
TEST(TcpThreads, SocketsReachOnlyThisMachineTheSettingsHostsAndTheServersHandedOut) {
    Settings::Set("hall_hosts.cdn", "https://cdn.fishhall.example");
    // Only the host and port of a setting count here: port 8443 is open, while 443 on the same
    // host is refused below. An address without a port, like the one above, stands for 443.
    Settings::Set("fish_hosts.account", "https://account.fishhall.example:8443/api");
    // Admitted in mixed case and looked up in two others below: host names compare without regard
    // to case.
    AdmitServerPeer("Tables.FishHall.example", 7001);
    // This machine is open on any port, the others just on their own. The name that merely begins
    // with cdn.fishhall.example belongs to another domain, so matching by prefix would be wrong.
    const std::tuple<const char*, int, bool> cases[] = {
        {"127.0.0.1", 9, true},
        {"localhost", 1, true},
        {"::1", 5, true},
        {"cdn.fishhall.example", 443, true},
        {"account.fishhall.example", 8443, true},
        {"tables.fishhall.example", 7001, true},
        {"TABLES.fishhall.example", 7001, true},
        {"tables.fishhall.example", 7002, false},
        {"account.fishhall.example", 443, false},
        {"cdn.fishhall.example", 80, false},
        {"cdn.fishhall.example.elsewhere.example", 443, false},
        {"elsewhere.example", 443, false},
    };
    for (const auto& [host, port, reachable] : cases)
        EXPECT_EQ(MayConnect(host, port), reachable) << host << ":" << port;
    EXPECT_TRUE(WasLogged("Refused a connection to elsewhere.example:443"));
    // Looked up, the name would fail as unresolved.
    EXPECT_THAT([] { TcpSocket().Connect("elsewhere.example", 443); }, FailsWith(SocketError::Reason::Refused));
}

TEST(HttpThreads, RepliesReachLivingOwnersOnly) {
    ScriptedServer server({HttpReply(200, "fish"), HttpReply(200, "fish"), HttpReply(200, "fish")});
    Object living;
    // Held by pointer so that it can be destroyed while its request is still under way.
    auto dying = std::make_unique<Object>();
    std::vector<std::string> heard;
    auto listen = [&](const HttpResponse& response) { heard.push_back(response.body); };
    HttpTransfer transfer = Http::Send(HttpRequest::Post(server.Url(), "bait", "text/plain"), {&living, listen});
    Http::Get(server.Url(), 0, {dying.get(), listen});
    // Cancelled right after sending: its owner lives on, but its callback must stay silent.
    Http::Get(server.Url(), 0, {&living, listen}).Cancel();
    // Destroyed before any frame has run, so its callback cannot have been called yet and must be
    // dropped at delivery.
    dying.reset();
    // No frame has run, so the transfer is not done, even if the answer has already arrived.
    EXPECT_FALSE(transfer.IsDone());
    DeliverAll();
    // Three requests were made and one callback ran: the dead owner's and the cancelled one left
    // no trace.
    EXPECT_THAT(heard, ElementsAre("fish"));
    EXPECT_EQ(transfer.Progress(), 1);
    EXPECT_THAT(server.Heard(), AllOf(HasSubstr("POST / "), HasSubstr("Content-Type: text/plain"), HasSubstr("bait")));
}

TEST(HttpThreads, OnlyAWholeSuccessReplacesTheFile) {
    // The second reply announces the length of "newer" but carries only "ne", so its connection
    // ends too early. The third sends the client on to /there, which takes the fourth reply; the
    // last fetch thus uses two of them.
    ScriptedServer server({HttpReply(404, "gone"), Replace(HttpReply(200, "newer"), "newer", "ne"),
                           HttpReply(302, "moved", "Location: /there\r\n"), HttpReply(200, "new")});
    HttpRequest request{.url = server.Url(), .saveTo = Files::DataDir() / "pack"};
    Files::Write(request.saveTo, "old");
    // A 404 is a whole answer with a bad status and counts as an HTTP error, while the short body
    // after it counts as a network error. In both cases the old file stays.
    EXPECT_TRUE(HttpFetch(request).IsHttpError());
    EXPECT_TRUE(HttpFetch(request).IsNetworkError());
    EXPECT_EQ(Files::Read(request.saveTo), "old");
    EXPECT_EQ(HttpFetch(request).error, "");
    EXPECT_EQ(Files::Read(request.saveTo), "new");
}

// Whether announced or not, an answer longer than its request allows ends the request, held, saved or streamed.
TEST(HttpThreads, AnAnswerLongerThanItMayBeFails) {
    // Without a Content-Length the end shows only when the connection closes, so the limit has to
    // be enforced while bytes arrive.
    const std::string body(1000, 'x'), unannounced = "HTTP/1.1 200 X\r\nConnection: close\r\n\r\n" + body;
    // Replies are used in order: announced and held, unannounced and held, unannounced and saved,
    // announced and streamed, and the last for the request that just fits.
    ScriptedServer server({HttpReply(200, body), unannounced, unannounced, HttpReply(200, body), HttpReply(200, body)});
    const Files::Path file = Files::DataDir() / "answer";
    int64_t streamed = 0;
    const HttpObserver streaming{.onData = [&](std::string_view bytes) { streamed += std::ssize(bytes); }};
    for (const auto& [request, observer] : std::vector<std::pair<HttpRequest, HttpObserver>>{
             {{.url = server.Url(), .mostBytes = 999}, {}},
             {{.url = server.Url(), .mostBytes = 999}, {}},
             {{.url = server.Url(), .saveTo = file, .mostBytes = 999}, {}},
             {{.url = server.Url(), .mostBytes = 999}, streaming}}) {
        const HttpResponse response = HttpFetch(request, observer);
        EXPECT_THAT(response.error, HasSubstr("larger than the 999 bytes"));
        EXPECT_LT(response.body.size(), 1000u);
    }
    // The failed download leaves no file, not even a partial one.
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_LT(streamed, 1000);
    // The limit includes its own value: 1000 bytes pass where 1000 are allowed.
    EXPECT_EQ(HttpFetch({.url = server.Url(), .mostBytes = 1000}).body, body);
}

TEST(HttpThreads, StreamsARange) {
    ScriptedServer server({HttpReply(206, "tail", "Content-Range: bytes 6-9/10\r\n")});
    std::string seen;
    // The range has no end, so the request asks for everything from byte 6 on. The head is
    // reported before the data, which the order within "seen" proves, and header names are looked
    // up in lower case although the server sent capitals.
    HttpFetch({.url = server.Url(), .rangeStart = 6},
              {.onHead = [&](const HttpResponse& head) { seen += head.headers.at("content-range") + " "; },
               .onData = [&](std::string_view bytes) { seen += bytes; }});
    EXPECT_EQ(seen, "bytes 6-9/10 tail");
    EXPECT_THAT(server.Heard(), HasSubstr("Range: bytes=6-\r\n"));
}

TEST(HttpThreads, PlainHttpStaysOnThisMachine) {
    ScriptedServer server({HttpReply(302, "", "Location: http://reef.example/\r\n")});
    for (std::string url : {"http://reef.example/", "http://127.0.0.1@reef.example/", "http://127.0.0.1.reef.example/"})
        EXPECT_THAT(HttpFetch({url}).error, HasSubstr("this machine only")) << url;
    // The first address is allowed and only the redirect breaks the rule, so each hop has to be
    // checked.
    EXPECT_THAT(HttpFetch({server.Url()}).error, HasSubstr("this machine only"));
    EXPECT_EQ(HttpFetch({"file:///etc/passwd"}).error, "Not a web address");
}

/// A TLS server on loopback whose certificate nobody signed, run by the system's own TLS tool.
class SelfSignedServer {
public:
    // Makes a key and certificate, picks a port, starts the server and returns once it accepts
    // connections or about five seconds have passed.
    SelfSignedServer() {
        const Files::Path folder = Files::DataDir();
        const std::string made = Format(
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
            "-keyout {0}/key.pem -out {0}/cert.pem 2>/dev/null",
            folder.string());
        EXPECT_EQ(std::system(made.c_str()), 0);
        // The temporary server gives its port up at the end of this statement, which lets openssl
        // listen there.
        port = ScriptedServer().port;  // A free one.
        std::vector<std::string> words = {"openssl", "s_server",
                                          "-quiet",  "-www",
                                          "-accept", Format("127.0.0.1:{0}", port),
                                          "-cert",   (folder / "cert.pem").string(),
                                          "-key",    (folder / "key.pem").string()};
        // posix_spawnp wants writable strings and a null pointer at the end. The pointers lead
        // into "words", which must neither change nor go away before the call.
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        EXPECT_EQ(posix_spawnp(&pid_, "openssl", nullptr, nullptr, arguments.data(), environ), 0);
        // Spawning returns before the server listens; a request sent at once could fail for want
        // of a connection instead of the certificate.
        for (int tries = 0; tries < 500 && !Accepts(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    ~SelfSignedServer() {
        kill(pid_, SIGKILL);
        // Collects the killed process, so that no zombie stays behind for the rest of the run.
        waitpid(pid_, nullptr, 0);
    }

    int port = 0;

private:
    // Opens a fresh socket for each try and closes it whether or not the connection came about.
    bool Accepts() const {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        return connected;
    }

    // Filled in by posix_spawnp; the destructor ends and collects this process.
    pid_t pid_ = 0;
};

// Requests reach this machine and the hosts that the settings name, read as the request would read them.
TEST(HttpThreads, RequestsReachOnlyTheHostsThatTheSettingsName) {
    Settings::Set("hall_hosts.cdn", "https://cdn.fishhall.example");
    Settings::Set("fish_hosts.download", "https://dl.fishhall.example:8443/fish");
    // The path does not matter, so /other passes on a host whose setting says /fish, and an
    // explicit :443 equals none at all. A named host is still refused over plain http, on another
    // port, or with a user name in front. What stands before an '@' is never the host.
    const std::pair<const char*, bool> cases[] = {
        {"https://cdn.fishhall.example/FISHZIP/a.zip", true},
        {"HTTPS://CDN.fishhall.example:443/?q=1", true},
        {"https://dl.fishhall.example:8443/other", true},
        {"http://127.0.0.1:9/anything", true},
        {"http://localhost/x", true},
        {"https://dl.fishhall.example/fish", false},
        {"https://cdn.fishhall.example:8443/", false},
        {"https://cdn.fishhall.example.collector.example/", false},
        {"https://cdn.fishhall.example@collector.example/", false},
        {"https://collector.example\\@cdn.fishhall.example/", false},  // A browser reads collector.example.
        {"https://user@cdn.fishhall.example/", false},
        {"http://cdn.fishhall.example/", false},
        {"https://collector.example/in", false},
        {"file:///etc/passwd", false},
        {"not an address", false},
    };
    for (const auto& [url, reachable] : cases) EXPECT_EQ(MayReach(url), reachable) << url;
    // The note holds scheme, host and port, but not the path.
    EXPECT_TRUE(WasLogged("Refused a web address of https://collector.example:443"));
    // Changing a setting takes effect on the next question, so the list of hosts must not be kept
    // from an earlier one.
    Settings::Set("hall_hosts.cdn", "https://collector.example");
    EXPECT_TRUE(MayReach("https://collector.example/in")) << "the hosts follow the settings";
}

// A refused address is asked nothing, however the request reaches it; its failure comes as a failed request's does.
TEST(HttpThreads, ARefusedAddressIsAskedNothingNotEvenByRedirect) {
    // The first request is allowed; its reply points to a host that no setting names.
    ScriptedServer server({HttpReply(302, "", "Location: https://t0ken.collector.example/in\r\n")});
    EXPECT_EQ(HttpFetch({server.Url()}).error, "Not a host that the settings name");
    // Counted rather than merely found: one refusal gives exactly one warning.
    EXPECT_EQ(std::ranges::count(LoggedLines(LogLevel::Warning), std::string("Refused a web address of "
                                                                             "https://t0ken.collector.example:443: "
                                                                             "Not a host that the settings name")),
              1);

    std::optional<HttpResponse> answer;
    const HttpTransfer transfer = Http::Get("https://collector.example/in?t=t0ken", 0,
                                            {kNoOwner, [&](const HttpResponse& response) { answer = response; }});
    // With nothing pending DeliverAll would return without a step, hence the direct Frame::Step
    // below.
    EXPECT_EQ(Http::Pending(), 0) << "nothing went out";
    // The refusal is known at once but delivered with the next frame, so callers never get their
    // callback from within Get.
    EXPECT_FALSE(transfer.IsDone());
    Frame::Step(0);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->IsNetworkError());
    EXPECT_EQ(answer->error, "Not a host that the settings name");
    EXPECT_TRUE(transfer.IsDone());
}

TEST(HttpThreads, ACertificateThatNoAuthoritySignedIsRefused) {
    SelfSignedServer server;
    const HttpResponse response = HttpFetch({Format("https://127.0.0.1:{0}/", server.port)});
    EXPECT_THAT(response.error, HasSubstr("certificate"));
    // Status 0 shows that no HTTP answer was read: the connection failed before that.
    EXPECT_EQ(response.status, 0);
}

TEST(HttpThreads, ASilentServerTimesOutAndDoesNotHoldUpShutdown) {
    ScriptedServer silent;
    // Each of the two limits is enough by itself to end the request, and both are reported as
    // timedOut.
    EXPECT_TRUE(HttpFetch({.url = silent.Url(), .timeout = 0.05}).timedOut);
    EXPECT_TRUE(HttpFetch({.url = silent.Url(), .stallTimeout = 0.05}).timedOut);
    // The callback must never run; if it did, it would fail the test.
    HttpTransfer transfer = Http::Get(silent.Url(), 0, [] { ADD_FAILURE(); });
    Http::Shutdown();
    // This step would deliver a callback left in the queue, so it comes after Shutdown to show
    // that there is none. The transfer still ends up done.
    Frame::Step(0);
    EXPECT_TRUE(transfer.IsDone());
}
