#include "engine/base/stored_settings.h"
#include "engine/ui/slider.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "standin/features/lobby.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

class LobbyJourney : public FishJourney {
protected:
    /// Logs in and waits for the lobby and its greeting popups.
    void EnterLobby() {
        LogIn();
        WaitFor("lobby/quick");
        WaitUntil("the lobby has started its popups", [] { return !NoticeFlapData::inst()->isInitFlap; });
    }
};

JOURNEY(LobbyJourney, Lobby) {
    standIn->accounts.Sample().gold = 123456;
    EnterLobby();
    Wait(2);
    Screenshot("lobby-notice");
}

}  // namespace
}  // namespace Fish
