/*
 * Declares typed constants for signals about the connection, resources, screen and sound. Each
 * pairs the text that the bus uses as its key with the argument types that C++ code must match.
 * Scripts see only the text, so it has to stay as it is for them.
 */
#pragma once

#include "plugin/core/events/event_center.h"

// Events of the connection, the screen and the resources.
namespace Fish::Events {

// Connection
inline constexpr Event<> SOCKET_CONNECT_SUCCESS{"socket_connect_success"};
// None of the connection events carries a cause or a socket, so a listener learns only that it
// happened.
inline constexpr Event<> SOCKET_CONNECT_FAILED{"socket_connect_failed"};
inline constexpr Event<> SOCKET_CONNECT_ERROR{"socket_connect_error"};
inline constexpr Event<> SOCKET_NOT_CONNECTED{"socket_not_connected"};
inline constexpr Event<> SOCKET_CONNECT_FINISH{"socket_connect_finish"};
inline constexpr Event<> SOCKET_SEND_FINISH{"socket_send_finish"};
inline constexpr Event<> SOCKET_READ_FINISH{"socket_read_finish"};
inline constexpr Event<> SOCKET_RECV_HEARTBEAT{"socket_recv_heartbeat"};
inline constexpr Event<> LOGIN_FINISH{"login_finish"};

// Resources
inline constexpr Event<> RES_SYNC_SUCCESS{"res_sync_success"};
/// fileName
inline constexpr Event<std::string> RES_SYNC_FAILED{"res_sync_failed"};

// Screen, touch and sound
inline constexpr Event<> DEVICE_ORIENTATION{"device_orientation"};
inline constexpr Event<> SCREEN_SIZE_CHANGED{"screen_size_changed"};
/// level
inline constexpr Event<int> SET_GRAPHIC_QUALITY{"set_graphic_quality"};
/// level
inline constexpr Event<int> SET_FPS_LEVEL{"set_graphic_quality"};
inline constexpr Event<> EVT_TOUCH_UP{"evt_touch_up"};
/// world position, title, description, autoHide
inline constexpr Event<Vec3, std::string, std::string, bool> COMMON_TIPS_SHOW{"common_tips_show"};
inline constexpr Event<> COMMON_TIPS_HIDE{"common_tips_hide"};
// This key is in capitals, unlike most here, and the bus compares case: fmod_stop_alleffect would
// reach nobody.
inline constexpr Event<> FMOD_STOP_ALLEFFECT{"FMOD_STOP_ALLEFFECT"};
/// music
inline constexpr Event<std::string> SPECIAL_GAME_MUSIC_BGN{"special_game_music_begin"};
/// music
inline constexpr Event<std::string> SPECIAL_GAME_MUSIC_END{"special_game_music_end"};
inline constexpr Event<> NEXT_DAY_TRIGGER{"NEXT_DAY_TRIGGER"};

}  // namespace Fish::Events
