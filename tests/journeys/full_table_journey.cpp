#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/format.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/prelude.h"
#include "tests/journeys/table_journey.h"

namespace Fish {
namespace {

/// Robots fill the table while nobody catches anything, so that the seats can be looked at.
class FullTableJourney : public TableJourney {
protected:
    FullTableJourney() {
        Rules().robots = true;
        Rules().catchChance = 0;
    }

    /// The node's rectangle on the screen, in pixels.
    struct Box {
        Vec2 min, max;
        bool Overlaps(const Box& other) const {
            return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
        }
    };

    static Box BoxOf(const std::string& path) {
        const Vec2 a = ScreenPoint(path, {0, 0}), b = ScreenPoint(path, {1, 1});
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    /// Sits down and waits until robots have taken the other seats and the local panel that sells the next weapon has
    /// opened.
    void FillTheTable() {
        SitDown();
        WaitUntil("every seat is taken", [] { return FindAll("player_battery").size() == kSeatCount; });
        WaitFor("game_ui_weapon_upgrade/card/award");
        Wait(1);
    }

    /// The open panel hides no other seat's cannon or money, nor the local player's own buttons.
    static void ExpectThePanelToStandApart() {
        std::vector<std::string> parts = {Format("seat_{0}/sub", Game::seatId), Format("seat_{0}/add", Game::seatId)};
        for (int seatId = 1; seatId <= kSeatCount; ++seatId) {
            if (seatId == Game::seatId) continue;
            for (const char* part : {"mount", "player_property"}) parts.push_back(Format("seat_{0}/{1}", seatId, part));
        }
        for (const char* panelPart : {"game_ui_weapon_upgrade/card", "game_ui_weapon_upgrade/weapon"})
            for (const std::string& part : parts)
                EXPECT_FALSE(BoxOf(panelPart).Overlaps(BoxOf(part))) << panelPart << " covers " << part;
    }
};

JOURNEY(FullTableJourney, FullTable) {
    FillTheTable();
    Screenshot("full_table");
    ExpectThePanelToStandApart();
    EXPECT_FALSE(BoxOf("game_ui_weapon_upgrade/weapon").Overlaps(BoxOf("weapons/toggle")));

    // The robots' looks come in turn; the first ones wear the special cannons, each in its own template.
    std::vector<std::string> worn;
    for (int seatId = 1; seatId <= kSeatCount; ++seatId)
        if (seatId != Game::seatId) worn.push_back(Find(Format("seat_{0}/weapon", seatId))->Children().at(0)->Name());
    EXPECT_THAT(worn, testing::IsSupersetOf({"cannon_108", "cannon_109", "cannon_110"}));
}

JOURNEY(FullTableJourney, FullTableFromTheRight) {
    Rules().preferredSeat = 2;
    FillTheTable();
    Screenshot("full_table_from_the_right");
    ExpectThePanelToStandApart();
}

}  // namespace
}  // namespace Fish
