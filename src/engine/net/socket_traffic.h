#pragma once

#include <cstdint>

namespace engine {

/// How far a connection to a game server has come. When the server's counts are the same, nothing is under way in
/// either direction, which is what a test waits for.
struct SocketTraffic {
    /// The socket's; it tells one attempt from the next.
    int serial = 0;
    /// 0 until it has come.
    uint16_t seed = 0;
    uint64_t bytesQueued = 0;
    /// Received, and every whole frame among them is waiting for the main thread.
    uint64_t bytesHandled = 0;
    /// The main thread has not yet taken what came, and the rest waits in the connection until it has.
    bool backlogged = false;
};

}  // namespace engine
