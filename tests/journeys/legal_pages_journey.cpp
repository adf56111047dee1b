#include "engine/assets/scenes.h"
#include "engine/base/files.h"
#include "engine/base/open_url.h"
#include "engine/scene/scene.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/global.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/lobby/login/start_view.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class LegalPagesJourney : public FishJourney {
protected:
    // The scene must be loaded before its canvas can be found, and the tests load popups only
    // after all of this.
    void Boot() override {
        FishJourney::Boot();
        Scenes::LoadNow("stage");
        UI::canvas = Scene::Find("/Canvas");
        Asset::InitAsset();
        Global::StartGame();
        RecordOpenedUrls();
    }
};

TEST_F(LegalPagesJourney, ShowTheAgreementWithItsTitleAndAddress) {
    Global::protocolUrl = standIn->BaseUrl() + "kr3d/web/protocol.html";
    UIPopup::Load("ui_login", "user_protocol", false);
    WaitForText("By playing Fish Hall");
    Step(10);
    Screenshot("legal-user-agreement");
    EXPECT_EQ(TextOf("page/heading"), "User Agreement");
    EXPECT_EQ(TextOf("page/bar/address"), Global::protocolUrl);
    EXPECT_THAT(standIn->web.Received("protocol.html").at(0).query, StartsWith("t=20"));

    // The bar shows the bare address, but the browser gets it with the "?t=" query, whose changing
    // value is matched by prefix only.
    Press("page/bar/browser");
    ASSERT_EQ(OpenedUrls().size(), 1);
    EXPECT_THAT(OpenedUrls()[0], StartsWith(Global::protocolUrl + "?t="));
    Press("user_protocol/close");
    WaitUntilGone("user_protocol");
}

TEST_F(LegalPagesJourney, OpenOnlyWebPagesAndFilesOfTheDataFolder) {
    Files::Write(Files::DataDir() / "rules.html", "<title>Saved Rules</title><p>Kept on the device.</p>");
    const Ref<Node> window = UIPopup::Load("ui_login", "user_protocol", false);
    WaitFor("user_protocol/page");
    const Ref<WebPage> page = window->GetInChildren<WebPage>();
    page->Load("file://rules.html");
    EXPECT_EQ(TextOf("page/heading"), "Saved Rules");
    for (const char* refused : {"file://../settings.yaml", "javascript:alert(1)", "file:///etc/passwd"}) {
        page->Load(refused);
        EXPECT_EQ(TextOf("page/text"), "This page can't be shown.") << refused;
        Press("page/bar/browser");
    }
    // The browser button was pressed after each refusal, so one leaked address would show here.
    EXPECT_TRUE(OpenedUrls().empty());

    // The page itself asks to close.
    page->OnCloseBtn();
    WaitUntilGone("user_protocol");
}

}  // namespace
}  // namespace Fish
