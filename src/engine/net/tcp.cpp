/*
 * Makes blocking calls out of non-blocking descriptors: Connect, Send and Receive wait in Await,
 * which polls the connection together with an eventfd, before they go on. CheckTransfer sorts what
 * send and recv return into progress, another try or a failure. One Deadline spans all the waits
 * of a call. Shutdown sets its flag before it signals the eventfd, so that a thread it wakes finds
 * the flag set and throws.
 */
#include "engine/net/tcp.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/base/web_gate.h"

namespace engine {

namespace {

using Reason = SocketError::Reason;
using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

std::string Describe(int error) { return std::generic_category().message(error); }

AddressList Resolve(const std::string& host, int port) {
    if (!std::in_range<uint16_t>(port)) throw SocketError(Reason::NotResolved, Format("there is no port {0}", port));
    addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* addresses = nullptr;
    if (int error = getaddrinfo(host.c_str(), ToText(port).c_str(), &hints, &addresses))
        throw SocketError(Reason::NotResolved, Format("cannot resolve '{0}': {1}", host, gai_strerror(error)));
    return {addresses, freeaddrinfo};
}

void Configure(int descriptor, const TcpSocket::Options& options) {
    auto set = [descriptor](int level, int name, int value) {
        setsockopt(descriptor, level, name, &value, sizeof value);
    };
    set(IPPROTO_TCP, TCP_NODELAY, options.noDelay);
    set(SOL_SOCKET, SO_KEEPALIVE, options.keepAlive);
    if (options.bufferSize == 0) return;
    set(SOL_SOCKET, SO_SNDBUF, options.bufferSize);
    set(SOL_SOCKET, SO_RCVBUF, options.bufferSize);
}

}  // namespace

/// The moment at which a call gives up.
class TcpSocket::Deadline {
public:
    explicit Deadline(double timeout) : timeout_(timeout) {}

    /// As poll takes it.
    int MillisLeft() const {
        std::chrono::duration<double> passed = std::chrono::steady_clock::now() - start_;
        // Rounded up, so that 0.4 ms left waits for 1 ms instead of spinning with 0. A spent
        // deadline gives 0, with which poll still reports what is ready; -1 makes it wait without
        // limit.
        return timeout_ > 0 ? CeilToInt(std::max(timeout_ - passed.count(), 0.0) * 1000) : -1;
    }

private:
    double timeout_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

TcpSocket::TcpSocket() : TcpSocket(Options{}) {}

TcpSocket::TcpSocket(const Options& options) : options_(options), wakeUp_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wakeUp_ < 0) throw SocketError(Reason::Broken, Describe(errno));
}

TcpSocket::~TcpSocket() {
    if (descriptor_ >= 0) close(descriptor_);
    close(wakeUp_);
}

// A host that the gate refuses is not even looked up; the caller sees it as a server that refused.
void TcpSocket::Connect(const std::string& host, int port, double timeout) {
    Deadline deadline(timeout);
    if (!MayConnect(host, port))
        throw SocketError(Reason::Refused, Format("cannot connect to {0}:{1}: not a server of the game", host, port));
    AddressList addresses = Resolve(host, port);
    int error = 0;
    // Only an error that TryAddress returns leads on to the next address. A time-out or shutdown
    // thrown by Await ends the whole call, so ETIMEDOUT below is the system's own verdict on the
    // last address.
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next)
        if ((error = TryAddress(*address, deadline)) == 0) return;
    throw SocketError(error == ETIMEDOUT ? Reason::TimedOut : Reason::Refused,
                      Format("cannot connect to {0}:{1}: {2}", host, port, Describe(error)));
}

// The descriptor is published only once connected, so that Shutdown never meets one that is being closed.
int TcpSocket::TryAddress(const addrinfo& address, const Deadline& deadline) {
    int descriptor = socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return errno;
    // Closes the descriptor on each way out, a throw from Await included, until success releases
    // it. A returned errno is copied before the close can change it.
    std::unique_ptr<int, void (*)(int*)> closer(&descriptor, [](int* unused) { close(*unused); });
    Configure(descriptor, options_);
    if (connect(descriptor, address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS) return errno;
    Await(descriptor, POLLOUT, deadline);

    // Being writable only means that the attempt is over; SO_ERROR tells whether it succeeded.
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return errno;
    if (error != 0) return error;
    descriptor_ = *closer.release();
    connected_ = true;
    return 0;
}

void TcpSocket::Send(std::string_view bytes, double timeout) {
    Deadline deadline(timeout);
    while (!bytes.empty()) {
        Await(descriptor_, POLLOUT, deadline);
        // May take only part of the bytes, hence the loop. Without MSG_NOSIGNAL, writing to a
        // connection that the peer has closed would raise SIGPIPE, which by default ends the
        // process.
        ssize_t sent = send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        CheckTransfer(sent);
        if (sent > 0) bytes.remove_prefix(sent);
    }
}

size_t TcpSocket::Receive(std::span<char> buffer, double timeout) {
    Deadline deadline(timeout);
    for (;;) {
        Await(descriptor_, POLLIN, deadline);
        // The buffer must have room: for an empty one recv returns 0, which is taken for the
        // peer's close.
        ssize_t received = recv(descriptor_, buffer.data(), buffer.size(), 0);
        CheckTransfer(received);
        if (received == 0) connected_ = false;
        if (received >= 0) return received;
    }
}

void TcpSocket::Shutdown() {
    shutDown_ = true;
    // Nothing reads the eventfd, so it stays readable and ends later waits as well.
    eventfd_write(wakeUp_, 1);
    if (int descriptor = descriptor_; descriptor >= 0) shutdown(descriptor, SHUT_RDWR);
}

bool TcpSocket::IsIpv6() const {
    int family = AF_UNSPEC;
    socklen_t size = sizeof family;
    return getsockopt(descriptor_, SOL_SOCKET, SO_DOMAIN, &family, &size) == 0 && family == AF_INET6;
}

void TcpSocket::Await(int descriptor, short events, const Deadline& deadline) const {
    // poll ignores a negative descriptor, so the wait would otherwise last until the deadline or a
    // shutdown.
    if (descriptor < 0) throw SocketError(Reason::Broken, "the socket is not connected");
    pollfd watched[] = {{descriptor, events}, {wakeUp_, POLLIN}};
    int ready = 0;
    do {
        // The time left is worked out anew after each signal, so interruptions don't lengthen the
        // wait.
        ready = poll(watched, std::size(watched), deadline.MillisLeft());
    } while (ready < 0 && errno == EINTR);
    if (shutDown_) throw SocketError(Reason::ShutDown, "the socket was shut down");
    if (ready == 0) throw SocketError(Reason::TimedOut, "timed out");
    if (ready < 0) throw SocketError(Reason::Broken, Describe(errno));
}

void TcpSocket::CheckTransfer(long result) {
    if (result > 0) return;
    // Saved before anything else can overwrite it. The flag is looked at before the result,
    // because after a local shutdown recv returns 0 just as it does when the peer closes.
    int error = errno;
    if (shutDown_) throw SocketError(Reason::ShutDown, "the socket was shut down");
    if (result == 0 || error == EAGAIN || error == EINTR) return;
    connected_ = false;
    throw SocketError(Reason::Broken, Describe(error));
}

}  // namespace engine
