#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/socket_traffic.h"
#include "engine/net/tcp.h"
#include "plugin/net/transport/frame_reader.h"

namespace Fish {

/// One connection attempt to the fish game server, with a thread that connects and receives and one that sends.
/// Any thread may send and stop.
class NetSocket {
public:
    /// Called on the socket's threads, one at a time. A connection ends with at most one of the last three.
    struct Callbacks {
        std::function<void()> onTcpConnected = [] {};
        /// The seed has come: from now on frames can be sent.
        std::function<void(NetSocket&)> onReady = [](NetSocket&) {};
        std::function<void()> onHeartbeat = [] {};
        /// None for a binary record of an unknown type; with the message's size, inflated.
        std::function<void(std::optional<engine::Json>, size_t bytes)> onRecv = [](std::optional<engine::Json>,
                                                                                   size_t) {};
        std::function<void()> onConnectFailed = [] {};
        /// The peer has closed, or a read has failed.
        std::function<void()> onClose = [] {};
        /// A send has failed, or the server has sent something undecodable.
        std::function<void()> onError = [] {};
        /// While it holds, nothing more is read: what the server sends waits in the connection. Any thread.
        std::function<bool()> isBacklogged = [] { return false; };
    };

    /// Returns at once.
    NetSocket(std::string server, int port, Callbacks callbacks);
    /// Stops, and waits for the threads; so not from a callback.
    ~NetSocket();

    // These queue a frame. Before the seed and after a stop, it is dropped.
    void Send(std::string_view text);
    void FireVerify(const Shooter& shooter, const ShotReport& shot);
    void CatchVerify(const Shooter& shooter, const HitReport& hit);
    void CatchVerify2(const Shooter& shooter, const HitReport& hit);

    /// Ends the connection and drops what is unsent. No callback begins afterwards.
    void Stop();
    bool IsStopped() const { return stopped_; }
    /// The threads are done, so that destruction will not wait: a name lookup cannot be cut short.
    bool HasEnded() const { return ended_; }

    engine::SocketTraffic Traffic() const;

private:
    /// Outgoing frames, back to back.
    struct NetBuffer {
        static constexpr size_t kCapacity = 16384;

        std::string data;
    };

    void Run(const std::string& server, int port);
    bool Connect(const std::string& server, int port);
    void ReceiveOnce();
    void WaitForRoom();
    void StartSend();

    void Queue(const std::function<std::string(const NetCoder&)>& encode);
    NetBuffer& BufferWithRoom(size_t size);
    void SendLoop();

    template <class Callback, class... Args>
    void Report(const Callback& callback, Args&&... args);
    void EndWith(const std::function<void()>& callback, std::string_view warning = {});

    const Callbacks callbacks_;
    engine::TcpSocket socket_;
    FrameReader reader_;
    std::atomic<uint64_t> bytesHandled_ = 0;

    /// Held while a callback runs, which is how Stop waits for one.
    std::recursive_mutex callbackMutex_;
    std::atomic<bool> stopped_ = false;
    std::atomic<bool> ended_ = false;
    std::mutex roomMutex_;
    std::condition_variable roomEvent_;

    /// Guards the members down to the threads.
    mutable std::mutex sendMutex_;
    std::condition_variable sendEvent_;
    std::optional<NetCoder> coder_;
    std::deque<NetBuffer> sendBufferList_;
    std::vector<NetBuffer> idleBufferList_;
    uint64_t bytesQueued_ = 0;

    std::thread sendThread_;  // Started and joined by the receive thread.
    std::thread recvThread_;
};

}  // namespace Fish
