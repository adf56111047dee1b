#include "engine/base/settings.h"
#include "engine/ui/image.h"
#include "plugin/activities/gifts/hatch/hatch.h"
#include "plugin/activities/gifts/hatch/hatch_book.h"
#include "plugin/config/item_id.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/game_context.h"
#include "plugin/core/global.h"
#include "plugin/core/hall.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/effects/drops/egg_drops.h"
#include "plugin/weapons/fire/logic.h"
#include "standin/features/event_calendar.h"
#include "standin/features/fish_login.h"
#include "standin/features/store.h"
#include "tests/journeys/effects_journey.h"
#include "tests/journeys/notice_sdk.h"
#include "tests/journeys/skill_table_journey.h"

namespace Fish {
namespace {

constexpr int kEgg1 = 3726, kEgg2 = 3727;
constexpr char kWindow[] = "hatch_main/anchor/window_body";
constexpr char kPits[] = "hatch_main/anchor/window_body/hatch/pits/viewport/content";
constexpr char kEggs[] = "hatch_main/anchor/window_body/hatch/eggs/viewport/content";
constexpr char kSynthesis[] = "hatch_main/anchor/window_body/synthesize";
constexpr char kBook[] = "hatch_main/anchor/window_body/book";

std::string Pit(int position) { return std::string(kPits) + "/pit" + std::to_string(position); }

/// The player comes to a table with eggs, diamonds and a little conch; every egg hatches in five seconds.
class HatchJourney : public SkillTableJourney {
protected:
    static constexpr int kHatchSeconds = 5;

    HatchJourney() {
        Settings::Set("standin.hatch.seconds", kHatchSeconds);
        standin::Account& account = standIn->accounts.Sample();
        account.Add(kEgg1, 5);
        account.Add(kEgg2, 1);
        account.diamonds = 500;
        account.State<standin::StoreAccount>().coupons = 15;
        standin::EventCalendar::Set(*standIn.Lock(), "egg_collect", true);
    }
    ~HatchJourney() override { Settings::Set("standin.hatch.seconds", 0); }

    /// The device on which the hatching reminders are raised.
    std::shared_ptr<NoticeSdk> sdk = std::make_shared<NoticeSdk>();

    int64_t ServerConch() { return standIn->accounts.Sample().State<standin::StoreAccount>().coupons; }

    /// The window shows what the server holds: diamonds, conch and the eggs of the bag.
    void ExpectShownAsTheServerHolds() {
        WaitUntil("the shown balances are the server's", [&] {
            return shown->diamond == standIn->accounts.Sample().diamonds && shown->conch == ServerConch();
        });
        for (const int itemId : Hatch::Instance()->eggLists)
            EXPECT_EQ(Bag::GetItemCount(itemId), ServerCount(itemId)) << itemId;
    }

    void CatchThePlate() {
        const int plate = Spawn("special_dragon_plate");
        for (int shot = 0; shot < 30 && !IsShown("1410_dragonplate"); ++shot) {
            ShootAt(plate);
            Wait(0.4f);
        }
    }
};

JOURNEY(HatchJourney, Hatch) {
    // The lobby's docks ask which activities run; then the player goes to a table.
    GameContext::inst.connectSdk = [device = sdk] { Global::sdkInterface = device; };
    LogInToQuietLobby();
    WaitUntil("the activity is listed", [] { return Hall::HasActivity("egg_collect"); });
    Logic::enterRoomId = kRoom;
    SceneLoading::LoadScene("game", "game");
    WaitUntil("the table stands",
              [] { return Game::playing && GameView::inst && !Journey::IsShown("Canvas/loading"); });
    shown = HandlerPlayerProperty::inst();
    ReportHits();
    WaitFor("hatch_egg/button");

    // A boss's egg waits for the end of its show, then flies to the egg button.
    std::vector<int> ends;
    EventCenter::Listen(Events::EVT_BOSS_END, {&listener, [&](int fishId, int) { ends.push_back(fishId); }});
    const int64_t eggsBefore = ServerCount(kEgg1) + ServerCount(kEgg2) + ServerCount(3728);
    CatchThePlate();
    WaitFor("1410_dragonplate", 2);
    EXPECT_FALSE(IsShown("egg_guangzhu_baofa_white") || IsShown("egg_guangzhu_baofa_green") ||
                 IsShown("egg_guangzhu_baofa_blue"))
        << "no egg before the plate has shown its prize";
    WaitUntil(
        "the plate's show ends", [&] { return !ends.empty(); }, 40);
    Wait(1.2f);
    Screenshot("hatch_egg_drop");
    WaitUntil(
        "the egg has landed in the button", [] { return IsShown("hatch_yindao_click"); }, 6);
    Screenshot("hatch_egg_landed");
    EXPECT_EQ(ServerCount(kEgg1) + ServerCount(kEgg2) + ServerCount(3728), eggsBefore + 1)
        << "the boss dropped one egg";

    // The egg button opens the window on the server's state.
    Press("hatch_egg/button");
    WaitFor(kWindow);
    Wait(0.5f);
    EXPECT_FALSE(IsShown("hatch_yindao_click"));
    Screenshot("hatch_window");
    ExpectShownAsTheServerHolds();
    // The event's dates stand between the eggs' well and the diamonds, touching neither.
    for (const char* beside : {"hatch/well", "diamond"}) {
        EXPECT_FALSE(
            LettersOf(Find(std::string(kWindow) + "/time")).Overlaps(ScreenRect(std::string(kWindow) + "/" + beside)))
            << beside;
    }

    // Conch decides the unlock, whatever the diamonds: 15 pays for the third nest's 10, not for the fourth's 20.
    Press(Pit(3) + "/Button");
    WaitFor("hatch_buy_tip/anchor/window_body/ok");
    Wait(0.4f);
    Screenshot("hatch_buy_unlock");
    Press("hatch_buy_tip/anchor/window_body/ok");
    WaitForText("A new nest is unlocked.");
    EXPECT_EQ(ServerConch(), 5);
    WaitUntil("the third nest is open", [] { return Hatch::Instance()->hatchPits.size() == 3; });
    Press(Pit(4) + "/Button");
    WaitFor("hatch_buy_tip/anchor/window_body/ok");
    Press("hatch_buy_tip/anchor/window_body/ok");
    WaitForText("Not enough coupons.");
    EXPECT_EQ(standIn->fish.Received("egg_collect/unlock_position").size(), 1u) << "nothing is asked for";

    // A refused unlock changes nothing and leaves the window usable.
    {
        const auto server = standIn.Lock();
        server->accounts.Sample().State<standin::StoreAccount>().coupons = 40;
        standin::SendUserInfo(*server->fish.SessionOf(standin::kSampleUserId));
        server->fish.Refuse("egg_collect/unlock_position");
    }
    WaitUntil("the conch is shown", [&] { return shown->conch == 40; });
    Press(Pit(4) + "/Button");
    WaitFor("hatch_buy_tip/anchor/window_body/ok");
    Press("hatch_buy_tip/anchor/window_body/ok");
    WaitForText("The nest could not be unlocked.");
    EXPECT_EQ(Hatch::Instance()->hatchPits.size(), 3u);
    EXPECT_EQ(ServerConch(), 40);

    // An egg dragged onto the first nest hatches there on the server's clock, and the device is to remind the player
    // when it has matured.
    EXPECT_TRUE(sdk->cancelled.contains(10011)) << "no egg hatched at the login";
    sdk->pushed.clear();
    DragOnto(std::string(kEggs) + "/egg[0]", Pit(1) + "/hatch_pit_base");
    WaitUntil("the egg lies in the first nest", [] { return Hatch::Instance()->hatchPits.at(0).eggId != 0; });
    WaitUntil("the first nest's reminder is raised", [this] { return sdk->pushed.contains(10011); });
    EXPECT_NEAR(sdk->pushed.at(10011), Hatch::Instance()->hatchPits.at(0).left * 1000, 1000);
    EXPECT_GT(sdk->pushed.at(10011), 0);
    EXPECT_EQ(sdk->params.at(10011), "10011");
    EXPECT_FALSE(sdk->pushed.contains(10012)) << "the second nest is empty";
    Wait(1.2f);
    EXPECT_NE(TextOf(Pit(1) + "/egg_node/bar/time"), "Ready");
    Screenshot("hatch_hatching");
    // The second through the egg's details, which put it into the first free nest.
    Press(std::string(kEggs) + "/egg[1]");
    WaitFor("hatch_item_view/bg/ok");
    Wait(0.4f);
    Screenshot("hatch_egg_details");
    Press("hatch_item_view/bg/ok");
    WaitUntil("the egg lies in the second nest", [] { return Hatch::Instance()->hatchPits.at(1).eggId != 0; });
    // The first egg that dropped for the player brought the guide; it has led from the egg to its nest.
    WaitFor("hatch_guide/step3/close");
    Screenshot("hatch_guide");
    Press("hatch_guide/step3/close");
    WaitUntilGone("hatch_guide");

    // Mature, the first opens with its prize ring, then the common reward popup; the second is finished for diamonds.
    Wait(kHatchSeconds);
    WaitUntil("the first egg is mature", [&] { return TextOf(Pit(1) + "/egg_node/bar/time") == "Ready"; });
    Screenshot("hatch_mature");
    const int64_t gold = standIn->accounts.Sample().gold;
    sdk->cancelled.clear();
    Press(Pit(1) + "/Button");
    WaitFor("hatch_open_lottery_effect_1/ring/pointer");
    // The egg drops in its beam, cracks open, and the ring turns; its gold bursts out as it stops.
    WaitFor("hatch_open_lottery_effect_1/ring/drop/egg_guangzhu_keep/guangzhu", 2);
    Screenshot("hatch_opening_drop");
    WaitUntil("the opened nest's reminder is taken back", [this] { return sdk->cancelled.contains(10011); });
    WaitFor("hatch_open_lottery_effect_1/ring/crack/egg", 2);
    Wait(0.4f);
    Screenshot("hatch_opening_crack");
    WaitUntilGone("hatch_open_lottery_effect_1/ring/crack", 2);
    Screenshot("hatch_opening");
    WaitFor("hatch_open_lottery_effect_1/ring/pie/coin", 3);
    Wait(0.5f);
    Screenshot("hatch_opening_gold");
    WaitFor("reward_5", 8);
    Wait(0.6f);
    Screenshot("hatch_opened_rewards");
    EXPECT_GT(standIn->accounts.Sample().gold, gold);
    Press("reward_5/close");
    WaitUntil("the first nest is empty again", [] { return Hatch::Instance()->hatchPits.at(0).eggId == 0; });
    ExpectShownAsTheServerHolds();

    // Two eggs of one star combine; a refusal first leaves the button working.
    Press("hatch_main/anchor/window_body/tabs/toggle2");
    WaitFor(kSynthesis);
    Wait(0.3f);
    Press(std::string(kSynthesis) + "/eggs/viewport/content/egg[0]");
    Press(std::string(kSynthesis) + "/eggs/viewport/content/egg[0]");
    WaitFor(std::string(kSynthesis) + "/consume");
    EXPECT_EQ(TextOf(std::string(kSynthesis) + "/consume/num"), "10");
    Screenshot("hatch_synthesis_ready");
    standIn->fish.Refuse("egg_collect/egg_synthesize");
    Press(std::string(kSynthesis) + "/go");
    WaitForText("The eggs could not be combined.");
    const int64_t diamonds = standIn->accounts.Sample().diamonds;
    Press(std::string(kSynthesis) + "/go");
    WaitFor("hatch_synthes/close", 4);
    Wait(1);
    Screenshot("hatch_synthesis_result");
    EXPECT_EQ(standIn->accounts.Sample().diamonds, diamonds - 10);
    Press("hatch_synthes/close");
    ExpectShownAsTheServerHolds();

    // The book: the tasks as the server counts them, and the eggs with their odds.
    Press("hatch_main/anchor/window_body/book_open");
    WaitFor(std::string(kBook) + "/tasks/viewport/content/task[0]");
    Wait(0.5f);
    Screenshot("hatch_book");
    {
        // The places of the book without an egg show no empty frame.
        int empty = 0;
        for (const Ref<Node>& cell : FindAll(std::string(kBook) + "/eggs/viewport/content/egg")) {
            if (cell->Get<HatchBookItem>()->_eggId != 0) continue;
            ++empty;
            EXPECT_FALSE(cell->Get<engine::Image>()->IsEnabled()) << "an empty place shows its frame";
        }
        EXPECT_GT(empty, 0);
    }
    Press(std::string(kBook) + "/eggs/viewport/content/egg[0]");
    WaitFor("hatch_egg_book_tips/bg/odds/line");
    Wait(0.3f);
    Screenshot("hatch_book_tip");
    Press("hatch_egg_book_tips/bg/close");
    Press(std::string(kBook) + "/back");
    WaitUntilGone(kBook);
}

using EggDrops = EffectsJourney;

// However many eggs the server drops, at most twenty fly, while all are credited and counted.
TEST_F(EggDrops, AGreatCountFliesInPartAndCountsWhole) {
    Hall::activities = {"egg_collect"};
    EventCenter::Trigger(Events::EVT_NEW_ACTIVITY_UPDATE);
    Hatch::Instance()->eggDropCount = 0;
    const int boss = LetIn("bonus_1201");
    Catch(kMine, boss, {{kEgg1, 500}}, 7);
    ASSERT_EQ(shown->evtLists.size(), 1u);
    EXPECT_EQ(shown->evtLists[0].count, 500);
    EXPECT_FALSE(IsShown("egg_guangzhu_baofa_white")) << "the eggs wait for the boss's end";
    EventCenter::Trigger(Events::EVT_BOSS_END, boss, 1201);
    EXPECT_TRUE(shown->evtLists.empty()) << "the credit lands as the eggs come out";
    EXPECT_EQ(FindAll("egg_guangzhu_baofa_white").size(), static_cast<size_t>(GameEffectEggDrop::kMaxEggs));
    WaitUntil(
        "the eggs have landed", [] { return !IsShown("egg_guangzhu_baofa_white"); }, 6);
    EXPECT_EQ(Hatch::Instance()->eggDropCount, 500);
    EXPECT_THAT(Claims(), testing::ElementsAre(7));
    EXPECT_FALSE(IsShown("hatch_yindao_click")) << "the hint is for the first ten eggs of the run";
}

// The eggs of another seat fly to that seat, uncredited, and no egg shows while no table is played.
TEST_F(EggDrops, OtherSeatsEggsAreShownButNotCounted) {
    Hall::activities = {"egg_collect"};
    EventCenter::Trigger(Events::EVT_NEW_ACTIVITY_UPDATE);
    Hatch::Instance()->eggDropCount = 0;
    const int boss = LetIn("bonus_1201");
    Catch(kTheirs, boss, {{kEgg2, 2}});
    EXPECT_TRUE(shown->evtLists.empty());
    EventCenter::Trigger(Events::EVT_BOSS_END, boss, 1201);
    EXPECT_EQ(FindAll("egg_guangzhu_baofa_green").size(), 2u);
    WaitUntil(
        "the eggs have landed", [] { return !IsShown("egg_guangzhu_baofa_green"); }, 6);
    EXPECT_EQ(Hatch::Instance()->eggDropCount, 0);
    EXPECT_FALSE(IsShown("hatch_yindao_click"));

    Game::playing = false;
    auto drop = std::make_shared<CatchSuccessMsg>();
    drop->item = {kEgg1, 1};
    drop->fishId = 4242;
    drop->seatId = kMine;
    EventCenter::Trigger(Events::EVT_GAME_DROP_BOSS_BGN, drop, 0);
    Game::playing = true;
    EventCenter::Trigger(Events::EVT_BOSS_END, 4242, 1201);
    EXPECT_FALSE(IsShown("egg_guangzhu_baofa_white")) << "no table was played when it dropped";

    // The local seat's first eggs leave the hint on the button, which the button takes away.
    const int mine = LetIn("bonus_1201");
    Catch(kMine, mine, {{kEgg1, 2}});
    EventCenter::Trigger(Events::EVT_BOSS_END, mine, 1201);
    WaitUntil(
        "the eggs have landed", [] { return !IsShown("egg_guangzhu_baofa_white"); }, 6);
    EXPECT_EQ(Hatch::Instance()->eggDropCount, 2);
    EXPECT_TRUE(IsShown("hatch_yindao_click"));
    Screenshot("hatch_egg_button_hint");
    Press("hatch_egg/button");
    EXPECT_FALSE(IsShown("hatch_yindao_click"));
    EXPECT_TRUE(Hatch::Instance()->isShowWindow);
}

}  // namespace
}  // namespace Fish
