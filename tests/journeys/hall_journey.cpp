#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "host/foundation/configs.h"
#include "host/startup/plugins_manager.h"
#include "tests/journeys/fish_journey.h"
#include "tests/support/expected_errors.h"

using namespace Host;

namespace {

/// The program from its first scene, as a player starts it, against the stand-in.
class HallJourney : public FishJourney {
protected:
    HallJourney() {
        content = Application::Content::Package;
        Settings::Set("client.firstScene", "entry");
    }
};

}  // namespace

JOURNEY(HallJourney, HallToFishAndBack) {
    Files::Write(Configs::getLoginPath(), R"({"isdebug": 1})");  // The console, with all that it writes.
    StartClient();
    WaitFor("StartLoadingUI(Clone)");
    Screenshot("hall_start_loading");
    WaitFor("LoginView/guest", 30);
    Screenshot("hall_login");
    Press("LoginView/guest");
    WaitFor("MainUI/games/fish", 30);
    WaitUntilGone("NetLoading");
    Screenshot("hall_main");
}
