/*
 * Exercises the model behind local notifications: scheduling them from the server's list, the gift
 * for allowing them, and opening a feature from a tapped one. A recording device stands in for the
 * platform, so tests can read which alarms were set or cancelled. Replies are parsed from JSON and
 * handed to the model's handlers directly. Two things last beyond a test, the model and the stored
 * switches, and the fixture resets both.
 */
#include <gmock/gmock.h>

#include "engine/base/stored_settings.h"
#include "plugin/activities/common/activity_btn.h"
#include "plugin/activities/common/activity_push_gift_model.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/global.h"
#include "plugin/net/net_center.h"
#include "plugin/sdk/sdk_interface.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using Type = EPushNotificationType;

/// A device that notes what is scheduled and cancelled on it.
class RecordingSdk : public SDKInterface {
public:
    int IsAllowedNotification() override { return allowed; }
    // Keeps the delay under its alarm id, so scheduling the same id again overwrites the earlier
    // delay. The texts are ignored.
    void PushLocalNotification(int alarmId, int64_t delay, Str, Str, Str, Str) override { pushed[alarmId] = delay; }
    void CancelLocalNotification(int alarmId) override { cancelled.push_back(alarmId); }

    // Stands for the permission given by the player. 1 is allowed, and a test sets 0 to refuse it.
    int allowed = 1;
    std::map<int, int64_t> pushed;
    std::vector<int> cancelled;
};

// The recording device is put in place before a test runs, so no alarm reaches a real platform.
class PushGiftModel : public FishStage {
protected:
    void SetUp() override {
        FishStage::SetUp();
        Global::sdkInterface = sdk;
        // The switches are kept in stored settings and not in the model. Deleting the keys returns
        // each to its default, which is on.
        for (int type = 10001; type <= 10018; ++type) StoredSettings::DeleteKey(Format("PUSH_NOTICE_TYPE_{0}", type));
        *ActivityPushGiftModel::inst() = {};
    }

    // Wraps the entries in a successful reply. Several entries are passed as one text, separated
    // by commas.
    static void List(const std::string& entries) {
        ActivityPushGiftModel::inst()->HandlePushNoticeInfoMessage(
            Json::Parse(R"({"result": {"code": 0, "ret": {"push_list": [)" + entries + "]}}}"));
    }

    // Shared with Global, so the test can still read the records after the model has used the
    // device.
    std::shared_ptr<RecordingSdk> sdk = std::make_shared<RecordingSdk>();
};

TEST_F(PushGiftModel, TheHatchingRemindersShareTheFirstOnesSwitch) {
    StoredSettings::SetInt("PUSH_NOTICE_TYPE_10015", 0);  // Its own key is not read.
    // The server counts seconds and the device milliseconds: 3,000,000 s become 3,000,000,000 ms,
    // more than the 2,147,483,647 that a signed 32-bit number holds.
    List(R"({"id": 10015, "remain_seconds": 3000000, "push": 1}, {"id": 10001, "remain_seconds": 3600, "push": 0})");
    EXPECT_EQ(sdk->pushed.at(10015), 3'000'000'000) << "milliseconds, past 32 bits";
    EXPECT_THAT(sdk->cancelled, testing::ElementsAre(10001)) << "the server does not want it raised";

    // Turning off the first hatching reminder turns off the eighth as well, because they read one
    // switch. LuckGold has its own and stays on.
    ActivityPushGiftModel::SetPlayerPrefsToggleState(Type::Incubate1, false);
    EXPECT_FALSE(ActivityPushGiftModel::GetPlayerPrefsToggleState(Type::Incubate8));
    EXPECT_TRUE(ActivityPushGiftModel::GetPlayerPrefsToggleState(Type::LuckGold));
    // With the switch off nothing is scheduled, yet the notice is still kept. The new list
    // replaces the two earlier entries, so one remains.
    sdk->pushed.clear();
    List(R"({"id": 10015, "remain_seconds": 60, "push": 1})");
    EXPECT_TRUE(sdk->pushed.empty());
    EXPECT_EQ(ActivityPushGiftModel::inst()->Notices.size(), 1u);

    sdk->allowed = 0;
    sdk->cancelled.clear();
    List(R"({"id": 10001, "remain_seconds": 60, "push": 0})");
    EXPECT_TRUE(sdk->cancelled.empty()) << "nothing is scheduled or cancelled without the permission";
}

TEST_F(PushGiftModel, ARefusedReplyChangesNothing) {
    ActivityPushGiftModel& model = *ActivityPushGiftModel::inst();
    EXPECT_EQ(model.ErrorCode, -1);
    EXPECT_TRUE(model.IsGetReward()) << "taken until the server says otherwise";
    model.HandleGiftInfoMessage(Json::Parse(R"({"result": {"code": 0, "res": {"state": 0, "next_ts": 99}}})"));
    EXPECT_FALSE(model.IsGetReward());
    EXPECT_EQ(model.RewardTS, 99);
    // A refusal hands over its code but not its state: the 1 sent here would mean taken, and the
    // gift must stay claimable.
    model.HandleGiftInfoMessage(Json::Parse(R"({"result": {"code": 3, "res": {"state": 1}}})"));
    EXPECT_EQ(model.ErrorCode, 3);
    EXPECT_FALSE(model.IsGetReward());
    model.HandleGetGiftMessage(Json::Parse(R"({"result": {"code": 2}})"));
    EXPECT_FALSE(model.IsGetReward()) << "a refused claim leaves the gift claimable";
    // An entry that gives only an id is still listed. It is the entry that the failed reply below
    // must leave in place.
    List(R"({"id": 10001})");
    ActivityPushGiftModel::inst()->HandlePushNoticeInfoMessage(Json::Parse(R"({"result": {"code": 5}})"));
    EXPECT_EQ(model.Notices.size(), 1u) << "a failed list keeps the old one";
}

// The notification that opened the game opens its feature; a parameter that names none opens nothing.
TEST_F(PushGiftModel, ATappedNotificationOpensItsFeatureAndAnyOtherParameterNothing) {
    std::vector<std::string> tabs;
    Object listener;
    EventCenter::Listen(Events::EVT_SHOW_ACTIVITY,
                        {&listener, [&](const std::string&, const std::string& tab) { tabs.push_back(tab); }});
    // These cover a word, an empty text, a number that belongs to no notice, a valid number with a
    // letter after it and a negative one. Reading only the leading digits would wrongly accept
    // 10001x.
    for (const char* nothing : {"abc", "", "10099", "10001x", "-10001"}) {
        ActivityPushGiftModel::ProcessNotificationParam(nothing);
        // Opening may take some frames, so a few steps pass before the test concludes that nothing
        // opened.
        Step(3);
        EXPECT_THAT(tabs, testing::IsEmpty()) << '"' << nothing << '"';
        EXPECT_FALSE(IsShown("hatch_main")) << '"' << nothing << '"';
    }
    // 10002 asks for a tab of the activity window by event, while 10013 opens the hatching popup
    // itself.
    ActivityPushGiftModel::ProcessNotificationParam("10002");
    WaitUntil("the activity window is asked for", [&] { return !tabs.empty(); });
    EXPECT_THAT(tabs, testing::ElementsAre("鸿运当头"));
    ActivityPushGiftModel::ProcessNotificationParam("10013");
    WaitFor("hatch_main");
}

// The fortune gift has no page, so no table sends the player to it.
TEST(ActivityButton, EveryTableOpensTheDailyTasks) {
    // The table's multiple does not matter; values on both sides of 300 and far above it give the
    // same tab.
    for (const int multiple : {1, 299, 300, 10000}) EXPECT_EQ(ActivityBtn::TableTab(multiple), "每日任务") << multiple;
}

}  // namespace
}  // namespace Fish
