#include "standin/client_connection.h"

namespace standin {

namespace {

const Session* FindBySeed(const SocketService& service, uint16_t seed) {
    for (const auto& session : service.Sessions()) {
        if (session->Seed() == seed) return session.get();
    }
    return nullptr;
}

/// The newest session, if a silent server has kept its seed to itself.
const Session* FindUngreeted(const SocketService& service) {
    const auto sessions = service.Sessions();
    return !sessions.empty() && sessions.back()->GetTraffic().sent == 0 ? sessions.back().get() : nullptr;
}

}  // namespace

bool ClientConnection::IsSettled(const SocketService& service, const std::optional<engine::SocketTraffic>& client) {
    const bool clientHasLeft = !client || client->serial != clientSerial_;
    if (clientHasLeft && FindBySeed(service, serverSeed_)) return false;
    if (!client) return true;

    const Session* session = client->seed != 0 ? FindBySeed(service, client->seed) : FindUngreeted(service);
    if (!session) return false;
    clientSerial_ = client->serial;
    serverSeed_ = session->Seed();
    // A backlogged client reads the rest once its next frame has taken what came.
    return session->GetTraffic().received == client->bytesQueued &&
           (session->GetTraffic().sent == client->bytesHandled || client->backlogged);
}

}  // namespace standin
