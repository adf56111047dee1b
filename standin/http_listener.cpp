#include "standin/http_listener.h"

// These change the header's classes, and must be as the packaged library was built.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <thread>

#include "engine/base/text.h"

namespace standin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kWorkerThreads = 4;
constexpr int kOk = 200;
constexpr int kRangeNotSatisfiable = 416;

WebRequest ToWebRequest(const httplib::Request& request) {
    WebRequest converted{.method = request.method, .path = request.path, .body = request.body};
    if (const size_t mark = request.target.find('?'); mark != std::string::npos)
        converted.query = request.target.substr(mark + 1);
    for (const auto& [name, section] : request.files) converted.body += section.content;
    converted.params.insert(request.params.begin(), request.params.end());
    for (const auto& [name, value] : request.headers) converted.headers[ToLower(name)] = value;
    return converted;
}

void SetCutOffBody(httplib::Response& response, const WebResponse& answer) {
    response.set_content_provider(answer.body.size(), answer.contentType,
                                  [answer](size_t offset, size_t length, httplib::DataSink& sink) {
                                      sink.write(answer.body.data() + offset,
                                                 std::min({length, answer.body.size() - offset, answer.cutOffAfter}));
                                      return length <= answer.cutOffAfter;
                                  });
}

void Respond(const httplib::Request& request, httplib::Response& response, const WebResponse& answer) {
    if (answer.status != kOk) {
        response.status = answer.status;  // Left unset, it becomes 200 or 206.
    } else if (!request.ranges.empty() && request.ranges.front().first >= std::ssize(answer.body)) {
        response.status = kRangeNotSatisfiable;
        response.set_header("Content-Range", Format("bytes */{0}", answer.body.size()));
        return;
    }
    if (answer.cutOffAfter < answer.body.size()) {
        SetCutOffBody(response, answer);
    } else {
        response.set_content(answer.body, answer.contentType);
    }
}

}  // namespace

struct HttpListener::Impl {
    httplib::Server server;
    int port = 0;
    socket_t listening = INVALID_SOCKET;
    std::thread thread;
};

HttpListener::HttpListener(int port, std::function<WebResponse(const WebRequest&)> answer) : impl_(new Impl) {
    httplib::Server& server = impl_->server;
    const auto handle = [answer](const httplib::Request& request, httplib::Response& response) {
        Respond(request, response, answer(ToWebRequest(request)));
    };
    server.Get(".*", handle).Post(".*", handle);
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    server.set_keep_alive_max_count(1);  // An idle connection would hold up a stop for seconds.
    server.set_tcp_nodelay(true);
    // The default would let two stand-ins share a port.
    server.set_socket_options([impl = impl_.get()](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        impl->listening = socket;
    });

    impl_->port = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
    if (impl_->port < 0) throw Error("Cannot listen on port {0}", port);
    // The library listens with room for only five connections waiting to be accepted. A client that starts a dozen
    // downloads at once would see the rest of its connections refused in silence and tried again a second later.
    if (impl_->listening != INVALID_SOCKET) listen(impl_->listening, SOMAXCONN);
    impl_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();  // Until then, a stop would be missed.
}

HttpListener::~HttpListener() {
    impl_->server.stop();
    impl_->thread.join();
}

int HttpListener::Port() const { return impl_->port; }

}  // namespace standin
