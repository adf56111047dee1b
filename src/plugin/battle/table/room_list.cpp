/*
 * Holds the rooms that a room list record names and answers lookups by room id. Init replaces the
 * whole list with the new record, and the two Describe methods name the members that the class
 * binding exposes.
 */
#include "plugin/battle/table/room_list.h"

#include "plugin/config/config.h"
#include "plugin/messages/lobby_records.h"

namespace Fish {

void RoomList::RoomInfo::Describe(Class<RoomInfo>& c) {
    c.ReadOnlyField("roomId", &RoomInfo::roomId)
        .ReadOnlyField("roomName", &RoomInfo::roomName)
        .ReadOnlyField("minGold", &RoomInfo::minGold)
        .ReadOnlyField("minWeapon", &RoomInfo::minWeapon);
}

void RoomList::Describe(Class<RoomList>& c) {
    c.StaticProperty("inst", &inst)
        .RuntimeField("autoQuickStart", &RoomList::autoQuickStart)
        .Method("GetRoomInfo", &RoomList::GetRoomInfo);
}

const std::shared_ptr<RoomList>& RoomList::inst() {
    // Made on the first call; later calls return the same list.
    static const auto list = std::make_shared<RoomList>();
    return list;
}

void RoomList::Init(const MsgRoomList& record) {
    dict.clear();
    for (const MsgRoomList::Room& room : record.rooms) {
        auto info = std::make_shared<RoomInfo>(RoomInfo{.roomId = room.rid,
                                                        .roomName = Config::Str(room.sceneName),
                                                        .minGold = room.min_chip,
                                                        .minWeapon = room.gLv});
        dict.emplace(room.rid, std::move(info));
    }
}

std::shared_ptr<const RoomList::RoomInfo> RoomList::GetRoomInfo(int roomId) const {
    const auto found = dict.find(roomId);
    // The shared pointer keeps an info alive for its holder even after a later Init has cleared
    // the list; an unknown id gives null.
    return found == dict.end() ? nullptr : found->second;
}

}  // namespace Fish
