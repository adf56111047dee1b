/*
 * Answers HTTP requests from handlers or from files on disk, and lets a test step in first. The
 * listener passes each request to `Accept` under the server's mutex; it records the request and
 * runs the first interception that matches. Without one, `Handle` looks for a route of exactly
 * that path and then for a file. The methods that set up routes, folders and interceptions take no
 * lock themselves, so once the port is open their callers must hold it.
 */
#include "standin/web_service.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "standin/data.h"
#include "standin/http_listener.h"
#include "standin/server.h"

namespace standin {
namespace {

constexpr int kOk = 200;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kInternalError = 500;

/// A long game must not fill the memory.
constexpr size_t kRememberedRequests = 10'000;
// 64 MiB. Only bodies count towards it, not paths, parameters or headers.
constexpr size_t kRememberedBodyBytes = 64 << 20;

}  // namespace

WebService::WebService(Server& server) : server_(server) {}

WebService::~WebService() = default;

void WebService::On(std::string path, Handler handler) {
    if (!routes_.emplace(path, std::move(handler)).second)
        throw Error("The web service has two handlers for {0}", path);
}

void WebService::Fixed(std::string path, std::string dataName) {
    On(std::move(path), [dataName](Server&, const WebRequest&) { return Data(dataName); });
}

void WebService::Serve(std::string pathPrefix, std::filesystem::path folder) {
    // The slash keeps "/cdn" from matching "/cdn2/a", and leaves a relative path once the prefix
    // is cut off: "/cdn/a/b.png" becomes "a/b.png".
    if (!pathPrefix.ends_with('/')) pathPrefix += '/';
    folders_.emplace_front(std::move(pathPrefix), std::move(folder));
}

void WebService::Intercept(std::string pathPart, Handler handler, int times) {
    intercepts_.push_back({std::move(pathPart), std::move(handler), times});
}

void WebService::Fail(std::string pathPart, int status, int times) {
    Intercept(
        std::move(pathPart), [status](Server&, const WebRequest&) { return WebResponse(status); }, times);
}

void WebService::CutOff(std::string pathPart, size_t bytes, int times) {
    const auto cutOff = [this, bytes](Server&, const WebRequest& request) {
        // `Handle` rather than `Accept`, which would record the request twice and could pick this
        // same interception again, without end when it holds for `kAlways`.
        WebResponse response = Handle(request);
        response.cutOffAfter = bytes;
        return response;
    };
    Intercept(std::move(pathPart), cutOff, times);
}

void WebService::Delay(std::string pathPart, double seconds, int times) {
    const auto late = [this, seconds](Server&, const WebRequest& request) {
        WebResponse response = Handle(request);
        response.delaySeconds = seconds;
        return response;
    };
    Intercept(std::move(pathPart), late, times);
}

std::vector<WebRequest> WebService::Received(std::string_view pathPart) const {
    std::vector<WebRequest> matching;
    std::ranges::copy_if(received_, std::back_inserter(matching),
                         [&](const auto& request) { return Contains(request.path, pathPart); });
    return matching;
}

int WebService::Listen(int port) {
    listener_ = std::make_unique<HttpListener>(port, [this](const WebRequest& request) {
        // Stays the answer if the handler throws before it has produced one.
        WebResponse response(kInternalError);
        {
            const std::scoped_lock lock(server_.mutex_);
            Guarded(Format("Stand-in handler of {0}", request.path), [&] { response = Accept(request); });
        }
        // Outside the lock, so that the rest of the servers go on meanwhile.
        if (response.delaySeconds > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(response.delaySeconds));
        return response;
    });
    return listener_->Port();
}

void WebService::StopListening() { listener_.reset(); }

WebResponse WebService::Accept(const WebRequest& request) {
    received_.push_back(request);
    receivedBodyBytes_ += request.body.size();
    // `receivedBodyBytes_` must equal the sum of the bodies kept. The oldest go first, and a
    // single body of 70 MiB goes as well, which leaves the record empty and the sum 0. `request`
    // is not the recorded copy, so it stays valid.
    while (received_.size() > kRememberedRequests || receivedBodyBytes_ > kRememberedBodyBytes) {
        receivedBodyBytes_ -= received_.front().body.size();
        received_.pop_front();
    }

    // The earliest one with uses left wins, and spent ones stay in the list at 0. After `Fail` for
    // two requests and then `Delay` for one on the same path, the first two requests fail and the
    // third is late.
    const auto intercept = std::ranges::find_if(intercepts_, [&](const Interception& candidate) {
        return candidate.timesLeft != 0 && Contains(request.path, candidate.pathPart);
    });
    if (intercept == intercepts_.end()) return Handle(request);
    // Counted before the handler runs, because a handler that changes `intercepts_` may invalidate
    // the iterator.
    if (intercept->timesLeft != kAlways) --intercept->timesLeft;
    const Handler handler = intercept->handler;  // It may add or end interceptions.
    return handler(server_, request);
}

WebResponse WebService::Handle(const WebRequest& request) const {
    const auto found = routes_.find(request.path);
    return found == routes_.end() ? ServeFile(request.path) : found->second(server_, request);
}

WebResponse WebService::ServeFile(std::string_view path) const {
    for (const auto& [prefix, folder] : folders_) {
        if (!path.starts_with(prefix)) continue;
        const std::optional<std::filesystem::path> file = Files::TryConfine(folder, path.substr(prefix.size()));
        // A refused path ends the search, while a file that is merely absent lets the next folder
        // try.
        if (!file) return WebResponse(kForbidden);
        if (std::filesystem::is_regular_file(*file)) return WebResponse(kOk, Files::Read(*file));
    }
    Log::Info("The stand-in has nothing at {0}", path);
    return WebResponse(kNotFound);
}

}  // namespace standin
