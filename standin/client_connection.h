#pragma once

#include <cstdint>
#include <optional>

#include "engine/net/socket_traffic.h"
#include "standin/socket_service.h"

namespace standin {

/// The two ends of a client's latest connection to one of the sockets, for a client in the same process whose frames
/// may run far faster than real time: whether each side has handled all that the other has sent.
class ClientConnection {
public:
    /// Whether the servers have handled what the client has sent, the client has queued what they have sent, and
    /// each side has seen the other's close. `client` is what the client's socket reports, none while it has none.
    bool IsSettled(const SocketService& service, const std::optional<engine::SocketTraffic>& client);

private:
    int clientSerial_ = 0;
    uint16_t serverSeed_ = 0;
};

}  // namespace standin
