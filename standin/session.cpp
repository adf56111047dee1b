/*
 * Builds a client's outgoing messages and hands them to its SocketService. Messages and records
 * are shown to the service's watcher, then framed by SendBody and written by SendBytes. A
 * Request's replies join the same path through Send.
 */
#include "standin/session.h"

#include "standin/data.h"
#include "standin/server.h"

namespace standin {

Session::Session(SocketService& service, int link, Wire wire)
    : server(service.server_), service_(service), link_(link), wire_(std::move(wire)) {}

Account& Session::GetAccount() const {
    if (!account_) throw Error("The client has not logged in");
    return *account_;
}

void Session::Welcome() { service_.RunHooks(service_.onLoggedIn_, *this); }

void Session::Send(std::string_view cmd, const Json& result) {
    Send({{"cmd", cmd}, {"result", result.IsAbsent() ? Json::Object() : result}});
}

void Session::Send(const Json& message) {
    if (service_.sentWatcher_) service_.sentWatcher_(message);
    SendBody(message.Dump());
}

void Session::SendRecord(const Json& record) {
    if (service_.sentWatcher_) service_.sentWatcher_(record);
    SendBody(PackRecord(record));
}

void Session::SendBody(std::string_view body) {
    // The exchange clears the flag, so one frame is corrupted and the next is whole.
    SendBytes(std::exchange(corruptNextFrame_, false) ? wire_.CorruptFrame(body) : wire_.Frame(body));
}

void Session::SendBytes(std::string bytes) { service_.Write(*this, std::move(bytes)); }

void Session::Close() { service_.Close(link_); }

Clock::TimerId Session::After(double seconds, std::function<void(Session&)> run) {
    return server.clock.After(seconds, [weak = weak_from_this(), run = std::move(run)] {
        // The weak pointer lets the session go while the timer waits. open_ is checked as well,
        // because someone else may still hold a closed session.
        if (const auto session = weak.lock(); session && session->open_) run(*session);
    });
}

Clock::TimerId Session::Every(double period, std::function<void(Session&)> run) {
    // Close cancels the timers it finds in timers_, once. One added later would keep running, and
    // keep the closed session alive.
    if (!open_) return {};
    return timers_.emplace_back(
        server.clock.Every(period, [session = shared_from_this(), run = std::move(run)] { run(*session); }));
}

void Request::Reply(const Json& result) const {
    ReplyAs(cmd, action.empty() ? result : Merged({{"action", action}}, result));
}

void Request::ReplyAs(std::string_view key, const Json& result) const {
    session.Send(key, Merged({{"gameId", params["gameId"]}, {"userId", params["userId"]}}, result));
}

}  // namespace standin
