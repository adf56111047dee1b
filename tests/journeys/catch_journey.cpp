#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "tests/journeys/table_journey.h"

namespace Fish {
namespace {

constexpr size_t kShots = 200;
/// Frames between two moves of the finger onto a fish.
constexpr int kFramesPerAim = 8;
// The journey counts 40 frames to a second, so this is 0.4 seconds.
constexpr int kFramesToSpread = 16;
/// Frames without a shot after which the player lifts the finger and presses again, as after a boss round that
/// held the fire back.
constexpr int kFramesToPressAgain = 80;
/// How far the fish aimed at must be from the edges of the screen, in pixels.
constexpr float kInsideEdge = 150;

class CatchJourney : public TableJourney {
protected:
    // Shots both miss and catch at this chance, so one long hold meets the two outcomes.
    CatchJourney() { Rules().catchChance = 0.3; }

    static Vec2 ScreenPointOf(const Ref<FishNode>& fish) {
        const Vec3 point = Camera::Main()->WorldToScreen(fish->GetNode()->WorldPosition());
        return {point.x, point.y};
    }

    /// A fish well inside the screen, if there is one.
    static std::optional<Vec2> AimPoint() {
        // The margin applies on all four sides: on a screen 1136 wide, x must lie between 150 and
        // 986.
        const Vec2 screen = Screen::Size();
        for (const Ref<FishNode>& fish : GameView::inst->GetFishesInScreen()) {
            const Vec2 point = ScreenPointOf(fish);
            if (point.x > kInsideEdge && point.y > kInsideEdge && point.x < screen.x - kInsideEdge &&
                point.y < screen.y - kInsideEdge)
                return point;
        }
        return std::nullopt;
    }

    // Counts what has reached the server, so a shot that the client merely shows does not count.
    size_t Shots() { return standIn->fish.Received("fire_verify").size(); }

    // One entry for each settle box, holding how many times it was claimed; a box claimed twice
    // gives a 2.
    std::vector<int> Claims() {
        std::vector<int> counts;
        for (const auto& [boxId, claims] : standIn->accounts.Sample().State<standin::SettleBoxes>().claims)
            counts.push_back(claims);
        return counts;
    }

    Object listener;
};

JOURNEY(CatchJourney, Catch) {
    SitDown();
    int catches = 0;
    // Other seats' catches raise the same event, so only those of the local seat count.
    EventCenter::Listen(Events::CATCH_SUCCESS, {&listener, [&](int, int seatId, int, int, CommonItems, int, bool, int) {
                                                    if (seatId == Game::seatId) ++catches;
                                                }});
    WaitUntil("a fish swims where it can be aimed at", [] { return AimPoint().has_value(); });

    FingerDown(*AimPoint());
    bool shownCoins = false;
    int firstCatchFrame = 0;
    size_t shotsBefore = 0;
    int lastShotFrame = 0;
    for (int frame = 1; Shots() < kShots; ++frame) {
        // The limit is 40 * 120 = 4800 frames; without it a cannon that stopped for good would
        // keep the loop running forever.
        if (frame > 40 * 120) FAIL() << "only " << Shots() << " shots in two minutes of holding";
        Step();
        if (Shots() != shotsBefore) {
            shotsBefore = Shots();
            lastShotFrame = frame;
        } else if (frame - lastShotFrame >= kFramesToPressAgain) {
            FingerUp();
            Step();
            // With no fish to aim at, the press goes to the middle of the screen, so that the
            // firing still resumes.
            FingerDown(AimPoint().value_or(Screen::Size() / 2));
            lastShotFrame = frame;
        }
        // When no fish is well inside the screen, the finger stays where it was and the firing
        // goes on.
        if (frame % kFramesPerAim == 0)
            if (const std::optional<Vec2> aim = AimPoint()) FingerTo(*aim);
        if (catches > 0 && firstCatchFrame == 0) firstCatchFrame = frame;
        // Once the coins have spread out of the net.
        if (!shownCoins && firstCatchFrame != 0 && frame == firstCatchFrame + kFramesToSpread) {
            // Looked at in a single frame: after a first catch in frame 100, that is frame 116.
            shownCoins = IsShown("gold_fly");
            Screenshot("catch");
        }
    }
    FingerUp();
    EXPECT_GT(catches, 0);
    EXPECT_TRUE(shownCoins) << "coins fly from a caught fish";

    WaitUntil(
        "the last bullets have landed and the displayed gold has caught up",
        [&] {
            return Game::bulletManager->GetFireLength(Game::seatId) == 0 &&
                   Game::bulletManager->GetReadyLength(Game::seatId) == 0 &&
                   HandlerPlayerProperty::inst()->gold == ServerGold();
        },
        30);
    // The gold is compared again after a pause, so a credit that arrives late and is counted twice
    // shows up.
    Wait(3);
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, ServerGold());
    const std::vector<int> claims = Claims();
    // Fewer boxes than catches, or more, fails here; the next check finds a box left unclaimed or
    // claimed twice.
    EXPECT_EQ(claims.size(), static_cast<size_t>(catches)) << "one settle box for each catch";
    EXPECT_TRUE(std::ranges::all_of(claims, [](int count) { return count == 1; })) << testing::PrintToString(claims);
}

}  // namespace
}  // namespace Fish
