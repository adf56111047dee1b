#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "plugin/config/config.h"

namespace engine {
template <class T>
class Class;
}

namespace Fish {

/// The kinds of local notice that the server may ask for; each is also the device's alarm id.
enum class EPushNotificationType {
    None = 0,
    LuckGold = 10001,
    LuckCome = 10002,
    SupperBoss = 10003,
    MainActivity = 10004,
    Incubate1 = 10011,
    Incubate2 = 10012,
    Incubate3 = 10013,
    Incubate4 = 10014,
    Incubate5 = 10015,
    Incubate6 = 10016,
    Incubate7 = 10017,
    Incubate8 = 10018,
};

/// One notice of the server's list.
struct NoticeWrapper {
    EPushNotificationType NoticeType = EPushNotificationType::None;
    std::string Title, SubTitle, Content;
    /// The label of the notice's switch in the settings window.
    std::string UI;
    float RemainSeconds = 0;
    bool IsPushNotice = false;

    static NoticeWrapper FromJson(const engine::Json& entry);
};

/// One line of the weekly gift.
struct RewardItem {
    Config::Row<Config::Item> Item;
    int Count = 0;
};

/// The weekly gift for allowing notices, the server's list of local notices and the device's part in them. The
/// replies come in raw; the switches live in the stored settings.
class ActivityPushGiftModel {
public:
    static void Describe(engine::Class<ActivityPushGiftModel>& c);
    static const std::shared_ptr<ActivityPushGiftModel>& inst();

    void HandleGiftInfoMessage(const engine::Json& message);
    void HandleGetGiftMessage(const engine::Json& message);
    void HandlePushNoticeInfoMessage(const engine::Json& message);

    static void SendUpdateGiftInfoMessage();
    static void SendGetGiftMessage();

    bool IsGetReward() const { return State == 1; }
    int GetErrorCode() const { return ErrorCode; }

    static bool IsEnableNotification();
    static void OpenMobileNotificationView();
    static void PushMobileNotification(int alarmId, int delaySeconds, const std::string& title,
                                       const std::string& subtitle, const std::string& content,
                                       const std::string& param);
    static void CancelMobieNotification(int alarmId);
    static std::string GetNotificationParam();
    /// Opens the feature that a tapped notice names; anything else is ignored.
    static void ProcessNotificationParam(const std::string& param);

    static std::string GetPlayerPrefsKey(EPushNotificationType type);
    /// The hatching reminders all read the switch of the first one. On when nothing is stored.
    static bool GetPlayerPrefsToggleState(EPushNotificationType type);
    static void SetPlayerPrefsToggleState(EPushNotificationType type, bool on);

    std::vector<NoticeWrapper> Notices;
    int ErrorCode = -1;
    int State = 1;
    int64_t RewardTS = 0;
};

/// Opens a tab of the activity window once the group "activity" is on the device; a failed download does nothing.
void OpenActivityTab(const std::string& tab);

}  // namespace Fish
