/*
 * Lets two clients, each in its own process, play at one table of the same server. TwoAtOneTable
 * adds the second account, starts a child test and passes it the account through an environment
 * variable; SecondPlayerChild reads that, joins the server and walks to the table. A FrameLink on
 * a shared file is called before every frame on both sides. Marksman and FireUntil do the
 * shooting, with AimPoint choosing where the finger goes.
 */
#include "tests/journeys/two_players.h"

#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/net/net_monitor.h"

namespace Fish {
namespace {

/// How far a fish that is aimed at must be from the edges of the screen, in pixels.
constexpr float kInsideEdge = 150;
/// Frames between two moves of the finger onto a fish.
constexpr int kFramesPerAim = 8;

}  // namespace

namespace {

/// Whether a touch there reaches the sea, and not a button over it.
bool OnTheSea(Vec2 point) {
    // No hit at all counts as sea; any node other than "touch" would take the press itself.
    const Ref<Node> hit = Pointer::Hit(point);
    return !hit || hit->Name() == "touch";
}

}  // namespace

// Gives the first aimable fish that `prefer` accepts, else the first aimable fish, else nothing.
// Without a `prefer`, the first aimable one wins at once.
std::optional<Vec2> AimPoint(const FishChoice& prefer) {
    if (!GameView::inst) return std::nullopt;
    const Vec2 screen = Screen::Size();
    std::optional<Vec2> any;
    for (const Ref<FishNode>& fish : GameView::inst->GetFishesInScreen()) {
        const Vec3 point = Camera::Main()->WorldToScreen(fish->GetNode()->WorldPosition());
        // The limits are exclusive: on a screen 1000 pixels wide, x must lie between 150 and 850.
        if (point.x <= kInsideEdge || point.y <= kInsideEdge || point.x >= screen.x - kInsideEdge ||
            point.y >= screen.y - kInsideEdge || !OnTheSea({point.x, point.y}))
            continue;
        if (!prefer || prefer(*fish)) return Vec2{point.x, point.y};
        if (!any) any = Vec2{point.x, point.y};
    }
    return any;
}

// Both handlers capture `this` and are registered under `listener_`, so the object must stay where
// it is while they listen.
Marksman::Marksman(Journey& journey, FishChoice prefer) : journey_(journey), prefer_(std::move(prefer)) {
    EventCenter::Listen(Events::PLAYER_FIRE, {&listener_, [this](int64_t userId) { ++shots_[userId]; }});
    EventCenter::Listen(Events::CATCH_SUCCESS,
                        {&listener_, [this](int, int seatId, int, int, CommonItems, int, bool, int) {
                             // The event names a seat, but catches are counted by user; a catch
                             // from a seat that is already empty is dropped.
                             if (const PlayerPtr player = Game::players ? Game::players->Get(seatId) : nullptr)
                                 ++catches_[player->userId];
                         }});
}

// Plays one frame of shooting: press if the finger is up, otherwise let the frame run and then
// check for shots, a stalled cannon and a new aim. Call it in a loop, and Lift at the end.
void Marksman::Fire() {
    if (!down_) {
        if (const std::optional<Vec2> aim = AimPoint(prefer_)) {
            journey_.FingerDown(*aim);
            down_ = true;
            // The press counts as a shot here, so the cannon gets the full kFramesToPressAgain
            // before it is taken as stalled.
            lastShotFrame_ = frame_;
        } else {
            journey_.Step();
        }
        ++frame_;
        return;
    }
    journey_.Step();
    ++frame_;
    if (const int shots = Shots(Me::userId); shots != shotsBefore_) {
        shotsBefore_ = shots;
        lastShotFrame_ = frame_;
    } else if (frame_ - lastShotFrame_ >= kFramesToPressAgain) {
        // No shot for that long means that the held finger no longer fires. The next call presses
        // afresh.
        Lift();
        return;
    }
    // At 8 frames per aim the finger moves on frames 8, 16, 24 and so on; without an aimable fish
    // it stays where it is.
    if (frame_ % kFramesPerAim == 0)
        if (const std::optional<Vec2> aim = AimPoint(prefer_)) journey_.FingerTo(*aim);
}

void Marksman::Lift() {
    // The exchange makes a repeated Lift harmless: the finger goes up only if it was down.
    if (std::exchange(down_, false)) journey_.FingerUp();
}

void FireUntil(Journey& journey, std::string_view what, const std::function<bool()>& done, FishChoice prefer) {
    Marksman marksman(journey, std::move(prefer));
    while (!done()) {
        if (marksman.Frames() > kMostFiringFrames) {
            // Lifted before FAIL, which returns from this function at once; the calling test goes
            // on unless it checks for the failure.
            marksman.Lift();
            FAIL() << "not " << what << " after two minutes of fire";
        }
        marksman.Fire();
    }
    marksman.Lift();
}

TwoAtOneTable::TwoAtOneTable() {
    Rules().catchChance = 1;
    // Waiting frames take their real length, so that waits last as long here as in the other
    // process, which sets the same pause. A frame of 0.02 seconds gives 20000 microseconds.
    pausePerWaitingFrame =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<float>(kFrameSeconds));
    standIn->accounts.Add(Json{{"userId", kSecondUserId},
                               {"authorCode", "second"},
                               {"name", "Second Mate"},
                               {"gold", 500000},
                               {"diamonds", 200},
                               {"exp", 2600},
                               {"level", 5},
                               {"weaponId", 2114}});
}

void TwoAtOneTable::StartSecondPlayer(const std::string& childTest) {
    const standin::Account account = standIn->accounts.At(kSecondUserId);
    const Files::Path frames = Files::DataDir() / "second_player.frames";
    // The link and its hook are in place before the child starts. The predicate turns false once
    // the child has ended, which tells the link that its partner is gone.
    link_ = std::make_unique<FrameLink>(frames, FrameLink::Side::First, [this] { return !SecondPlayerStatus(); });
    beforeEachFrame = [this] { link_->BeforeFrame(); };
    // Five fields in the order that SecondPlayerChild::SetUp reads them: settings file, user id,
    // author code, token, frames file. None of them may contain a '|', or the count there would be
    // wrong.
    const std::string assignment =
        Format("{0}={1}|{2}|{3}|{4}|{5}", kSecondPlayerVariable, (Files::DataDir() / "journey_settings.yaml").string(),
               account.userId, account.authorCode, account.token, frames.string());
    second_ = std::make_unique<ChildTest>(childTest, std::vector{assignment}, Files::DataDir() / "second_player.log");
}

void TwoAtOneTable::WaitForSecondPlayer() {
    WaitUntil(
        "the second player sits down at this table",
        [] { return Game::players && Game::players->Get(kSecondUserId) != nullptr; }, 60);
}

void TwoAtOneTable::ExpectSecondPlayerPassed() {
    WaitUntil(
        "the second player has ended", [this] { return SecondPlayerStatus().has_value(); }, 120);
    const int status = *SecondPlayerStatus();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << SecondPlayerLog();
    // A skipped test also exits with 0, so the log must show that one test passed.
    EXPECT_NE(SecondPlayerLog().find("[  PASSED  ] 1 test"), std::string::npos) << "it ran, and was not skipped\n"
                                                                                << SecondPlayerLog();
}

void SecondPlayerChild::SetUp() {
    const char* assignment = std::getenv(kSecondPlayerVariable);
    // GTEST_SKIP leaves SetUp here, so no link or hook exists in an ordinary run of the tests.
    if (!assignment) GTEST_SKIP() << "a journey of two players runs it in a process of its own";
    parts_ = Split(assignment, '|');
    ASSERT_EQ(parts_.size(), 5u);
    Settings::Load(parts_[0]);
    // When the parent process dies, the child is adopted by another and getppid changes, so the
    // predicate turns false.
    link_ = std::make_unique<FrameLink>(parts_[4], FrameLink::Side::Second,
                                        [journey = getppid()] { return getppid() == journey; });
    beforeEachFrame = [this] { link_->BeforeFrame(); };
    pausePerWaitingFrame =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<float>(kFrameSeconds));
    // Last, so that the base set-up already runs with the shared settings, the frame hook and the
    // pause.
    Journey::SetUp();
}

// Takes the identity from the assignment instead of going through the login. It must be set before
// Connect opens the connection to the fish server.
void SecondPlayerChild::Connect() {
    Asset::InitAsset();
    Global::StartGame();
    Me::userId = ParseInt64(parts_[1]);
    Global::authorCode = parts_[2];
    Global::token = parts_[3];
    NetMonitor::Inst()->Connect("127.0.0.1", Settings::GetInt("standin.ports.fish"));
}

void SecondPlayerChild::CloseTheLobbysGreetings() {
    WaitUntil(
        "the lobby has opened", [] { return Global::currentScene == "lobby" && IsShown("lobby"); }, 60);
    // Before this flag clears, the popups may not have been queued yet. They are then closed in
    // order, each gone before the next is awaited.
    WaitUntil("the lobby has started its popups", [] { return !NoticeFlapData::inst()->isInitFlap; });
    for (const char* window : {"notice", "sign_in"}) {
        Press(WaitFor(Format("{0}/close", window), 30));
        WaitUntilGone(window);
    }
}

void SecondPlayerChild::GoToTable() {
    CloseTheLobbysGreetings();
    Press("room1");
    WaitUntil(
        "the table stands", [] { return Game::playing && GameView::inst && !IsShown("Canvas/loading"); }, 60);
}

// Finds the other player by exclusion, so it relies on the table seating no robots. Call it once
// the table stands, as Game::players is used unchecked; it gives null while this player sits
// alone.
PlayerPtr SecondPlayerChild::FirstPlayer() {
    for (const int seatId : {1, 2, 3, 4})
        if (const PlayerPtr player = Game::players->Get(seatId); player && player->userId != Me::userId) return player;
    return nullptr;
}

}  // namespace Fish
