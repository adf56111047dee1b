/*
 * Passes TCP bytes both ways between clients on loopback and a server port, keeping a bounded copy
 * of what the server sends on the first connection relayed. One thread accepts, and two pumps
 * serve each connection, one per direction. The mutex guards the kept bytes and the socket list.
 * Sockets stay open until destruction, which wakes every thread by shutting them down.
 */
#include "tools/bench/wire_tap.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

constexpr size_t kChunk = 64 * 1024;

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

/// Small frames go out at once, as they would without a relay.
void NoDelay(int socket) {
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

}  // namespace

WireTap::WireTap(int upstreamPort, size_t keepAtMost) : upstreamPort_(upstreamPort), keepAtMost_(keepAtMost) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free one, which getsockname then writes back into the address.
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 4) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the relay cannot listen on loopback");
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread(&WireTap::Accept, this);
}

WireTap::~WireTap() {
    // Set before the lock is taken: a connection being accepted is either in the list already and
    // shut down below, or sees the flag and closes itself.
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    {
        const std::scoped_lock lock(mutex_);
        for (const int socket : sockets_) shutdown(socket, SHUT_RDWR);
    }
    // The acceptor goes first, as it may still add pumps. Closing waits for all of them, so that
    // no descriptor number is reused under a running thread.
    acceptor_.join();
    for (std::thread& pump : pumps_) pump.join();
    for (const int socket : sockets_) close(socket);
    close(listener_);
}

std::string WireTap::Received() const {
    const std::scoped_lock lock(mutex_);
    return received_;
}

void WireTap::StopKeeping() {
    const std::scoped_lock lock(mutex_);
    // The same latch as running out of room: what was kept stays readable, and relaying goes on.
    full_ = true;
}

// Pumps are only added here, and joined after this thread has ended.
void WireTap::Accept() {
    while (!stopping_) {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        const int server = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = Loopback(upstreamPort_);
        if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close(client);
            close(server);
            continue;
        }
        NoDelay(client);
        NoDelay(server);
        const std::scoped_lock lock(mutex_);
        if (stopping_) {  // Too late to be shut down with the others.
            close(client);
            close(server);
            return;
        }
        sockets_.insert(sockets_.end(), {client, server});
        // True just once, so that the streams of later connections never mix into the kept one.
        const bool keep = !std::exchange(kept_, true);
        pumps_.emplace_back(&WireTap::Pump, this, client, server, false);
        pumps_.emplace_back(&WireTap::Pump, this, server, client, keep);
    }
}

void WireTap::Pump(int from, int to, bool keep) {
    std::string chunk(kChunk, '\0');
    while (true) {
        const ssize_t count = recv(from, chunk.data(), chunk.size(), 0);
        if (count <= 0) break;
        // Kept before it is sent on, so whatever the client has read is already counted here.
        if (keep) {
            const std::scoped_lock lock(mutex_);
            // A gap would leave the rest unreadable, so keeping stops at the first chunk that does not fit.
            full_ = full_ || received_.size() + static_cast<size_t>(count) > keepAtMost_;
            if (!full_) received_.append(chunk.data(), static_cast<size_t>(count));
        }
        for (ssize_t sent = 0; sent < count;) {
            const ssize_t part = send(to, chunk.data() + sent, static_cast<size_t>(count - sent), MSG_NOSIGNAL);
            // The reading side is shut both ways, which ends the opposite pump too.
            if (part <= 0) return void(shutdown(from, SHUT_RDWR));
            sent += part;
        }
    }
    // Passes on the end of the stream alone; the other direction may still be sending.
    shutdown(to, SHUT_WR);
}
