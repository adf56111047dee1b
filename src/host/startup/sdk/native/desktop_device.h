#pragma once

#include <filesystem>
#include <optional>

namespace Host {

/// What a desktop can tell of its battery, from the kernel's power-supply folders, in the units that a phone's
/// battery service uses. None where there is no battery or no such reading.
class DesktopBattery {
public:
    static constexpr const char* kPowerSupplies = "/sys/class/power_supply";

    explicit DesktopBattery(std::filesystem::path root = kPowerSupplies);

    /// 1 the charge counter in µAh, 2 the current in µA, 4 the level in percent.
    std::optional<int> Property(int id) const;
    /// In millivolts.
    std::optional<int> Voltage() const;

private:
    std::optional<long long> Reading(const char* name) const;

    std::optional<std::filesystem::path> battery_;
};

}  // namespace Host
