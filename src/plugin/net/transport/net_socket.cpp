/*
 * Runs a connection on two threads. The receive thread connects, reads into the frame reader and
 * reports completed steps through the callbacks; when the seed arrives, it copies the coder and
 * starts the send thread. Senders encode their frames under sendMutex_ into a list of buffers,
 * which the send thread writes out one at a time and then recycles. Failures and a closed peer end
 * in Stop, which sets stopped_, wakes both threads and shuts the socket down.
 */
#include "plugin/net/transport/net_socket.h"

#include "engine/base/log.h"

namespace Fish {

using namespace engine;

namespace {

constexpr TcpSocket::Options kSocketOptions{.noDelay = false, .keepAlive = true, .bufferSize = 32768};
/// How often a backlogged receiver looks whether the main thread has taken what came.
constexpr auto kRoomPoll = std::chrono::milliseconds(5);

}  // namespace

NetSocket::NetSocket(std::string server, int port, Callbacks callbacks)
    : callbacks_(std::move(callbacks)), socket_(kSocketOptions), reader_(Scrambler::FromSettings("fish")) {
    // Started in the body, when the mutexes and flags declared after reader_ exist, since Run uses
    // them from its first steps.
    recvThread_ = std::thread(&NetSocket::Run, this, std::move(server), port);
}

NetSocket::~NetSocket() {
    Stop();
    // The receive thread joins the send thread before it ends, so this one join covers both.
    recvThread_.join();
}

void NetSocket::Stop() {
    // The mutex has to be recursive: a callback may call Stop, and EndWith does so while Report
    // holds the lock.
    const std::scoped_lock noCallback(callbackMutex_);
    if (stopped_) return;
    Log::Info("Stop Stop Stop");
    {
        // Without this lock, SendLoop could find stopped_ false, miss the notification and then
        // sleep for good.
        const std::scoped_lock lock(sendMutex_);
        stopped_ = true;
        sendBufferList_.clear();
    }
    sendEvent_.notify_one();
    // A wake-up that comes too early for WaitForRoom costs it at most kRoomPoll, as it waits with
    // a timeout.
    roomEvent_.notify_all();
    socket_.Shutdown();
}

SocketTraffic NetSocket::Traffic() const {
    const uint64_t handled = bytesHandled_;  // First, so that what those bytes made us queue is counted too.
    const std::scoped_lock lock(sendMutex_);
    // The seed comes from coder_, the copy that sendMutex_ guards, because reader_ belongs to the
    // receive thread.
    return {socket_.Serial(), coder_ ? coder_->Seed() : uint16_t{0}, bytesQueued_, handled, callbacks_.isBacklogged()};
}

template <class Callback, class... Args>
void NetSocket::Report(const Callback& callback, Args&&... args) {
    const std::scoped_lock lock(callbackMutex_);
    if (!stopped_) callback(std::forward<Args>(args)...);
}

// Whatever fails because of a stop, ends quietly.
void NetSocket::EndWith(const std::function<void()>& callback, std::string_view warning) {
    // Calling back and stopping happen in one report, so if both threads fail at once, only the
    // first failure is logged and reported.
    Report([&] {
        if (!warning.empty()) Log::Warning(warning);
        callback();
        Stop();
    });
}

void NetSocket::Run(const std::string& server, int port) {
    try {
        if (Connect(server, port)) {
            while (!stopped_) ReceiveOnce();
        }
    } catch (const SocketError& failure) {
        EndWith(callbacks_.onClose, failure.what());
    } catch (const std::exception& failure) {
        EndWith(callbacks_.onError, failure.what());
    }
    // StartSend ran on this thread, so sendThread_ needs no lock here. If it was started, stopped_
    // is set by now, its loop ends and the join returns.
    if (sendThread_.joinable()) sendThread_.join();
    ended_ = true;
}

bool NetSocket::Connect(const std::string& server, int port) {
    Log::Info("NetCenter.BeginConnect");
    try {
        socket_.Connect(server, port);
    } catch (const SocketError& failure) {
        EndWith(callbacks_.onConnectFailed, Format("ConnectCallback EndConnect exception {0}", failure.what()));
        return false;
    }
    Report(callbacks_.onTcpConnected);
    return true;
}

// A server that sends faster than the game handles what it sends is read no further until the game has caught up: the
// rest stays in the connection, where the server's sending waits for it, instead of in memory.
void NetSocket::WaitForRoom() {
    std::unique_lock lock(roomMutex_);
    while (!stopped_ && callbacks_.isBacklogged()) roomEvent_.wait_for(lock, kRoomPoll);
}

void NetSocket::ReceiveOnce() {
    using Kind = FrameReader::Step::Kind;

    WaitForRoom();
    const size_t count = socket_.Receive(reader_.Room());
    // Room() is never empty, so 0 can only mean that the peer has closed.
    if (count == 0) return EndWith(callbacks_.onClose);

    FrameReader::Step step = reader_.Advance(count);
    switch (step.kind) {
        case Kind::Incomplete:
            Log::Debug("Not enough!!! BeginReceive recvLen={0} wantLen={1}", reader_.Received(), reader_.Room().size());
            break;
        case Kind::BodyAnnounced: break;
        case Kind::Seed:
            // Must come before onReady, whose callback may send at once: until coder_ is set,
            // Queue drops frames.
            StartSend();
            Report(callbacks_.onReady, *this);
            break;
        case Kind::Heartbeat: Report(callbacks_.onHeartbeat); break;
        case Kind::Message: Report(callbacks_.onRecv, std::move(step.message), step.bytes); break;
    }
    bytesHandled_ += count;
}

void NetSocket::StartSend() {
    const std::scoped_lock lock(sendMutex_);
    coder_ = reader_.Coder();
    sendThread_ = std::thread(&NetSocket::SendLoop, this);
}

void NetSocket::Send(std::string_view text) {
    Queue([&](const NetCoder& coder) { return coder.Encode(text); });
}

void NetSocket::FireVerify(const Shooter& shooter, const ShotReport& shot) {
    Queue([&](const NetCoder& coder) { return coder.EncodeFireVerify(shooter, shot); });
}

void NetSocket::CatchVerify(const Shooter& shooter, const HitReport& hit) {
    Queue([&](const NetCoder& coder) { return coder.EncodeCatchVerify(shooter, hit, NetCoder::CMD_CATCH_VERIFY); });
}

void NetSocket::CatchVerify2(const Shooter& shooter, const HitReport& hit) {
    Queue([&](const NetCoder& coder) { return coder.EncodeCatchVerify(shooter, hit, NetCoder::CMD_CATCH_VERIFY2); });
}

void NetSocket::Queue(const std::function<std::string(const NetCoder&)>& encode) {
    const std::scoped_lock lock(sendMutex_);
    if (!coder_ || stopped_) return;
    // Encoded before any buffer is touched, so a text too long for a frame throws and leaves the
    // list and bytesQueued_ as they were.
    const std::string frame = encode(*coder_);
    BufferWithRoom(frame.size()).data += frame;
    bytesQueued_ += frame.size();
    sendEvent_.notify_one();
}

// A frame that is longer than any buffer makes its own one grow.
NetSocket::NetBuffer& NetSocket::BufferWithRoom(size_t size) {
    // With 16000 bytes in the last buffer, a frame of 384 still goes in, and one of 385 starts
    // another buffer.
    if (!sendBufferList_.empty() && sendBufferList_.back().data.size() + size <= NetBuffer::kCapacity) {
        return sendBufferList_.back();
    }
    if (idleBufferList_.empty()) {
        Log::Info("NetBuffer create new");
        idleBufferList_.emplace_back().data.reserve(NetBuffer::kCapacity);
    }
    sendBufferList_.push_back(std::move(idleBufferList_.back()));
    idleBufferList_.pop_back();
    return sendBufferList_.back();
}

void NetSocket::SendLoop() {
    try {
        for (std::unique_lock lock(sendMutex_);;) {
            sendEvent_.wait(lock, [this] { return stopped_ || !sendBufferList_.empty(); });
            if (stopped_) return;
            NetBuffer buffer = std::move(sendBufferList_.front());
            sendBufferList_.pop_front();

            // The write runs unlocked, so that others can queue and Stop can get the lock
            // meanwhile. The buffer has left the list, so none of them touches it.
            lock.unlock();
            socket_.Send(buffer.data);
            buffer.data.clear();
            lock.lock();
            idleBufferList_.push_back(std::move(buffer));
        }
    } catch (const SocketError& failure) {
        // The lock is gone by now, as it must be: EndWith leads to Stop, which takes sendMutex_
        // itself.
        EndWith(callbacks_.onError, Format("Close socket by SendOnce Exception {0} errorCode={1}", failure.what(),
                                           static_cast<int>(failure.reason)));
    }
}

}  // namespace Fish
