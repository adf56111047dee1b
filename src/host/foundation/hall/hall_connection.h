#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/socket_traffic.h"
#include "engine/net/tcp.h"
#include "host/foundation/hall/data_holder.h"

namespace Host {

/// One attempt to reach the hall server and, if that succeeds, the connection. One thread connects and then receives,
/// another sends. They touch nothing outside this object: the main thread fetches what has happened.
class HallConnection {
public:
    /// What has happened since the last look.
    struct News {
        std::optional<int> seed;  ///< The connection stands.
        bool connectTimedOut = false;
        std::optional<std::string> connectError;
        int frames = 0;  ///< Also those that held no message.
        std::vector<std::string> messages;
        std::optional<std::string> receiveError;
        std::optional<std::string> sendError;
        /// The server sent more than the client takes, and receiving has stopped: the connection is to be replaced.
        std::optional<std::string> overflow;
    };

    /// The most that received messages may hold until they have been handed on.
    static constexpr size_t kMostWaitingBytes = 8 << 20;

    HallConnection(std::string host, int port, double connectTimeout);
    /// Closes, and waits for the threads.
    ~HallConnection();

    News TakeNews();
    /// A message of that many bytes has been handed on, and waits no more.
    void HandedOn(size_t bytes);
    /// Frames leave in order, each whole.
    void Send(std::string frame);
    bool IsConnected() const { return socket_.IsConnected(); }
    SocketTraffic Traffic();

    void Close();
    /// Nothing more will be received. Destroying it before that may have to wait for a name lookup.
    bool HasEnded() const { return ended_; }

private:
    void Run(const std::string& host, int port, double connectTimeout);
    std::optional<FTCode> Open(const std::string& host, int port, double connectTimeout);
    int ReadSeed();
    void ReceiveFrames(const FTCode& code);
    void SendFrames();
    template <class Change>
    void Report(Change change);

    TcpSocket socket_;
    std::mutex mutex_;
    std::condition_variable outboxChanged_;
    News news_;
    SocketTraffic traffic_{.serial = socket_.Serial()};
    std::deque<std::string> outbox_;
    size_t waitingBytes_ = 0;  // Of the messages received and not yet handed on.
    bool closed_ = false;
    std::atomic<bool> ended_ = false;
    std::thread receiveThread_, sendThread_;
};

}  // namespace Host
