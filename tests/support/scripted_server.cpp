/*
 * Serves scripted HTTP replies over a loopback socket from one background thread, one connection
 * after another. The constructor has the socket listening before the thread starts, so a client
 * may connect as soon as the object exists. The mutex guards the text heard, which the thread
 * writes and the test reads.
 */
#include "tests/support/scripted_server.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "engine/base/format.h"

std::string HttpReply(int status, const std::string& body, const std::string& headers) {
    return engine::Format("HTTP/1.1 {0} X\r\nContent-Length: {1}\r\n{2}\r\n{3}", status, body.size(), headers, body);
}

ScriptedServer::ScriptedServer(std::vector<std::string> replies) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    listen(listener_, SOMAXCONN);
    port = ntohs(address.sin_port);
    thread_ = std::thread([this, replies] { std::ranges::for_each(replies, [&](auto& reply) { Serve(reply); }); });
}

ScriptedServer::~ScriptedServer() {
    // Wakes a thread that is blocked in accept; each reply still unserved then fails its accept
    // and returns at once, so the join ends. The descriptor is closed only after that, while no
    // thread can still use it.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string ScriptedServer::Url() const { return engine::Format("http://127.0.0.1:{0}/", port); }

std::string ScriptedServer::Heard() {
    std::lock_guard lock(mutex_);
    return heard_;
}

void ScriptedServer::Serve(const std::string& reply) {
    int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    char request[4096];
    ssize_t size = recv(client, request, sizeof request, 0);
    std::lock_guard lock(mutex_);
    // A failed recv gives -1, which counts as no bytes. Appending before the send lets a client
    // that has its answer find its request in Heard.
    heard_.append(request, std::max<ssize_t>(size, 0));
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(client);
}
