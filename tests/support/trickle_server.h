#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

/// Answers one request on loopback with the head of a body of `size` bytes, then sends the body as the test says.
class TrickleServer {
public:
    explicit TrickleServer(int64_t size);
    ~TrickleServer();

    /// Any path on it gets the same answer.
    std::string Host() const;
    std::string Url() const { return Host() + "/slow.zip"; }
    /// Waits for the request first.
    void Send(const std::string& bytes);

private:
    int listener_;
    int port_ = 0;
    std::atomic<int> client_ = -1;
    std::thread thread_;
};
