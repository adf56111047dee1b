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

/// Runs a request to its end on the calling thread: for background threads and tools. Failures are in the response;
/// an address that `MayReach` refuses, the first or one redirected to, is asked nothing.
HttpResponse HttpFetch(const HttpRequest& request, const HttpObserver& observer = {});

}  // namespace engine
