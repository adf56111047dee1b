/*
 * Runs each admitted request on a thread of its own and brings the answer back to the main thread.
 * Send makes a Job whose worker fills the shared State and sets `finished` last; DeliverReplies,
 * run in the frame's input stage, takes out finished jobs and calls their callbacks. A caller's
 * handle shares the same State, so it stays readable after the Job is gone.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <list>
#include <thread>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/web_gate.h"
#include "engine/net/http_fetch.h"
#include "engine/scene/frame.h"

namespace engine {

struct HttpTransfer::State {
    std::atomic<int64_t> received = 0;
    std::atomic<int64_t> expected = -1;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> finished = false;  // Hands `response` over to the main thread.
    HttpResponse response;
    bool delivered = false;
};

namespace {

void Work(const HttpRequest& request, HttpTransfer::State& state) {
    state.response =
        HttpFetch(request, {.onHead = [&](const HttpResponse& head) { state.expected = head.contentLength; },
                            .onProgress = [&](int64_t received) { state.received = received; },
                            .cancel = &state.cancelled});
    // Must come last: once the main thread sees this flag, it reads `response` without a lock.
    state.finished = true;
}

/// A request and the thread that runs it. The callback never leaves the main thread.
struct Job {
    Job(HttpRequest request, HttpCallback done)
        : done(std::move(done)), worker(Work, std::move(request), std::ref(*state)) {}

    // The worker holds the State by reference, so it must end before the Job does. An unfinished
    // one is cancelled first, or the join would wait for the server.
    ~Job() {
        if (!state->finished) state->cancelled = true;
        worker.join();
    }

    // Declared before the worker, since members are built in this order and the thread uses the
    // State at once.
    std::shared_ptr<HttpTransfer::State> state = std::make_shared<HttpTransfer::State>();
    HttpCallback done;
    std::thread worker;
};

std::list<Job>& Jobs() {
    static std::list<Job> jobs;
    return jobs;
}

/// Requests that the gate refused, whose callbacks have yet to run. They never had a thread.
std::list<std::pair<std::shared_ptr<HttpTransfer::State>, HttpCallback>>& Refusals() {
    static std::list<std::pair<std::shared_ptr<HttpTransfer::State>, HttpCallback>> refusals;
    return refusals;
}

void Deliver(HttpTransfer::State& state, const HttpCallback& done) {
    // A Cancel that comes after the answer but before its delivery still stops the callback.
    if (state.cancelled) return;
    // Set before the callback, which may itself ask the handle for Response().
    state.delivered = true;
    Guarded("web reply", [&] { done(state.response); });
}

// The finished jobs leave the list first, since a callback may send or shut down.
void DeliverReplies() {
    std::list<Job> finished;
    // `next` moves on before the splice, which carries the job's node, and the iterator to it,
    // into the other list.
    for (auto next = Jobs().begin(); next != Jobs().end();)
        if (auto job = next++; job->state->finished) finished.splice(finished.end(), Jobs(), job);
    auto refused = std::exchange(Refusals(), {});
    for (const auto& [state, done] : refused) Deliver(*state, done);
    for (Job& job : finished) Deliver(*job.state, job.done);
}

}  // namespace

bool HttpTransfer::IsDone() const { return !state_ || state_->delivered || state_->cancelled; }

const HttpResponse& HttpTransfer::Response() const {
    if (!state_ || !state_->delivered) throw Error("the request has not ended");
    return state_->response;
}

int64_t HttpTransfer::ReceivedBytes() const { return state_ ? state_->received.load() : 0; }

float HttpTransfer::Progress() const {
    if (!state_) return 0;
    if (state_->delivered && state_->response.Ok()) return 1;
    int64_t expected = state_->expected;
    // 300 of 1200 bytes give 0.25; an unknown length is -1 and gives 0.
    return expected > 0 ? std::min(static_cast<float>(state_->received) / static_cast<float>(expected), 1.f) : 0;
}

void HttpTransfer::Cancel() {
    if (state_) state_->cancelled = true;
}

// A refused address is answered in the next frame, as a failed request would be, without a thread.
HttpTransfer Http::Send(HttpRequest request, HttpCallback done) {
    Frame::On(Frame::Stage::Input, &DeliverReplies);
    if (auto refused = WhyUnreachable(request.url)) {
        auto state = std::make_shared<HttpTransfer::State>();
        state->response.error = std::move(*refused);
        state->finished = true;
        return HttpTransfer(Refusals().emplace_back(std::move(state), std::move(done)).first);
    }
    return HttpTransfer(Jobs().emplace_back(std::move(request), std::move(done)).state);
}

HttpTransfer Http::Get(std::string url, double timeout, HttpCallback done) {
    return Send(HttpRequest::Get(std::move(url), timeout), std::move(done));
}

int Http::Pending() { return static_cast<int>(Jobs().size()); }

int Http::InFlight() {
    return static_cast<int>(std::ranges::count_if(Jobs(), [](const Job& job) { return !job.state->finished; }));
}

void Http::Shutdown() {
    // All are told to stop before the first join, so the threads wind down together instead of one
    // after another.
    for (Job& job : Jobs()) job.state->cancelled = true;
    Jobs().clear();
    Refusals().clear();
}

}  // namespace engine
