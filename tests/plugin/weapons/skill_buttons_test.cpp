/*
 * Drives the skill buttons, the weapon panel and the auto-fire controls on a stage where the local
 * player is seated. The tests build or load a component, raise events or feed server messages, let
 * frames pass with Step or Wait, and then read the component's public fields. The counts on the
 * buttons come from HandlerPlayerProperty, and the auto-fire state from AutoFire::inst and
 * Game::play. These objects are shared, so a test sets the values it depends on before it looks.
 * AutoFireControl extends the stage with a controller and starts from a stopped auto-fire.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/weapons/fire/auto_fire.h"
#include "plugin/weapons/skills/auto_fire_controller.h"
#include "plugin/weapons/skills/auto_fire_view.h"
#include "plugin/weapons/skills/ui_skill.h"
#include "tests/plugin/battle/skill_stage.h"

namespace Fish {
namespace {

using SkillButtons = SkillStage;

// Follows one button from no props (price shown) to three props (count shown), then through a paid
// start, the cool-down and its end. The order matters, since each payment is checked against what
// the step before left behind.
TEST_F(SkillButtons, AButtonShowsPropsOrThePriceAndPaysWhenTheSkillBegins) {
    SitWithEffects();
    const auto shown = HandlerPlayerProperty::inst();
    shown->locking = 0;
    shown->diamond = 50;
    const Ref<UI_Lock> lock = Build("{use: ui_skill/skill_button, skill: UI_Lock}")->Get<UI_Lock>();
    Step();
    EXPECT_TRUE(lock->isUseDiamond);
    EXPECT_TRUE(lock->diamondIcon->IsActiveSelf());
    EXPECT_EQ(lock->numText->text, "2");
    // The mask is the width of the number plus a margin: 25 while the diamond icon stands beside
    // the price, 10 once a bare prop count is shown.
    EXPECT_FLOAT_EQ(lock->textMask->GetNode()->SizeDelta().x, lock->GetTextCodeWidth(2) + 25);

    shown->AddItem(3101, 3);
    EXPECT_FALSE(lock->isUseDiamond || lock->diamondIcon->IsActiveSelf());
    EXPECT_EQ(lock->numText->text, "3");
    EXPECT_FLOAT_EQ(lock->textMask->GetNode()->SizeDelta().x, lock->GetTextCodeWidth(3) + 10);

    // The server's start pays: with diamonds when it says so, else with a prop; and the cool-down runs.
    EventCenter::Trigger(Events::SET_LOCK_STAT, 1, true, true);
    // The price on the button was 2, so 50 diamonds become 48. The three props stay untouched,
    // which the later check of 2 relies on.
    EXPECT_EQ(shown->diamond, 48);
    EXPECT_TRUE(lock->bCD);
    EventCenter::Trigger(Events::SET_LOCK_STAT, 1, false, false);
    EXPECT_FALSE(lock->bCD);
    EventCenter::Trigger(Events::SET_LOCK_STAT, 1, true, false);
    // This start says it was not paid with diamonds, so one of the three props goes.
    EXPECT_EQ(shown->locking, 2);
    EventCenter::Trigger(Events::SET_LOCK_STAT, 2, true, false);
    EXPECT_EQ(shown->locking, 2) << "another seat's lock costs nothing here";
    Wait(1);
    // One second of an 18 second cool-down has gone, which leaves the mask at 17/18, about 0.944.
    EXPECT_NEAR(lock->maskImage->fillAmount, 17.f / 18, 0.01f);
    lock->OnClick();
    Step();
    EXPECT_TRUE(ShowsText("cooling down"));
    // Together with the second waited above this makes 19 seconds, just past the 18 of the
    // cool-down.
    Wait(18);
    EXPECT_FALSE(lock->bCD);
    EXPECT_EQ(lock->maskImage->fillAmount, 0);
}

// The server lowers the bag just before it starts the skill, and the two may come frames apart: a reload of the shown
// counts between them still takes the spent prop off once.
TEST_F(SkillButtons, ASpentPropComesOffOnceWhenAReloadFallsBetweenTheBagAndTheStart) {
    SitWithEffects();
    const struct {
        const char* skill;
        int itemId;
        const char* start;
        // A pointer to member lets one loop read a different count of the same object for each
        // skill.
        int HandlerPlayerProperty::*shown;
    } cases[] = {{"UI_Lock", 3101, "focus_use", &HandlerPlayerProperty::locking},
                 {"UI_Fury", 3104, "storm_use", &HandlerPlayerProperty::fury},
                 {"UI_Freeze", 3102, "skill_freeze", &HandlerPlayerProperty::freeze},
                 {"UI_Summon", 3103, "magicLamp", &HandlerPlayerProperty::summon}};
    const auto shown = HandlerPlayerProperty::inst();
    for (const auto& c : cases) {
        Build(std::string("{use: ui_skill/skill_button, skill: ") + c.skill + "}");
        // The bag's key is the item id with a 1 in front: 3101 becomes "item:13101", the key that
        // the end of this test writes out.
        const std::string bagKey = "item:1" + std::to_string(c.itemId);
        Receive("chg", {{"userId", kMe}, {"itm", {{bagKey, 10}}}});
        // Long enough for a reload of the shown counts to happen, here and at the other waits of
        // 1.5 seconds.
        Wait(1.5f);
        EXPECT_EQ((*shown).*c.shown, 10) << c.skill;
        Receive("chg", {{"userId", kMe}, {"itm", {{bagKey, 9}}}});
        Wait(1.5f);
        // The bag already says 9, but the reload must go on showing 10 until the skill starts.
        EXPECT_EQ((*shown).*c.shown, 10) << c.skill << " before its start";
        Receive(c.start, {{"reason", 0}, {"seatId", 1}, {"groupId", "summon_1"}, {"frozenTime", kServerStart}});
        // Read with no frame in between, so it is the start message itself that takes the prop
        // off, not a later reload.
        EXPECT_EQ((*shown).*c.shown, 9) << c.skill << " as it starts";
        Wait(1.5f);
        // Were the prop taken off by both the start and the reload, this would read 8.
        EXPECT_EQ((*shown).*c.shown, 9) << c.skill << " after the next reload";
    }
    // A prop that leaves the bag with no start to follow is shown as the bag has it once the hold lapses.
    Receive("chg", {{"userId", kMe}, {"itm", {{"item:13101", 7}}}});
    // Outlasts the hold that kept the old count on show in the loop above. The lock count stood at
    // 9 after its case, and now it drops to 7 with no start message.
    Wait(7);
    EXPECT_EQ(shown->locking, 7);
}

TEST_F(SkillButtons, FuryAndTheBombsWantAVipLevelWithoutProps) {
    SitWithEffects();
    // With a prop in hand the VIP level would not be asked for, so the count has to be 0.
    HandlerPlayerProperty::inst()->fury = 0;
    Me::vipLevel = 2;
    const Ref<UI_Fury> fury = Build("{use: ui_skill/skill_button, skill: UI_Fury}")->Get<UI_Fury>();
    Step();
    fury->OnClick();
    Step();
    EXPECT_TRUE(ShowsText("Fury needs VIP 3"));
    Me::vipLevel = 5;
    // The level was assigned directly, so the change has to be announced by hand before furyLevel
    // is read.
    EventCenter::Trigger(Events::EVT_VIP_INFO_CHANGE);
    EXPECT_EQ(Me::furyLevel, 2);
}

// Each seat is taken in turn and a new panel loaded for it, because the side is looked up from the
// seat the player holds. For seat 2 the side is -1, so the toggle must stand at x = -210 and the
// root at -220.
TEST_F(SkillButtons, TheWeaponPanelStandsOnTheTablesSideOfTheCannon) {
    // The local player sees every seat at the bottom: seats 1 and 3 on the left, 2 and 4 on the right.
    const struct {
        int seatId;
        float side;
    } cases[] = {{1, 1}, {2, -1}, {3, 1}, {4, -1}};
    for (const auto& c : cases) {
        SitWithEffects(c.seatId);
        const Ref<Node> panel = Asset::LoadPrefab(UI::canvas, "ui_player", "player_skill_weapon");
        Step();
        const Vec3 at = panel->LocalPosition();
        EXPECT_EQ((Vec2{at.x, at.y}), Position::GetSeatPositionUI(Position::GetRelativeSeat(c.seatId))) << c.seatId;
        EXPECT_EQ(panel->Find("toggle")->LocalPosition().x, c.side * 210) << c.seatId;
        EXPECT_EQ(panel->Find("root")->LocalPosition().x, c.side * 220) << c.seatId;
        // The old panel goes before the next seat is taken, so that two never stand on the canvas
        // together.
        Destroy(panel);
        Step();
    }
}

TEST_F(SkillButtons, TheWeaponPanelFoldsAtAnyTouchAndForAnySeatsLaserOrBomb) {
    SitWithEffects();
    // A touch area over the whole canvas, so that a press beside the panel lands on something that
    // reports it.
    Build("{anchor: fill, TouchEngine: {}}");
    const Ref<UI_WeaponPanel> panel = Asset::LoadPrefab<UI_WeaponPanel>(UI::canvas, "ui_player", "player_skill_weapon");
    Wait(0.2f);
    EXPECT_FALSE(panel->isOpen);
    EXPECT_EQ(panel->root->LocalScale().x, 0) << "it starts folded";

    Press("player_skill_weapon/toggle");
    // The flag and the scale are checked after a short wait, which gives the fold time to finish.
    // Further down, where only isOpen matters, there is no wait.
    Wait(0.2f);
    EXPECT_TRUE(panel->isOpen);
    EXPECT_EQ(panel->root->LocalScale().x, 1);
    PressAt(Position::UI2Screen({0, 100}));
    Wait(0.2f);
    EXPECT_FALSE(panel->isOpen) << "a touch of the table folds it";
    EXPECT_EQ(panel->root->LocalScale().x, 0);
    Press("player_skill_weapon/toggle");
    // The first press opens the panel and the second folds it again.
    Press("player_skill_weapon/toggle");
    EXPECT_FALSE(panel->isOpen) << "and so does its button";

    Game::play->isSkillDrill = true;
    Press("player_skill_weapon/toggle");
    EXPECT_FALSE(panel->isOpen) << "not while the drill is held";
    Game::play->isSkillDrill = false;

    // Both events name seat 2 while the local player sits at seat 1, so the panel has to fold
    // whoever begins the skill.
    const std::function<void()> otherSeatsSkills[] = {
        [] { EventCenter::Trigger(Events::LASER_BEGIN, 2, 5106); },
        [] { EventCenter::Trigger(Events::NBOMB_BEGIN, 2, 5110, 0, false); },
    };
    for (const auto& begin : otherSeatsSkills) {
        Press("player_skill_weapon/toggle");
        // Without this guard a panel that failed to open would pass the check for folding below.
        ASSERT_TRUE(panel->isOpen);
        begin();
        EXPECT_FALSE(panel->isOpen);
    }
}

// Puts an AutoFireController on the stage with auto-fire stopped. AutoFire::inst outlives a single
// test, so whatever an earlier one switched on is cleared here before the first check.
class AutoFireControl : public SkillStage {
protected:
    void SetUp() override {
        SkillStage::SetUp();
        SitWithEffects();
        controller = Build("{AutoFireController: {}}")->Get<AutoFireController>();
        AutoFire::inst.StopAutoFire(false);
        Step();
    }

    Ref<AutoFireController> controller;
};

// The ids tell which track was chosen: 500 is boss_longgui and 400 is boss_kraken. Two bosses are
// on the table, so a mode must choose between them and not just find one.
TEST_F(AutoFireControl, PicksTheBestFishOrTheKindAsked) {
    AddFish("school_1", 100, 3);
    AddFish("bonus_1201", 200, 4);
    AddFish("bonus_1203", 300, 4);
    AddFish("boss_kraken", 400, 6);
    AddFish("boss_longgui", 500, 6);
    const std::pair<AutoFire::AutoMode, int> cases[] = {{AutoFire::AutoMode::AILock, 500},
                                                        {AutoFire::AutoMode::GoldFishFirst, 400},
                                                        {AutoFire::AutoMode::BossFirst, 500}};
    for (const auto& [mode, fishId] : cases) {
        AutoFire::inst.autoMode = mode;
        EXPECT_EQ(AutoFireController::ChooseTarget(), fishId) << static_cast<int>(mode);
    }
}

// The use is counted when the lock begins and auto-fire ends when the lock does: the first event
// takes autoLockNum from 1 to 0, and the second finds none left and switches everything off.
TEST_F(AutoFireControl, TheLastUseEndsAutoFire) {
    std::vector<bool> tips;
    EventCenter::Listen(Events::EVT_ON_SHOW_AUTO_FIRE, {&listener, [&](bool shown) { tips.push_back(shown); }});
    AutoFire& settings = AutoFire::inst;
    settings.isAutoLock = settings.isAutoFire = true;
    settings.autoLockNum = 1;
    EventCenter::Trigger(Events::SET_LOCK_STAT, 1, true, false);
    EXPECT_EQ(settings.autoLockNum, 0);
    EventCenter::Trigger(Events::SET_LOCK_STAT, 1, false, false);
    EXPECT_FALSE(settings.isAutoLock || settings.isAutoFire || Game::play->isSkillAuto);
    // Exactly one notice, with false; a second one, or a true at the start of the lock, would
    // fail.
    EXPECT_THAT(tips, testing::ElementsAre(false));
}

// Closing more windows than were opened leaves the count at 0, and auto-fire running.
TEST_F(AutoFireControl, PausesWhileAnyPausingWindowIsOpen) {
    AutoFire::inst.isAutoFire = true;
    // The same window name is opened twice and counts twice, so a single close leaves one open and
    // the pause in force.
    for (int open = 0; open < 2; ++open) EventCenter::Trigger(Events::EVT_PAUSE_AUTO_FIRE_VIEW_OPEN, "shop");
    EXPECT_TRUE(AutoFire::inst.pauseAutoFire);
    EventCenter::Trigger(Events::EVT_PAUSE_AUTO_FIRE_VIEW_CLOSE, "shop");
    EXPECT_TRUE(AutoFire::inst.pauseAutoFire);
    for (int close = 0; close < 3; ++close) EventCenter::Trigger(Events::EVT_PAUSE_AUTO_FIRE_VIEW_CLOSE, "shop");
    EXPECT_FALSE(AutoFire::inst.pauseAutoFire);
    EXPECT_EQ(controller->pauseAutoFireViewNum, 0);
    // Three closes met a count of 1. Had it run down to -2, this opening would give -1 and not 1,
    // and the pause would be lost.
    EventCenter::Trigger(Events::EVT_PAUSE_AUTO_FIRE_VIEW_OPEN, "bag");
    EXPECT_EQ(controller->pauseAutoFireViewNum, 1);
}

// The window hears of a bought noble gift while it is shown, once, however often it has been hidden and shown.
TEST_F(AutoFireControl, TheWindowListensOnlyWhileShown) {
    const Ref<AutoFireView> view = UIPopup::Load<AutoFireView>("ui_auto_fire", "auto_fire");
    Step(2);
    ASSERT_TRUE(view);
    const auto heard = [] { return EventCenter::CountListeners(Events::NOBLE_GIFT_BUY.name); };
    EXPECT_EQ(heard(), 1u);
    // A listener left behind at each hiding would show up as a growing count, which one round
    // alone might not reveal.
    for (int round = 0; round < 3; ++round) {
        view->GetNode()->SetActive(false);
        EXPECT_EQ(heard(), 0u) << "hidden";
        view->GetNode()->SetActive(true);
        EXPECT_EQ(heard(), 1u) << "shown again";
    }
    Destroy(view->GetNode());
    Step();
    EXPECT_EQ(heard(), 0u);
}

}  // namespace
}  // namespace Fish
