#pragma once

#include <cstdint>

namespace Fish {

/// How far a connection has come. When the peer's counts are the same, nothing is under way in either direction.
struct NetTraffic {
    /// 0 until it has come.
    uint16_t seed = 0;
    uint64_t bytesQueued = 0;
    /// Received, with the callbacks that they caused done.
    uint64_t bytesHandled = 0;
};

}  // namespace Fish
