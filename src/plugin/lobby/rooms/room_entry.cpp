// The gate that every way into a table passes.

#include "engine/base/log.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/room_list.h"
#include "plugin/config/config.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/monitor_context.h"
#include "plugin/net/net_monitor.h"
#include "plugin/net/requests/table_requests.h"
#include "plugin/weapons/fire/logic.h"

namespace Fish {
namespace {

constexpr int kQuickStart = 0;
// A table id divided by this gives its room: table 280020003 yields 28002.
constexpr int kTableIdsPerRoom = 10000;

void Tip(const std::string& text) { MessageTip::Inst()->Show(text); }

/// Whether the player may enter the room, with a tip when not.
bool MayEnter(int roomId) {
    const auto room = RoomList::inst()->GetRoomInfo(roomId);
    if (!room) {
        Log::Warning("There is no room {0}", roomId);
        return false;
    }
    if (Me::weaponId < room->minWeapon) {
        const auto weapon = Config::GetWeapon(room->minWeapon);
        // The tip names the cannon by its multiple; without a config row for it, the bare weapon
        // id fills the text.
        Tip(Config::StrFormat("string_fangjiantiaozhuan2", weapon ? weapon->multiple : room->minWeapon));
        return false;
    }
    if (HandlerPlayerProperty::inst()->gold < room->minGold) {
        Tip(Config::StrFormat("string_fangjiantiaozhuan1", room->minGold));
        return false;
    }
    return true;
}

void Enter(int roomId, bool forceEnter, bool straightToTable) {
    if (!NetMonitor::Inst()->CheckState()) return;
    // A quick start names no room, so neither cannon nor gold is tested here.
    if (roomId > kQuickStart && !MayEnter(roomId)) return;
    // With no table held there is nothing to leave: the game scene loads at once, and
    // `straightToTable` has no say on this path.
    if (Game::roomId < 1) {
        Logic::enterRoomId = roomId;
        MonitorContext::inst.loadScene("game", "game");
        return;
    }
    // From a table, a move starts by leaving it. Without force, asking for room 28002 while at
    // table 280020003 gets only the tip, and so does a quick start; with force, both leave the
    // table, even for the same room.
    if (forceEnter || (roomId != kQuickStart && roomId != Game::roomId / kTableIdsPerRoom)) {
        Logic::enterRoomId = roomId;
        if (straightToTable) RoomList::inst()->autoQuickStart = true;
        NetSender::LeaveGame();
        return;
    }
    Tip(Config::Str(roomId != kQuickStart ? "string_jinzhutiaozhuan5" : "string_jinzhutiaozhuan6"));
}

}  // namespace

void Logic::EnterRoom(int roomId, bool forceEnter) { Enter(roomId, forceEnter, false); }

void Logic::EnterGameRoom(int roomId, bool forceEnter) { Enter(roomId, forceEnter, true); }

}  // namespace Fish
