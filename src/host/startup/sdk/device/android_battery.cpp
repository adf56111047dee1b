#include "host/startup/sdk/device/android_battery.h"

#include <cmath>

#include "engine/base/log.h"
#include "host/startup/sdk/native/native_side.h"

namespace Host {

namespace {

// The battery manager's integer properties.
constexpr int kChargeCounter = 1, kCurrentNow = 2, kCapacityPercent = 4;
/// Counters of this size and more are in micro-units. A current that leaves the battery is counted below zero, so the
/// size decides, not the sign.
constexpr int kMicroUnitsFrom = 10000;
constexpr float kMicroPerMilli = 1000, kMillivoltsPerVolt = 1000;

/// 0 where the device has no such reading.
int Property(int id) {
    try {
        return Native::battery.Call("getIntProperty", id).AsInt();
    } catch (const std::exception& failure) {
        Log::Debug("The battery has no reading {0}: {1}", id, failure.what());
        return 0;
    }
}

float InMilli(int reading) {
    const auto counted = static_cast<float>(reading);
    return std::abs(counted) >= kMicroUnitsFrom ? counted / kMicroPerMilli : counted;
}

struct Readings {
    float voltage = 0;
    int totalCapacity = 0;
};

Readings Read() {
    Readings taken;
    const int percent = Property(kCapacityPercent);
    if (percent > 0) taken.totalCapacity = static_cast<int>(InMilli(Property(kChargeCounter)) * 100 / percent);
    try {
        const Json extra =
            Native::activity.Call("getBatteryChangedExtra", "android.intent.action.BATTERY_CHANGED", "voltage");
        taken.voltage = static_cast<float>(extra.AsInt()) / kMillivoltsPerVolt;
    } catch (const std::exception& failure) {
        Log::Debug("The battery reports no voltage: {0}", failure.what());
    }
    return taken;
}

// An empty battery, or one that reports no level, has no capacity to work out. The readings belong to the native
// side they were taken from, so that a side put in its place is asked again.
const Readings& Once() {
    static Readings readings;
    static uint64_t readFrom = 0;
    const uint64_t side = NativeSide::Current().InstanceId();
    if (side != readFrom) {
        readings = Read();
        readFrom = side;
    }
    return readings;
}

}  // namespace

float AndroidBattery::Voltage() { return Once().voltage; }
int AndroidBattery::TotalCapacity() { return Once().totalCapacity; }
float AndroidBattery::Electricity() { return InMilli(Property(kCurrentNow)); }

}  // namespace Host
