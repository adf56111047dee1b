#pragma once

/// What the hall socket raises on `Notification`, each with an empty argument.
namespace Host::HallEvents {

/// A reconnect begins.
inline constexpr const char* MSG_NET_RECONNECTED = "MSG_NET_RECONNECTED";
/// A new connection stands. Only requests sent from now on reach it.
inline constexpr const char* EVENT_TYPE_SOCKET_SUCCESS = "EVENT_TYPE_SOCKET_SUCCESS";
/// A frame has arrived, whatever it held.
inline constexpr const char* MSG_HEART_BEAT = "MSG_HEART_BEAT";
/// The server's first answer after a connect, which is recognised by this very text.
inline constexpr const char* user_info = "user_info";

}  // namespace Host::HallEvents
