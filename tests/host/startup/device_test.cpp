#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "host/startup/sdk/device/android_battery.h"
#include "host/startup/sdk/native/native_side.h"

using namespace Host;

namespace {

/// A device whose battery reports these properties: 1 the charge counter, 2 the current, 4 the level in percent.
class Battery : public NativeSide {
public:
    explicit Battery(std::map<int, int> properties) : properties_(std::move(properties)) {}

    Json Call(std::string_view target, std::string_view method, const std::vector<Json>& arguments) override {
        if (target == Native::battery.name && method == "getIntProperty")
            return properties_.at(arguments.at(0).AsInt());
        if (method == "getBatteryChangedExtra") return 4200;
        throw Error("no {0}", method);
    }
    void Subscribe(std::string_view, std::string_view, TextCallback) override {}

    std::map<int, int> properties_;
};

Battery& UseBattery(std::map<int, int> properties) {
    auto battery = std::make_unique<Battery>(std::move(properties));
    Battery& used = *battery;
    NativeSide::Use(std::move(battery));
    return used;
}

/// Puts the desktop's native side back once the test is done with its battery.
class HallBattery : public testing::Test {
protected:
    ~HallBattery() override { NativeSide::Use(nullptr); }
};

TEST_F(HallBattery, ChargeAndCurrentAreReadInMilliUnitsWhateverTheDeviceCounts) {
    Battery& battery = UseBattery({{1, 3000000}, {2, 15000}, {4, 50}});
    EXPECT_EQ(AndroidBattery::TotalCapacity(), 6000);
    EXPECT_FLOAT_EQ(AndroidBattery::Voltage(), 4.2f);
    EXPECT_FLOAT_EQ(AndroidBattery::Electricity(), 15);
    battery.properties_[2] = 900;
    EXPECT_FLOAT_EQ(AndroidBattery::Electricity(), 900);
    // A phone gives a discharging current as a negative count: its size tells the unit, as for a charging one.
    battery.properties_[2] = -15000;
    EXPECT_FLOAT_EQ(AndroidBattery::Electricity(), -15);
    battery.properties_[2] = -900;
    EXPECT_FLOAT_EQ(AndroidBattery::Electricity(), -900);
    battery.properties_[1] = 3000;
    EXPECT_EQ(AndroidBattery::TotalCapacity(), 6000) << "read once";
}

TEST_F(HallBattery, AnEmptyBatteryHasNoCapacityToWorkOut) {
    UseBattery({{1, 3000}, {2, 0}, {4, 0}});
    EXPECT_EQ(AndroidBattery::TotalCapacity(), 0);
}

}  // namespace
