#pragma once

#include <cstdint>

namespace Host {

/// How far a connection has got, by which a test can tell that nothing is under way.
struct HallTraffic {
    uint16_t seed = 0;  ///< 0 while connecting.
    uint64_t bytesQueued = 0;
    /// Received, and every whole frame among them is waiting for the main thread.
    uint64_t bytesHandled = 0;
};

}  // namespace Host
