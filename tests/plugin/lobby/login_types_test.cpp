/*
 * Checks the login entries and the one-click view against a device whose abilities the tests set.
 * The fixture puts its DeviceSdk into Global::sdkInterface before a node is built, so the views
 * ask it what can be used, and the tests read back entry positions and the logins it noted.
 * Triggered events then play the part of what the SDK reports later.
 */
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/lobby/login/login_buttons.h"
#include "plugin/sdk/sdk_interface.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

/// A device that can or can't log in with Apple and WeChat, and notes the logins asked for.
class DeviceSdk : public SDKInterface {
public:
    bool CanAppleLogin() override { return apple; }
    bool isWXAppInstalled() override { return wechat; }
    void loginByType(Str type) override { logins.push_back(type); }

    bool apple = true, wechat = true;
    std::vector<std::string> logins;
};

class LoginTypesOnStage : public FishStage {
protected:
    void SetUp() override {
        FishStage::SetUp();
        // The fixture and the global share one device, so a test can change an answer after a view
        // was built.
        Global::sdkInterface = sdk;
    }

    std::shared_ptr<DeviceSdk> sdk = std::make_shared<DeviceSdk>();
};

constexpr const char* kRow = R"(
LoginTypes: {appleLogin: apple, wechatLogin: wechat, loginTypes: [guest, apple, wechat, other]}
children: {guest: {size: [60, 60]}, apple: {size: [60, 60]}, wechat: {size: [60, 60]}, other: {size: [60, 60], position: [0, 30]}}
)";

TEST_F(LoginTypesOnStage, CentreTheEntriesThatTheDeviceCanUse) {
    const auto xs = [](const Ref<Node>& row) {
        std::vector<float> shown;
        for (const Ref<Node>& entry : row->Children())
            if (entry->IsActiveSelf()) shown.push_back(entry->AnchoredPosition().x);
        return shown;
    };
    const Ref<Node> all = Build(kRow);
    Step();
    // Entries stand 154 apart around 0: four take -231, -77, 77 and 231, two take -77 and 77. The
    // y of 30 from the layout is kept.
    EXPECT_EQ(xs(all), (std::vector<float>{-231, -77, 77, 231}));
    EXPECT_FLOAT_EQ(all->Find("other")->AnchoredPosition().y, 30);

    sdk->apple = sdk->wechat = false;
    const Ref<Node> some = Build(kRow);
    Step();
    EXPECT_EQ(xs(some), (std::vector<float>{-77, 77}));

    // Hidden entries stay hidden, and a disabled guest leaves a gap.
    sdk->apple = sdk->wechat = true;
    EventCenter::Trigger(Events::UPDATE_LOGIN_TYPES);
    EXPECT_EQ(xs(some), (std::vector<float>{-77, 77}));
    all->Get<LoginTypes>()->DisableGuest();
    EXPECT_EQ(xs(all), (std::vector<float>{-77, 77, 231}));
}

TEST_F(LoginTypesOnStage, TheOneClickViewComplainsFromItsSecondFailure) {
    const Ref<Node> view = Build(R"(
LoginByShanyan: {}
children: {go: {use: button, label: One-Click, onClick: LoginByShanyan.OnClickShanyan}}
)");
    Step();
    Press("go");
    EXPECT_EQ(sdk->logins, std::vector<std::string>{"shanyan"});
    EXPECT_FALSE(view->IsActiveSelf());
    EventCenter::Trigger(Events::MSG_SHANYAN_SHOW_FAILED);
    EXPECT_TRUE(view->IsActiveSelf());
    // Five frames give a wrongly shown message time to appear, since its absence can't be waited
    // for.
    Step(5);
    EXPECT_FALSE(ShowsText("Could not read this phone's number"));
    EventCenter::Trigger(Events::MSG_SHANYAN_SHOW_FAILED);
    WaitForText("Could not read this phone's number. Try again, or log in another way.");
}

}  // namespace
}  // namespace Fish
