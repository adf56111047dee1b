#include "plugin/net/net_center.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/message_keys.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/transport/net_socket.h"

namespace Fish {
namespace {

/// Ordered listeners by dispatch key.
template <class Listener>
class ListenerTable {
public:
    void Add(std::string_view key, const Listener& listener) {
        Remove(key, listener);
        lists_[std::string(key)].push_back(listener);
    }

    void Remove(std::string_view key, const Listener& listener) {
        if (const auto found = lists_.find(key); found != lists_.end()) std::erase(found->second, listener);
    }

    /// Those whose owners live. It is a copy, since listeners come and go during delivery.
    std::vector<Listener> Snapshot(std::string_view key) {
        const auto found = lists_.find(key);
        if (found == lists_.end()) return {};
        std::erase_if(found->second, [](const Listener& listener) { return !listener; });
        return found->second;
    }

    size_t Count(std::string_view key) const {
        const auto found = lists_.find(key);
        if (found == lists_.end()) return 0;
        return std::ranges::count_if(found->second, [](const Listener& listener) { return bool(listener); });
    }

    void AddKeys(std::set<std::string>& keys) const {
        for (const auto& [key, list] : lists_)
            if (std::ranges::any_of(list, [](const Listener& listener) { return bool(listener); })) keys.insert(key);
    }

private:
    std::map<std::string, std::vector<Listener>, std::less<>> lists_;
};

struct Listeners {
    ListenerTable<Callback<ReceivedMessage>> msgs;
    ListenerTable<NetCenter::ScriptListener> csmsgs;
    ListenerTable<Callback<ReceivedMessage>> hotmsgs;
};

/// A message waiting to be handed out.
struct Entry {
    std::optional<Json> message;
    /// Inflated.
    size_t bytes = 0;
    /// Made by this program rather than received, so that its key may be one of the program's own.
    bool ours = false;
};

/// The keys of what the program tells itself through the queue. A server never sends them, so a message from the
/// wire that carries one is refused: it would make the game believe, say, that its connection had closed.
constexpr std::string_view kOwnKeys[] = {Messages::socket_closed};

struct Center {
    Listeners listeners;

    // All that the socket threads touch.
    std::atomic<bool> ready = false;
    std::mutex queueMutex;
    std::deque<Entry> queue;
    size_t queuedBytes = 0;
    /// The queue has reached its limit since the monitor last asked, so the socket has left bytes unread.
    std::atomic<bool> heldBack = false;

    std::unique_ptr<NetSocket> netSocket;
    /// Stopped, but their threads may not be done; waiting for a name lookup would freeze the game.
    std::vector<std::unique_ptr<NetSocket>> retired;
    /// A refused message has been logged since the last connect, so that a flood of them writes one line.
    bool refusalLogged = false;
};

Center& Inst() {
    static Center inst;
    return inst;
}

// The request is built beforehand, on the main thread, and goes out before any other can.
void OnReady(NetSocket& socket, const std::string& bindUser) {
    Log::Info("NetCenter.OnConnect");
    socket.Send(bindUser);
    Inst().ready = true;
    EventCenter::Post(Events::SOCKET_CONNECT_SUCCESS);
}

void OnConnectFailed() {
    Log::Info("NetCenter.OnConnect");
    EventCenter::Post(Events::SOCKET_CONNECT_FAILED);
}

void Queue(Entry entry) {
    Center& center = Inst();
    const std::scoped_lock lock(center.queueMutex);
    center.queuedBytes += entry.bytes;
    center.queue.push_back(std::move(entry));
    if (center.queuedBytes >= NetCenter::kMostQueuedBytes) center.heldBack = true;
}

// As a message, so that it is handled after those that came before it.
void OnClose() {
    Inst().ready = false;
    Queue({.message = Json{{"cmd", Messages::socket_closed}}, .ours = true});
}

void OnError() {
    Inst().ready = false;
    EventCenter::Post(Events::SOCKET_CONNECT_ERROR);
}

void RetireSocket() {
    Center& center = Inst();
    if (!center.netSocket) return;
    center.netSocket->Stop();
    center.ready = false;
    center.heldBack = false;
    center.retired.push_back(std::move(center.netSocket));
}

/// Null, with the event posted, while nothing can be sent.
NetSocket* ReadySocket() {
    if (Inst().ready) return Inst().netSocket.get();
    EventCenter::Post(Events::SOCKET_NOT_CONNECTED);
    return nullptr;
}

bool IsBacklogged() {
    const std::scoped_lock lock(Inst().queueMutex);
    return Inst().queuedBytes >= NetCenter::kMostQueuedBytes;
}

/// None when the queue is empty, and for the empty entry that an unknown binary record leaves.
std::optional<Entry> TakeMessage() {
    Center& center = Inst();
    const std::scoped_lock lock(center.queueMutex);
    if (center.queue.empty() || !center.queue.front().message) {
        if (!center.queue.empty()) {
            center.queuedBytes -= center.queue.front().bytes;
            center.queue.pop_front();
        }
        return std::nullopt;
    }
    Entry entry = std::move(center.queue.front());
    center.queue.pop_front();
    center.queuedBytes -= entry.bytes;
    return entry;
}

/// A received message that pretends to be one the program makes itself.
bool IsForged(const Entry& entry) {
    if (entry.ours) return false;
    const Json& cmd = (*entry.message)["cmd"];
    if (!cmd.IsString()) return false;
    return std::ranges::find(kOwnKeys, cmd.AsString()) != std::ranges::end(kOwnKeys);
}

void Refuse(const Entry& entry) {
    if (std::exchange(Inst().refusalLogged, true)) return;
    Log::Warning("Refused a message from the server with the command \"{0}\", which only this program may give",
                 (*entry.message)["cmd"].AsString());
}

void Dispatch(const std::string& key, const Json& message) {
    Listeners& listeners = Inst().listeners;
    // Building a record can have effects, such as queueing credits, so none is built for nobody, and the program and
    // the hot-update module share one.
    std::optional<ReceivedMessage> received;
    const auto hear = [&](const std::vector<Callback<ReceivedMessage>>& list) {
        if (list.empty()) return;
        if (!received) received.emplace(ReceivedMessage{message, MsgBase::Convert(key, message)});
        for (const auto& listener : list) listener(*received);
    };
    hear(listeners.msgs.Snapshot(key));
    if (const auto scripts = listeners.csmsgs.Snapshot(key); !scripts.empty()) {
        const std::string text = message.Dump();
        for (const auto& listener : scripts) listener(key, text);
    }
    hear(listeners.hotmsgs.Snapshot(key));
}

}  // namespace

void NetCenter::Listen(std::string_view cmd, const MessageListener& listener) {
    Inst().listeners.msgs.Add(cmd, listener.GetCallback());
}

void NetCenter::Ignore(std::string_view cmd, const MessageListener& listener) {
    Inst().listeners.msgs.Remove(cmd, listener.GetCallback());
}

void NetCenter::ListenCS(std::string_view cmd, const ScriptListener& listener) {
    Inst().listeners.csmsgs.Add(cmd, listener);
}

void NetCenter::IgnoreCS(std::string_view cmd, const ScriptListener& listener) {
    Inst().listeners.csmsgs.Remove(cmd, listener);
}

void NetCenter::ListenHot(std::string_view cmdAction, const MessageListener& listener) {
    Inst().listeners.hotmsgs.Add(cmdAction, listener.GetCallback());
}

void NetCenter::IgnoreHot(std::string_view cmdAction, const MessageListener& listener) {
    Inst().listeners.hotmsgs.Remove(cmdAction, listener.GetCallback());
}

std::vector<std::string> NetCenter::ListenedKeys() {
    std::set<std::string> keys;
    const Listeners& listeners = Inst().listeners;
    listeners.msgs.AddKeys(keys);
    listeners.csmsgs.AddKeys(keys);
    listeners.hotmsgs.AddKeys(keys);
    return {keys.begin(), keys.end()};
}

size_t NetCenter::CountListeners(std::string_view key) {
    const Listeners& listeners = Inst().listeners;
    return listeners.msgs.Count(key) + listeners.csmsgs.Count(key) + listeners.hotmsgs.Count(key);
}

void NetCenter::Connect(const std::string& server, int port) {
    Log::Info("connect to {0}:{1}", server, port);
    RetireSocket();
    Inst().refusalLogged = false;
    Inst().netSocket =
        std::make_unique<NetSocket>(server, port,
                                    NetSocket::Callbacks{
                                        .onTcpConnected = [] { EventCenter::Post(Events::SOCKET_CONNECT_FINISH); },
                                        .onReady = [bindUser = NetSender::WrapBindUser().jobj().Dump()](
                                                       NetSocket& socket) { OnReady(socket, bindUser); },
                                        .onHeartbeat = [] { EventCenter::Post(Events::SOCKET_RECV_HEARTBEAT); },
                                        .onRecv = OnRecv,
                                        .onConnectFailed = OnConnectFailed,
                                        .onClose = OnClose,
                                        .onError = OnError,
                                        .isBacklogged = IsBacklogged,
                                    });
}

void NetCenter::Close() {
    if (HasSocket()) Log::Info("Close socket by Close");
    RetireSocket();
}

void NetCenter::Clear() {
    const std::scoped_lock lock(Inst().queueMutex);
    Inst().queue.clear();
    Inst().queuedBytes = 0;
}

void NetCenter::Shutdown() {
    Close();
    Inst().retired.clear();
    Clear();
    Inst().listeners = {};
}

bool NetCenter::HasSocket() { return Inst().netSocket && !Inst().netSocket->IsStopped(); }

std::optional<SocketTraffic> NetCenter::Traffic() {
    if (!HasSocket()) return std::nullopt;
    return Inst().netSocket->Traffic();
}

void NetCenter::Send(const Json& message) {
    if (NetSocket* socket = ReadySocket()) socket->Send(message.Dump());
}

void NetCenter::SendHotMessage(std::string_view text) {
    if (NetSocket* socket = ReadySocket()) socket->Send(text);
}

void NetCenter::FireVerify(const Shooter& shooter, const ShotReport& shot) {
    if (NetSocket* socket = ReadySocket()) socket->FireVerify(shooter, shot);
}

void NetCenter::CatchVerify(const Shooter& shooter, const HitReport& hit) {
    if (NetSocket* socket = ReadySocket()) socket->CatchVerify(shooter, hit);
}

void NetCenter::CatchVerify2(const Shooter& shooter, const HitReport& hit) {
    if (NetSocket* socket = ReadySocket()) socket->CatchVerify2(shooter, hit);
}

void NetCenter::OnRecv(std::optional<Json> message, size_t bytes) {
    Queue({.message = std::move(message), .bytes = bytes});
}

bool NetCenter::TakeHeldBack() { return Inst().heldBack.exchange(false); }

void NetCenter::Update() {
    while (const std::optional<Entry> entry = TakeMessage()) {
        if (IsForged(*entry)) {
            Refuse(*entry);
            continue;
        }
        const Json& message = *entry->message;
        std::string key;
        try {
            key = GetCmdAction(message);
            Dispatch(key, message);
        } catch (const std::exception& failure) {
            Log::Error("NetCenter exception: {0}\nstacktrace: {1}", failure.what(),
                       Format("while handling \"{0}\"", key));
        }
    }
    if (!HasSocket()) RetireSocket();
    std::erase_if(Inst().retired, [](const auto& socket) { return socket->HasEnded(); });
}

std::string NetCenter::GetCmdAction(const Json& message) {
    std::string key = message["cmd"].AsString();
    const Json& result = message["result"];
    if (!result.IsAbsent() && !result.IsObject()) throw Error("The \"result\" of \"{0}\" is no object", key);
    if (const Json& action = result["action"]; action.HasValue()) key.append(1, '_').append(action.AsString());
    return key;
}

}  // namespace Fish
