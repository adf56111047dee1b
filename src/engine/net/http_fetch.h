#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "engine/net/http_message.h"

namespace engine {

/// Follows a blocking request, on its thread. Only a successful answer reaches the hooks, and a hook that throws ends
/// the request with that error.
struct HttpObserver {
    /// Once, with status and headers, before any of the body.
    std::function<void(const HttpResponse& head)> onHead;
    /// Takes the body piece by piece, in place of `HttpResponse::body`.
    std::function<void(std::string_view bytes)> onData;
    /// The number of body bytes so far.
    std::function<void(int64_t received)> onProgress;
    /// Setting it, from any thread, ends the request within a moment.
    const std::atomic<bool>* cancel = nullptr;
};

/// Whether a request may go to that address, as `HttpFetch` reads it: HTTPS, or plain HTTP to this machine.
bool IsCallableUrl(const std::string& url);
/// Whether a script, which comes with a downloaded pack, may send to that address: to this machine, or to a host that
/// the settings name in one of the sections that "scripts.hosts" lists. The host is read as `HttpFetch` reads it.
bool ScriptsMayReach(const std::string& url);

/// Runs a request to its end on the calling thread: for background threads and tools. Failures are in the response.
HttpResponse HttpFetch(const HttpRequest& request, const HttpObserver& observer = {});

}  // namespace engine
