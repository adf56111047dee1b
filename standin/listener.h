#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace standin {

/// A loopback TCP port with its connections, served by a thread of its own. Any thread may write and close.
class Listener {
public:
    using LinkId = int;

    /// Called on the listener's thread.
    struct Events {
        std::function<void(LinkId)> opened;
        std::function<void(LinkId, std::string_view bytes)> received;
        std::function<void(LinkId)> closed;
    };

    /// Port 0 picks a free one. Throws when the port is taken.
    Listener(int port, Events events);
    /// Cuts every connection.
    ~Listener();

    int Port() const;
    /// Begins to accept connections.
    void Start();
    /// Waits for the thread; no event follows.
    void Stop();

    /// With a `pieceSize` above 0 the bytes go out in segments of that size, a moment apart.
    void Write(LinkId link, std::string bytes, size_t pieceSize);
    /// Ends the connection once what was written has gone out.
    void Close(LinkId link);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin
