#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/socket_traffic.h"
#include "plugin/net/message_listener.h"
#include "plugin/net/transport/verify_frames.h"

namespace Fish {

/// The game's one connection to its server. It hands out what was received once a frame, by dispatch key, and posts
/// the socket events. Main thread only. Connect through NetMonitor, and make requests through NetSender.
///
///     NetCenter::Listen(Messages::logout, {this, &NetMonitor::OnMessageLogout});
class NetCenter {
public:
    /// Takes the dispatch key and the message as JSON text.
    using ScriptListener = Callback<std::string, std::string>;

    // A message reaches these three kinds in this order. Listening again moves a listener to the end of its list.
    // The program's own listeners and those of the hot-update module take the key's record, built once for both.
    static void Listen(std::string_view cmd, const MessageListener& listener);
    static void Ignore(std::string_view cmd, const MessageListener& listener);
    static void ListenCS(std::string_view cmd, const ScriptListener& listener);
    static void IgnoreCS(std::string_view cmd, const ScriptListener& listener);
    static void ListenHot(std::string_view cmdAction, const MessageListener& listener);
    static void IgnoreHot(std::string_view cmdAction, const MessageListener& listener);
    /// The dispatch keys that a listener of any kind waits for now, in alphabetical order.
    static std::vector<std::string> ListenedKeys();
    /// How many listeners of any kind wait for the key, of those whose owners live.
    static size_t CountListeners(std::string_view key);

    /// Ends the current connection and begins another; the outcome arrives as an event.
    static void Connect(const std::string& server, int port);
    /// Ends the connection without a "socket_closed" message.
    static void Close();
    /// Drops the messages that wait to be handed out.
    static void Clear();
    /// At exit: closes, waits for the socket threads and forgets every listener.
    static void Shutdown();
    /// Connecting or connected.
    static bool HasSocket();
    /// None without a socket.
    static std::optional<SocketTraffic> Traffic();

    // While the connection is not ready, these post "socket_not_connected" and send nothing.
    static void Send(const Json& message);
    static void SendHotMessage(std::string_view text);
    static void FireVerify(const Shooter& shooter, const ShotReport& shot);
    static void CatchVerify(const Shooter& shooter, const HitReport& hit);
    static void CatchVerify2(const Shooter& shooter, const HitReport& hit);

    /// Queues a message as if it had just been received, `bytes` long. Any thread. One whose "cmd" is a key that only
    /// the program itself gives, such as "socket_closed", is refused when its turn comes.
    static void OnRecv(std::optional<Json> message, size_t bytes = 0);
    /// What the queue may hold of received messages, by their inflated size, before the socket reads no more.
    static constexpr size_t kMostQueuedBytes = 1 << 20;
    /// Whether the queue has reached that limit since the last call: the socket has then stopped reading, and what
    /// the server sent since waits in the connection for the game, not for the server.
    static bool TakeHeldBack();
    /// The per-frame step: hands out the waiting messages in order. A failure is logged and ends only its message.
    static void Update();

    /// A message's dispatch key: its "cmd", then "_" and the "action" of its "result" if there is one.
    /// Throws when "result" is no object.
    static std::string GetCmdAction(const Json& message);
};

}  // namespace Fish
