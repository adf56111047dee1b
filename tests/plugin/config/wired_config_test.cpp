// The tables' rules about the local player, in the started game.

#include <gmock/gmock.h>

#include <map>

#include "plugin/battle/table/player_info.h"
#include "plugin/config/cannon_rows.h"
#include "plugin/config/config.h"
#include "plugin/config/player_stock.h"
#include "plugin/core/analytics/bi.h"
#include "standin/standin.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using testing::Contains;
using testing::HasSubstr;
using WiredConfig = FishStage;

TEST_F(WiredConfig, StepsUpToTheTopThatTheGameDataSets) {
    // At the top the step returns the same id instead of failing, and the top starts out as 2149
    // although the table goes on to 2157.
    EXPECT_EQ(Config::GetNextWeaponId(2149), 2149);
    PlayerInfo::WeaponInfo::maxWeaponId = 2157;
    EXPECT_EQ(Config::GetNextWeaponId(2149), 2150);
    EXPECT_EQ(Config::GetNextWeaponId(2157), 2157);
    EXPECT_EQ(Config::GetPrevWeaponId(2101), 2101);
    PlayerInfo::WeaponInfo::minWeaponId = 2105;
    EXPECT_EQ(Config::GetPrevWeaponId(2106), 2105);
    EXPECT_EQ(Config::GetPrevWeaponId(2105), 2105);
    // The limits are static and outlive this test, so they are set back to 2101 and 2149 for the
    // tests that run after it.
    PlayerInfo::WeaponInfo::minWeaponId = 2101;
    PlayerInfo::WeaponInfo::maxWeaponId = 2149;
}

// Cannon 108 rises from level 1 with 20 of its parts (3851) and 5 purple crystals (3111).
TEST_F(WiredConfig, ReportsWhetherAListedCannonCanGrowWithTheItemsShown) {
    standin::StandIn server{{}};
    // The reports go to a local server whose port is known only once it runs, so the address is
    // put together here.
    BI::InitFromConfig(
        Json{{"cloudId", 3}, {"BIReportUrl", Format("http://127.0.0.1:{0}/collect", server->ports.http)}}.Dump());
    Config::RefreshCannon({1, 108});
    const auto cannon = Config::GetCannon(108);
    // The reason serves as the number of the case, by which its report is recognised among the
    // four.
    const auto report = [&](int reason, int level) {
        cannon->curLevel = level;
        Config::BiCanUP(BIEvents::CANNONUP_OPEN_MAIN_VIEW, "proj_reason", reason);
    };
    std::map<int, int64_t> shown{{3111, 5}, {3851, 20}};
    // An item that is not in the map counts as 0, which is why the last case lacks its red
    // crystals.
    PlayerStock::inst.displayedCount = [&](int itemId) { return shown[itemId]; };
    report(0, 1);
    shown[3851] = 19;
    report(1, 1);
    report(2, 3);  // at the top
    shown[3851] = 40;
    report(3, 2);  // lacks the red crystals
    // The reports arrive over HTTP some time after the calls, so the bodies are read only when all
    // four are there.
    WaitUntil("four reports", [&] { return server->web.Received("/collect").size() == 4; });

    std::vector<std::string> bodies;
    for (const auto& post : server->web.Received("/collect")) bodies.push_back(post.body);
    for (const char* pair : {R"("proj_reason":0,"proj_state":1)", R"("proj_reason":1,"proj_state":0)",
                             R"("proj_reason":2,"proj_state":0)", R"("proj_reason":3,"proj_state":0)"})
        EXPECT_THAT(bodies, Contains(HasSubstr(pair)));
}

}  // namespace
}  // namespace Fish
