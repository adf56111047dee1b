#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/value.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Skeleton;
}

namespace Fish {

class DownloadView;

/// What both room pickers do: lock the cards that the cannon does not open, and fetch a room's resources before its
/// first entry.
class RoomPicker : public Component {
public:
    static void Describe(Class<RoomPicker>& c);
    RoomPicker();

    /// Enters at once when nothing is missing, else after the download; a failed download is tried again.
    void EnterRoom(int roomId, Ref<Skeleton> card, Ref<DownloadView> downloadView, std::vector<std::string> groups);
    static void CheckRoom(const Ref<Skeleton>& card, int roomId);
    void CheckRoomRes(const Ref<Skeleton>& card, const std::vector<std::string>& groups);
    /// Marks the cards whose resources are still to be fetched.
    virtual void CheckAllRoomRes();

    void OnBtnRoom1();
    void OnBtnRoom2();
    void OnBtnRoom3();
    void OnBtnRoom4();

    Ref<Skeleton> room1, room2, room3, room4;
    Ref<DownloadView> download1, download2, download3, download4;
    bool destroyed = false;
    bool downloading = false;

protected:
    static const std::vector<std::string>& GroupsOf(int card);
    static Ref<DownloadView> WaitingViewOf(const Ref<Skeleton>& card);

private:
    void MarkDestroyed() { destroyed = true; }
    Routine ReEnterRoom(int roomId, Ref<Skeleton> card, Ref<DownloadView> downloadView,
                        std::vector<std::string> groups);
};

/// The lobby's five rooms on a sliding list.
class LobbyModeNew : public RoomPicker {
public:
    static void Describe(Class<LobbyModeNew>& c);

    void Refresh();
    void CheckRooms();
    void CheckAllRoomRes() override;
    void OnBtnRoom5();
    void Go2Room5(const ValueList& args);

    Ref<Skeleton> room5_xiyou, room5_shanhai, room5;
    int room5Id = 28006;
    Ref<Node> list;
    /// The list has slid in during this run.
    static inline bool showed = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnGameData();
};

/// The older picker of four rooms.
class LobbyMode : public RoomPicker {
public:
    static void Describe(Class<LobbyMode>& c);

    void Refresh();
    void CheckRooms();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnGameData();
};

/// A hint about the bigger rooms, shown once an install to a player who has been at a table.
class LobbyModeTips : public WindowBase {
public:
    static void Describe(Class<LobbyModeTips>& c);

    void OnBtnOk();

    /// A table has been entered in this run.
    static inline bool enteredRoom = false;
    static inline bool showed = false;

private:
    void OnStart() override;
};

}  // namespace Fish
