#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standin/accounts.h"
#include "standin/clock.h"
#include "standin/wire.h"

namespace standin {

class Server;
class SocketService;

/// One client's connection to the hall socket or the fish socket. To keep one, hold `weak_from_this()` or its user id.
class Session : public Stateful, public std::enable_shared_from_this<Session> {
public:
    /// Bytes so far, by which a test can tell that nothing is under way.
    struct Traffic {
        uint64_t received = 0;
        uint64_t sent = 0;
    };

    Session(SocketService& service, int link, Wire wire);

    Server& server;

    bool IsOpen() const { return open_; }
    bool IsBound() const { return account_ != nullptr; }
    /// Throws before the client has logged in.
    Account& GetAccount() const;
    /// Logs the client in.
    void Bind(Account& account) { account_ = &account; }
    /// Ends a login: runs the socket's OnLoggedIn hooks.
    void Welcome();

    /// Sends {"cmd": cmd, "result": result}.
    void Send(std::string_view cmd, const Json& result);
    /// Sends a whole message.
    void Send(const Json& message);
    /// Sends a fire or catch result in its binary form; see PackRecord.
    void SendRecord(const Json& record);
    /// Sends a frame around any bytes.
    void SendBody(std::string_view body);
    /// Sends bytes as they are.
    void SendBytes(std::string bytes);
    /// Ends the connection after what has been sent.
    void Close();

    // Timers that end with the session.
    Clock::TimerId After(double seconds, std::function<void(Session&)> run);
    Clock::TimerId Every(double period, std::function<void(Session&)> run);

    uint16_t Seed() const { return wire_.Seed(); }
    const Traffic& GetTraffic() const { return traffic_; }

private:
    friend class SocketService;

    SocketService& service_;
    int link_;
    Wire wire_;
    Account* account_ = nullptr;
    std::vector<Clock::TimerId> timers_;
    Traffic traffic_;
    bool open_ = true;
    bool corruptNextFrame_ = false;
};

/// A request from a client, as its handler sees it.
struct Request {
    Server& server;
    Session& session;
    std::string cmd;
    /// Empty when the request has none.
    std::string action;
    Json params;

    Account& GetAccount() const { return session.GetAccount(); }

    /// Answers with the request's own command and action: "game"/"wpForge" arrives as "game_wpForge".
    /// Both kinds of reply get the request's "gameId" and "userId", unless `result` has its own.
    void Reply(const Json& result = {}) const;
    /// Answers under a bare key, with no action: "quick_start", "table_info".
    void ReplyAs(std::string_view key, const Json& result = {}) const;
};

}  // namespace standin
