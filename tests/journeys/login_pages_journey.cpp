#include "engine/assets/scenes.h"
#include "engine/base/files.h"
#include "engine/base/open_url.h"
#include "engine/scene/scene.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/lobby/login/login_buttons.h"
#include "plugin/lobby/login/start_view.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class LoginPagesJourney : public FishJourney {
protected:
    // The order matters: the canvas can be found only once the stage scene is loaded, and the
    // account list is later loaded under it.
    void Boot() override {
        FishJourney::Boot();
        Scenes::LoadNow("stage");
        UI::canvas = Scene::Find("/Canvas");
        Asset::InitAsset();
        Global::StartGame();
        RecordOpenedUrls();
    }
};

TEST_F(LoginPagesJourney, ShowTheAgreementWithItsTitleAndAddress) {
    Global::protocolUrl = standIn->BaseUrl() + "kr3d/web/protocol.html";
    UIPopup::Load("ui_login", "user_protocol", false);
    WaitForText("By playing Fish Hall");
    Step(10);
    Screenshot("legal-user-agreement");
    EXPECT_EQ(TextOf("page/heading"), "User Agreement");
    EXPECT_EQ(TextOf("page/bar/address"), Global::protocolUrl);
    // The page is asked for with a "t" parameter, which the address bar leaves out.
    EXPECT_THAT(standIn->web.Received("protocol.html").at(0).query, StartsWith("t=20"));

    Press("page/bar/browser");
    // An ASSERT, because the next line reads the first entry and must not run on an empty list.
    ASSERT_EQ(OpenedUrls().size(), 1);
    EXPECT_THAT(OpenedUrls()[0], StartsWith(Global::protocolUrl + "?t="));
    Press("user_protocol/close");
    WaitUntilGone("user_protocol");
}

// The privacy pages also learn which account asks, for the page that deletes it; the address shown leaves that out.
TEST_F(LoginPagesJourney, ShowThePrivacyPolicyForTheAccount) {
    Me::userId = standin::kSampleUserId;
    Global::privacyUrl = standIn->BaseUrl() + "kr3d/web/privacy.html";
    UIPopup::Load("ui_login", "privacy", false);
    WaitForText("We keep your account");
    Step(10);
    Screenshot("legal-privacy");
    EXPECT_EQ(TextOf("page/heading"), "Privacy Policy");
    EXPECT_EQ(TextOf("page/bar/address"), Global::privacyUrl);
    // Waiting for the page's text above ensures that the request has arrived; at(0) would throw
    // without one.
    const standin::WebRequest page = standIn->web.Received("privacy.html").at(0);
    EXPECT_EQ(page.Param("uid"), std::to_string(standin::kSampleUserId));
    // Only the presence of the signature is checked, not its value.
    EXPECT_FALSE(page.Param("sign").empty());
}

TEST_F(LoginPagesJourney, OpenOnlyWebPagesAndFilesOfTheDataFolder) {
    Files::Write(Files::DataDir() / "rules.html", "<title>Saved Rules</title><p>Kept on the device.</p>");
    const Ref<Node> window = UIPopup::Load("ui_login", "user_protocol", false);
    WaitFor("user_protocol/page");
    const Ref<WebPage> page = window->GetInChildren<WebPage>();
    // Loaded directly on the component, as no press leads to a local file. The name is taken
    // relative to the data folder, where the file was just written.
    page->Load("file://rules.html");
    EXPECT_EQ(TextOf("page/heading"), "Saved Rules");
    // A path that climbs out of the data folder, a script instead of a page, and an absolute path.
    for (const char* refused : {"file://../settings.yaml", "javascript:alert(1)", "file:///etc/passwd"}) {
        page->Load(refused);
        EXPECT_EQ(TextOf("page/text"), "This page can't be shown.") << refused;
        Press("page/bar/browser");
    }
    // Checked once after the loop, so it covers the presses on all three refused addresses.
    EXPECT_TRUE(OpenedUrls().empty());
    // A press that no browser takes says why.
    WaitForText("cannot be opened in a browser here");

    // The page itself asks to close.
    page->OnCloseBtn();
    WaitUntilGone("user_protocol");
}

// The saved accounts are listed with what the game's web service says of them.
TEST_F(LoginPagesJourney, ListTheSavedAccounts) {
    const standin::Account& sample = standIn->accounts.Sample();
    Me::userId = sample.userId;
    Global::token = sample.token;
    Json accounts = Json::Array({Json{{"id", sample.userId}, {"token", sample.token}}});
    // Ids 20002 to 20007, which with the sample account in front makes seven, so slot 5 holds
    // 20005.
    for (int k = 2; k <= 7; ++k) accounts.Add(Json{{"id", 20000 + k}, {"token", Format("token-{0}", k)}});
    Global::userList = accounts;
    const Ref<Node> choice = Asset::LoadPrefab(UI::canvas, "ui_login", "account_choice");
    choice->SetName("choice");
    WaitForText("Captain Coral");
    Step(20);
    Screenshot("login-account-choice");
    EXPECT_EQ(TextOf("slot1/text"), Format("{0} (Captain Coral) Lv.5", sample.userId));
    EXPECT_EQ(TextOf("slot5/text"), "20005 () Lv.1");  // the service tells only of the account logged in
    EXPECT_TRUE(ShowsText("Could not get the player's details."));
    EXPECT_TRUE(IsShown("slot1/mark"));
    EXPECT_FALSE(IsShown("slot2/mark"));
    Press("slot3");
    EXPECT_FALSE(IsShown("slot1/mark"));
    EXPECT_TRUE(IsShown("slot3/mark"));
    // Five requests for seven saved accounts, and the press on slot 3 has added none.
    EXPECT_EQ(standIn->web.Received("getUserInfo").size(), 5);

    // An empty list hides every slot; no list at all leaves them as they were.
    Global::userList = Json::Array();
    // Switching the window off and on makes it read the list again.
    choice->SetActive(false);
    choice->SetActive(true);
    EXPECT_FALSE(IsShown("slot1"));
    Global::userList = {};
    choice->SetActive(false);
    choice->SetActive(true);
    EXPECT_FALSE(IsShown("slot1"));
}

}  // namespace
}  // namespace Fish
