#include "tests/support/network/stepped_standin.h"

#include "engine/base/wall_clock.h"
#include "engine/net/http.h"
#include "host/foundation/hall/socket_connect.h"
#include "plugin/net/net_center.h"
#include "tests/support/wait.h"

namespace {

double UnixNow() { return static_cast<double>(engine::WallClock::UnixMillis()) / 1000; }

const standin::Session* FindBySeed(const standin::SocketService& service, uint16_t seed) {
    for (const auto& session : service.Sessions()) {
        if (session->Seed() == seed) return session.get();
    }
    return nullptr;
}

template <class Traffic>
bool IsSettled(const standin::SocketService& service, const std::optional<Traffic>& client, uint16_t& seed) {
    const bool clientHasLeft = !client || client->seed != seed;
    if (clientHasLeft && FindBySeed(service, seed)) return false;
    if (!client) return true;
    if (client->seed == 0) {
        // Still connecting. That lasts only when the server has kept its seed to itself.
        const auto sessions = service.Sessions();
        return !sessions.empty() && sessions.back()->GetTraffic().sent == 0;
    }

    seed = client->seed;
    const standin::Session* session = FindBySeed(service, seed);
    return session && session->GetTraffic().received == client->bytesQueued &&
           session->GetTraffic().sent == client->bytesHandled;
}

}  // namespace

SteppedStandIn::SteppedStandIn() : StandIn({.unixNow = UnixNow()}) {}

void SteppedStandIn::Advance(double seconds) {
    Settle();
    Lock()->clock.Advance(seconds, UnixNow());
    Settle();
}

// Web requests first, since a handler of one may push a message.
void SteppedStandIn::Settle() {
    WaitFor("the network to settle", [this] { return engine::Http::InFlight() == 0 && AreSocketsSettled(); });
}

bool SteppedStandIn::AreSocketsSettled() {
    const auto& hallSocket = Host::SocketConnect::Existing();
    const auto hall = hallSocket ? hallSocket->Traffic() : std::nullopt;
    const auto fish = Fish::NetCenter::Traffic();
    const Locked server = Lock();
    return IsSettled(server->hall, hall, hallSeed_) && IsSettled(server->fish, fish, fishSeed_);
}
