#pragma once

namespace standin {

/// A loopback port bound, but not listened on, for as long as this lives. While a stand-in is stopped its ports stay
/// out of the system's free ones, which every other process's outgoing connections and "any free port" draw from; so a
/// restart finds them free however busy the machine. A listener still binds the port beside it, and connections to it
/// are refused while none does.
class ReservedPort {
public:
    /// Port 0 takes a free one. Throws when the port is taken.
    explicit ReservedPort(int port);
    ~ReservedPort();
    ReservedPort(const ReservedPort&) = delete;
    ReservedPort& operator=(const ReservedPort&) = delete;

    int Port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace standin
