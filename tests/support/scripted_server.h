#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// An answer with a length and any further header lines, each ending in "\r\n".
std::string HttpReply(int status, const std::string& body, const std::string& headers = "");

/// Listens on loopback and answers each connection's first message with the next of its replies, byte for byte.
/// Once those are used up it accepts nobody, so that clients wait.
class ScriptedServer {
public:
    explicit ScriptedServer(std::vector<std::string> replies = {});
    ~ScriptedServer();

    std::string Url() const;
    /// What the clients have sent so far.
    std::string Heard();

    int port = 0;

private:
    void Serve(const std::string& reply);

    int listener_;
    std::mutex mutex_;
    std::string heard_;
    std::thread thread_;
};
