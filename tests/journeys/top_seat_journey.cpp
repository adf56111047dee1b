#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/ui/position.h"
#include "tests/journeys/table_journey.h"

namespace Fish {
namespace {

/// How far from the middle of the screen the fish must be, in pixels, so that a shot at the point across the middle,
/// where it would be if the table were not turned, misses it.
constexpr float kOffMiddle = 200;
constexpr float kInsideEdge = 120;

float Gap(Vec2 a, Vec2 b) { return (a - b).Length(); }

class TopSeatJourney : public TableJourney {
protected:
    TopSeatJourney() {
        Rules().preferredSeat = 3;
        Rules().catchChance = 0;
        Rules().endlessGroups = false;
    }

    static Vec2 ScreenPointOf(const Ref<FishNode>& fish) {
        const Vec3 point = Camera::Main()->WorldToScreen(fish->GetNode()->WorldPosition());
        return {point.x, point.y};
    }

    /// Whether the fish is well inside the screen and away from its middle.
    static bool IsAimable(const Ref<FishNode>& fish) {
        const Vec2 point = ScreenPointOf(fish), screen = Screen::Size();
        return Gap(point, screen / 2) > kOffMiddle && point.x > kInsideEdge && point.y > kInsideEdge &&
               point.x < screen.x - kInsideEdge && point.y < screen.y - kInsideEdge;
    }

    Object listener;
};

JOURNEY(TopSeatJourney, TopSeat) {
    SitDown();
    ASSERT_EQ(Game::seatId, 3);
    EXPECT_NEAR(GameView::inst->GetNode()->WorldEuler().z, 180, 0.01f) << "the local cannon is at the bottom";
    EXPECT_EQ(Position::GetRelativeSeat(3), 1);
    standin::Tables::Of(*standIn.Lock()).open.at(0)->Spawn("bonus_1201");
    WaitUntil("a fish swims where it can be aimed at", [] {
        const std::vector<Ref<FishNode>> fishes = GameView::inst->GetFishesInScreen();
        return fishes.size() == 1 && IsAimable(fishes[0]);
    });

    std::vector<std::pair<int, int>> hits;
    EventCenter::Listen(Events::INNER_BULLET_HIT_FISH,
                        {&listener, [&](int seatId, int, int fishId, Vec2) { hits.emplace_back(seatId, fishId); }});
    const Ref<FishNode> target = GameView::inst->GetFishesInScreen().at(0);
    const int targetId = target->fishId;
    PressAt(ScreenPointOf(target));
    WaitFor("bullet_1", 1);
    Screenshot("top_seat");
    WaitUntil(
        "the bullet hits", [&] { return !hits.empty(); }, 3);
    EXPECT_EQ(hits.front(), std::pair(3, targetId));

    const Json shot = WaitForRequest("fire_verify");
    EXPECT_EQ(shot.GetInt("seatId"), 3);
}

}  // namespace
}  // namespace Fish
