#include "tests/journeys/table_journey.h"

#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/weapons/fire/logic.h"

using namespace Fish;

TableJourney::TableJourney() {
    Rules().endlessGroups = true;
    Rules().robots = false;
}

void TableJourney::SitDown(int roomId) {
    LogIn();
    Global::currentScene = "lobby";
    Logic::enterRoomId = roomId;
    SceneLoading::LoadScene("game", "game");
    WaitUntil("the table stands",
              [] { return Game::playing && GameView::inst && !Journey::IsShown("Canvas/loading"); });
}

int64_t TableJourney::ServerGold() { return standIn->accounts.Sample().gold; }

void TableJourney::ExpectBalances() {
    WaitUntil(
        "the shown balances reach the server's",
        [&] {
            const standin::Account account = standIn->accounts.Sample();
            const auto shown = HandlerPlayerProperty::inst();
            return shown->gold == account.gold && shown->diamond == account.diamonds;
        },
        60);
}
