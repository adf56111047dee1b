#pragma once

#include <atomic>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/error.h"

struct addrinfo;

namespace engine {

/// Why a socket call failed.
class SocketError : public Error {
public:
    enum class Reason { NotResolved, Refused, TimedOut, ShutDown, Broken };

    SocketError(Reason reason, std::string_view message) : Error(message), reason(reason) {}

    Reason reason;
};

/// One blocking TCP connection, used once. One thread may send while another receives, and any thread may call
/// Shutdown, which ends whatever the others are waiting for. Join them before destroying the socket.
/// Failures throw SocketError. Time-outs are in seconds, and 0 means none.
class TcpSocket {
public:
    struct Options {
        /// Sends small writes at once instead of gathering them.
        bool noDelay = true;
        bool keepAlive = false;
        /// Of the system's send and receive buffers; 0 leaves them as they are.
        int bufferSize = 0;
    };

    TcpSocket();
    explicit TcpSocket(const Options& options);
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;
    ~TcpSocket();

    /// Tries each IPv4 and IPv6 address of the host in turn, if the web gate lets a socket reach it at all. Only the
    /// name lookup cannot be cut short.
    void Connect(const std::string& host, int port, double timeout = 0);
    /// Sends all of the bytes.
    void Send(std::string_view bytes, double timeout = 0);
    /// Waits for at least one byte and returns how many came; 0 when the peer has closed.
    size_t Receive(std::span<char> buffer, double timeout = 0);
    void Shutdown();

    /// From Connect until Shutdown, a failure or the peer's close.
    bool IsConnected() const { return connected_ && !shutDown_; }
    bool IsIpv6() const;
    /// Unique over the run, from 1 up.
    int Serial() const { return serial_; }

private:
    class Deadline;

    int TryAddress(const addrinfo& address, const Deadline& deadline);
    void Await(int descriptor, short events, const Deadline& deadline) const;
    void CheckTransfer(long result);

    static inline std::atomic<int> lastSerial_ = 0;

    int serial_ = ++lastSerial_;
    Options options_;
    int wakeUp_;  // Becomes readable on Shutdown.
    std::atomic<int> descriptor_ = -1;
    std::atomic<bool> connected_ = false;
    std::atomic<bool> shutDown_ = false;
};

}  // namespace engine
