#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standin/session.h"

namespace standin {

class Listener;

/// The hall socket or the fish socket: its handlers, its sessions, and the ways in which a test can make it misbehave.
///
/// A request's *key* is its command, action and sub-action, as far as it has them: "heart_beat", "game/wpForge",
/// "table_call/skill/use". A shorter key also stands for every longer one that begins with it.
class SocketService {
public:
    using Handler = std::function<void(Request&)>;
    using Hook = std::function<void(Session&)>;

    SocketService(Server& server, std::string name, const Scrambler& scrambler);
    ~SocketService();

    // For features.

    /// The longest matching key handles a request. Clients that have not logged in are ignored.
    void On(std::string key, Handler handler);
    /// The same for a request that logs in.
    void OnUnbound(std::string key, Handler handler);
    /// Replies with the result in standin/data/`dataName`.json.
    void Fixed(std::string key, std::string dataName);

    void OnOpened(Hook hook) { onOpened_.push_back(std::move(hook)); }
    /// After the messages of the login itself.
    void OnLoggedIn(Hook hook) { onLoggedIn_.push_back(std::move(hook)); }
    /// When a client that had logged in is gone.
    void OnLeft(Hook hook) { onLeft_.push_back(std::move(hook)); }

    /// The user's newest session, or null.
    Session* SessionOf(int64_t userId) const;
    /// Oldest first.
    std::vector<std::shared_ptr<Session>> Sessions() const;
    /// Sends {"cmd": cmd, "result": result} to every client that has logged in.
    void Push(std::string_view cmd, const Json& result);
    void Push(const Json& message);

    // For tests. Those that take a key hold for the next such request only; call them again for the one after.

    /// Runs `handler` in place of the feature's.
    void Intercept(std::string key, Handler handler);
    /// Replies with `code` as "code" and "reason"; under `replyKey`, where the reply has a bare key of its own.
    void Refuse(std::string key, int code = 1, std::string replyKey = {});
    /// Handles the request that many seconds late.
    void Delay(std::string key, double seconds);
    /// Makes the first frame of the reply undecodable.
    void Corrupt(std::string key);
    /// From now on writes in segments of that many bytes; 0 ends it.
    void Split(size_t pieceSize) { pieceSize_ = pieceSize; }
    /// While silent, everything that would be sent is lost, seeds and heartbeats too.
    void SetSilent(bool silent) { silent_ = silent; }
    bool IsSilent() const { return silent_; }
    /// Closes every connection.
    void Drop();

    /// The "params" of the requests received so far, in order.
    std::vector<Json> Received(std::string_view key) const;
    /// The keys of all requests received so far, in order.
    std::vector<std::string> ReceivedKeys() const;
    void ForgetReceived() { received_.clear(); }
    /// Shows `watcher` every message that goes out as JSON, fire and catch results in their flat form; null ends it.
    /// It runs on whichever thread sends, under the server's lock.
    void WatchSent(std::function<void(const Json&)> watcher) { sentWatcher_ = std::move(watcher); }

private:
    friend class Session;
    friend class StandIn;

    struct Route {
        Handler handler;
        bool needsLogin;
    };

    /// Answers the port.
    int Listen(int port);
    /// The caller must not hold the server's lock, which the listener's thread may be waiting for.
    void StopListening();

    void Open(int link);
    void Receive(int link, std::string_view bytes);
    void Close(int link);
    void Write(Session& session, std::string bytes);

    void AddRoute(std::string key, Route route);
    void Accept(Session& session, const Json& message);
    void Handle(Request& request) const;
    void RunHooks(const std::vector<Hook>& hooks, Session& session) const;

    Server& server_;
    std::string name_;
    Scrambler scrambler_;
    std::unique_ptr<Listener> listener_;
    std::map<int, std::shared_ptr<Session>> sessions_;
    uint16_t lastSeed_ = 0x0a1a;

    std::map<std::string, Route, std::less<>> routes_;
    std::vector<Hook> onOpened_, onLoggedIn_, onLeft_;

    std::vector<std::pair<std::string, Handler>> intercepts_;
    std::deque<std::pair<std::string, Json>> received_;
    size_t pieceSize_ = 0;
    bool silent_ = false;
    std::function<void(const Json&)> sentWatcher_;
};

}  // namespace standin
