#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/registry.h"
#include "plugin/core/prelude.h"

namespace Fish {

struct MsgRoomList;

/// The rooms of the fish game, as the server lists them once a login.
class RoomList {
public:
    /// One room.
    struct RoomInfo {
        int roomId = 0;
        std::string roomName;
        int minGold = 0;
        int minWeapon = 0;  ///< The lowest cannon (weapon id) that may enter.

        static void Describe(Class<RoomInfo>& c);
    };

    static void Describe(Class<RoomList>& c);
    static const std::shared_ptr<RoomList>& inst();

    /// Rebuilds the table. Of two rooms with one id, the first counts.
    void Init(const MsgRoomList& record);
    /// Null when there is no such room.
    std::shared_ptr<const RoomInfo> GetRoomInfo(int roomId) const;

    std::map<int, std::shared_ptr<const RoomInfo>> dict;
    /// The next leave of the local player's table goes straight to another table.
    bool autoQuickStart = false;
};

}  // namespace Fish
