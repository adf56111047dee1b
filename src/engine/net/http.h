#pragma once

#include <memory>

#include "engine/net/http_message.h"
#include "engine/scene/callback.h"

namespace engine {

using HttpCallback = Callback<HttpResponse>;

/// A handle to a request under way. Dropping it does not end the request.
class HttpTransfer {
public:
    struct State;

    HttpTransfer() = default;
    explicit HttpTransfer(std::shared_ptr<State> state) : state_(std::move(state)) {}

    /// True from the frame in which the callback runs, after Cancel, and for an empty handle.
    bool IsDone() const;
    /// Throws unless the request has run to its end.
    const HttpResponse& Response() const;
    int64_t ReceivedBytes() const;
    /// From 0 to 1; it stays 0 until the end when the server announces no length.
    float Progress() const;
    /// Ends the request; its callback does not run.
    void Cancel();

private:
    std::shared_ptr<State> state_;
};

/// Web requests that run beside the game. Main thread only; other threads use HttpFetch.
class Http {
public:
    /// `done` runs once, on the main thread, in a later frame. The request goes on even when `done`'s owner dies.
    static HttpTransfer Send(HttpRequest request, HttpCallback done = {});
    static HttpTransfer Get(std::string url, double timeout, HttpCallback done);

    /// The number of requests that went out and have not been delivered yet. One that `MayReach` refused never went
    /// out: its failure comes in the next frame.
    static int Pending();
    /// Those of them that still wait for their server.
    static int InFlight();
    /// Cancels every request and waits for its thread.
    static void Shutdown();
};

}  // namespace engine
