/*
 * Runs the web, hall and fish servers as one unit and carries their state from one run to the
 * next. Construction reads the state file first and only then opens the ports through `Restart`,
 * which itself begins with a `Stop`. Saves come from a timer on the servers' clock and from
 * `Stop`, and so from destruction too. `lastSaved_` holds the text last read or written, so that
 * an unchanged state costs no write.
 */
#include "standin/standin.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "standin/reserved_port.h"

namespace standin {
namespace {

constexpr const char* kStateFile = "state.json";
constexpr double kSavePeriod = 5;

}  // namespace

StandIn::StandIn(const Options& options) : server_(options.unixNow, options.randomSeed) {
    server_.ports = options.ports;
    if (!options.cdnFolder.empty()) server_.web.Serve("/", options.cdnFolder);
    if (!options.dataFolder.empty()) {
        stateFile_ = options.dataFolder / kStateFile;
        Load();
        // A failed write leaves `lastSaved_` as it was, so the next tick tries again.
        server_.clock.Every(kSavePeriod, [this] {
            try {
                Save();
            } catch (const std::exception& failure) {
                Log::Error("The stand-in's state is not saved: {0}", failure.what());
            }
        });
    }
    try {
        Restart();
    } catch (const std::exception&) {
        // The destructor does not run when the constructor throws, so servers that already listen
        // are stopped here.
        Stop();
        throw;
    }
}

StandIn::~StandIn() {
    try {
        // An exception that left a destructor would end the process.
        Stop();
    } catch (const std::exception& failure) {
        Log::Error("The stand-in's state is not saved: {0}", failure.what());
    }
}

void StandIn::Stop() {
    server_.web.StopListening();
    server_.hall.StopListening();
    server_.fish.StopListening();
    Save();
}

void StandIn::Restart() {
    Stop();
    // Locked only after `Stop`: a listener that is closing may wait for a request that needs this
    // lock.
    const Locked server = Lock();
    // Only the first call reserves. A port given as 0 is replaced by the number reserved for it,
    // so later calls listen on that same number.
    if (reserved_.empty()) {
        for (int* port : {&server->ports.http, &server->ports.hall, &server->ports.fish}) {
            *port = reserved_.emplace_back(std::make_unique<ReservedPort>(*port))->Port();
        }
    }
    server->ports.http = server->web.Listen(server->ports.http);
    server->ports.hall = server->hall.Listen(server->ports.hall);
    server->ports.fish = server->fish.Listen(server->ports.fish);
}

// A damaged file, or one of another layout, stops the start, since the next save would put an empty state or default
// accounts in its place.
void StandIn::Load() {
    const std::optional<std::string> text = Files::TryRead(stateFile_);
    if (!text) return;
    try {
        const std::optional<Json> saved = Json::TryParse(*text);
        if (!saved || !saved->IsObject()) throw Error("it holds no JSON object");
        for (const auto& [name, value] : saved->Members()) {
            if (name != "accounts" && name != "server") throw Error("it has a member \"{0}\" of no state", name);
        }
        if (!(*saved)["server"].IsObject()) throw Error("its \"server\" is no object");
        // Checked before anything is loaded, so a state that fails leaves the server untouched.
        Stateful::CheckStates((*saved)["server"], "the server's");
        const Locked server = Lock();
        server->accounts.Load((*saved)["accounts"]);
        server->LoadStates((*saved)["server"]);
    } catch (const std::exception& failure) {
        throw Error("{0} is damaged ({1}): mend it, or move it away to start afresh", stateFile_, failure.what());
    }
    lastSaved_ = *text;
}

void StandIn::Save() {
    if (stateFile_.empty()) return;
    // Held through the write, so that two saves cannot interleave and `lastSaved_` matches the
    // file.
    const Locked server = Lock();
    std::string text = Json{{"accounts", server->accounts.Save()}, {"server", server->SaveStates()}}.Dump(1);
    if (text == lastSaved_) return;
    Files::Write(stateFile_, text, Files::Access::OwnerOnly);
    lastSaved_ = std::move(text);
}

}  // namespace standin
