#include "engine/base/files.h"
#include "engine/ui/image.h"
#include "plugin/activities/common/activity_btn.h"
#include "plugin/activities/common/activity_push_gift_model.h"
#include "plugin/core/game_context.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "tests/journeys/fish_journey.h"
#include "tests/journeys/notice_sdk.h"

namespace Fish {
namespace {

// This one row governs two notices, 10011 and 10012.
constexpr char kHatchRow[] = "push_setting/anchor/window_body/rows/viewport/content/row_10011";

class ActivityJourney : public FishJourney {
protected:
    /// Logs in with a fresh device, and waits until the server's notices have been handed to it.
    void Arrive() {
        // Each call makes a new recorder, so after a restart its lists hold only what the device
        // has been told since.
        sdk = std::make_shared<NoticeSdk>();
        // The hook has to be in place before the login. It captures its own copy of the pointer,
        // so the device lives as long as the hook even when sdk is replaced.
        GameContext::inst.connectSdk = [device = sdk] { Global::sdkInterface = device; };
        LogInToQuietLobby();
        // A notice counts whether it was scheduled or cancelled, since some, such as 10012 here,
        // are only cancelled.
        WaitUntil("the notices are listed", [this] { return sdk->pushed.size() + sdk->cancelled.size() >= 5; });
    }

    /// The entry button fetches the window's pages, then opens it on the push gift.
    void OpenActivityWindow() {
        WaitUntil("the activity pages are on the device", [] { return !Find<ActivityBtn>("activity_entry")->syncing; });
        Press("activity_entry");
        WaitFor("activity/anchor/window_body/page/push_gift");
        Wait(0.5f);
    }

    // Null until the first Arrive, and replaced by each later one.
    std::shared_ptr<NoticeSdk> sdk;
};

JOURNEY(ActivityJourney, ActivityPushGift) {
    Arrive();
    EXPECT_EQ(sdk->pushed.at(10001), 3'600'000);
    EXPECT_EQ(sdk->params.at(10003), "10003");
    EXPECT_TRUE(sdk->cancelled.contains(10012)) << "no egg hatches in the second pit";

    OpenActivityWindow();
    Screenshot("activity_push_gift");
    Press("activity/anchor/window_body/tabs/column/tab_2");
    WaitFor("activity/anchor/window_body/page/activity_share");
    Wait(0.3f);
    EXPECT_FALSE(IsShown("push_gift")) << "one page at a time";
    Screenshot("activity_share");
    WaitUntil("the share page has kept the server's picture for the native share",
              [] { return engine::Files::Exists(engine::Files::DataDir() / "beauty_share.png"); });
    // The desktop has no messaging app to share to, and says so.
    Press("activity_share/share");
    WaitForRequest("get_share_info/get_share_info");
    WaitForText("which this computer does not have");
    Press("activity/anchor/window_body/tabs/column/tab_1");
    WaitFor("push_gift/get");
    Wait(0.3f);
    EXPECT_TRUE(IsShown("push_gift/bell/plus")) << "the bell marks the gift that is still to take";
    // Taken just before the press, so the difference below is the gift's gold alone.
    const int64_t gold = standIn->accounts.Sample().gold;
    Press("push_gift/get");
    WaitFor("reward_5");
    Wait(0.5f);
    Screenshot("activity_push_gift_reward");
    for (const char* slot : {"reward_5/bg/1/icon", "reward_5/bg/2/icon"})
        EXPECT_TRUE(Find<engine::Image>(slot)->sprite) << slot << ": the gold and the diamonds show their icons";
    WaitUntilGone("reward_5");
    EXPECT_EQ(standIn->accounts.Sample().gold - gold, 20000);
    // The shown gold may trail the server's balance, so it is awaited rather than compared at
    // once.
    WaitUntil("the shown gold is the server's",
              [this] { return HandlerPlayerProperty::inst()->gold == standIn->accounts.Sample().gold; });
    WaitUntil("the gift shows as taken", [] { return ActivityPushGiftModel::inst()->IsGetReward(); });
    Step(2);
    EXPECT_FALSE(IsShown("push_gift/bell/plus")) << "nothing is left to take";
    Screenshot("activity_push_gift_taken");
    // A second press is answered with a tip alone; the request count below stays at 1.
    Press("push_gift/get");
    WaitForText("You have collected this week's gift already.");
    EXPECT_EQ(standIn->fish.Received("game/get_push_gift_reward").size(), 1u);

    // The hatching reminders are one switch; turning it off cancels all of them when the window closes.
    Press("push_gift/setting");
    WaitFor(kHatchRow);
    Wait(0.5f);
    // The template row and one a kind of notice, the hatching reminders as one.
    EXPECT_EQ(Find("push_setting/anchor/window_body/rows/viewport/content")->ChildCount(), 5);
    // Otherwise the tip from the second press could still be in the next screenshot.
    WaitUntil("the tip of the taken gift has gone",
              [] { return !ShowsText("You have collected this week's gift already."); });
    Screenshot("activity_push_setting");
    // The login already cancelled 10012, so without clearing, the wait below could pass on that
    // old entry.
    sdk->cancelled.clear();
    Press(std::string(kHatchRow) + "/switch");
    // The switch changes its label at once, but the notices are cancelled only after ok is
    // pressed.
    Wait(0.3f);
    EXPECT_EQ(TextOf(std::string(kHatchRow) + "/switch/knob/state"), "Off");
    Screenshot("activity_push_setting_off");
    // Counted before ok is pressed, so that an earlier request of this kind cannot satisfy the
    // wait for asked + 1.
    const size_t asked = standIn->fish.Received("game/personalize_push").size();
    Press("push_setting/anchor/window_body/ok");
    WaitForRequest("game/personalize_push", asked + 1);
    WaitUntil("the hatching notices are cancelled",
              [this] { return sdk->cancelled.contains(10011) && sdk->cancelled.contains(10012); });
    // Only the hatching switch was turned, so the notice with its own row must be left alone.
    EXPECT_FALSE(sdk->cancelled.contains(10001));

    // After a restart the switch is still off, and the device is told so again.
    Boot();
    Arrive();
    // The recorder is new, so these cancellations come from this login and not from closing the
    // settings window earlier.
    EXPECT_TRUE(sdk->cancelled.contains(10011) && sdk->cancelled.contains(10012));
    EXPECT_TRUE(sdk->pushed.contains(10001));
    OpenActivityWindow();
    EXPECT_TRUE(ActivityPushGiftModel::inst()->IsGetReward()) << "the server remembers this week's gift";
    Press("push_gift/setting");
    WaitFor(kHatchRow);
    EXPECT_EQ(TextOf(std::string(kHatchRow) + "/switch/knob/state"), "Off");
    // A second row is read to show that the saved setting belongs to one switch and did not turn
    // the others off.
    EXPECT_EQ(TextOf("push_setting/anchor/window_body/rows/viewport/content/row_10001/switch/knob/state"), "On");
}

}  // namespace
}  // namespace Fish
