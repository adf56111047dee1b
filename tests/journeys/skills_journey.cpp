#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/slider.h"
#include "plugin/battle/seats/player_tips.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/wing.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/game_effect.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/tutorial/newbie/views/newbie_views.h"
#include "plugin/tutorial/quests/daily_task.h"
#include "plugin/weapons/fire/auto_fire.h"
#include "plugin/weapons/skills/auto_fire_view.h"
#include "plugin/weapons/wings/wing_tip.h"
#include "tests/journeys/skill_table_journey.h"

namespace Fish {
namespace {

constexpr char kLock[] = "skill_bar/column/lock", kFury[] = "skill_bar/column/fury";
constexpr char kFreeze[] = "skill_bar/column/freeze", kSummon[] = "skill_bar/column/summon";
constexpr char kPanel[] = "player_skill_weapon/toggle";

class SkillsJourney : public SkillTableJourney {
protected:
    /// The request of a skill button.
    Json UsedSkill() {
        const std::vector<Json> uses = Take("table_call/skill/use");
        return uses.empty() ? Json() : uses.back();
    }

    void OpenWeapons() {
        Press(kPanel);
        Wait(0.2f);
    }

    /// Each fish worth locking that swims on screen wears the lock's mark, and no other fish does.
    static ::testing::AssertionResult MarksOnEveryFishWorthLocking(int count) {
        int marked = 0;
        for (const Ref<FishNode>& fish : GameView::inst->GetFishesInScreen()) {
            const Ref<Node> mark = fish->GetNode()->FindDescendant("lock_mark");
            const bool worth = fish->fishResId > kHighestUnlockable, shows = mark && mark->IsActiveInHierarchy();
            if (worth != shows)
                return ::testing::AssertionFailure() << "fish " << fish->fishId << " of kind " << fish->fishResId
                                                     << (shows ? " wears" : " lacks") << " the mark";
            marked += shows;
        }
        if (marked != count) return ::testing::AssertionFailure() << marked << " fish wear the mark";
        return ::testing::AssertionSuccess();
    }

    /// A point in the middle of the sea where no fish swims, nor any near it.
    static Vec2 OpenWater() {
        const auto isOpen = [](Vec2 point) {
            for (const Vec2 near : {Vec2{}, Vec2{-40, 0}, Vec2{40, 0}, Vec2{0, -40}, Vec2{0, 40}})
                if (GameView::inst->GetFishAtPosition(Position::UI2View(point + near)) != 0) return false;
            return true;
        };
        for (const Vec2 point : {Vec2{-200, 150}, Vec2{200, 150}, Vec2{0, 150}, Vec2{-200, -50}, Vec2{200, -50},
                                 Vec2{-300, 50}, Vec2{300, 50}, Vec2{0, 50}})
            if (isOpen(point)) return point;
        ADD_FAILURE() << "fish everywhere";
        return {};
    }

    /// The highest kind of fish that the lock does not mark.
    static constexpr int kHighestUnlockable = 1200;
};

JOURNEY(SkillsJourney, Skills) {
    Arrive();
    Spawn("school_4");
    const int bonus = Spawn("bonus_1201");
    Spawn("bonus_1202");

    // Lock: the button asks, the server's answer starts it, a click on a fish chooses the target.
    Press(kLock);
    EXPECT_EQ(UsedSkill().GetInt("skillId"), 5101);
    WaitUntil("the lock begins", [] { return Game::play->isSkillLock; });
    EXPECT_TRUE(GameEffect::inst->LockGo[0]);
    EXPECT_EQ(shown->locking, ServerCount(3101));
    Step(2);
    EXPECT_TRUE(MarksOnEveryFishWorthLocking(2));
    Spawn("bonus_1203");
    Step(2);
    EXPECT_TRUE(MarksOnEveryFishWorthLocking(3)) << "with a fish that came during the lock";
    Screenshot("skills_lock_marks");

    // Until a fish is chosen, holding on the water fires nothing. The finger leaves the sea where no fish is, since
    // letting go over one would choose it.
    FingerDown(ScreenPointOfUI(OpenWater()));
    Wait(1);
    EXPECT_EQ(Game::bulletManager->GetFireLength(Game::seatId) + Game::bulletManager->GetReadyLength(Game::seatId), 0);
    FingerTo(ScreenPointOfUI(OpenWater()));
    FingerUp();
    EXPECT_TRUE(Take("table_call/skill/fish").empty());
    EXPECT_TRUE(MarksOnEveryFishWorthLocking(3)) << "the water chooses nothing";

    // The fish in front where the first one swims is the one clicked.
    const int target = GameView::inst->GetFishAtPosition(Position::UI2View(GameView::inst->GetFishPosUI(bonus)));
    PressAt(ScreenPointOfFish(bonus));
    EXPECT_EQ(WaitForRequest("table_call/skill/fish").GetInt("fId"), target);
    WaitUntil("the cannon takes the target", [&] { return Game::players->me()->lockFishId == target; });
    EXPECT_TRUE(IsShown("lock_mark"));
    Wait(0.5f);
    Screenshot("skills_lock");

    // Fury takes over the mark; the lock's end leaves it the target.
    Press(kFury);
    EXPECT_EQ(UsedSkill().GetInt("skillId"), 5104);
    WaitUntil("fury begins", [] { return Game::play->isSkillFury; });
    EXPECT_EQ(shown->fury, ServerCount(3104));
    Screenshot("skills_fury");

    // Freeze: the fish stand still until the server releases them.
    const int school = Spawn("school_1");
    Press(kFreeze);
    WaitUntil("the sea freezes", [] { return Game::play->isSkillFrozen; });
    EXPECT_EQ(shown->freeze, ServerCount(3102));
    const Vec2 stood = GameView::inst->GetFishPosUI(school);
    Wait(1);
    EXPECT_EQ(GameView::inst->GetFishPosUI(school), stood);
    EXPECT_TRUE(IsShown("e_ui_bingdong02"));
    Screenshot("skills_freeze");
    // The frost lies over the sea and beneath the seats: each cannon's multiple reads as it does without it.
    {
        std::vector<Vec2> points;
        for (const Ref<Node>& multiple : FindAll("player_battery/multiple/text"))
            for (const float x : {0.3f, 0.5f, 0.7f}) points.push_back(ScreenPoint(multiple, {x, 0.5f}));
        ASSERT_FALSE(points.empty());
        const Ref<Node> frost = Find("e_ui_bingdong02");
        const std::vector<bool> untouched = UntouchedBy({frost}, points);
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_TRUE(untouched[i]) << "the frost covers a multiple at " << points[i].x;
    }
    WaitUntil(
        "the freeze ends", [] { return !Game::play->isSkillFrozen; }, 12);
    Wait(0.2f);  // The school swims on from the next frame.
    EXPECT_FALSE(IsShown("e_ui_bingdong02"));
    EXPECT_NE(GameView::inst->GetFishPosUI(school), stood);

    // Summon: the charm flies to where the group comes in.
    int appeared = 0;
    EventCenter::Listen(Events::EVT_SUMMON_APPARE, {&listener, [&](int fishId) { appeared = fishId; }});
    Press(kSummon);
    EXPECT_EQ(UsedSkill().GetInt("skillId"), 5103);
    WaitFor("e_zhaohuan_fly");
    Wait(0.3f);  // Out of the cannon, on its way.
    Screenshot("skills_summon");
    WaitUntil("the summoned fish comes", [&] { return appeared != 0; });
    EXPECT_EQ(shown->summon, ServerCount(3103));
    WaitUntil(
        "lock and fury end", [] { return !Game::play->isSkillLock && !Game::play->isSkillFury; }, 30);
    EXPECT_EQ(Game::players->me()->lockFishId, 0);
    EXPECT_FALSE(GameEffect::inst->LockGo[0]);

    // A laser: a touch aims it, the beam rebounds three times, and each crossed fish is reported.
    const int aim = Spawn("school_2");
    OpenWeapons();
    Press("player_skill_weapon/root/row/laser2");
    EXPECT_EQ(UsedSkill().GetInt("skillId"), 5107);
    WaitFor("GameEffect_Laser_1");
    EXPECT_EQ(shown->laser2, ServerCount(3107));
    PressAt(ScreenPointOfFish(aim));
    const Json laserShot = WaitForRequest("table_call/skill/shot");
    EXPECT_EQ(laserShot.GetInt("skillId"), 5107);
    WaitUntil(
        "the beam has rebounded from every edge", [] { return FindAll("e_shandian_leve02").size() == 4; }, 8);
    WaitForRequest("table_call/skill/penetrate");
    Screenshot("skills_laser");
    WaitUntilGone("GameEffect_Laser_1", 15);
    EXPECT_FALSE(Game::play->isSkillLaser);
    ExpectGoldSettles();
    WaitUntilGone("gold_bigwin", 8);

    // A nuclear bomb is shown only when the server echoes its shot; the blast reports its fish 2.7 s later.
    Spawn("school_3");
    OpenWeapons();
    Press("player_skill_weapon/root/row/nbomb");
    EXPECT_EQ(UsedSkill().GetInt("skillId"), 5110);
    WaitFor("GameEffect_Nbomb_1");
    PressAt(ScreenPointOfUI({0, 40}));
    EXPECT_EQ(WaitForRequest("table_call/skill/shot", 2).GetInt("skillId"), 5110);
    WaitFor("e_hedan_super_fly");
    Wait(1);
    Screenshot("skills_nbomb_flight");
    const Json blast = WaitForRequest("table_call/skill/explode");
    EXPECT_EQ(blast.GetInt("seatId"), Game::seatId);
    Wait(0.3f);
    Screenshot("skills_nbomb_blast");
    WaitUntilGone("GameEffect_Nbomb_1", 10);
    EXPECT_EQ(shown->bomb, ServerCount(3110));
    ExpectGoldSettles();
    EXPECT_EQ(shown->diamond, standIn->accounts.Sample().diamonds);
}

// A skill without props asks to be paid in diamonds, naming what has run out and its price; a player short of them is
// taken to the shop's diamonds.
// The day's quests of the lock, the freeze and the fury count each use of theirs.
JOURNEY(SkillsJourney, TheDaysQuestsCountTheSkills) {
    Arrive();
    Press(kLock);
    WaitUntil("the lock begins", [] { return Game::play->isSkillLock; });
    Press(kFury);
    WaitUntil("fury begins", [] { return Game::play->isSkillFury; });
    Press(kFreeze);
    WaitUntil("the sea freezes", [] { return Game::play->isSkillFrozen; });
    NetSender::SendFishMsg("daily_quest", "update");
    WaitUntil("the quests come", [] { return !ActivityDailyTask::inst()->items.empty(); });
    std::map<int, int> counted;
    for (const ActivityDailyTask::Item& quest : ActivityDailyTask::inst()->items) counted[quest.id] = quest.currVal;
    EXPECT_EQ(counted[6303], 1) << "the lock";
    EXPECT_EQ(counted[6304], 1) << "the freeze";
    EXPECT_EQ(counted[6305], 1) << "the fury";
}

JOURNEY(SkillsJourney, ASkillPaidWithTooFewDiamondsOpensTheDiamondShop) {
    standIn->accounts.Sample().items.erase(3101);
    standIn->accounts.Sample().diamonds = 0;
    Arrive();
    std::vector<std::string> shops;
    const auto shop =
        std::exchange(LobbyContext::Inst()->showShop, [&](const std::string& tab, bool) { shops.push_back(tab); });
    Press(kLock);
    EXPECT_EQ(TextOf("message_box/message"), "No Lock left. Use it for 2 diamonds?") << "it names what is short";
    Press("message_box/ok");
    LobbyContext::Inst()->showShop = shop;
    EXPECT_THAT(shops, testing::ElementsAre("diamond"));
    EXPECT_THAT(Take("table_call/skill/use"), testing::IsEmpty());
}

// Short of diamonds, the box's OK leads to one first-charge offer however fast it is answered and the skill pressed
// again, with the box or without it; one press of the back key closes the offer.
JOURNEY(SkillsJourney, ASkillShortOfDiamondsOpensOneOfferThatOneBackCloses) {
    standIn->accounts.Sample().items.erase(3103);
    standIn->accounts.Sample().diamonds = 0;
    Arrive();
    const auto offers = [] {
        std::vector<std::string> names;
        for (const Ref<Node>& popup : Find("popup_canvas")->Children())
            if (const auto shown = popup->Get<UIPopupProperty>(); shown && shown->nodeName != "ui_base_touch_effect")
                names.push_back(shown->nodeName);
        return names;
    };
    const Vec2 summon = ScreenPoint(kSummon);
    for (const bool ask : {true, false}) {
        SCOPED_TRACE(ask ? "with the box" : "without it");
        Me::isShowSkillUseDiamond = ask;
        PressAt(summon);
        if (ask) {
            WaitFor("message_box/ok");
            Wait(0.6f);  // Settled, so that both presses land where the first did.
            const Vec2 ok = ScreenPoint("message_box/ok");
            PressAt(ok);
            PressAt(ok);
        }
        PressAt(summon);
        PressAt(summon);
        Wait(1);
        EXPECT_THAT(offers(), testing::ElementsAre("ui_shop_charge"));
        Back();
        Wait(0.5f);
        EXPECT_THAT(offers(), testing::IsEmpty());
    }
}

JOURNEY(SkillsJourney, SkillsOfOtherSeats) {
    Arrive();
    SeatNeighbour();
    const int fish = Spawn("school_1");
    const auto requests = [&] {
        return Take("table_call/skill/fish").size() + Take("table_call/skill/penetrate").size() +
               Take("table_call/skill/explode").size() + Take("table_call/skill/shot").size();
    };
    requests();

    // Another seat's lock marks its own cannon only.
    TellTable("focus_use", {{"reason", 0}, {"seatId", kOtherSeat}, {"useDmd", 0}});
    EXPECT_TRUE(GameEffect::inst->LockGo[1]);
    EXPECT_FALSE(Game::play->isSkillLock);
    TellTable("focus_fish", {{"seatId", kOtherSeat}, {"fId", fish}});
    EXPECT_EQ(Game::players->Get(kOtherSeat)->lockFishId, fish);

    // Its laser flies from its cannon where the server says, and this client reports nothing.
    TellTable("laser_use", {{"reason", 0}, {"seatId", kOtherSeat}, {"skillId", 5109}});
    TellTable("laser_shot", {{"seatId", kOtherSeat}, {"loc", Json::Array({-0.2, 0.3})}});
    WaitFor("e_shandian_leve04_tou");
    Wait(0.4f);
    Screenshot("skills_laser_other_seat");
    TellTable("laser_release", {{"seatId", kOtherSeat}, {"win", 0}});
    WaitUntilGone("GameEffect_Laser_2", 3);

    // Its bomb flies and blasts; the owner's client reports the fish.
    TellTable("nbomb_use", {{"reason", 0}, {"seatId", kOtherSeat}, {"useDmd", 0}});
    TellTable("nbomb_shot", {{"seatId", kOtherSeat}, {"loc", Json::Array({0.1, 0.1})}});
    WaitFor("e_hedan_super_explode");
    Wait(3);
    TellTable("nbomb_explode", {{"seatId", kOtherSeat}, {"win", 0}, {"catched", Json::Object()}});
    WaitUntilGone("GameEffect_Nbomb_2", 4);
    EXPECT_FALSE(IsShown("message_box")) << "only the owner hears that nothing was caught";
    EXPECT_EQ(requests(), 0u);

    // It leaving takes its laser with it.
    TellTable("laser_use", {{"reason", 0}, {"seatId", kOtherSeat}, {"skillId", 5106}});
    EventCenter::Trigger(Events::PLAYER_LEAVE, kNeighbour, kOtherSeat);
    Step(2);
    EXPECT_FALSE(IsShown("GameEffect_Laser_2"));
}

// Without the month card the modes lie under masks, and a press on one says what it needs instead of nothing.
JOURNEY(SkillsJourney, AutoFireWithoutTheMonthCardSaysWhatItNeeds) {
    Arrive();
    Me::isMonthMember = false;
    Me::vipLevel = 0;
    Press("skill_bar/column/auto");
    WaitFor("auto_fire/fire/mask");
    Wait(1);                                            // The window has opened and takes touches.
    PressAt(ScreenPoint("auto_fire/fire/options/on"));  // The touch lands on the mask.
    WaitForText("Needs the month card.");
    EXPECT_FALSE(AutoFire::inst.isAutoFire);
    PressAt(ScreenPoint("auto_fire/fury/options/on"));
    WaitForText("Needs the month card and VIP 4.");
    Screenshot("skills_auto_fire_masked");
}

// A fury alone is a lock of stronger shots: it marks every fish worth locking, fires nothing at the water however
// long the finger holds there, and fires at the fish that is tapped.
JOURNEY(SkillsJourney, AFuryFiresAtTheMarkedFishThatIsTapped) {
    Arrive();
    Spawn("bonus_1201");
    Press(kFury);
    EXPECT_EQ(UsedSkill().GetInt("skillId"), 5104);
    WaitUntil("fury begins", [] { return Game::play->isSkillFury; });
    // The banner that comes as the fish are marked pictures a tap on a marked fish.
    const Ref<Node> banner = WaitFor("player_tips/bg/tips");
    ASSERT_TRUE(banner->Get<Image>()->sprite);
    EXPECT_EQ(banner->Get<Image>()->sprite->name, "tips_fire");
    Step(2);
    EXPECT_TRUE(MarksOnEveryFishWorthLocking(1)) << "the marks show what to tap";
    // Nor does the first room's fire hint ask for a tap on the sea meanwhile: it goes, and waits for the fury's end.
    const Ref<PlayerGuide> guide = Scene::FindComponent<PlayerGuide>();
    ASSERT_TRUE(guide);
    EXPECT_FALSE(IsShown("ui_yindao_kaipao_tishi"));
    guide->timer = guide->repeatTime + 1;
    Step(2);
    EXPECT_FALSE(IsShown("ui_yindao_kaipao_tishi")) << "the hint waits while the fury runs";
    Screenshot("skills_fury_alone_marks");
    FingerDown(ScreenPointOfUI(OpenWater()));
    Wait(1);
    EXPECT_EQ(Game::bulletManager->GetFireLength(Game::seatId) + Game::bulletManager->GetReadyLength(Game::seatId), 0)
        << "the water is no target";
    FingerTo(ScreenPointOfUI(OpenWater()));
    FingerUp();
    // A fish that has just come in, tapped where no panel lies over it.
    const int fresh = Spawn("bonus_1202");
    WaitUntil("the fish swims clear of the panels", [&] {
        const Ref<Node> hit = Pointer::Hit(ScreenPointOfFish(fresh));
        return hit && hit->Name() == "touch";
    });
    const int target = GameView::inst->GetFishAtPosition(Position::UI2View(GameView::inst->GetFishPosUI(fresh)));
    PressAt(ScreenPointOfFish(fresh));
    const Json chosen = WaitForRequest("table_call/skill/fish");
    EXPECT_EQ(chosen.GetInt("skillId"), 5104);
    EXPECT_EQ(chosen.GetInt("fId"), target);
    WaitUntil("the cannon fires at it", [] { return Game::bulletManager->GetFireLength(Game::seatId) > 0; });
}

// A tap on another player's gold and diamonds opens that player's card; a face thrown from it is paid for and flies
// from cannon to cannon; a touch of the table closes the card, and a player who leaves takes the button along.
JOURNEY(SkillsJourney, AnotherPlayersCardThrowsAFace) {
    Arrive();
    SeatNeighbour();
    const std::string mine = Format("info_dock/seat_{0}", Position::GetRelativeSeat(Game::seatId));
    const std::string theirs = Format("info_dock/seat_{0}", Position::GetRelativeSeat(kOtherSeat));
    EXPECT_THAT(FindAll(mine), testing::IsEmpty()) << "no card for the player's own seat";
    Press(theirs);
    WaitFor("info_dock/card");
    EXPECT_EQ(TextOf("info_dock/card/name"), "Neighbour");
    EXPECT_EQ(TextOf("info_dock/card/level/value"), "3");
    EXPECT_EQ(TextOf("info_dock/card/uid/value"), std::to_string(kNeighbour));
    Wait(0.5f);
    Screenshot("skills_another_players_card");

    const int64_t gold = standIn->accounts.Sample().gold;
    Press("info_dock/card/faces/f11303/face");
    const Json thrown = WaitForRequest("table_call/smile");
    EXPECT_EQ(thrown.GetInt("smileId"), 11303);
    EXPECT_EQ(thrown.GetInt("toSeatId"), kOtherSeat);
    WaitFor("expression_11303");
    Wait(0.3f);
    Screenshot("skills_a_face_thrown");
    EXPECT_EQ(standIn->accounts.Sample().gold, gold - 12000);
    WaitUntilGone("expression_11303", 3);

    PressAt(ScreenPointOfUI(OpenWater()));
    EXPECT_FALSE(IsShown("info_dock/card")) << "a touch of the table closes the card";
    EventCenter::Trigger(Events::PLAYER_LEAVE, kNeighbour, kOtherSeat);
    Step(2);
    EXPECT_FALSE(IsShown(theirs));
}

// A player who runs out of gold while the lock runs and taps a fish meets the shop's gifts, as a shot would, and the
// fish is not taken.
JOURNEY(SkillsJourney, LockClickWhileBankrupt) {
    Arrive();
    const int bonus = Spawn("bonus_1201");
    Press(kLock);
    WaitUntil("the lock begins", [] { return Game::play->isSkillLock; });
    TellTable("bkrpt", {{"seatId", Game::seatId}});
    ASSERT_TRUE(Me::isBankrupt);
    WaitUntil("the fish swims clear of the panels", [&] {
        const Ref<Node> hit = Pointer::Hit(ScreenPointOfFish(bonus));
        return hit && hit->Name() == "touch";
    });
    PressAt(ScreenPointOfFish(bonus));
    WaitUntil("the shop or its first offer opens", [] { return IsShown("shop") || IsShown("charge"); });
    Wait(0.5f);
    Screenshot("skills_lock_click_bankrupt");
    EXPECT_THAT(Take("table_call/skill/fish"), testing::IsEmpty());
    EXPECT_EQ(Game::players->me()->lockFishId, 0);
}

// The hunter's wings choose the lock's target, the fish worth most on screen, while the lock waits for one; on empty
// water they try again each second, but only while the lock runs.
JOURNEY(SkillsJourney, TheHuntersWingsChooseTheLocksTarget) {
    Arrive();
    Wing& wings = *Wing::Inst();
    wings.SetAvailableWingIds({Wing::kAutoLockWing});
    wings.InitWingsInfo({{Wing::kAutoLockWing, Utils::GetTimeStamp() + 3600}},
                        {{Wing::kAutoLockWing, WingInfo::kSkillOn}});

    Press(kLock);
    WaitUntil("the lock begins", [] { return Game::play->isSkillLock; });
    WaitUntil(
        "the lock ends", [] { return !Game::play->isSkillLock; }, 30);
    Spawn("bonus_1201");
    Wait(2.5f);
    EXPECT_THAT(Take("table_call/skill/fish"), testing::IsEmpty()) << "a fish that comes after the lock";
    EXPECT_EQ(Game::players->me()->lockFishId, 0);

    Spawn("school_4");
    const int best = Spawn("bonus_1202");
    Press(kLock);
    EXPECT_EQ(WaitForRequest("table_call/skill/fish").GetInt("fId"), best);
    WaitUntil("the cannon takes the target", [&] { return Game::players->me()->lockFishId == best; });
    Wait(0.5f);
    Screenshot("skills_wing_lock");
}

// A window that opens over the table by itself while the finger holds on the sea stops the cannon until it closes.
JOURNEY(SkillsJourney, AWindowThatOpensOverTheTableHoldsTheFire) {
    Arrive();
    int shots = 0;
    Object listener;
    EventCenter::Listen(Events::PLAYER_FIRE, {&listener, [&](int64_t userId) { shots += userId == Me::userId; }});
    FingerDown(ScreenPointOfUI(OpenWater()));
    WaitUntil("the cannon fires", [&] { return shots >= 2; });
    UIPopup::Load("ui_activity_hunt_shark", "drop_torpedo", false);
    WaitFor("drop_torpedo");
    Wait(1);  // A shot queued before the box came may still leave, at the cannon's pace.
    const int underTheBox = shots;
    const int64_t gold = HandlerPlayerProperty::inst()->gold;
    Wait(2);
    Screenshot("skills_held_fire_under_a_window");
    EXPECT_EQ(shots, underTheBox) << "no shot while the box stands over the sea";
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, gold);
    FingerUp();
    Press("drop_torpedo/cancel");
    WaitUntilGone("drop_torpedo");
    FingerDown(ScreenPointOfUI(OpenWater()));
    WaitUntil("the cannon fires again", [&] { return shots > underTheBox; });
    FingerUp();
}

JOURNEY(SkillsJourney, AutoFire) {
    Arrive();
    // After the login, whose profile would set them back.
    Me::isMonthMember = true;
    Me::monthMemRemainDays = 3;
    Me::vipLevel = 4;
    const int bonus = Spawn("bonus_1201");
    Press("skill_bar/column/auto");
    WaitFor("auto_fire");
    Press("auto_fire/lock/options/on");
    EXPECT_TRUE(IsShown("auto_fire/lock/highlight"));
    Press("auto_fire/lock/uses/minus");
    EXPECT_EQ(Find<AutoFireView>("auto_fire")->sliderLockNum, 9);
    for (const std::string mode : {"boss", "smart"}) {
        Press("auto_fire/target/options/" + mode);
        EXPECT_EQ(Find("auto_fire/target/options/marker")->LocalPosition().x,
                  Find("auto_fire/target/options/" + mode)->LocalPosition().x)
            << "the marker stands on the chosen mode";
    }
    EXPECT_EQ(Find<AutoFireView>("auto_fire")->autoMode, 0);
    Wait(0.5f);
    Screenshot("skills_auto_fire_window");
    Press("auto_fire/start");
    EXPECT_TRUE(AutoFire::inst.isAutoLock && AutoFire::inst.isAutoFire);
    EXPECT_EQ(UsedSkill().GetInt("skillId"), 5101) << "the lock button is pressed for the player";
    WaitUntil("the lock begins", [] { return Game::play->isSkillLock; });
    EXPECT_EQ(AutoFire::inst.autoLockNum, 8) << "nine chosen, and one spent";
    EXPECT_EQ(WaitForRequest("table_call/skill/fish").GetInt("fId"), bonus) << "the best fish on screen";
    WaitFor("auto_tip");
    Screenshot("skills_auto_fire_tip");
    // The skill's banner and a wing's caption, which stand in the middle between the bottom cannons, draw nothing
    // over the tip.
    std::vector<Vec2> onTheTip;
    for (const float x : {0.f, 0.25f, 0.5f, 0.75f, 0.98f})
        for (const float y : {0.1f, 0.5f, 0.9f}) onTheTip.push_back(ScreenPoint("auto_tip", {x, y}));
    const auto expectClear = [&](const Ref<Node>& caption) {
        const std::vector<bool> untouched = UntouchedBy({caption}, onTheTip);
        for (size_t i = 0; i < onTheTip.size(); ++i)
            EXPECT_TRUE(untouched[i]) << caption->Path() << " covers the tip at " << onTheTip[i].x << ", "
                                      << onTheTip[i].y;
    };
    Find<PlayerTips>("player_tips")->ShowTips("tips_fire", 1);
    WaitFor("player_tips/bg");
    Wait(0.5f);
    Screenshot("skills_auto_fire_tip_beside_the_banner");
    expectClear(Find("player_tips/bg"));
    WaitUntilGone("player_tips/bg");
    WingTip::Show(WingTip::Types::proLong);
    WaitFor("wing_tip/pop");
    Wait(0.5f);
    expectClear(Find("wing_tip"));

    // A window that opens meanwhile pauses auto-fire, and the tip steps aside for it; both come back when it closes.
    UIPopup::Load("ui_activity_hunt_shark", "drop_torpedo", false);
    WaitFor("drop_torpedo");
    Wait(0.5f);
    Screenshot("skills_auto_fire_tip_under_window");
    EXPECT_TRUE(AutoFire::inst.pauseAutoFire || Game::play->isSkillLock) << "paused, unless the lock runs";
    EXPECT_FALSE(IsShown("auto_tip/close"));
    const Ref<Node> hit = Pointer::Hit(ScreenPoint("drop_torpedo/cancel"));
    EXPECT_TRUE(hit && hit->IsInside(Find("drop_torpedo"))) << "the touch lands on " << (hit ? hit->Path() : "nothing");
    const Rect later = ScreenRect("drop_torpedo/cancel"), go = ScreenRect("drop_torpedo/ok");
    Press("drop_torpedo/cancel");
    WaitUntilGone("drop_torpedo");
    WaitFor("auto_tip/close");
    // A second tap on the notice's buttons, just after it closed, lands on the water, not on the tip that came back.
    EXPECT_FALSE(later.Overlaps(ScreenRect("auto_tip")) || go.Overlaps(ScreenRect("auto_tip")))
        << "the tip stands under the notice's buttons";
    EXPECT_TRUE(AutoFire::inst.isAutoFire);
    EXPECT_FALSE(AutoFire::inst.pauseAutoFire);
    // A second tap meant for the window, on the tip that has just come back beneath it, stops nothing.
    PressAt(ScreenPoint("auto_tip/close"));
    EXPECT_TRUE(AutoFire::inst.isAutoFire) << "a tap on the tip as it comes back";

    // The lock comes again when it ends, for as long as the uses last.
    WaitUntil(
        "the lock is asked for again", [&] { return !Take("table_call/skill/use").empty(); }, 25);
    Press("auto_tip/close");
    EXPECT_FALSE(AutoFire::inst.isAutoLock || AutoFire::inst.isAutoFire || Game::play->isSkillAuto);
    WaitUntilGone("auto_tip");
}

// A press on a slider past the items held puts it back to them, and the window keeps the count that it shows.
JOURNEY(SkillsJourney, AutoFireKeepsTheUsesThatItShows) {
    Arrive();
    Me::isMonthMember = true;
    Me::monthMemRemainDays = 3;
    Me::vipLevel = 4;
    Press("skill_bar/column/auto");
    WaitFor("auto_fire");
    const Ref<AutoFireView> view = Find<AutoFireView>("auto_fire");
    constexpr int kHeld = 4;
    for (const std::string row : {"lock", "fury"}) {
        SCOPED_TRACE(row);
        const int& chosen = row == "lock" ? view->sliderLockNum : view->sliderFuryNum;
        Press("auto_fire/" + row + "/options/on");
        Press("auto_fire/" + row + "/uses/minus");
        (row == "lock" ? HandlerPlayerProperty::inst()->locking : HandlerPlayerProperty::inst()->fury) = kHeld;
        PressAt(ScreenPoint("auto_fire/" + row + "/uses/slider", {0.95f, 0.5f}));
        EXPECT_EQ(Find<Slider>("auto_fire/" + row + "/uses/slider")->GetValue(), kHeld);
        EXPECT_THAT(TextOf("auto_fire/" + row + "/uses/caption"), testing::EndsWith(":4"));
        EXPECT_EQ(chosen, kHeld) << "the count shown is the count that a start stores";
    }
}

// The banner that asks for a fish to lock stands clear of the card that sells the next cannon, beside the same cannon.
JOURNEY(SkillsJourney, TheLockBannerStandsClearOfTheNextCannonsCard) {
    Arrive();
    Spawn("bonus_1201");
    // The diamonds meet the price: the card stays open, with its glow and a hand that points at it.
    WaitFor("game_ui_weapon_upgrade/card/award");
    Press(kLock);
    const Ref<Node> banner = WaitFor("player_tips/bg/tips");
    EXPECT_EQ(banner->Get<Image>()->sprite->name, "tips_fire");
    Wait(0.6f);
    Screenshot("skills_lock_banner_beside_the_card");
    // The card, its glow while the price is met and the hand that points at it.
    for (const char* part : {"card", "card/glow", "card/guide_suoding/hand"}) {
        const Ref<Node> piece = Find(Format("game_ui_weapon_upgrade/{0}", part));
        for (const char* of : {"back", "tips"})
            EXPECT_FALSE(Overlap(Find(Format("player_tips/bg/{0}", of)), piece)) << "the banner covers the " << part;
    }
}

}  // namespace
}  // namespace Fish
