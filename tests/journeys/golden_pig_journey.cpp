#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/client.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "plugin/activities/common/activity_push_gift_model.h"
#include "plugin/activities/events/golden_pig/golden_pig.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/net/net_monitor.h"
#include "plugin/weapons/fire/logic.h"
#include "standin/features/event_calendar.h"
#include "standin/features/golden_pig.h"
#include "tests/journeys/two_players.h"

namespace Fish {
namespace {

constexpr int kPigRoom = 28002;
constexpr int kPigResId = 1701;
/// The other player's shots at the pig before it leaves the catch to this one.
constexpr int kSecondPlayerShots = 8;
constexpr int kFramesPerAim = 6;
constexpr int kPigFramesToPressAgain = 40;
/// Two minutes of game time.
constexpr int kMostFrames = 40 * 120;

/// The pig, where the screen shows it.
std::optional<Vec2> PigPoint() {
    if (!GameView::inst) return std::nullopt;
    const Vec2 screen = Screen::Size();
    for (const Ref<FishNode>& fish : GameView::inst->GetFishesInScreen()) {
        if (fish->fishResId != kPigResId) continue;
        const Vec3 point = Camera::Main()->WorldToScreen(fish->GetNode()->WorldPosition());
        if (point.x > 60 && point.y > 60 && point.x < screen.x - 60 && point.y < screen.y - 60)
            return Vec2{point.x, point.y};
    }
    return std::nullopt;
}

/// Keeps a finger on the pig while it can be seen, and counts the shots of each player.
class PigHunter {
public:
    explicit PigHunter(Journey& journey) : journey_(journey) {
        EventCenter::Listen(Events::PLAYER_FIRE, {&listener_, [this](int64_t userId) { ++shots_[userId]; }});
        EventCenter::Listen(Events::EVT_GOLDEN_PIG_SLOT, {&listener_, [this](int seat) { winner_ = seat; }});
    }

    /// A press that lands on a panel fires nothing: it is lifted and made again.
    void Fire() {
        const std::optional<Vec2> pig = PigPoint();
        if (!pig) {
            Lift();
        } else if (!down_) {
            journey_.FingerDown(*pig);
            down_ = true;
            lastShotFrame_ = frame_;
        } else if (frame_ - lastShotFrame_ > kPigFramesToPressAgain) {
            Lift();
        } else if (frame_ % kFramesPerAim == 0) {
            journey_.FingerTo(*pig);
        }
        journey_.Step();
        ++frame_;
        if (const int shots = Shots(Me::userId); shots != shotsBefore_) {
            shotsBefore_ = shots;
            lastShotFrame_ = frame_;
        }
    }

    void Lift() {
        if (std::exchange(down_, false)) journey_.FingerUp();
    }

    int Shots(int64_t userId) const { return shots_.contains(userId) ? shots_.at(userId) : 0; }
    /// The seat whose wheel turned; 0 until one did.
    int Winner() const { return winner_; }
    int Frames() const { return frame_; }

private:
    Journey& journey_;
    Object listener_;
    std::map<int64_t, int> shots_;
    bool down_ = false;
    int frame_ = 0, winner_ = 0, lastShotFrame_ = 0, shotsBefore_ = 0;
};

/// The sample account and a second one, in a client and a process of its own (GoldenPigSecondPlayerChild), at one table
/// of the pig's first room. Both clients run at about real time, since the second one is not stepped with the stand-in.
class GoldenPigJourney : public TwoAtOneTable {
protected:
    GoldenPigJourney() {
        Rules().robots = false;
        Rules().endlessGroups = false;
        Rules().catchChance = 0;
    }

    void OpenTheEvent(bool open) { standin::EventCalendar::Set(*standIn.Lock(), "golden_pig", open); }

    /// Steps at about real time, for the other client's sake.
    void Pace(const std::function<bool()>& done, const char* what, int frames = kMostFrames) {
        for (int frame = 0; !done(); ++frame) {
            ASSERT_LT(frame, frames) << what << "\n" << SecondPlayerLog();
            std::this_thread::sleep_for(pausePerWaitingFrame);
            Step();
        }
    }
};

JOURNEY(GoldenPigJourney, GoldenPig) {
    SitDown(kPigRoom);
    StartSecondPlayer("GoldenPigSecondPlayerChild.HuntsThePigBeside");
    Pace([] { return Game::players && Game::players->Get(kSecondUserId) != nullptr; },
         "the second player sits down at this table");
    Wait(2.5f);  // The pig's view has looked for an event under way: there is none.
    EXPECT_FALSE(GoldenPig::inst()->inGoldenPig);
    EXPECT_FALSE(IsShown("pig_title"));

    // The event opens during play: the pig arrives, with the room's jackpot in its title.
    OpenTheEvent(true);
    WaitFor("pig_coming/banner/pool");
    const int64_t pool = standIn->State<standin::GoldenPigState>().pools[0];
    EXPECT_EQ(TextOf("pig_coming/banner/pool"), Utils::GetGainNumberString(pool));
    Wait(1);
    Screenshot("golden_pig-coming");
    WaitFor("pig_title/frame/pool");
    EXPECT_TRUE(GoldenPig::inst()->inGoldenPig);
    Press("pig_title/frame/intro");
    WaitFor("pig_intro/anchor/window_body/rules");
    Wait(0.5f);
    Screenshot("golden_pig-intro");
    Press("pig_intro/anchor/close");
    WaitUntilGone("pig_intro");

    // The other player shoots at the pig first, and then leaves the catch to this one.
    PigHunter hunter(*this);
    for (int frame = 0; hunter.Shots(kSecondUserId) < kSecondPlayerShots; ++frame) {
        ASSERT_LT(frame, kMostFrames) << "the other player's shots at the pig did not show\n" << SecondPlayerLog();
        std::this_thread::sleep_for(pausePerWaitingFrame);
        hunter.Fire();
    }
    // Its last bullets may still be on their way to the pig: the catch is left to this player once the server has had
    // the hits of them all.
    const auto othersLanded = [this] {
        const standin::StandIn::Locked server = standIn.Lock();
        const standin::Seat* other = standin::Tables::Of(*server).SeatOf(kSecondUserId);
        return !other || other->bullets.empty();
    };
    for (int frame = 0; !othersLanded(); ++frame) {
        ASSERT_LT(frame, kMostFrames) << "the other player's bullets did not land\n" << SecondPlayerLog();
        std::this_thread::sleep_for(pausePerWaitingFrame);
        hunter.Fire();
    }
    Screenshot("golden_pig-hunt");
    const int64_t goldBefore = ServerGold();
    // From here every hit catches: a bullet of this player's already on its way may make the catch.
    Rules().catchChance = 1;
    for (int frame = 0; hunter.Winner() == 0; ++frame) {
        ASSERT_LT(frame, kMostFrames) << "nobody caught the pig\n" << SecondPlayerLog();
        std::this_thread::sleep_for(pausePerWaitingFrame);
        hunter.Fire();
    }
    hunter.Lift();
    ASSERT_EQ(hunter.Winner(), Game::seatId) << "the other player had stopped";

    // The wheel comes forward and turns; each hand stops on its symbol; the lucky panel credits the gold.
    WaitFor("golden_pig_reward/disc");
    Wait(6);
    Screenshot("golden_pig-wheel");
    const GoldenPig& pig = *GoldenPig::inst();
    ASSERT_TRUE(pig.HasShowableSlots());
    WaitFor("pig_lucky/ribbon/gold", 20);
    EXPECT_EQ(TextOf("pig_lucky/ribbon/gold"), Utils::GetGainNumberString(pig.slotRewardChip));
    Wait(0.5f);
    Screenshot("golden_pig-lucky");
    EXPECT_GT(ServerGold(), goldBefore);
    WaitUntil("the displayed gold has caught up with the server's",
              [&] { return HandlerPlayerProperty::inst()->gold == ServerGold(); });
    EXPECT_EQ(standIn->fish.Received("table_call2/get_settle_box").empty(), false);

    // The records: the jackpots of the three rooms, and this win at the head of the winners.
    OpenActivityTab("金猪送福");
    WaitForRequest("game/get_golden_pig_lottery_record");
    WaitFor("golden_pig_record/records/list/row/prize");
    // The row is the list's template until the reply fills it.
    WaitUntil("the records have come", [] {
        return !TextOf("golden_pig_record/champion/prize").empty() &&
               !TextOf("golden_pig_record/records/list/row/name").empty();
    });
    EXPECT_EQ(TextOf("golden_pig_record/records/list/row/name"), standIn->accounts.Sample().name);
    EXPECT_EQ(TextOf("golden_pig_record/champion/prize"),
              Config::StrFormat("string_huodeX", Utils::GetGainNumberString(pig.slotRewardChip)));
    Wait(1);
    Screenshot("golden_pig-records");
    // The rooms' cards stand on the page's board, as every page of the window does.
    const Rect board = ScreenRect("golden_pig_record/board");
    for (const char* room : {"room1", "room2", "room3", "champion", "records/list/row"}) {
        const Rect card = ScreenRect(Format("golden_pig_record/{0}", room));
        EXPECT_TRUE(card.x >= board.x && card.Max().x <= board.Max().x && card.y >= board.y &&
                    card.Max().y <= board.Max().y)
            << room << " runs off the page's board";
    }
    Press("golden_pig_record/rule");
    WaitFor("rules/anchor/window_body/text");
    Wait(0.5f);
    Screenshot("golden_pig-rules");
    Press("rules/anchor/close");
    WaitUntilGone("rules");
    Press("activity/anchor/close");
    WaitUntilGone("activity");

    // The event closes: the title goes.
    OpenTheEvent(false);
    WaitUntilGone("pig_title", 10);
    EXPECT_FALSE(pig.inGoldenPig);
    Pace([&] { return SecondPlayerStatus().has_value(); }, "the second player ends");
    EXPECT_TRUE(WIFEXITED(*SecondPlayerStatus()) && WEXITSTATUS(*SecondPlayerStatus()) == 0) << SecondPlayerLog();
    EXPECT_THAT(SecondPlayerLog(), testing::HasSubstr("[  PASSED  ] 1 test"));
}

/// The other player of Journey.GoldenPig, run by it: it enters the pig's room from its lobby, shoots at the pig a few
/// times, and then watches the other seat's wheel fly to its cannon.
class GoldenPigSecondPlayerChild : public SecondPlayerChild {};

TEST_F(GoldenPigSecondPlayerChild, HuntsThePigBeside) {
    Connect();
    CloseTheLobbysGreetings();
    Logic::EnterRoom(kPigRoom, false);
    WaitUntil(
        "the table stands", [] { return Game::playing && GameView::inst && !IsShown("Canvas/loading"); }, 60);
    PigHunter hunter(*this);
    while (hunter.Shots(Me::userId) < kSecondPlayerShots) {
        ASSERT_LT(hunter.Frames(), kMostFrames) << "no pig to shoot at";
        std::this_thread::sleep_for(pausePerWaitingFrame);
        hunter.Fire();
    }
    hunter.Lift();
    WaitUntil(
        "the other seat's wheel turns", [&] { return hunter.Winner() != 0; }, 120);
    EXPECT_NE(hunter.Winner(), Game::seatId);
    EXPECT_EQ(GoldenPig::inst()->goldPigEvtId, 0);
    WaitFor("golden_pig_reward/disc");
    Wait(3);
    Screenshot("golden_pig-second");
    EXPECT_FALSE(IsShown("pig_lucky"));
    Press("game_ui_menu/open");
    Press("game_ui_menu/frame/leave");
    Press("message_box/ok");
    WaitFor("lobby/quick", 60);
}

}  // namespace
}  // namespace Fish
