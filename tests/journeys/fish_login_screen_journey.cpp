#include "engine/assets/scenes.h"
#include "engine/base/stored_settings.h"
#include "engine/base/wall_clock.h"
#include "engine/ui/toggle.h"
#include "host/startup/sdk/sdk_context.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/player/stored_login.h"
#include "plugin/lobby/login/login_ui.h"
#include "plugin/messages/shop_data.h"
#include "plugin/net/monitor_context.h"
#include "plugin/sdk/sdk_interface.h"
#include "standin/features/agreement.h"
#include "tests/journeys/fish_journey.h"
#include "tests/support/expected_errors.h"

namespace Fish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what the login screen asks of the platform, and answers nothing by itself.
class RecordingSdk : public SDKInterface {
public:
    void loginByType(Str type) override { calls.push_back("type " + type); }
    void loginByToken(Str token) override { calls.push_back("token " + token); }
    void CheckUserIdentify(Str token, bool, int) override { calls.push_back("identify " + token); }
    void SetRangerAppLog(int enable) override { calls.push_back(Format("ranger {0}", enable)); }
    void RequestStoragePerm() override { calls.push_back("storage"); }
    void submitPushToken() override { calls.push_back("push"); }

    std::vector<std::string> calls;
};

/// The login screen with the platform recorded, and the settings of an earlier run given by the test.
class FishLoginScreen : public FishJourney {
protected:
    void Boot() override {
        FishJourney::Boot();
        Host::SdkContext::inst.isInFish = [] { return true; };
        Asset::InitAsset();
        Global::StartGame();
        Global::sdkInterface = sdk;
        MonitorContext::inst.loadScene = [this](const auto& scene, const auto& group) {
            loaded.push_back(scene + " with " + group);
        };
    }

    void Open() {
        Scenes::LoadNow("login");
        Step(3);
    }

    /// An earlier run that consented to the current agreement and logged in with a password.
    static void StoreLogin(const std::string& lastType, int disableAuto, bool withToken) {
        StoredSettings::SetInt("userAgreePrivacy", 1);
        StoredSettings::SetString("privacy_version", "20260101");
        StoredSettings::SetString("last_login_type", lastType);
        StoredSettings::SetInt("disable_auto_login", disableAuto);
        if (withToken) {
            StoredSettings::SetString("login_userId", "10001");
            ProtectedStore::Set("login_token", "token-10001");
        }
    }

    /// As the native side answers a login, whose token it then hands out.
    void LoginSucceeds(Json result) {
        ProtectedStore::AdmitLogin(result["token"].AsString());
        EventCenter::Trigger(Events::MSG_LOGIN_SUCCESS, result);
    }

    std::shared_ptr<RecordingSdk> sdk = std::make_shared<RecordingSdk>();
    std::vector<std::string> loaded;
};

TEST_F(FishLoginScreen, ForgetsTheShopOfTheLastLogin) {
    const auto product = std::make_shared<ShopData::CommonProduct>();
    product->productId = "gold_6";
    ShopData::inst.SetShopList(product);
    ASSERT_TRUE(ShopData::inst.CheckIsProductExist("gold_6"));
    Open();
    EXPECT_FALSE(ShopData::inst.CheckIsProductExist("gold_6"));
}

TEST_F(FishLoginScreen, DecidesHowToLogIn) {
    const struct {
        const char* lastType;
        int disableAuto;
        bool token;
        std::string auto_;
        std::vector<std::string> calls;
        const char* view;  ///< of the account panel, or none
    } cases[] = {
        {"vkAccount.password", 0, true, "vkAccount", {"storage", "token token-10001"}, nullptr},
        {"weixin", 1, true, "vkAccount", {"storage"}, "vcode"},
        {"weixin", 0, false, "vkAccount", {"storage", "type weixin"}, nullptr},
        {"vkAccount.password", 0, false, "vkAccount", {"storage"}, "password"},
        {"", 0, false, "shanyan", {"storage"}, "vcode"},
        {"", 0, false, "", {"storage"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{0} {1} {2} {3}", c.lastType, c.disableAuto, c.token, c.auto_));
        StoredSettings::DeleteAll();
        ProtectedStore::Delete("login_token");
        StoreLogin(c.lastType, c.disableAuto, c.token);
        Global::loginTypeAuto = c.auto_;
        sdk->calls.clear();
        Open();
        WaitUntil("the decision", [&] { return !sdk->calls.empty(); });
        Step(3);
        EXPECT_EQ(sdk->calls, c.calls);
        if (c.view)
            EXPECT_TRUE(IsShown(Format("accountPanel/{0}", c.view)));
        else
            EXPECT_FALSE(IsShown("accountPanel"));
        EXPECT_FALSE(IsShown("privacytip"));
    }
    // With no automatic type at all, the login view shows its one button after the pause.
    EXPECT_FALSE(IsShown("loginView/buttons/left"));
    Wait(LoginUI::kButtonPause);
    EXPECT_TRUE(IsShown("loginView/buttons/left"));
}

TEST_F(FishLoginScreen, AsksAgainForConsentToAChangedAgreement) {
    StoreLogin("vkAccount.password", 0, false);
    standIn->State<standin::Agreement>().version = "20270101";
    Open();
    WaitFor("privacytip/update");
    EXPECT_FALSE(IsShown("privacytip/normal"));
    Press("privacytip/agree");
    WaitFor("accountPanel/password");
    EXPECT_EQ(StoredSettings::GetString("privacy_version"), "20270101");
    EXPECT_EQ(Global::protocolUrl, standIn->BaseUrl() + "kr3d/web/protocol.html");
}

// Without the version file nobody is counted as agreeing; consent given before still stands.
TEST_F(FishLoginScreen, WithoutTheVersionFileOnlyStoredConsentLetsThePlayerOn) {
    standIn->State<standin::Agreement>().failing = true;
    Open();
    WaitFor("privacytip/normal");
    Step(10);
    EXPECT_EQ(StoredSettings::GetInt("userAgreePrivacy"), 0);
    EXPECT_THAT(sdk->calls, IsEmpty());
    Press("privacytip/disagree");
    WaitForText("Leave the game?");
    Press("message_box/cancel");
    WaitFor("loginView/buttons/left");
    EXPECT_TRUE(IsShown("privacytip"));  // it stays until the player agrees

    Global::loginTypeAuto = "";
    Press("privacytip/agree");
    Wait(LoginUI::kButtonPause + 0.5f);
    EXPECT_TRUE(Find<Toggle>("checkbox")->IsOn());
    Press("checkbox");
    EXPECT_EQ(StoredSettings::GetInt("userAgreePrivacy"), 0);
    Screenshot("fish-login-view");
    Press("loginView/buttons/left");
    WaitForText("Please read and accept the User Agreement and the Privacy Policy.");
    Step(20);
    Screenshot("fish-login-consent-missing");
}

TEST_F(FishLoginScreen, StoredConsentStandsWithoutTheVersionFile) {
    standIn->State<standin::Agreement>().failing = true;
    StoreLogin("vkAccount.password", 0, true);
    Open();
    WaitUntil("the token login", [&] { return sdk->calls.size() == 2; });
    EXPECT_THAT(sdk->calls, ElementsAre("storage", "token token-10001"));
}

TEST_F(FishLoginScreen, TakesALoginAndReportsNewPlayers) {
    StoreLogin("vkAccount.password", 0, false);
    Open();
    WaitFor("accountPanel/password");
    const standin::Account& sample = standIn->accounts.Sample();
    Global::userList = {};
    // The service calls a player created three days ago new; the stand-in's sample was created long ago.
    LoginSucceeds(Json{{"userId", std::to_string(sample.userId)},
                       {"token", sample.token},
                       {"authorCode", sample.authorCode},
                       {"mobile", "Iphone"}});
    WaitForText("Captain Coral");
    EXPECT_EQ(Me::mobile, 0);
    EXPECT_FALSE(Certificate::isBindPhone);
    EXPECT_EQ(Json::Parse(*ProtectedStore::Get("login_userList")),
              Json::Array({Json{{"id", sample.userId}, {"token", sample.token}}}));
    EXPECT_THAT(sdk->calls, ElementsAre("storage", "identify " + sample.token));
    EXPECT_FALSE(IsShown("startView/other"));

    // Play, the connection and the end of the login.
    Press("startView/play");
    WaitUntil("connected", [&] { return standIn->fish.SessionOf(sample.userId) != nullptr; });
    EXPECT_THAT(sdk->calls.back(), "push");
    Me::exp = 0;
    EventCenter::Trigger(Events::LOGIN_FINISH);
    EXPECT_THAT(loaded, testing::Contains("lobby with "));
}

// A pack's script can raise the login's event with a token of its own (through the native bridge's receiver or the
// event bus); the next start would log in with it. Only a token that the native side or the account service handed
// out is kept.
TEST_F(FishLoginScreen, KeepsOnlyALoginThatTheServicesHandedOut) {
    StoreLogin("vkAccount.password", 0, true);
    Open();
    WaitUntil("the token login", [&] { return sdk->calls.size() == 2; });
    EventCenter::Trigger(Events::MSG_LOGIN_SUCCESS,
                         Json{{"userId", "77"}, {"token", "handed-out-by-nobody"}, {"authorCode", "a"}});
    EXPECT_EQ(StoredLogin::Token(), "token-10001");
    EXPECT_EQ(StoredLogin::UserId(), 10001);
    EXPECT_TRUE(WasLogged("Not keeping a login whose token no login of the game's services handed out"));
}

TEST_F(FishLoginScreen, TheOneClickLoginStartsOnceTheCarrierKnowsTheNumber) {
    StoreLogin("", 0, false);
    Global::loginTypeAuto = "shanyan";
    Open();
    WaitFor("accountPanel/vcode");
    EXPECT_THAT(sdk->calls, ElementsAre("storage"));
    EventCenter::Trigger(Events::MSG_SHANYAN_PREGET_COMPLETE);
    EXPECT_THAT(sdk->calls, ElementsAre("storage", "type shanyan"));
    EXPECT_FALSE(IsShown("accountPanel"));

    // Not again once a login has succeeded.
    LoginSucceeds(Json{{"userId", 10001}, {"token", "token-10001"}, {"authorCode", "sample"}});
    EventCenter::Trigger(Events::MSG_SHANYAN_PREGET_COMPLETE);
    EXPECT_EQ(std::count(sdk->calls.begin(), sdk->calls.end(), "type shanyan"), 1);
}

TEST_F(FishLoginScreen, ACancelledPanelOpensThePasswordView) {
    StoreLogin("", 0, false);
    Open();
    WaitFor("accountPanel/vcode");
    Step(20);
    Press("accountPanel/close");
    WaitFor("accountPanel/password");
    EXPECT_EQ(StoredSettings::GetString("last_login_type"), "vkAccount.password");

    // The reset view asks for a password that the rules accept before it sends a code.
    Press("password/forgot");
    WaitFor("accountPanel/reset");
    Fill("reset/phone", "13800000001");
    Fill("reset/secret", "onlyletters");  // leaving the field checks it
    WaitForText("The new password needs letters and digits, 6 to 20 characters.");
    Press("message_box/ok");
    Step(20);
    Screenshot("fish-login-reset");
    Press("reset/codeButton/send");
    WaitForText("The new password needs letters and digits, 6 to 20 characters.");
    EXPECT_TRUE(standIn->web.Received("sendSmsVerifyCode").empty());
}

}  // namespace
}  // namespace Fish
