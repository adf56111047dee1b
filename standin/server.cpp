/*
 * Collects features by name as they are declared, and installs them into each new Server.
 */
#include "standin/server.h"

#include <map>

namespace standin {
namespace {

std::multimap<std::string, void (*)(Server&)>& Features() {
    // Built on first use, so a Feature in another file can register whichever file is initialised
    // first.
    static std::multimap<std::string, void (*)(Server&)> features;
    return features;
}

}  // namespace

Feature::Feature(std::string name, void (*install)(Server&)) { Features().emplace(std::move(name), install); }

Server::Server(double unixNow, uint64_t randomSeed)
    : clock(unixNow),
      dice(randomSeed),
      web(*this),
      hall(*this, "hall", Scrambler::FromSettings("hall")),
      fish(*this, "fish", Scrambler::FromSettings("fish")) {
    // Runs in the constructor's body, when all the members that a feature may use are built.
    for (const auto& [name, install] : Features()) install(*this);
}

std::string Server::BaseUrl() const { return Format("http://127.0.0.1:{0}/", ports.http); }

}  // namespace standin
