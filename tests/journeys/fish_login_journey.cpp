#include "engine/assets/scenes.h"
#include "engine/base/stored_settings.h"
#include "engine/base/wall_clock.h"
#include "host/startup/sdk/sdk_context.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/player/stored_login.h"
#include "plugin/net/net_center.h"
#include "standin/features/sdk_account.h"
#include "standin/features/verification.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

constexpr const char* kSamplePhone = "13800000001";
constexpr const char* kSamplePassword = "coral-reef";

/// The fish game started on its own, at its login screen.
class FishLoginJourney : public FishJourney {
protected:
    void Boot() override {
        FishJourney::Boot();
        Host::SdkContext::inst.isInFish = [] { return true; };  // native answers are the fish game's
        Asset::InitAsset();
        Global::StartGame();
        Scenes::LoadNow("login");
        // What the room list's handler does at the end of every login.
        NetCenter::ListenHot(Messages::room_list, {&listener, [] { EventCenter::Post(Events::LOGIN_FINISH); }});
    }

    void Agree() {
        WaitFor("privacytip/agree");
        Step(20);
        Press("privacytip/agree");
    }

    /// As the native SDK reports a logout.
    void LogOut() {
        EventCenter::Trigger(Events::MSG_LOGOUT);
        Step();
    }

    void LogInWithPassword(const std::string& phone, const std::string& password) {
        WaitFor("accountPanel/password");
        Fill("password/phone", phone);
        Fill("password/secret", password);
        Press("password/login");
    }

    Object listener;

    standin::SdkAccounts& Sdk() { return standIn->State<standin::SdkAccounts>(); }
};

JOURNEY(FishLoginJourney, FishLogin) {
    // A first start asks for consent, then offers the SMS-code login.
    WaitFor("privacytip/normal");
    Step(20);
    Screenshot("fish-login-consent");
    EXPECT_FALSE(IsShown("privacytip/update"));
    Press("privacytip/agree");
    WaitFor("accountPanel/vcode");
    Step(20);
    Screenshot("fish-login-sms-view");
    EXPECT_EQ(StoredSettings::GetInt("userAgreePrivacy"), 1);
    EXPECT_EQ(StoredSettings::GetString("privacy_version"), "20260101");
    EXPECT_EQ(StoredSettings::GetString("last_login_type"), "vkAccount.vcode");

    // A guest.
    Press("vcode/types/guest");
    WaitFor("startView/user/name");
    WaitForText("(Guest");
    Step(20);
    Screenshot("fish-login-guest");
    const int64_t guest = Me::userId;
    EXPECT_GT(guest, standin::kSampleUserId);
    EXPECT_EQ(TextOf("startView/user/name"), Format("{0} (Guest{0})", guest));
    EXPECT_EQ(StoredLogin::UserId(), guest);
    EXPECT_FALSE(StoredLogin::Token().empty());

    // Logging out forgets the stored login and opens the password view.
    LogOut();
    WaitFor("accountPanel/password");
    EXPECT_EQ(StoredLogin::Token(), "");
    EXPECT_EQ(StoredSettings::GetString("last_login_type"), "vkAccount.password");

    // A wrong password is refused by the service, which says so.
    LogInWithPassword(kSamplePhone, "not-the-reef");
    WaitForText("Wrong phone number or password");
    Step(20);
    Screenshot("fish-login-wrong-password");
    Press("message_box/ok");
    EXPECT_EQ(Me::userId, 0);
    LogInWithPassword(kSamplePhone, kSamplePassword);
    WaitForText("Captain Coral");
    EXPECT_EQ(Me::userId, standin::kSampleUserId);

    // An SMS code for a new number makes a new player.
    LogOut();
    WaitFor("accountPanel/password");
    Press("password/byCode");
    Fill("vcode/phone", "13900000002");
    Press("vcode/codeButton/send");
    WaitFor("vcode/codeButton/wait");
    Step();
    EXPECT_EQ(TextOf("vcode/codeButton/wait/label"), "59 s");
    Fill("vcode/code", Sdk().codes.at("13900000002"));
    Press("vcode/login");
    WaitForText("Player");
    Step(20);
    Screenshot("fish-login-sms");
    EXPECT_EQ(Me::mobile, 13900000002);
    EXPECT_TRUE(Certificate::isBindPhone);

    // Play connects to the game server.
    Press("startView/play");
    WaitUntil("the fish socket is connected", [&] { return standIn->fish.SessionOf(Me::userId) != nullptr; });
}

JOURNEY(FishLoginJourney, RealName) {
    // The service works out an age from the birth date in the number on its own clock: the ages below hold on this day.
    engine::WallClock::Freeze(engine::WallClock::ToUnixSeconds({2026, 12, 31, 12}) * 1000);
    // The sample account has used its trial time up: the limit panel offers to verify.
    standin::Account& sample = standIn->accounts.Sample();
    sample.State<standin::Verification>() = {.verified = false, .age = 0, .remainingTime = 0};
    Agree();
    Press("vcode/byPassword");
    LogInWithPassword(kSamplePhone, kSamplePassword);
    WaitFor("auth_limit/gameLimit");
    Step(20);
    Screenshot("real-name-time-used-up");
    Press("auth_limit/now");
    WaitFor("authentication/tips_panel");
    Step(20);
    Press("tips_panel/go");

    // A number whose check character is wrong is refused here; an adult's passes.
    Fill("card_panel/name", "Li Lei");
    Fill("card_panel/number", "110105199003071234");
    Press("card_panel/submit");
    WaitForText("That is not a valid ID number. Please check what you entered.");
    Press("message_box/ok");
    EXPECT_TRUE(standIn->web.Received("doCertification").empty());
    Fill("card_panel/number", "110105199003071239");
    Press("card_panel/submit");
    WaitForText("Your identity is verified");
    Step(20);
    Screenshot("real-name-verified");
    EXPECT_EQ(sample.State<standin::Verification>().age, 36);
    Press("message_box/ok");

    // The login runs again with the new verification: no limit, and the lobby opens.
    WaitUntil("the login is back", [] { return Global::currentScene == "login" && Global::verified; });
    WaitFor("startView/play");
    EXPECT_TRUE(Certificate::isAudit);
    EXPECT_EQ(Me::authenLimit, 0);
    EXPECT_FALSE(IsShown("auth_limit"));

    // A minor verifies, and meets the minors' limits at the next login and in the lobby.
    const int64_t minorId = 40001;
    standIn->accounts.Add(Json{{"userId", minorId}, {"authorCode", "young"}, {"name", "Little Shrimp"}, {"exp", 100}});
    standIn->accounts.Find(minorId)->State<standin::Verification>() = {.verified = false, .age = 0, .remainingTime = 0};
    Sdk().phones["13700000003"] = {minorId, "shrimp-123"};
    LogOut();
    LogInWithPassword("13700000003", "shrimp-123");
    WaitFor("auth_limit/gameLimit");
    Press("auth_limit/now");
    WaitFor("authentication/tips_panel");
    Press("tips_panel/go");
    Fill("card_panel/name", "Han Meimei");
    Fill("card_panel/number", "110105201208154564");
    Press("card_panel/submit");
    WaitForText("Your identity is verified");
    Press("message_box/ok");
    WaitUntil("the login is back", [] { return Global::currentScene == "login" && IsShown("startView/play"); });
    EXPECT_TRUE(Global::verified);
    EXPECT_FALSE(Certificate::isAudit);
    EXPECT_EQ(Me::authenAge, 14);

    // The next login meets the minors' login limit; verifying later still enters.
    LogOut();
    LogInWithPassword("13700000003", "shrimp-123");
    WaitFor("auth_limit/loginLimit");
    Step(20);
    Screenshot("real-name-minor-login-limit");
    EXPECT_EQ(Me::authenLimit, 30004);
    Me::exp = standIn->accounts.Find(minorId)->exp;  // has played before, so the lobby stays
    Press("auth_limit/later");
    WaitUntil("the fish socket is connected", [&] { return standIn->fish.SessionOf(minorId) != nullptr; });

    // The lobby holds the minor to the limit tip, which neither a button nor the back key closes.
    WaitFor("auth_limit_tip1/adultLimit");
    Step(20);
    Screenshot("real-name-minors-limit-in-lobby");
    EXPECT_EQ(Global::currentScene, "lobby");
    EXPECT_FALSE(IsShown("adultLimit/close"));
    Back();
    Step(5);
    EXPECT_TRUE(IsShown("auth_limit_tip1"));
}

// A guest on a channel that wants guests to bind a phone verifies in the lobby, and binds one there.
TEST_F(FishLoginJourney, AGuestVerifiesAndBindsAPhoneInTheLobby) {
    Agree();
    Press("vcode/types/guest");
    WaitFor("startView/play");
    const int64_t guest = Me::userId;
    standIn->accounts.Find(guest)->State<standin::Verification>() = {.verified = false, .age = 0, .bxb = 1};
    standIn->accounts.Find(guest)->exp = 100;  // has played before, so the lobby stays
    LogOut();
    Press("password/byCode");
    Press("vcode/types/guest");  // the same device finds the same guest
    WaitFor("startView/play");
    WaitUntil("the identity check", [] { return Certificate::disableGuestAccount; });
    ASSERT_EQ(Me::userId, guest);

    Press("startView/play");
    WaitFor("certification/step1");
    Step(40);
    // The lobby's series of windows waits behind it: one window at a time.
    EXPECT_FALSE(IsShown("sign_in"));
    Screenshot("certification-in-lobby");
    EXPECT_EQ(TextOf("step1/left/time"), "59:59");  // an hour of trial, a second of it gone
    Fill("step1/name", "Li Lei");
    Fill("step1/number", "110105199003071239");
    Press("step1/submit");

    // Verified, the guest is asked for a phone number at once.
    WaitFor("certification/step2");
    EXPECT_TRUE(Global::verified);
    Fill("step2/phone", "13600000004");
    Press("step2/send");
    WaitUntil("the code is sent", [&] { return Sdk().codes.contains("13600000004"); });
    Step(2);
    EXPECT_EQ(TextOf("step2/send/label"), "59 s");
    Fill("step2/code", Sdk().codes.at("13600000004"));
    Step(20);
    Screenshot("certification-phone-step");
    Press("step2/submit");
    WaitUntilGone("certification");
    EXPECT_EQ(Sdk().phones.at("13600000004").userId, guest);
    EXPECT_EQ(Me::mobile, 13600000004);
    EXPECT_TRUE(Certificate::isBindPhone);
    WaitForRequest("game/bindPhoneReward");
    // The server pays the binding, and the reward shows.
    WaitFor("popup_canvas/reward_5");
    Wait(1);
    EXPECT_TRUE(ShowsText("20"));
    Screenshot("certification-phone-reward");
    EXPECT_EQ(standIn->fish.Received("game/certificationReward").size(), 1);
}

}  // namespace
}  // namespace Fish
