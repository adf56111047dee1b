#pragma once

#include <functional>
#include <string>

namespace engine {

/// What the machine is and can do.
struct Device {
    std::string model;
    std::string name;
    std::string operatingSystem;
    /// The desktop build stands in for a phone.
    std::string platform = "android";
    bool isMobile = true;

    int processorCount = 1;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    int graphicsMemoryMegabytes = 0;
    /// Ten times the shader model; every desktop driver, Mesa's software one included, has model 5.
    int shaderLevel = 50;
    bool supportsImageEffects = true;
    bool supportsComputeShaders = false;
    bool supportsDepthTextures = false;
    bool supportsHdrTextures = false;

    enum class Network { None, Local, Carrier };
    Network network = Network::Local;

    /// The battery's charge as a fraction of 1, read anew at each call; negative where the machine reports none.
    std::function<float()> batteryLevel = [] { return -1.f; };

    /// Measured on first use. Tests change the figures to play another device.
    static Device& Current();
};

}  // namespace engine
