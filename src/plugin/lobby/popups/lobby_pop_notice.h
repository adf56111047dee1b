#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "plugin/core/prelude.h"

namespace Fish {

struct MsgGameData;

/// The windows that may greet the player in the lobby, in a fixed order, one at a time: each of them asks for the
/// next when it closes. A minor's login limit replaces the series by one window.
class LobbyPopNotice {
public:
    static void Describe(Class<LobbyPopNotice>& c);
    static const std::shared_ptr<LobbyPopNotice>& inst();

    /// Fills the queue afresh for the player's state.
    static void Init();
    /// Handles the key at the head of the queue.
    static void ShowNotice();
    /// Takes the hall's game data.
    static void InitGameData(const MsgGameData& record);
    /// A push notification's parameter; one that is not empty queues its popup.
    static void UpdateNotificationParam(const std::string& param);
    /// Forgets what this login has shown.
    static void Release();

    /// The queue; the head is first.
    static inline std::vector<std::string> pops;
    /// Windows outside the series that are open over the lobby, such as the verification, which opens by itself
    /// and may follow itself. The series waits until the last of them has gone and asks for the next window.
    static inline int holdingWindows = 0;
    static inline bool isFirstFish = false;

    bool isPop = true;
    bool isThreeDayGiftPoped = false;
    bool isFestivalCheckinCanPoped = true;
    bool autoHallNotice = false;
    /// A VIP top-up text that waits to be shown.
    std::string isShowVipAddStr;
    bool isFirstFlap = true;
    std::string pushParam;

    /// Opens the feature that a push notification names. The push gifts put it in place.
    std::function<void(const std::string& param)> processNotificationParam = [](const std::string&) {};
    /// Whether the discount wheel has an offer waiting for the lobby, which it then forgets. The wheel puts it in
    /// place.
    std::function<bool()> takeDoleOffer = [] { return false; };

private:
    static void RemoveHead();
    static void ShowFlapFace();
};

/// What the server says of the activity poster.
class NoticeFlapData {
public:
    static void Describe(Class<NoticeFlapData>& c);
    static const std::shared_ptr<NoticeFlapData>& inst();

    /// The next poster reply starts the lobby's popups.
    bool isInitFlap = false;
    bool needFlapFace = false;
    int noticeCount = 0;
    /// Whom the poster was shown to in this run.
    int64_t FlapUserId = 0;
};

}  // namespace Fish
