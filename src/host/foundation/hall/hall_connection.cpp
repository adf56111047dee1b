/*
 * Runs one socket with two threads: one connects, reads the seed and cuts the stream into
 * messages, the other sends queued frames. They meet the owner in news_, outbox_, the traffic
 * counters and closed_, which are touched only under mutex_. Failures on either thread become
 * fields of the news, which the owner collects with TakeNews. It then calls HandedOn to make room
 * for more messages.
 */
#include "host/foundation/hall/hall_connection.h"

#include "engine/base/log.h"

namespace Host {

namespace {
constexpr size_t kCacheSize = 32768;
}

// Both threads may run before this constructor returns, so the members they use must be
// initialised ahead of them.
HallConnection::HallConnection(std::string host, int port, double connectTimeout)
    : receiveThread_(&HallConnection::Run, this, std::move(host), port, connectTimeout),
      sendThread_(&HallConnection::SendFrames, this) {}

HallConnection::~HallConnection() {
    // Has to precede the joins: it wakes a sender that waits for frames and shuts the socket that
    // the receiver reads from.
    Close();
    receiveThread_.join();
    sendThread_.join();
}

HallConnection::News HallConnection::TakeNews() {
    std::lock_guard lock(mutex_);
    // Leaves empty news behind, so each report is handed out once. waitingBytes_ stays as it is
    // until HandedOn.
    return std::exchange(news_, {});
}

void HallConnection::HandedOn(size_t bytes) {
    std::lock_guard lock(mutex_);
    // Capped, so that too large a count ends at 0 instead of wrapping round.
    waitingBytes_ -= std::min(bytes, waitingBytes_);
}

void HallConnection::Send(std::string frame) {
    std::lock_guard lock(mutex_);
    traffic_.bytesQueued += frame.size();
    outbox_.push_back(std::move(frame));
    outboxChanged_.notify_one();
}

SocketTraffic HallConnection::Traffic() {
    std::lock_guard lock(mutex_);
    return traffic_;
}

void HallConnection::Close() {
    // Done before taking the lock, so the socket is shut down without waiting for mutex_.
    socket_.Shutdown();
    std::lock_guard lock(mutex_);
    closed_ = true;
    outboxChanged_.notify_one();
}

template <class Change>
void HallConnection::Report(Change change) {
    // Held while the change runs, so a change must not lock mutex_ itself. It is released if the
    // change throws, which ReceiveFrames relies on.
    std::lock_guard lock(mutex_);
    change();
}

void HallConnection::Run(const std::string& host, int port, double connectTimeout) {
    try {
        // Open reports its own failures and gives nullopt, so the handlers below deal with the
        // receiving phase.
        if (std::optional<FTCode> code = Open(host, port, connectTimeout)) ReceiveFrames(*code);
    } catch (const DataHolder::Overflow& failure) {
        socket_.Shutdown();
        Report([&] { news_.overflow = failure.what(); });
    } catch (const std::exception& failure) {
        Report([&] { news_.receiveError = failure.what(); });
    }
    // Comes after this thread's last report, on every path.
    ended_ = true;
}

std::optional<FTCode> HallConnection::Open(const std::string& host, int port, double connectTimeout) {
    try {
        socket_.Connect(host, port, connectTimeout);
        Log::Info(socket_.IsIpv6() ? "Connect InterNetworkV6" : "Connect InterNetworkV4");
        Log::Info("socket连接返回... {0}", socket_.IsConnected());
        FTCode code = FTCode::ForSeed(ReadSeed());
        Report([&] {
            news_.seed = traffic_.seed = Narrow<uint16_t>(code.seed);
            // Assigned, not added: the count starts with the four seed digits.
            traffic_.bytesHandled = DataHolder::HEADER_SIZE;
        });
        return code;
    } catch (const std::exception& failure) {
        auto* socketError = dynamic_cast<const SocketError*>(&failure);
        if (socketError && socketError->reason == SocketError::Reason::TimedOut)
            Report([&] { news_.connectTimedOut = true; });
        else
            Report([&] { news_.connectError = failure.what(); });
        return std::nullopt;
    }
}

int HallConnection::ReadSeed() {
    std::string digits(DataHolder::HEADER_SIZE, '\0');
    // A stream may deliver the digits in pieces, say one and then three; each round asks only for
    // what is missing.
    for (std::span<char> missing = digits; !missing.empty();) {
        size_t received = socket_.Receive(missing);
        if (received == 0) throw Error("the server closed the stream before its seed");
        missing = missing.subspan(received);
    }
    return DataHolder::ParseHeader(digits);
}

void HallConnection::ReceiveFrames(const FTCode& code) {
    DataHolder holder(code);
    std::string bytes(kCacheSize, '\0');
    // Zero bytes mean that the stream has ended.
    while (size_t received = socket_.Receive(bytes)) {
        holder.PushData({bytes.data(), received});
        // One read may complete several frames, or none; an unfinished one stays in the holder for
        // the next read.
        for (; holder.IsFinished(); holder.RemoveFromHead())
            Report([&] {
                ++news_.frames;
                // Leaves only the lambda: the frame is counted although it brings no message.
                if (!holder.RecvData()) return;
                waitingBytes_ += holder.RecvData()->size();
                // The limit covers all messages not yet handed on, not just this one. The message
                // that crosses it is not queued.
                if (waitingBytes_ > kMostWaitingBytes)
                    throw DataHolder::Overflow("more than {0} bytes of messages wait", kMostWaitingBytes);
                news_.messages.push_back(*holder.RecvData());
            });
        Report([&] { traffic_.bytesHandled += received; });
    }
    socket_.Shutdown();
}

void HallConnection::SendFrames() {
    try {
        // The lock is free during the socket call, so Send and Close need not wait for the
        // network; the loop takes it again before the next wait.
        for (std::unique_lock lock(mutex_);; lock.lock()) {
            outboxChanged_.wait(lock, [this] { return closed_ || !outbox_.empty(); });
            // Tested before the queue, so closing drops frames that are still waiting.
            if (closed_) return;
            std::string frame = std::move(outbox_.front());
            outbox_.pop_front();
            lock.unlock();
            socket_.Send(frame);
        }
    } catch (const std::exception& failure) {
        Report([&] { news_.sendError = failure.what(); });
    }
}

}  // namespace Host
