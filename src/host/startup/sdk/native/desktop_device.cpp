#include "host/startup/sdk/native/desktop_device.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "host/foundation/prelude.h"

namespace Host {
namespace {

constexpr int kChargeCounter = 1, kCurrentNow = 2, kCapacityPercent = 4;
constexpr long long kMicroPerMilli = 1000;

std::optional<int> Narrow(std::optional<long long> value) {
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace

// The first supply of type "Battery"; mains adapters and the like have none of its readings.
DesktopBattery::DesktopBattery(std::filesystem::path root) {
    std::error_code failure;
    std::vector<std::filesystem::path> supplies;
    for (const auto& entry : std::filesystem::directory_iterator(root, failure)) supplies.push_back(entry.path());
    std::ranges::sort(supplies);
    for (const std::filesystem::path& supply : supplies) {
        const std::optional<std::string> type = Files::TryRead(supply / "type");
        if (type && Trim(*type) == "Battery") {
            battery_ = supply;
            return;
        }
    }
}

std::optional<long long> DesktopBattery::Reading(const char* name) const {
    if (!battery_) return std::nullopt;
    const std::optional<std::string> text = Files::TryRead(*battery_ / name);
    if (!text) return std::nullopt;
    const std::optional<int64_t> value = TryParseInt64(Trim(*text));
    return value ? std::optional<long long>(*value) : std::nullopt;
}

std::optional<int> DesktopBattery::Property(int id) const {
    if (id == kChargeCounter) return Narrow(Reading("charge_now"));
    // The kernel counts a discharging current as positive, as the phone's service does.
    if (id == kCurrentNow) return Narrow(Reading("current_now"));
    if (id == kCapacityPercent) return Narrow(Reading("capacity"));
    return std::nullopt;
}

std::optional<int> DesktopBattery::Voltage() const {
    const std::optional<long long> microvolts = Reading("voltage_now");
    return microvolts ? Narrow(*microvolts / kMicroPerMilli) : std::nullopt;
}

}  // namespace Host
