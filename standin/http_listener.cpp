#include "standin/http_listener.h"

// These change the header's classes, and must be as the packaged library was built.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/text.h"

namespace standin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kOk = 200;
constexpr int kLengthRequired = 411;
constexpr int kRangeNotSatisfiable = 416;

// The client's largest request is an analytics report or a login form, a few kilobytes; nothing it sends comes near
// this.
constexpr size_t kMostBodyBytes = 1 << 20;
// On loopback a request arrives whole at once. A connection that sends nothing, or half a request, gives up its thread
// after this long.
constexpr time_t kReadSeconds = 2;
// A client that stops reading a download for this long is given up.
constexpr time_t kWriteSeconds = 5;

/// Runs each connection on a thread of its own, so that connections that send nothing or half a request hold up only
/// themselves until their read times out, never the requests behind them. Threads beyond the first few end once they
/// have had nothing to do for a while; past the most, connections wait their turn.
class ConnectionThreads : public httplib::TaskQueue {
public:
    static constexpr size_t kKeptThreads = 4;
    static constexpr size_t kMostThreads = 1024;
    static constexpr std::chrono::seconds kIdleLife{10};

    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> job) override {
        const std::scoped_lock lock(mutex_);
        JoinEnded();
        jobs_.push_back(std::move(job));
        if (jobs_.size() > idle_ && live_ < kMostThreads) {
            ++live_;
            threads_.emplace_back([this] { Work(); });
        }
        wake_.notify_one();
    }

    void shutdown() override {
        std::list<std::thread> threads;
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
            threads.swap(threads_);
        }
        wake_.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            const bool woken = wake_.wait_for(lock, kIdleLife, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty() && (stopping_ || (!woken && live_ > kKeptThreads))) break;
            if (jobs_.empty()) continue;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
        --live_;
        if (!stopping_) ended_.push_back(std::this_thread::get_id());
    }

    /// Threads that ended for want of work have only to return.
    void JoinEnded() {
        for (const std::thread::id ended : ended_) {
            const auto thread =
                std::ranges::find_if(threads_, [&](const std::thread& t) { return t.get_id() == ended; });
            if (thread == threads_.end()) continue;
            thread->join();
            threads_.erase(thread);
        }
        ended_.clear();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::list<std::thread> threads_;
    std::vector<std::thread::id> ended_;
    size_t live_ = 0, idle_ = 0;
    bool stopping_ = false;
};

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
    server.new_task_queue = [] { return new ConnectionThreads; };
    server.set_keep_alive_max_count(1);  // An idle connection would hold up a stop for seconds.
    server.set_keep_alive_timeout(kReadSeconds);
    server.set_read_timeout(kReadSeconds);
    server.set_write_timeout(kWriteSeconds);
    server.set_payload_max_length(kMostBodyBytes);
    // The limit above holds for a body of a stated length; one sent in chunks or until the close would be read whole.
    server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        const bool bodyOfNoLength = request.has_header("Transfer-Encoding") ||
                                    (request.method == "POST" && !request.has_header("Content-Length"));
        if (!bodyOfNoLength) return httplib::Server::HandlerResponse::Unhandled;
        response.status = kLengthRequired;
        response.set_header("Connection", "close");
        return httplib::Server::HandlerResponse::Handled;
    });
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
