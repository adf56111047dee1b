/*
 * Runs a TCP server on a single asio thread. Impl accepts connections, gives each an id and keeps
 * it as a Link, which reports what it reads through the events and queues what it has to write.
 * Write and Close calls from other threads are posted to that thread, so the links and their
 * queues need no lock. Construction binds the port, Start begins the thread, and Stop ends it,
 * leaving unsent whatever is still queued.
 */
#include "standin/listener.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <array>
#include <deque>
#include <map>
#include <thread>

#include "standin/prelude.h"

namespace standin {
namespace {

using asio::ip::tcp;

/// Long enough for a waiting reader to wake between two pieces.
constexpr std::chrono::microseconds kPauseBetweenPieces{200};

/// One accepted connection. Used on the listener's thread only.
class Link : public std::enable_shared_from_this<Link> {
public:
    // Without no_delay the system could hold a small piece back and join it to the next, undoing
    // the split. A failure is ignored, as the link works without the option.
    explicit Link(tcp::socket socket) : socket_(std::move(socket)), pause_(socket_.get_executor()) {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
    }

    // Each read starts the next, until an error or the end of the stream calls `closed`, once. The
    // captured `self` keeps the link alive meanwhile. The view given to `received` points into
    // inbox_, which the next read overwrites, so it holds during the call only.
    void Read(std::function<void(std::string_view)> received, std::function<void()> closed) {
        socket_.async_read_some(asio::buffer(inbox_),
                                [=, self = shared_from_this()](asio::error_code error, size_t size) {
                                    if (error) return closed();
                                    // Linux may leave this mode by itself, so it is asked for
                                    // again after each read.
                                    self->AcknowledgeAtOnce();
                                    received({self->inbox_.data(), size});
                                    self->Read(received, closed);
                                });
    }

    void Write(const std::string& bytes, size_t pieceSize) {
        // 10 bytes with a pieceSize of 4 become pieces of 4, 4 and 2; with 0 they stay whole.
        // Empty input gives a step of 0, but then the loop does not run.
        const size_t step = pieceSize > 0 ? pieceSize : bytes.size();
        for (size_t at = 0; at < bytes.size(); at += step) outbox_.push_back({bytes.substr(at, step), pieceSize > 0});
        // writing_ stays true during a pause too, so bytes added then wait their turn in the
        // queue.
        if (!writing_) WriteNext();
    }

    void Close() {
        closing_ = true;
        if (!writing_) WriteNext();
    }

private:
    struct Piece {
        std::string bytes;
        bool pauseAfter;
    };

    /// A client holds a small request back until the last one is acknowledged; without this, for up to 40 ms.
    void AcknowledgeAtOnce() {
        const int yes = 1;
        setsockopt(socket_.native_handle(), IPPROTO_TCP, TCP_QUICKACK, &yes, sizeof yes);
    }

    void WriteNext() {
        writing_ = !outbox_.empty();
        if (writing_) {
            // The buffer refers to the front piece, which must stay in place until OnWritten
            // removes it. Adding to the back of a deque does not move it.
            asio::async_write(socket_, asio::buffer(outbox_.front().bytes),
                              [self = shared_from_this()](asio::error_code error, size_t) {
                                  if (!error) self->OnWritten();
                              });
        } else if (closing_) {
            // Only our half: closing with unread input would reset the connection, and lose the last messages.
            asio::error_code ignored;
            socket_.shutdown(tcp::socket::shutdown_send, ignored);
        }
    }

    void OnWritten() {
        const bool pause = outbox_.front().pauseAfter;
        outbox_.pop_front();
        if (!pause) return WriteNext();
        pause_.expires_after(kPauseBetweenPieces);
        pause_.async_wait([self = shared_from_this()](asio::error_code) { self->WriteNext(); });
    }

    tcp::socket socket_;
    asio::steady_timer pause_;
    std::array<char, 16384> inbox_;
    std::deque<Piece> outbox_;
    bool writing_ = false;
    bool closing_ = false;
};

}  // namespace

class Listener::Impl {
public:
    // The acceptor binds and listens here, so Port() is known before Start().
    Impl(int port, Events events)
        : events_(std::move(events)), acceptor_(context_, {asio::ip::address_v4::loopback(), Narrow<uint16_t>(port)}) {}

    int Port() const { return acceptor_.local_endpoint().port(); }

    // The first accept must be pending before the thread starts, since run() returns as soon as it
    // has no work.
    void Start() {
        Accept();
        thread_ = std::thread([this] { context_.run(); });
    }

    // Must not be called from an event, as the thread would then join itself. The check allows for
    // a listener never started, and for the destructor's call after an earlier Stop.
    void Stop() {
        context_.stop();
        if (thread_.joinable()) thread_.join();
    }

    /// Runs `use` on the listener's thread, unless the connection has ended by then.
    void WithLink(LinkId id, std::function<void(Link&)> use) {
        asio::post(context_, [this, id, use = std::move(use)] {
            if (const auto found = links_.find(id); found != links_.end()) use(*found->second);
        });
    }

private:
    void Accept() {
        acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (!error) Open(std::move(socket));
            Accept();
        });
    }

    void Open(tcp::socket socket) {
        // Ids count up from 1, so a late write to an ended connection finds nothing rather than a
        // newer client.
        const LinkId id = ++lastId_;
        const auto link = links_[id] = std::make_shared<Link>(std::move(socket));
        // Comes before the first read, so that no bytes are reported for an id not yet announced.
        events_.opened(id);
        link->Read([this, id](std::string_view bytes) { events_.received(id, bytes); },
                   [this, id] {
                       // The running read handler still holds the link, so this does not destroy
                       // it in the middle of its own callback.
                       links_.erase(id);
                       events_.closed(id);
                   });
    }

    Events events_;
    // The acceptor and the sockets use the context, so it is declared before them and destroyed
    // after them.
    asio::io_context context_;
    tcp::acceptor acceptor_;
    std::map<LinkId, std::shared_ptr<Link>> links_;
    LinkId lastId_ = 0;
    std::thread thread_;
};

Listener::Listener(int port, Events events) {
    try {
        impl_ = std::make_unique<Impl>(port, std::move(events));
    } catch (const std::system_error& failure) {
        throw Error("Cannot listen on port {0}: {1}", port, failure.what());
    }
}

Listener::~Listener() { Stop(); }

int Listener::Port() const { return impl_->Port(); }

void Listener::Start() { impl_->Start(); }

void Listener::Stop() { impl_->Stop(); }

void Listener::Write(LinkId link, std::string bytes, size_t pieceSize) {
    impl_->WithLink(link, [bytes = std::move(bytes), pieceSize](Link& open) { open.Write(bytes, pieceSize); });
}

void Listener::Close(LinkId link) { impl_->WithLink(link, &Link::Close); }

}  // namespace standin
