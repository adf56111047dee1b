#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A loopback relay between the client and the fish socket that keeps a copy of what the server sends, so that the
/// same bytes can later be decoded again and again.
class WireTap {
public:
    /// Listens on a free loopback port and relays each connection to `upstreamPort`.
    explicit WireTap(int upstreamPort, size_t keepAtMost);
    ~WireTap();
    WireTap(const WireTap&) = delete;
    WireTap& operator=(const WireTap&) = delete;

    int Port() const { return port_; }
    /// The server's bytes on the first connection, from its first byte on.
    std::string Received() const;
    /// Keeps no more from now on, so that the copy no longer grows.
    void StopKeeping();

private:
    void Accept();
    void Pump(int from, int to, bool keep);

    int upstreamPort_;
    size_t keepAtMost_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::vector<int> sockets_;
    std::thread acceptor_;
    std::vector<std::thread> pumps_;
    mutable std::mutex mutex_;
    std::string received_;
    bool kept_ = false;
    bool full_ = false;
};
