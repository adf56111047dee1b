/*
 * Asks the device's location service for one position and hands it to a callback. StartGPS stores
 * the callback and starts Locate, a routine that checks permission, starts the service, polls its
 * status and reads the fix.
 */
#include "host/startup/sdk/device/gps.h"

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "host/foundation/core/q_debug.h"
#include "host/startup/sdk/native/native_side.h"

namespace Host {

namespace {

constexpr float kAccuracyMetres = 10, kUpdateDistanceMetres = 10;
constexpr int kMostWaits = 20;

// The service's number is cast straight to this enum, so the order must match it: 1 is
// Initializing, 3 is Failed.
enum class Status { Stopped, Initializing, Running, Failed };

/// What the location service says; a device without one says nothing.
Json Ask(std::string_view method) {
    try {
        return Native::location.Call(method);
    } catch (const std::exception& failure) {
        Log::Debug("The location service cannot answer {0}: {1}", method, failure.what());
        return {};
    }
}

// No answer from the service counts as Failed, so a device without one ends the wait at once.
Status CurrentStatus() { return static_cast<Status>(Ask("status").AsInt(static_cast<int>(Status::Failed))); }

}  // namespace

void GPS::StartGPS(Callback<float, float> callback) {
    callback_ = std::move(callback);
    StartRoutine(Locate());
}

Routine GPS::Locate() {
    if (!Ask("isEnabledByUser").AsBool()) {
        QDebug::Log("用户没有开启定位权限");
        co_return;
    }
    try {
        Native::location.Call("Start", kAccuracyMetres, kUpdateDistanceMetres);
    } catch (const std::exception& failure) {
        // Not the end yet: the status asked for next decides.
        Log::Debug("The location service cannot start: {0}", failure.what());
    }
    // The status is asked before each one-second wait, so a ready service costs no delay and a
    // stuck one about 20 seconds.
    for (int waits = 0; waits < kMostWaits && CurrentStatus() == Status::Initializing; ++waits) co_await Seconds(1);
    if (CurrentStatus() == Status::Initializing) {
        QDebug::Log("定位超时");
        co_return;
    }
    if (CurrentStatus() == Status::Failed) {
        QDebug::Log("定位失败");
        co_return;
    }
    const Json fix = Ask("lastData");
    callback_(fix.GetFloat("latitude"), fix.GetFloat("longitude"));
    Ask("Stop");
    co_await NextFrame();
}

void GPS::Describe(Class<GPS>& c) { DescribeSingleton(c).Method("StartGPS", &GPS::StartGPS); }

}  // namespace Host
