/*
 * Turns the bytes of one port into requests and finds a handler for each. Receive feeds a
 * session's wire and passes each body that is not empty to Accept, which records the request and
 * runs either the first matching intercept or Handle, which looks up the route. Replies go back
 * through Write to the listener. The listener's events take the server's mutex before they touch
 * the sessions, and a session leaves the map through Close, whichever side ends it.
 */
#include "standin/socket_service.h"

#include <algorithm>

#include "engine/base/log.h"
#include "standin/data.h"
#include "standin/listener.h"
#include "standin/server.h"

namespace standin {
namespace {

/// A long game must not fill the memory.
constexpr size_t kRememberedRequests = 100'000;

// Command "table_call", action "skill" and sub-action "use" give "table_call/skill/use". Without
// an action the sub-action is left out. "subAct" counts only where "subAction" is absent.
std::string KeyOf(const Request& request) {
    const std::string subAction = request.params.GetString("subAction", request.params.GetString("subAct"));
    if (request.action.empty()) return request.cmd;
    return request.cmd + '/' + request.action + (subAction.empty() ? "" : '/' + subAction);
}

// A match must end at a slash or at the end of the key: "game" covers "game/wpForge" but not
// "games". The sizes are compared first, so the index stays within the key.
bool Covers(std::string_view shortKey, std::string_view key) {
    return key.starts_with(shortKey) && (key.size() == shortKey.size() || key[shortKey.size()] == '/');
}

}  // namespace

SocketService::SocketService(Server& server, std::string name, const Scrambler& scrambler)
    : server_(server), name_(std::move(name)), scrambler_(scrambler) {}

// Defined here because the header only declares Listener, and unique_ptr needs the whole type to
// delete it.
SocketService::~SocketService() = default;

void SocketService::On(std::string key, Handler handler) { AddRoute(std::move(key), {std::move(handler), true}); }

void SocketService::OnUnbound(std::string key, Handler handler) {
    AddRoute(std::move(key), {std::move(handler), false});
}

void SocketService::Fixed(std::string key, std::string dataName) {
    On(std::move(key), [dataName](Request& request) { request.Reply(Data(dataName)); });
}

void SocketService::AddRoute(std::string key, Route route) {
    // The key is copied, not moved, as the error message still needs it.
    if (!routes_.emplace(key, std::move(route)).second)
        throw Error("The {0} socket has two handlers for \"{1}\"", name_, key);
}

Session* SocketService::SessionOf(int64_t userId) const {
    Session* newest = nullptr;
    // The map is in order of link, and the listener's ids count up, so the last match is the
    // newest.
    for (const auto& [link, session] : sessions_) {
        if (session->IsBound() && session->GetAccount().userId == userId) newest = session.get();
    }
    return newest;
}

std::vector<std::shared_ptr<Session>> SocketService::Sessions() const {
    // Gives a copy that shares ownership, so a caller may close sessions while going through it.
    std::vector<std::shared_ptr<Session>> all;
    for (const auto& [link, session] : sessions_) all.push_back(session);
    return all;
}

void SocketService::Push(std::string_view cmd, const Json& result) {
    for (const auto& session : Sessions()) {
        if (session->IsBound()) session->Send(cmd, result);
    }
}

void SocketService::Push(const Json& message) {
    for (const auto& session : Sessions()) {
        if (session->IsBound()) session->Send(message);
    }
}

void SocketService::Intercept(std::string key, Handler handler) {
    intercepts_.emplace_back(std::move(key), std::move(handler));
}

void SocketService::Refuse(std::string key, int code, std::string replyKey) {
    Intercept(std::move(key), [code, replyKey](Request& request) {
        const Json refusal{{"code", code}, {"reason", code}};
        replyKey.empty() ? request.Reply(refusal) : request.ReplyAs(replyKey, refusal);
    });
}

void SocketService::Delay(std::string key, double seconds) {
    Intercept(std::move(key), [this, seconds](Request& request) {
        // The request is copied, since the original is gone when the timer runs. Its session
        // reference still holds then, because After runs only for an open session. Calling Handle
        // rather than Accept keeps the request from being recorded or intercepted twice.
        request.session.After(seconds, [this, request](Session&) mutable { Handle(request); });
    });
}

void SocketService::Corrupt(std::string key) {
    Intercept(std::move(key), [this](Request& request) {
        request.session.corruptNextFrame_ = true;
        Handle(request);
    });
}

// Close takes the session out of the map before it runs any hook, so each pass makes progress.
void SocketService::Drop() {
    while (!sessions_.empty()) Close(sessions_.begin()->first);
}

std::vector<Json> SocketService::Received(std::string_view key) const {
    std::vector<Json> matching;
    for (const auto& [receivedKey, params] : received_) {
        if (Covers(key, receivedKey)) matching.push_back(params);
    }
    return matching;
}

std::vector<std::string> SocketService::ReceivedKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, params] : received_) keys.push_back(key);
    return keys;
}

int SocketService::Listen(int port) {
    // Wraps a member function so that it runs under the server's mutex, which keeps the listener's
    // thread from running handlers alongside timers or other threads' calls.
    const auto locked = [this](auto step) {
        return [this, step](auto... arguments) {
            const std::scoped_lock lock(server_.mutex_);
            (this->*step)(arguments...);
        };
    };
    // Held until the port is returned, so the first event waits until listener_ is in place.
    const std::scoped_lock lock(server_.mutex_);
    listener_ = std::make_unique<Listener>(
        port,
        Listener::Events{locked(&SocketService::Open), locked(&SocketService::Receive), locked(&SocketService::Close)});
    port = listener_->Port();
    listener_->Start();
    return port;
}

void SocketService::StopListening() {
    if (!listener_) return;
    // Stops the thread before taking the lock, as an event waiting for the mutex would keep the
    // thread from ending. The listener itself goes last, because Drop still calls it through
    // Close.
    listener_->Stop();
    const std::scoped_lock lock(server_.mutex_);
    Drop();
    listener_.reset();
}

void SocketService::Open(int link) {
    // The first connection gets 0x0a1b; after 0xffff comes 1.
    if (++lastSeed_ == 0) ++lastSeed_;  // A client takes 0 for "no seed yet".
    const auto session = sessions_[link] = std::make_shared<Session>(*this, link, Wire(scrambler_, lastSeed_));
    session->SendBytes(session->wire_.Greeting());
    RunHooks(onOpened_, *session);
}

void SocketService::Receive(int link, std::string_view bytes) {
    const auto found = sessions_.find(link);
    if (found == sessions_.end()) return;

    // Shares ownership, as a handler may close the session, which takes it out of the map.
    const std::shared_ptr<Session> session = found->second;
    session->traffic_.received += bytes.size();
    session->wire_.Feed(bytes);
    const bool understood = Guarded(Format("Stand-in {0} socket", name_), [&] {
        // Once a handler has closed the session, bodies still waiting are not handled.
        while (session->open_) {
            const std::optional<std::string> body = session->wire_.TakeBody();
            if (!body) break;
            if (!body->empty()) Accept(*session, ParseRequest(*body));
        }
    });
    // A body that cannot be taken or parsed ends the connection. A failing handler does not, since
    // Accept guards it separately.
    if (!understood) Close(link);
}

void SocketService::Close(int link) {
    // Taken out first, so a second call finds nothing: a hook may close again, and the listener
    // reports the end of a connection closed from this side too.
    auto entry = sessions_.extract(link);
    if (!entry) return;

    Session& session = *entry.mapped();
    session.open_ = false;
    listener_->Close(link);
    for (Clock::TimerId timer : session.timers_) server_.clock.Cancel(timer);
    if (session.IsBound()) RunHooks(onLeft_, session);
}

void SocketService::Write(Session& session, std::string bytes) {
    // Bytes lost here do not count as sent in the session's traffic.
    if (silent_ || !session.open_) return;
    session.traffic_.sent += bytes.size();
    listener_->Write(session.link_, std::move(bytes), pieceSize_);
}

void SocketService::Accept(Session& session, const Json& message) {
    const Json& params = message["params"];
    Request request{server_, session, message.GetString("cmd"), params.GetString("action"), params};
    const std::string key = KeyOf(request);
    received_.emplace_back(key, params);
    if (received_.size() > kRememberedRequests) received_.pop_front();

    Handler handler = [this](Request& usual) { Handle(usual); };
    const auto intercept =
        std::ranges::find_if(intercepts_, [&](const auto& entry) { return Covers(entry.first, key); });
    if (intercept != intercepts_.end()) {
        // Moved out and erased before it runs, so it serves one request, and the handler may
        // itself add an intercept to the list.
        handler = std::move(intercept->second);
        intercepts_.erase(intercept);
    }
    Guarded(Format("Stand-in handler of \"{0}\"", key), [&] { handler(request); });
}

void SocketService::Handle(Request& request) const {
    const std::string fullKey = KeyOf(request);
    // Drops parts from the right until a route fits: "table_call/skill/use", "table_call/skill",
    // "table_call". The view points into fullKey, which must outlive it.
    std::string_view key = fullKey;
    while (!routes_.contains(key) && key.find('/') != std::string_view::npos) key = key.substr(0, key.rfind('/'));

    // The longest route found decides alone: if it needs a login the client lacks, the request is
    // ignored and no shorter key is tried.
    const auto found = routes_.find(key);
    if (found == routes_.end()) {
        Log::Info("The stand-in's {0} socket has no handler for \"{1}\"", name_, fullKey);
    } else if (request.session.IsBound() || !found->second.needsLogin) {
        found->second.handler(request);
    }
}

void SocketService::RunHooks(const std::vector<Hook>& hooks, Session& session) const {
    const auto keptAlive = session.shared_from_this();  // A hook may close it.
    // Each hook is guarded on its own, so that one failing does not keep the rest from running.
    for (const Hook& hook : hooks) Guarded(Format("Stand-in {0} socket", name_), [&] { hook(session); });
}

}  // namespace standin
