#include "engine/base/settings.h"
#include "engine/platform/screen.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/shop/bag/bag.h"
#include "standin/features/event_calendar.h"
#include "tests/journeys/two_players.h"

namespace Fish {
namespace {

constexpr int kTrophy = 3021;
constexpr int kCompetitionRoom = 28003;
constexpr const char* kDropChance = "standin.competition.drop_chance";

/// Catches at a table of the competition drop trophies, which fly to the table's competition button; its press opens
/// the competition's page, where a chest's tip tells its rewards and the chest is opened for them.
class CompetitionJourney : public TableJourney {
protected:
    CompetitionJourney() {
        Rules().catchChance = 1;
        Settings::Set(kDropChance, 1);
        standin::Account& sample = standIn->accounts.Sample();
        sample.weaponId = 2127;
        standin::EventCalendar::Set(*standIn.Lock(), "competition", true);
        EventCenter::Listen(Events::SHOW_COMPETITION_DROP,
                            {&listener_, [this](int, int count, std::string) { dropped_ += count; }});
        EventCenter::Listen(Events::COMPETITION_DROP_FLY_ON_POS, {&listener_, [this](int) { ++arrived_; }});
    }
    ~CompetitionJourney() override { Settings::Set(kDropChance, Json()); }

    int64_t ServerTrophies() { return standIn->accounts.Sample().Count(kTrophy); }

    Object listener_;
    int dropped_ = 0, arrived_ = 0;
};

JOURNEY(CompetitionJourney, Competition) {
    SitDown(kCompetitionRoom);
    WaitFor("btnCompetition", 30);
    Wait(0.5f);
    // Its caption stands whole on the screen, though the button sits at the edge.
    EXPECT_LE(LettersOf(Find("btnCompetition/label")).Max().x, Screen::Size().x) << "the caption runs off the screen";
    Marksman marksman(*this);
    while (ServerTrophies() < 5 || arrived_ == 0) {
        ASSERT_LT(marksman.Frames(), kMostFiringFrames) << "too few trophies dropped";
        marksman.Fire();
        if (arrived_ == 1 && !IsShown("competition")) Screenshot("competition_drop");
    }
    marksman.Lift();
    Settings::Set(kDropChance, 0);
    // The last catches' drops may still be on the socket when the server has counted them.
    WaitUntil("every trophy that the server dropped flew", [this] { return dropped_ == ServerTrophies(); });
    WaitUntil("the bag holds the server's trophies", [this] { return Bag::GetItemCount(kTrophy) == ServerTrophies(); });

    Press("btnCompetition");
    WaitFor("competition/board/count", 30);
    Wait(0.5f);
    EXPECT_EQ(TextOf("competition/board/count"), std::to_string(ServerTrophies()));
    Screenshot("competition_page");
    Press("competition/board/chests/chest1/icon");
    WaitFor("competition/tip/bubble");
    Wait(0.3f);
    Screenshot("competition_chest_tip");

    const int64_t trophies = ServerTrophies();
    Press("competition/board/open");
    EXPECT_EQ(WaitForRequest("game/competition_open_box").GetInt("boxId"), 1);
    WaitFor("box_rewards/ok");
    Wait(0.5f);
    Screenshot("competition_box");
    EXPECT_EQ(ServerTrophies(), trophies - 5);
    Press("box_rewards/ok");
    WaitUntilGone("box_rewards");
    WaitUntil(
        "the shown gold is the server's", [this] { return HandlerPlayerProperty::inst()->gold == ServerGold(); }, 30);
    EXPECT_EQ(TextOf("competition/board/count"), std::to_string(ServerTrophies()));
}

}  // namespace
}  // namespace Fish
