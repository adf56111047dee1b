#pragma once

namespace Fish {

/// The gates that the player passes on the way to a table, and to a shot.
class Logic {
public:
    /// Whether the local player may fire now. A refusal may open the shop or a message box.
    static bool CanFire();
    /// Asks for the highest unlocked multiple that the displayed gold pays for, if there is one.
    static void SetMaxWeapon();

    // The one way into a table; room 0 lets the server choose. They live with the rooms, in plugin/lobby/rooms.
    /// Checks the connection, the cannon and the gold, then loads the table or first leaves the current one.
    static void EnterRoom(int roomId, bool forceEnter);
    /// The same from a table, going straight to the other room's table.
    static void EnterGameRoom(int roomId, bool forceEnter);

    /// The room to enter next; 0 or less lets the server choose.
    static inline int enterRoomId = 0;
};

}  // namespace Fish
