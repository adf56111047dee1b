#include "standin/standin.h"

namespace standin {

StandIn::StandIn(const Options& options) : server_(options.unixNow, options.randomSeed) {
    server_.ports = options.ports;
    if (!options.cdnFolder.empty()) server_.web.Serve("/", options.cdnFolder);
    try {
        Restart();
    } catch (const std::exception&) {
        Stop();
        throw;
    }
}

StandIn::~StandIn() { Stop(); }

void StandIn::Stop() {
    server_.web.StopListening();
    server_.hall.StopListening();
    server_.fish.StopListening();
}

void StandIn::Restart() {
    Stop();
    const Locked server = Lock();
    server->ports.http = server->web.Listen(server->ports.http);
    server->ports.hall = server->hall.Listen(server->ports.hall);
    server->ports.fish = server->fish.Listen(server->ports.fish);
}

}  // namespace standin
