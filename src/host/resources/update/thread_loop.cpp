/*
 * Worker threads leave progress and the final result in state guarded by one mutex, and OnUpdate
 * takes it up on the main thread, one item a frame. An ending goes before the queued reports and
 * takes the loop down. Callbacks and events run after the mutex is released, so they may queue
 * more work without a deadlock.
 */
#include "host/resources/update/thread_loop.h"

#include <deque>
#include <mutex>
#include <optional>

#include "engine/base/format.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/host_context.h"

namespace Host {

namespace {

/// Until the first real report, the bar creeps on by this much a frame.
constexpr float kCreep = 0.00001f;

struct Report {
    Callback<float> callback;
    float progress;
};
struct Ending {
    bool succeeded;
    std::function<void()> notify;
};

Ref<ThreadLoop> ins;
std::mutex mutex;
std::deque<Report> reports;
std::optional<Ending> ending;

}  // namespace

void ThreadLoop::Start() {
    if (!ins) ins = Node::Create("ThreadLoop")->Add<ThreadLoop>();
}

void ThreadLoop::QueueOnProgress(Callback<float> callback, float progress) {
    std::scoped_lock lock(mutex);
    reports.push_back({std::move(callback), progress});
}

void ThreadLoop::OnFinished(Callback<std::vector<std::string>> callback, std::vector<std::string> parameters) {
    std::scoped_lock lock(mutex);
    ending = Ending{true, [callback, parameters] { callback(parameters); }};
}

void ThreadLoop::OnDownFailed(Callback<> callback) {
    std::scoped_lock lock(mutex);
    ending = Ending{false, callback};
}

void ThreadLoop::OnUpdate() {
    std::unique_lock lock(mutex);
    // Taking the ending empties its slot, so it is told once. Reports still waiting are dropped
    // with it.
    if (std::optional<Ending> end = std::exchange(ending, std::nullopt)) {
        reports.clear();
        lock.unlock();
        // `ins` is emptied before the callback runs, so a callback that calls Start gets a new
        // loop. After this only locals and globals are used.
        Destroy(std::exchange(ins, nullptr)->GetNode());
        end->notify();
        HostContext::inst.dispatchEvent("FDLFinish", {end->succeeded});
    } else if (!reports.empty()) {
        Report report = std::move(reports.front());
        reports.pop_front();
        lock.unlock();
        // The first report stops the creep, even if it is too low to be delivered.
        isStartLoading_ = true;
        if (report.progress > progress_) report.callback(progress_ = report.progress);
    } else if (!isStartLoading_) {
        lock.unlock();
        Notification::Instance()->TriggerEvent("EventDownProcess", Format("{0:F2}", progress_ += kCreep));
    }
}

}  // namespace Host
