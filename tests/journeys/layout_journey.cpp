#include <string>

#include "engine/base/format.h"
#include "engine/platform/screen.h"
#include "engine/ui/text.h"
#include "host/startup/sdk/sdk_context.h"
#include "plugin/activities/common/activity_btn.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/player_info.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/widgets/roll_widgets.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"
#include "plugin/effects/payout/gain_displays.h"
#include "plugin/effects/skills/skill_parts.h"
#include "plugin/hud/relief/benefit.h"
#include "plugin/tutorial/newbie/newbie_models.h"
#include "standin/features/dole.h"
#include "standin/features/event_calendar.h"
#include "standin/features/fish_login.h"
#include "standin/features/newbie.h"
#include "standin/features/table/game_tables.h"
#include "standin/features/table_hud.h"
#include "tests/journeys/table_journey.h"
#include "tests/journeys/two_players.h"
#include "tests/support/restoring.h"

// What stands around the local cannon and at the top of the table keeps clear of what it would cover, in a window of
// the design size and in a larger one.

namespace Fish {
namespace {

constexpr int64_t kShotCost = 10;
constexpr int kShotsToBankruptcy = 2;
constexpr const char* kUpgradeCard = "game_ui_weapon_upgrade/card";

class LayoutJourney : public TableJourney {
protected:
    LayoutJourney() {
        Rules().catchChance = 0;
        standin::Account& account = standIn->accounts.Sample();
        account.gold = kShotCost * kShotsToBankruptcy;
        account.diamonds = 500;   // The next cannon is affordable: its card stays open beside the cannon.
        account.weaponId = 2113;  // A small cannon: the table's activity button opens on the daily quests.
        account.State<standin::Relief>().waitSeconds = 2;
    }

    /// The palm's panel, with a gain of ten digits, where it first stands and where it flies to: the gain and the
    /// title stay clear of the upgrade card.
    void PalmPanelStandsClearOfTheUpgradeCard(const std::string& size) {
        const Ref<Node> panel = Effects::Load(GameEffect::inst->GetNode(), "panel_1409");
        ASSERT_TRUE(panel);
        panel->Find("number")->Get<Text>()->text = "9,000,000,123";
        const int seat = Position::GetRelativeSeat(Game::seatId);
        struct Place {
            const char* name;
            Vec2 point;
        };
        for (const Place& place : {Place{"first", Position::GetBossScorePanelPositionUI()},
                                   Place{"seat", Position::GetSeatPositionUI(seat) + Vec2{0, 180}}}) {
            panel->SetLocalPosition({place.point.x, place.point.y, 0});
            Step(2);
            Screenshot(Format("layout_palm_panel_{0}_{1}", place.name, static_cast<int>(Screen::Size().x)));
            for (const char* part : {"number", "mask", "name", "ribbon"})
                EXPECT_FALSE(Overlap(panel->Find(part), Find(kUpgradeCard)))
                    << "the upgrade card covers the palm's " << part << " at " << place.name << " " << size;
            // At the end of a round the gain swells to twice its size, and shrinks back.
            panel->Find("number")->SetLocalScale({2, 2, 1});
            Step();
            EXPECT_FALSE(Overlap(panel->Find("number"), Find(kUpgradeCard)))
                << "the upgrade card covers the palm's swollen gain at " << place.name << " " << size;
            panel->Find("number")->SetLocalScale({1, 1, 1});
        }
        Destroy(panel);
        Step();
    }

    /// The golden pig's title with a jackpot of nine digits: the words and the jackpot end before the rules' button.
    void PigTitleLeavesItsJackpotInView(const std::string& size) {
        EventCenter::Trigger(Events::EVT_TASK_TITLE_SHOW, std::string("ui_golden_pig"), std::string("pig_title"));
        WaitUntilStill("pig_title/frame/pool");
        Find<UIRollPool>("pig_title/frame/pool")->Init(123'456'789);
        Step(2);
        Screenshot(Format("layout_pig_title_{0}", static_cast<int>(Screen::Size().x)));
        const Rect help = ScreenRect("pig_title/frame/intro");
        for (const char* words : {"pig_title/frame/pool", "pig_title/frame/caption", "pig_title/frame/rich"})
            EXPECT_FALSE(ScreenRect(words).Overlaps(help)) << "the rules' button covers " << words << " " << size;
        const Rect jackpot = LettersOf(Find("pig_title/frame/pool"));
        EXPECT_FALSE(jackpot.Overlaps(help)) << size;
        EXPECT_FALSE(jackpot.Overlaps(ScreenRect("pig_title/frame/pig"))) << "the pig covers the jackpot " << size;
        EventCenter::Trigger(Events::EVT_TASK_TITLE_HIDE, std::string("ui_golden_pig"), std::string("pig_title"));
        WaitUntilGone("pig_title");
    }

    /// The daily quests open with their big prize, which shows itself on the last box and shrinks into it: at no
    /// moment does it lie over the quests.
    void DailyQuestsPrizeStaysOffTheList(const std::string& size) {
        Press("game_ui_menu/open");
        WaitUntil("the activity pages are on the device",
                  [] { return !Find<ActivityBtn>("game_ui_menu/frame/activity")->syncing; });
        Press("game_ui_menu/frame/activity");
        WaitFor("daily_task/prize");
        for (int frame = 0; IsShown("daily_task/prize"); ++frame) {
            ASSERT_LT(frame, 200) << "the big prize stays " << size;
            if (IsShown("daily_task/quests"))
                EXPECT_FALSE(Overlap(Find("daily_task/prize"), Find("daily_task/quests")))
                    << "the big prize lies over the quests at frame " << frame << " " << size;
            if (frame == 20) Screenshot(Format("layout_daily_quests_{0}", static_cast<int>(Screen::Size().x)));
            Step();
        }
        Press("activity/anchor/close");
        WaitUntilGone("popup_canvas/activity");
        Press("game_ui_menu/open");
    }

    /// The gold runs out: the relief's "Tap for free gold!" stands above the cannon and beside the upgrade card.
    void ReliefStandsClearOfTheCannonAndTheCard(const std::string& size) {
        const Vec2 water{Screen::Size().x * 0.3f, Screen::Size().y * 0.5f};
        FingerDown(water);
        WaitUntil("the shots have gone out",
                  [&] { return standIn->fish.Received("fire_verify").size() >= kShotsToBankruptcy; });
        FingerUp();
        WaitUntil("the relief may be claimed",
                  [] { return Benefit::bankRuptType == Benefit::BankRuptType::RECEIVED && IsShown("benefit_game"); });
        WaitForText("Tap for free gold!");
        Screenshot(Format("layout_relief_{0}", static_cast<int>(Screen::Size().x)));
        const Rect relief = ScreenRect("benefit_game/card");
        EXPECT_FALSE(relief.Overlaps(ScreenRect(kUpgradeCard))) << "the relief covers the upgrade card " << size;
        EXPECT_FALSE(relief.Overlaps(ScreenRect(Format("seat_{0}/mount", Game::seatId)))) << size;
        const Vec2 muzzle = Position::UI2Screen(Position::GetFirePositionUI(Position::GetRelativeSeat(Game::seatId)));
        EXPECT_GT(relief.y, muzzle.y) << "the relief reaches down over the cannon " << size;  // Up is up.
    }

    void CheckTheTable() {
        const std::string size =
            Format("at {0} x {1}", static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y));
        // A discount wheel on offer already, so that the bankruptcy opens none over the table.
        standIn->accounts.Sample().State<standin::DoleOffer>().ends = standIn->clock.Now() + 3600;
        SitDown();
        WaitUntilStill(std::string(kUpgradeCard) + "/award");
        PalmPanelStandsClearOfTheUpgradeCard(size);
        PigTitleLeavesItsJackpotInView(size);
        DailyQuestsPrizeStaysOffTheList(size);
        ReliefStandsClearOfTheCannonAndTheCard(size);
    }

    /// The equipment window's tabs: each caption keeps a gap above the line under it.
    void CheckTheEquipmentTabs() {
        Press("lobby/gun");
        WaitUntilStill("gun/tabs/wingTab");
        Screenshot(Format("layout_equipment_{0}", static_cast<int>(Screen::Size().x)));
        const float pixelsPerUnit = Screen::Size().y / Screen::kDesignHeight;
        for (const char* tab : {"gunTab", "forgeTab", "wingTab"}) {
            const Rect caption = LettersOf(Find(Format("gun/tabs/{0}/label", tab))),
                       line = LettersOf(Find(Format("gun/tabs/{0}/hint", tab)));
            EXPECT_GE(caption.y - line.Max().y, 3 * pixelsPerUnit)  // Up is up.
                << tab << ": its line touches its caption at " << Screen::Size().x << " x " << Screen::Size().y;
        }
    }

    /// The growth fund's page turns from its first five levels to its last: each arrow shows only while there is a
    /// page on its side, and neither lies under the buttons below the list.
    void CheckTheGrowthFundArrows() {
        const std::string size =
            Format("at {0} x {1}", static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y));
        const std::string fund = "activity/anchor/window_body/page/growth_big_gift/";
        const auto clearOfTheButtons = [&](const char* arrow) {
            for (const char* button : {"buy", "get_all"})
                EXPECT_FALSE(Overlap(Find(fund + arrow), Find(fund + button)))
                    << "the " << button << " button covers the " << arrow << " arrow " << size;
        };
        standin::EventCalendar::Set(*standIn.Lock(), "grow_up_fund", true);
        LogInToQuietLobby();
        WaitUntil("the activity pages are on the device", [] { return !Find<ActivityBtn>("activity_entry")->syncing; });
        Press(WaitFor("btnGrowth"));
        WaitFor(fund +
                "levels/viewport/content/level/up/claim");  // The first level is claimable: the list opens on it.
        WaitUntilStill(fund + "levels/viewport/content");
        EXPECT_FALSE(IsShown(fund + "left")) << "the first page " << size;
        EXPECT_TRUE(IsShown(fund + "right")) << "the first page " << size;
        clearOfTheButtons("right");

        Press(fund + "right");
        WaitUntilStill(fund + "levels/viewport/content");
        Screenshot(Format("layout_growth_fund_last_page_{0}", static_cast<int>(Screen::Size().x)));
        EXPECT_TRUE(IsShown(fund + "left")) << "the last page " << size;
        EXPECT_FALSE(IsShown(fund + "right")) << "the last page " << size;
        clearOfTheButtons("left");

        Press(fund + "left");
        WaitUntilStill(fund + "levels/viewport/content");
        EXPECT_FALSE(IsShown(fund + "left")) << "back on the first page " << size;
        EXPECT_TRUE(IsShown(fund + "right")) << "back on the first page " << size;
    }

    const Restoring<bool, Benefit::BankRuptType> relief_{Benefit::isBankrupt, Benefit::bankRuptType};
};

/// A newcomer's table, where the newbie task has its pane at the screen's edge.
class NewbieLayoutJourney : public TableJourney {
protected:
    void Boot() override {
        TableJourney::Boot();
        Host::SdkContext::inst.isInFish = [] { return true; };  // the platform's answers are the fish game's
    }

    NewbieLayoutJourney() {
        Rules().catchChance = 1;
        standIn->accounts.Sample().State<standin::NewbieState>().newbie = true;
        standIn->accounts.Sample().State<standin::Relief>().waitSeconds = 2;
    }

    void CheckTheNewbieTable() {
        const std::string size =
            Format("at {0} x {1}", static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y));
        const int width = static_cast<int>(Screen::Size().x);
        SitDown();
        ASSERT_TRUE(Game::isNewbiePlayer);
        Press(WaitFor("online_gift/anchor/close"));  // It opens by itself on a newcomer's table.
        WaitUntilGone("online_gift");
        // The task's pane comes with the first shots, and a done task keeps it out.
        FireUntil(*this, "the first task is done", [] { return NewbieTaskModel::inst()->taskInfo.isFinish; });
        WaitUntilStill("btnFreeNewbieTask/pane");
        // The bomb crab's ribbon at each seat, while the pane is out.
        for (int seat = 1; seat <= 4; ++seat) {
            const Ref<Node> owner = Node::Create("special", GameEffect::inst->GetNode());
            const Ref<Node> ribbon = SkillEffects::LoadTitlePanel(owner, "bomb_panel", seat);
            Wait(0.5f);
            Screenshot(Format("layout_newbie_bomb_{0}_{1}", seat, width));
            for (const char* part : {"ribbon", "caption", "icon"})
                EXPECT_FALSE(Overlap(Find("btnFreeNewbieTask/pane"), ribbon->Find(part)))
                    << "the newbie task's pane covers the bomb crab's " << part << " of seat " << seat << " " << size;
            Destroy(owner);
            Step();
        }
        // A new task's banner runs in and out again, while the seats' wins show.
        GameEffect& effects = *GameEffect::inst;
        effects.GoldScroll(1, {}, 0, 1204, 270'000, false, false, 0);
        effects.GoldScroll(2, {}, 0, 1204, 27'000, false, false, 0);
        effects.FloatScroll(3, 0, 1206, {}, 1800, 0, false);
        effects.FloatScroll(4, 0, 1206, {}, 18'000, 0, false);
        EventCenter::Trigger(Events::EVT_SHOW_MID_TIPS);
        for (int frame = 0; frame < 160; ++frame) {
            Step();
            if (!IsShown("btnFreeNewbieTask/banner")) continue;
            if (frame == 90) Screenshot(Format("layout_newbie_banner_{0}", width));
            for (const char* part : {"btnFreeMoneyGift/tap", "btnFreeMoneyGift/title", "btnFreeMoneyGift/bar",
                                     "btnFreeMoneyGift/packet", "led/bg"})
                if (IsShown(part))
                    EXPECT_FALSE(ScreenRect("btnFreeNewbieTask/banner/text").Overlaps(ScreenRect(part)))
                        << "the new task's banner covers " << part << " at frame " << frame << " " << size;
            // The words of the seats' wins.
            const Rect banner = ScreenRect("btnFreeNewbieTask/banner/text");
            const Ref<Node> wins = GameEffect::inst->WinLayer();
            for (int i = 0; i < wins->ChildCount(); ++i)
                if (const Ref<SeatGainDisplay> win = wins->Child(i)->Get<SeatGainDisplay>();
                    win && win->GetNode()->IsActiveInHierarchy())
                    for (const Ref<Text>& words : {win->numberText, win->nameText})
                        if (words && words->GetNode()->IsActiveInHierarchy())
                            EXPECT_FALSE(banner.Overlaps(ScreenRect(words->GetNode())))
                                << "the new task's banner covers the win " << words->text << " at frame " << frame
                                << " " << size;
        }
        // The gold runs out while the done task's pane is out: the relief's "Tap for free gold!" keeps clear of it.
        Rules().catchChance = 0;
        {
            auto servers = standIn.Lock();
            standin::Account& account = servers->accounts.Sample();
            account.gold = 2 * standin::WeaponCost(Game::players->me()->curWeapon.weaponId);
            standin::SendUserInfo(*servers->fish.SessionOf(account.userId));
        }
        FireUntil(*this, "the relief may be claimed",
                  [] { return Benefit::bankRuptType == Benefit::BankRuptType::RECEIVED && IsShown("benefit_game"); });
        WaitForText("Tap for free gold!");
        WaitUntilStill("btnFreeNewbieTask/pane");
        Screenshot(Format("layout_newbie_relief_{0}", width));
        for (const char* part : {"card", "gold"})
            EXPECT_FALSE(Overlap(Find("btnFreeNewbieTask/pane"), Find(Format("benefit_game/{0}", part))))
                << "the relief's " << part << " covers the newbie task's pane " << size;
    }

    const Restoring<bool, Benefit::BankRuptType> relief_{Benefit::isBankrupt, Benefit::bankRuptType};
};

JOURNEY(NewbieLayoutJourney, NewbieTablePartsStandApart) { CheckTheNewbieTable(); }

JOURNEY(NewbieLayoutJourney, NewbieTablePartsStandApartInALargerWindow) {
    const ScreenOfSize larger(1440, 810);
    CheckTheNewbieTable();
}

JOURNEY(LayoutJourney, TablePartsStandApart) { CheckTheTable(); }

JOURNEY(LayoutJourney, TablePartsStandApartInALargerWindow) {
    const ScreenOfSize larger(1440, 810);
    CheckTheTable();
}

JOURNEY(LayoutJourney, GrowthFundArrowsTurnItsPages) { CheckTheGrowthFundArrows(); }

JOURNEY(LayoutJourney, GrowthFundArrowsTurnItsPagesInALargerWindow) {
    const ScreenOfSize larger(1440, 810);
    CheckTheGrowthFundArrows();
}

JOURNEY(LayoutJourney, EquipmentTabsSpaceTheirWords) {
    LogInToQuietLobby();
    CheckTheEquipmentTabs();
}

JOURNEY(LayoutJourney, EquipmentTabsSpaceTheirWordsInALargerWindow) {
    const ScreenOfSize larger(1440, 810);
    LogInToQuietLobby();
    CheckTheEquipmentTabs();
}

}  // namespace
}  // namespace Fish
