#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "standin/server.h"

namespace standin {

class ReservedPort;

/// The stand-in servers, listening on loopback from construction to destruction.
///
/// The arrow reaches the servers' state from any thread, and locks it until the statement ends:
///
///     standIn->accounts.Sample().gold = 0;
///     standIn->fish.Push("boss_warning", {});
class StandIn {
public:
    struct Options {
        /// 0 picks a free one.
        Ports ports;
        /// What the CDN serves; none when empty.
        std::filesystem::path cdnFolder;
        double unixNow = 0;
        uint64_t randomSeed = 1;
        /// Where the accounts and every saved state are kept between runs; in memory only when empty.
        std::filesystem::path dataFolder;
    };

    /// The servers' state, for as long as this lives. Don't wait for the network while you hold one.
    class Locked {
    public:
        explicit Locked(Server& server) : lock_(server.mutex_), server_(server) {}
        Server* operator->() const { return &server_; }
        Server& operator*() const { return server_; }

    private:
        std::scoped_lock<std::recursive_mutex> lock_;
        Server& server_;
    };

    explicit StandIn(const Options& options);
    ~StandIn();

    Locked Lock() { return Locked(server_); }
    Locked operator->() { return Lock(); }

    /// Cuts every connection and stops listening. Accounts and all other state stay, and so do the ports: no other
    /// program gets them meanwhile.
    void Stop();
    /// Listens again, on the same ports.
    void Restart();

    /// Writes the accounts and the saved states to the data folder, if there is one and they have changed. It happens
    /// by itself every few seconds of the servers' time and on `Stop`.
    void Save();

private:
    void Load();

    Server server_;
    /// The ports, from the first listen to the end.
    std::vector<std::unique_ptr<ReservedPort>> reserved_;
    std::filesystem::path stateFile_;
    std::string lastSaved_;
};

}  // namespace standin
