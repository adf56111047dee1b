/*
 * Covers the login windows from their widgets down to the stored login: the button row, the
 * connecting spinner, the resend countdown, the start view and StoredLogin. The tests set the
 * Global and Me fields that this code reads, build a small layout, and then look at the nodes or
 * at the stored keys. Those fields are static, so a test sets the ones it depends on before it
 * builds or saves.
 */
#include "engine/base/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/player/stored_login.h"
#include "plugin/lobby/login/login_buttons.h"
#include "plugin/lobby/login/login_methods.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using LoginWindows = FishStage;

// The x positions -300, 0 and 300 are what a button keeps when the layout code leaves it alone,
// and several cases below expect just that.
constexpr const char* kButtons = R"(
LoginButtons: {leftLoginBtn: left, rightLoginBtn: right, autoLoginBtn: auto}
children:
  left:  {use: image_button, sprite: atlas_login/login_btn_account, position: [-300, 0]}
  right: {use: image_button, sprite: atlas_login/login_btn_account, position: [0, 0]}
  auto:  {use: image_button, sprite: atlas_login/login_btn_account, position: [300, 0]}
)";

TEST_F(LoginWindows, LaysTheLoginButtonsOutByTheirTypes) {
    struct Placed {
        bool shown;
        float pivotX, x;
    };
    // An automatic type equal to the left or right one hides the automatic button. Pivot 1 puts x
    // at a button's right edge and pivot 0 at its left, so the pair at -14 and 14 keeps a gap of
    // 28 whatever the pictures' widths. With three buttons the outer ones begin 120 from the
    // middle.
    const struct {
        const char *left, *right, *automatic;
        Placed l, r, a;
    } cases[] = {
        {"vkAccount", "", "vkAccount", {true, 0.5f, 0}, {false, 0.5f, 0}, {false, 0.5f, 300}},
        {"vkGuest", "ysdk_wx", "ysdk_qq", {true, 1, -120}, {true, 0.5f, 0}, {true, 0, 120}},
        {"vkGuest", "ysdk_wx", "ysdk_wx", {true, 0.5f, -300}, {true, 0.5f, 0}, {false, 0.5f, 300}},
        {"", "", "vkGuest", {true, 0.5f, -300}, {false, 0.5f, 0}, {true, 0, 12}},
        {"", "weixin", "vkGuest", {false, 0.5f, -300}, {true, 1, -14}, {true, 0, 14}},
        {"", "weixin", "", {false, 0.5f, -300}, {true, 0.5f, 0}, {false, 0.5f, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{0}|{1}|{2}", c.left, c.right, c.automatic));
        Global::loginTypeLeft = c.left;
        Global::loginTypeRight = c.right;
        Global::loginTypeAuto = c.automatic;
        const Ref<Node> row = Build(kButtons);
        row->Get<LoginButtons>()->ShowLoginButtons();
        const std::pair<const char*, Placed> expected[] = {{"left", c.l}, {"right", c.r}, {"auto", c.a}};
        for (const auto& [name, placed] : expected) {
            const Ref<Node> button = row->Find(name);
            EXPECT_EQ(button->IsActiveSelf(), placed.shown) << name;
            EXPECT_FLOAT_EQ(button->Pivot().x, placed.pivotX) << name;
            EXPECT_FLOAT_EQ(button->AnchoredPosition().x, placed.x) << name;
            EXPECT_FLOAT_EQ(button->AnchoredPosition().y, 0) << name;
        }
        Destroy(row);
        Step();
    }
}

TEST_F(LoginWindows, GivesEachButtonThePictureOfItsType) {
    Global::loginTypeLeft = "vkGuest";
    Global::loginTypeRight = "ysdk_wx";
    Global::loginTypeAuto = "ysdk_qq";
    const Ref<Node> row = Build(kButtons);
    // The layout gives all three buttons the account picture and nothing calls ShowLoginButtons
    // here, so a frame alone must bring the new pictures.
    Step();
    EXPECT_EQ(row->Find("left")->Get<Image>()->sprite->name, "login_btn_tourist");
    EXPECT_EQ(row->Find("right")->Get<Image>()->sprite->name, "login_btn_wechat1");
    EXPECT_EQ(row->Find("auto")->Get<Image>()->sprite->name, "login_btn_qq");
}

TEST_F(LoginWindows, ShowsTheSpinnerOnlyAfterASecond) {
    const Ref<Node> overlay = Build(R"(
LoginConnectting: {RotateBg: spinner, RotateTrans: wheel}
children: {spinner: {active: false, children: {wheel: {use: image, sprite: art/rays}}}}
)");
    const Ref<Node> spinner = overlay->Find("spinner");
    Wait(0.95f);
    EXPECT_FALSE(spinner->IsActiveSelf());
    Wait(0.1f);
    EXPECT_TRUE(spinner->IsActiveSelf());
    const float before = spinner->Find("wheel")->LocalEuler().z;
    Wait(0.25f);
    // A quarter of a second turns the wheel by -90 degrees, one full turn a second. The remainder
    // folds the difference into -180 to 180, so a wrap past 360 doesn't matter, and 3 degrees
    // allow for uneven frames.
    EXPECT_NEAR(std::remainder(spinner->Find("wheel")->LocalEuler().z - before + 90.f, 360.f), 0, 3);

    // Opening the overlay again must not show the spinner at once on the strength of the earlier
    // wait.
    overlay->SetActive(false);
    overlay->SetActive(true);
    EXPECT_FALSE(spinner->IsActiveSelf());
}

TEST_F(LoginWindows, CountsTheResendDownFrom59) {
    const Ref<Node> buttons = Build("use: ui_login/code_button");
    const Ref<Button> send = buttons->Find("send")->Get<Button>();
    const Ref<Node> wait = buttons->Find("wait");
    const Ref<Text> label = wait->Find("label")->Get<Text>();
    float expires = 0;
    CodeCountdown::Start(expires, send, wait);
    // Tick is left out once the button works again, so the text of the last Tick stays for the
    // checks below.
    const auto tick = [&] {
        Step();
        if (!send->interactable) CodeCountdown::Tick(expires, send, wait, label, "获取验证码");
    };
    tick();
    EXPECT_EQ(label->text, "59 s");
    EXPECT_FALSE(send->GetNode()->IsActiveSelf());
    EXPECT_TRUE(wait->IsActiveSelf());
    while (expires - static_cast<float>(FrameClock::UnscaledNow()) > 1.05f) tick();
    EXPECT_EQ(label->text, "1 s");
    while (!send->interactable) tick();
    // The wait ends when less than one second is left, so the label goes from 1 s straight to Get
    // Code. The clock is cast to float because the expiry is one.
    EXPECT_LT(expires - static_cast<float>(FrameClock::UnscaledNow()), 1);
    EXPECT_GT(expires - static_cast<float>(FrameClock::UnscaledNow()), 0.9f);
    EXPECT_TRUE(send->GetNode()->IsActiveSelf());
    EXPECT_FALSE(wait->IsActiveSelf());
    EXPECT_EQ(label->text, "Get Code");
}

TEST_F(LoginWindows, OffersTheOtherAccountsWhenThereAreSome) {
    const std::string view = "StartView: {otherBtn: other}\nchildren: {other: {use: button, label: Other}}";
    Global::userList = Json::Parse(R"([{"id": 1, "token": "a"}])");
    // The button needs at least two accounts in the list: one hides it, two show it.
    EXPECT_FALSE(Build(view)->Find("other")->IsActiveSelf());
    Global::userList = Json::Parse(R"([{"id": 1, "token": "a"}, {"id": 2, "token": "b"}])");
    EXPECT_TRUE(Build(view)->Find("other")->IsActiveSelf());
}

TEST_F(LoginWindows, StoresTheLoginWithCredentialsProtected) {
    // A token that nobody handed out is not kept.
    Global::token = "handed-out-by-nobody";
    StoredLogin::Save();
    EXPECT_EQ(StoredLogin::Token(), "");
    EXPECT_TRUE(WasLogged("Not keeping a login whose token no login of the game's services handed out"));

    Me::userId = 5'000'000'123;
    Me::mobile = 13800138000;
    ProtectedStore::AdmitLogin("tok+/=");  // As the native side does with the login that it hands out.
    Global::token = "tok+/=";
    Global::authorCode = "author";
    Global::jwttoken = "jwt";
    // An empty list makes Save write one entry from the current id and token; a filled list is
    // stored as it is.
    Global::userList = {};
    // This plain setting has the same key as the protected one, and Save must remove it.
    StoredSettings::SetString("jwttoken", "the hall's");
    StoredLogin::Save();

    EXPECT_EQ(StoredLogin::UserId(), 5'000'000'123);
    EXPECT_EQ(StoredLogin::Token(), "tok+/=");
    // The setting holds 32 bits: 13800138000 less three times 2^32 leaves 915236112, which fits an
    // int.
    EXPECT_EQ(StoredSettings::GetInt("mobile"), static_cast<int>(static_cast<uint32_t>(13800138000)));
    EXPECT_EQ(ProtectedStore::Get("login_authorCode"), "author");
    EXPECT_EQ(ProtectedStore::Get("jwttoken"), "jwt");
    EXPECT_FALSE(StoredSettings::HasKey("jwttoken"));
    EXPECT_FALSE(StoredSettings::HasKey("login_token"));
    EXPECT_EQ(Json::Parse(*ProtectedStore::Get("login_userList")),
              Json::Parse(R"([{"id": 5000000123, "token": "tok+/="}])"));

    Global::userList = Json::Parse(R"([{"id": 1, "token": "a"}, {"id": 2, "token": "b"}])");
    StoredLogin::Save();
    EXPECT_EQ(Json::Parse(*ProtectedStore::Get("login_userList")), Global::userList);

    // An int under this key wins over the id that Save stored, and ClearLoginInfo must clear both.
    StoredSettings::SetInt("login_userId", 77);  // as an earlier build stored it
    EXPECT_EQ(StoredLogin::UserId(), 77);
    Me::ClearLoginInfo();
    EXPECT_EQ(StoredLogin::UserId(), 0);
    EXPECT_EQ(StoredLogin::Token(), "");
}

}  // namespace
}  // namespace Fish
