/*
 * Accepts one client on a background thread, sends it the head of a reply, and then leaves the
 * connection to the test's own thread. The atomic descriptor is the handover between the two: it
 * stays negative until the head is out.
 */
#include "tests/support/trickle_server.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/format.h"
#include "tests/support/wait.h"

TrickleServer::TrickleServer(int64_t size) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), length), 0);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    listen(listener_, SOMAXCONN);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, size] {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        char request[4096];
        recv(client, request, sizeof request, 0);
        const std::string head = engine::Format("HTTP/1.1 200 OK\r\nContent-Length: {0}\r\n\r\n", size);
        send(client, head.data(), head.size(), MSG_NOSIGNAL);
        // Stored last, because Send waits for it: no byte of the body can go out ahead of the
        // head.
        client_ = client;
    });
}

TrickleServer::~TrickleServer() {
    // Ends an accept that no client ever answered. Only after the join is the client's descriptor
    // final, so it is checked and closed then.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    if (client_ >= 0) close(client_);
    close(listener_);
}

std::string TrickleServer::Host() const { return engine::Format("http://127.0.0.1:{0}", port_); }

void TrickleServer::Send(const std::string& bytes) {
    WaitFor("the request", [this] { return client_ >= 0; });
    send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}
