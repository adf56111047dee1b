/*
 * Gathers the machine's figures from SDL, uname and Linux's system files, once, on the first call
 * of Current. Later calls share that one object, so changes made to it stay; the battery alone is
 * read anew.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>

namespace engine {
namespace {

/// OpenGL ES can't tell how much memory the card has. This is the share that integrated graphics usually get.
constexpr int kMemoryPerGraphicsMemory = 4;

std::string FirstLine(const char* path) {
    // Stays empty when the file can't be read, which callers take as unknown.
    std::string line;
    std::ifstream file(path);
    std::getline(file, line);
    return line;
}

float ReadBatteryLevel() {
    constexpr float kPercent = 100;
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    // A charge of 80 gives 0.8; an unknown state, no battery or no percentage gives -1.
    if (state == SDL_POWERSTATE_UNKNOWN || state == SDL_POWERSTATE_NO_BATTERY || percent < 0) return -1;
    return static_cast<float>(percent) / kPercent;
}

Device Measure() {
    Device device;
    utsname system{};
    uname(&system);
    device.name = system.nodename;
    device.operatingSystem = std::string(system.sysname) + " " + system.release;
    device.model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // Machines without this entry report their architecture instead, such as "x86_64".
    if (device.model.empty()) device.model = system.machine;

    const std::string kilohertz = FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    // The file counts in kilohertz: "3600000" becomes 3600, and a missing file 0.
    device.processorMegahertz = SDL_atoi(kilohertz.c_str()) / 1000;
    device.processorCount = SDL_GetCPUCount();
    device.memoryMegabytes = SDL_GetSystemRAM();
    device.graphicsMemoryMegabytes = device.memoryMegabytes / kMemoryPerGraphicsMemory;
    device.batteryLevel = &ReadBatteryLevel;
    return device;
}

}  // namespace

Device& Device::Current() {
    static Device device = Measure();
    return device;
}

}  // namespace engine
