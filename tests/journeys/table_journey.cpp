/*
 * Brings the client to a table and gives journeys levers on it. The constructor fixes the table's
 * rules before anyone sits, SitDown then drives the client from login to a playing table, and the
 * other methods work on the sample account or push server messages to the client.
 */
#include "tests/journeys/table_journey.h"

#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/messages/bag_records.h"
#include "plugin/shop/bag/bag.h"
#include "plugin/weapons/fire/logic.h"

using namespace Fish;

TableJourney::TableJourney() {
    Rules().endlessGroups = true;
    Rules().robots = false;
}

void TableJourney::SitDown(int roomId) {
    LogIn();
    Global::currentScene = "lobby";
    // Set before the load, so that the game scene finds its room when it starts.
    Logic::enterRoomId = roomId;
    SceneLoading::LoadScene("game", "game");
    WaitUntil("the table stands",
              [] { return Game::playing && GameView::inst && !Journey::IsShown("Canvas/loading"); });
}

int64_t TableJourney::ServerGold() { return standIn->accounts.Sample().gold; }

void TableJourney::ShowInBag(std::initializer_list<int> itemIds) {
    // One sample serves the whole list. Item 5, for example, becomes kind 10005, with a count of 0
    // if the account has none.
    const standin::Account account = standIn->accounts.Sample();
    MsgItemList bag;
    bag.tabs.emplace_back();
    for (const int itemId : itemIds)
        bag.tabs[0].items.push_back(
            {.id = itemId, .kindId = itemId + 10000, .count = static_cast<int>(account.Count(itemId))});
    Bag::SetBagInfo(bag);
}

void TableJourney::PushBigCatchElsewhere(const std::string& name, int64_t gold) {
    standIn->fish.Push("led", {{"action", "killboss"},
                               {"scope", "hall28"},
                               {"gameId", 28},
                               {"params", {{"name", name}, {"fishId", 1205}, {"gain", {{"chip", gold}}}}}});
}
