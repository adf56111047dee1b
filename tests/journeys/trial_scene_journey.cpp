/*
 * Starts the trial scene directly and follows where it leads. With the address request answered,
 * the guest passes through preload to the lobby with a user id and token; with the request failed
 * or refused, the client must land at the login without a socket. Both tests share a Boot that
 * reports the fish game as chosen, and ArriveAt, which waits for the scene.
 */
#include "engine/assets/scenes.h"
#include "engine/base/format.h"
#include "host/startup/sdk/sdk_context.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/player/me.h"
#include "plugin/net/net_center.h"
#include "standin/web_service.h"
#include "tests/journeys/fish_journey.h"
#include "tests/support/expected_errors.h"

namespace Fish {
namespace {

/// The launcher has chosen the trial start: the fish game signs in as a guest by itself.
class TrialSceneJourney : public FishJourney {
protected:
    void Boot() override {
        FishJourney::Boot();
        // Set after the base Boot and before a test loads the trial scene.
        Host::SdkContext::inst.isInFish = [] { return true; };
    }

    void ArriveAt(const char* scene) {
        WaitUntil(Format("the scene {0} is loaded", scene), [scene] { return Scenes::Current() == scene; });
        // Three more frames let the scene's first updates run before the checks.
        Step(3);
    }
};

TEST_F(TrialSceneJourney, AGuestIsSignedInAndConnectedToTheLobby) {
    Scenes::LoadNow("trial");
    Step();
    EXPECT_EQ(Global::currentScene, "preload");
    Screenshot("trial-signing-in");
    ArriveAt("lobby");
    EXPECT_EQ(Global::currentScene, "lobby");
    EXPECT_GT(Me::userId, 0);
    EXPECT_FALSE(Global::token.empty());
    // An assertion, because the next line indexes the list.
    ASSERT_EQ(standIn->web.Received("getconn").size(), 1u);
    EXPECT_EQ(standIn->web.Received("getconn")[0].Param("token"), Global::token);
}

// A failed request and a server's refusal both return to the login, in one switch.
TEST_F(TrialSceneJourney, AFailedOrRefusedAddressRequestReturnsToTheLogin) {
    const std::function<void(standin::WebService&)> failures[] = {
        [](standin::WebService& web) { web.Fail("getconn"); },
        [](standin::WebService& web) {
            web.Intercept("getconn", [](standin::Server&, const standin::WebRequest&) -> standin::WebResponse {
                return Json{{"code", 7}, {"msg", "busy"}};
            });
        }};
    for (const auto& fail : failures) {
        // Announced before the load, since the error comes up while the scene runs.
        ExpectError("get conn error");
        fail(standIn->web);
        Scenes::LoadNow("trial");
        ArriveAt("login");
        EXPECT_EQ(Global::currentScene, "login");
        EXPECT_FALSE(NetCenter::HasSocket());
        // A second, late switch would need some frames to show itself.
        Step(10);
        EXPECT_EQ(Scenes::Current(), "login") << "one switch, not one more when the box goes";
    }
}

}  // namespace
}  // namespace Fish
