/*
 * Registers the component types of the lobby with the engine's scene registry, in two calls to one
 * variadic template.
 */
#include "plugin/lobby/lobby/register_lobby.h"

#include "engine/scene/registry.h"
#include "plugin/battle/table/room_list.h"
#include "plugin/lobby/lobby/lobby_ui.h"
#include "plugin/lobby/menu/help_buttons.h"
#include "plugin/lobby/menu/lobby_menu.h"
#include "plugin/lobby/menu/lobby_music.h"
#include "plugin/lobby/menu/season_entry.h"
#include "plugin/lobby/menu/setting.h"
#include "plugin/lobby/notices/game_notify.h"
#include "plugin/lobby/notices/game_red_dot.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/lobby/popups/notice.h"
#include "plugin/lobby/popups/update_view.h"
#include "plugin/lobby/rooms/room_picker.h"
#include "plugin/lobby/rooms/unlock_fish_room_box.h"

namespace Fish {

// A new component of the lobby has to join one of these lists, with its header included above. The
// nested RoomList::RoomInfo is named beside RoomList because the lists name types one by one.
void RegisterLobby() {
    Register<LobbyUI, LobbyMenu, LobbyMusic, Setting, SeasonEntry, BtnHelp, BtnAssistant, GameNotify, GameRedDot>();
    Register<LobbyPopNotice, NoticeFlapData, Notice, UpdateView, PayFailedView, RoomList, RoomList::RoomInfo,
             RoomPicker, LobbyModeNew, LobbyMode, LobbyModeTips, UnlockFishRoomBox, UnlockRoomSlider>();
}

}  // namespace Fish
