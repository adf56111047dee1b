#include <gmock/gmock.h>

#include <map>

#include "engine/base/files.h"
#include "engine/base/stored_settings.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "plugin/activities/gifts/pearl/pearl_gift_data.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/config/fish_rows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/fps.h"
#include "plugin/core/hall.h"
#include "plugin/core/input/touch_engine.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/hud/docks/dock.h"
#include "plugin/hud/docks/dock_kinds.h"
#include "plugin/hud/docks/dock_lua.h"
#include "plugin/hud/docks/dock_managers.h"
#include "plugin/hud/docks/feature_docks.h"
#include "plugin/hud/lottery/lottery.h"
#include "plugin/hud/menu/game_ui_menu.h"
#include "plugin/messages/catch_records.h"
#include "plugin/messages/fields.h"
#include "plugin/messages/game_data_records.h"
#include "plugin/messages/pearl_records.h"
#include "plugin/net/monitor_context.h"
#include "plugin/net/net_center.h"
#include "plugin/tutorial/achievements/achievement.h"
#include "plugin/tutorial/free_guide/free_guide_hint_mgr.h"
#include "plugin/tutorial/free_guide/free_guide_mgr.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Docks : public FishStage {
protected:
    void Boot() override {
        FishStage::Boot();
        manager = Build(R"(
            anchor: fill
            DockManager: {left: [l1, l2], leftNext: [n1], leftEdge: [e1], right: [r1]}
            children:
              l1: {anchor: left, position: [0, 100], size: [80, 80]}
              l2: {anchor: left, position: [0, 0], size: [80, 80]}
              n1: {anchor: left, position: [0, -100], size: [80, 80]}
              e1: {anchor: left, position: [0, 200], size: [80, 80]}
              r1: {anchor: right, position: [0, 0], size: [80, 80]}
        )");
    }

    Ref<Dock> AddDock(Dock::Position pos, int order, bool visible = true) {
        const Ref<Dock> dock = manager->Add<Dock>();
        dock->bundleName = "ui_lobby";
        dock->prefabName = "btnHelp";
        dock->pos = pos;
        dock->order = order;
        dock->visible = visible;
        return dock;
    }

    static std::string AnchorOf(const Ref<Dock>& dock) { return dock->go ? dock->go->Parent()->Name() : "-"; }

    Ref<Node> manager;
};

TEST_F(Docks, LayOutByOrderKeepingTheOrderOfAddingAmongEquals) {
    const Ref<Dock> late[] = {AddDock(Dock::Position::Left, 9), AddDock(Dock::Position::Left, 9),
                              AddDock(Dock::Position::Left, 9)};
    const Ref<Dock> first = AddDock(Dock::Position::Left, 0);
    const Ref<Dock> right = AddDock(Dock::Position::Right, 3);
    const Ref<Dock> hidden = AddDock(Dock::Position::Right, 1, false);
    Step(2);
    EXPECT_EQ(AnchorOf(first), "l1");
    EXPECT_EQ(AnchorOf(late[0]), "l2");
    EXPECT_EQ(AnchorOf(late[1]), "-");  // No anchor is left for it.
    EXPECT_EQ(AnchorOf(right), "r1");
    EXPECT_EQ(AnchorOf(hidden), "-");

    // A hidden dock gives its anchor up; one that is shown and hidden in a frame makes no button.
    first->Hide();
    hidden->Show();
    hidden->Hide();
    Step();
    EXPECT_EQ(AnchorOf(late[0]), "l1");
    EXPECT_EQ(AnchorOf(late[1]), "l2");
    EXPECT_EQ(AnchorOf(hidden), "-");
    EXPECT_EQ(AnchorOf(right), "r1");
    Screenshot("docks");
}

TEST_F(Docks, SidesStepOffTheSafeAreaInset) {
    Step();
    UI::leftSpace = 30;
    UI::rightSpace = 10;
    EventCenter::Trigger(Events::DEVICE_ORIENTATION);
    const auto x = [&](const char* anchor) { return manager->Find(anchor)->AnchoredPosition().x; };
    EXPECT_EQ(x("l1"), 78);
    EXPECT_EQ(x("n1"), 150);
    EXPECT_EQ(x("e1"), 30);
    EXPECT_EQ(x("r1"), -58);
    Game::playing = true;
    EventCenter::Trigger(Events::DEVICE_ORIENTATION);
    EXPECT_EQ(x("l1"), 70);
    Game::playing = false;
    UI::leftSpace = UI::rightSpace = 0;
}

TEST_F(Docks, ActivityButtonsFollowTheOpenActivities) {
    Hall::activities = {"chinese_new_year", "theme_task", "bignian2018"};
    const Ref<Dock> shark = manager->Add<DockHuntShark>(), theme = manager->Add<DockTheme>();
    const Ref<Dock> monster = manager->Add<DockMonster>();
    Step();
    EXPECT_TRUE(shark->visible && theme->visible && monster->visible);
    EXPECT_EQ(monster->pos, Dock::Position::Right);
    Hall::SetActivity(std::vector<std::string>{"bignian2018table"});
    EventCenter::Trigger(Events::EVT_NEW_ACTIVITY_UPDATE);
    EXPECT_FALSE(shark->visible);
    EXPECT_TRUE(theme->visible);    // It does not listen.
    EXPECT_TRUE(monster->visible);  // Its test never hides it.
    Hall::SetActivity(std::nullopt);
    EXPECT_EQ(Hall::activities.size(), 1);
    Hall::activities.clear();
    EventCenter::Trigger(Events::EVT_NEW_ACTIVITY_UPDATE);
    EXPECT_FALSE(monster->visible);
}

TEST_F(Docks, AScriptDockHandsItsLifeToItsTable) {
    std::vector<std::string> heard;
    ScriptDockContext& scripts = ScriptDockContext::inst;
    scripts.doFile = [&](const Ref<Node>&, const std::string& path) {
        return heard.push_back(path), std::string("t1");
    };
    scripts.call = [&](const std::string& function, const Ref<DockLua>&) { heard.push_back(function); };
    scripts.removeTable = [&](const Ref<Node>&, const std::string& table) { heard.push_back("remove " + table); };
    Step();
    DockLua::AddDock("ui_lobby", "btnHelp", static_cast<int>(Dock::Position::Right), 5, true, "app/dock_x");
    const Ref<DockLua> dock = manager->Get<DockLua>();
    Step(2);
    EXPECT_FALSE(dock->go);  // Adding asks for no layout.
    AddDock(Dock::Position::Left, 0)->Show();
    Step();
    EXPECT_EQ(AnchorOf(dock), "r1");
    DestroyComponent(dock);
    Step();
    EXPECT_THAT(heard, ElementsAre("app/dock_x", "t1.Awake", "t1.Start", "t1.OnDisable", "t1.OnDestroy", "remove t1"));
    scripts = {};
}

TEST_F(Docks, ThePearlButtonGoesOnTheTickAfterItsCountdown) {
    Hall::activities = {"peal_present_gift"};
    const Ref<DockPearlGift> pearl = manager->Add<DockPearlGift>();
    int zero = 0;
    EventCenter::Listen(Events::EVT_PEARL_CD_ZERO, {manager, [&] { ++zero; }});
    Step();
    EXPECT_TRUE(pearl->visible);
    PearlGiftData::inst()->lobbyCountDown = 3;
    EventCenter::Trigger(Events::ZHENZHU_LOBBY_TIME);
    Wait(2.5f);
    EXPECT_TRUE(pearl->visible);
    Wait(1);
    EXPECT_FALSE(pearl->visible);
    EXPECT_EQ(zero, 1);
    Hall::activities.clear();
}

// The lobby's menu hides the left column; the pearl gift's time goes on meanwhile.
TEST_F(Docks, ThePearlCountdownGoesOnWhileTheDockIsHidden) {
    Hall::activities = {"peal_present_gift"};
    manager->Add<DockPearlGift>();
    Step();
    PearlGiftData::inst()->lobbyCountDown = 10;
    EventCenter::Trigger(Events::ZHENZHU_LOBBY_TIME);
    manager->SetActive(false);
    Wait(4.5f);
    manager->SetActive(true);
    EXPECT_EQ(PearlGiftData::inst()->lobbyCountDown, 5);
    Hall::activities.clear();
}

TEST_F(Docks, TheTablesActivitySlotTakesTheTemplateOfItsActivity) {
    struct Case {
        int roomId;
        const char* type;
        const char* prefab;  // "-" when the slot hides.
    };
    const Case cases[] = {{280020001, "pirate", "game_ui_lottery"},
                          {280020001, "monopoly", "-"},
                          {280030001, "monopoly", "-"},
                          {280030001, "pirate", "game_ui_rarevuv"},
                          {280030001, "competition", "btnCompetition"},
                          {280010001, "peal_present", "btnPearlGift"}};
    for (const Case& test : cases) {
        Game::roomId = test.roomId;
        Lottery::inst()->lotteryType = test.type;
        const Ref<Dock> slot = manager->Add<DockGameUILottery>();
        Step();
        EXPECT_EQ(slot->visible ? slot->prefabName : "-", test.prefab) << test.roomId << " " << test.type;
        DestroyComponent(slot);
    }
    Game::roomId = 0;
    Lottery::inst()->lotteryType.clear();
}

class TableMenu : public FishStage {
protected:
    void Boot() override {
        FishStage::Boot();
        Build("{anchor: fill, TouchEngine: {}}");
        menu = Build("{anchor: left, children: {menu: {use: ui_game_ui/game_ui_menu}}}")->FindDescendant("menu");
        for (const char* name : {"show_game_ui_menu", "hide_game_ui_menu"}) {
            EventCenter::Listen(name, {menu, [this, name](ValueList) { heard.push_back(name); }});
        }
        const auto table = std::make_shared<TouchListener>();
        table->onTouchBegin.Add(menu, [this](Vec2) { return heard.push_back("table"), false; });
        TouchEngine::Add(table);
        Step();
    }

    Ref<Node> menu;
    std::vector<std::string> heard;
};

// The bonus pool's card takes a touch while it fades away, so that a press meant for it does not fire at the sea;
// once gone, it lets touches through to the table.
TEST_F(TableMenu, TheBonusPoolsCardTakesTouchesUntilItHasFaded) {
    Build("{anchor: right, position: [-200, 0], children: {lottery: {use: ui_lottery/game_ui_lottery}}}");
    Step();
    Press("lottery/open");
    Wait(0.5f);
    const Vec2 card = ScreenPoint("lottery/card");
    Press("lottery/open");  // folds it
    Step();
    PressAt(card);
    EXPECT_THAT(heard, testing::IsEmpty()) << "a press on the fading card fires at the sea";
    Wait(0.5f);
    PressAt(card);
    EXPECT_THAT(heard, ElementsAre("table")) << "the folded card holds the touches of the sea";
}

TEST_F(TableMenu, ATouchOfTheTableFoldsItAndStillReachesTheTable) {
    Press("menu/open");
    Wait(0.3f);
    EXPECT_TRUE(IsShown("menu/frame/leave"));
    EXPECT_TRUE(IsShown("menu/open")) << "its button stays beside it";
    Screenshot("table-menu");
    PressAt({Screen::Size().x * 0.9f, Screen::Size().y * 0.2f});  // clear of the panel
    Wait(0.3f);
    EXPECT_FALSE(IsShown("menu/frame"));
    EXPECT_THAT(heard, ElementsAre("show_game_ui_menu", "hide_game_ui_menu", "table"));
}

// Its own button and the back key fold it, and neither touch reaches the table.
TEST_F(TableMenu, ItsButtonAndTheBackKeyFoldIt) {
    for (const bool byButton : {true, false}) {
        Press("menu/open");
        Wait(0.3f);
        ASSERT_TRUE(IsShown("menu/frame/leave"));
        byButton ? Press("menu/open") : Back();
        Wait(0.3f);
        EXPECT_FALSE(IsShown("menu/frame")) << (byButton ? "the button" : "the back key");
    }
    EXPECT_THAT(heard, ElementsAre("show_game_ui_menu", "hide_game_ui_menu", "show_game_ui_menu", "hide_game_ui_menu"));
}

TEST_F(TableMenu, LeavingAsksFirstAndTheFishBookOpens) {
    Press("menu/open");
    Press("menu/frame/leave");
    WaitFor("message_box");
    Press("message_box/cancel");
    WaitUntilGone("message_box");
    Press("menu/frame/fish_book");
    WaitFor("fish_book");
    Wait(0.5f);
    EXPECT_TRUE(IsShown("fish_book/small/f1"));
    Press("fish_book/golden_tab");
    EXPECT_FALSE(IsShown("fish_book/small"));
    EXPECT_TRUE(IsShown("fish_book/golden/f5"));
    EXPECT_FALSE(IsShown("anniversary"));
    Screenshot("fish-book");
}

/// Where the sprites on and below a node are drawn on the screen, over a few frames of their swimming.
Rect DrawnScreenRect(Journey& journey, const Ref<Node>& node) {
    Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    for (int frame = 0; frame < 40; ++frame) {
        for (const Ref<SpriteRenderer>& sprite : node->GetAllInChildren<SpriteRenderer>()) {
            const Rect bounds = sprite->LocalBounds();
            for (const Vec2 corner :
                 {bounds.Min(), bounds.Max(), Vec2{bounds.x, bounds.Max().y}, Vec2{bounds.Max().x, bounds.y}}) {
                const Vec2 point = Canvas::LocalToScreen(sprite->GetNode(), corner);
                min = {std::min(min.x, point.x), std::min(min.y, point.y)};
                max = {std::max(max.x, point.x), std::max(max.y, point.y)};
            }
        }
        journey.Step();
    }
    return Rect::Between(min, max);
}

// Every fish of every page swims inside its own card, and above its name; the bonus fish of the bonus draw, and they
// alone, say so in the card's corner.
TEST_F(TableMenu, TheFishBookDrawsEachFishInsideItsCardAboveItsName) {
    Press("menu/open");
    Press("menu/frame/fish_book");
    WaitFor("fish_book");
    Wait(0.5f);
    constexpr float kSlack = 1;
    constexpr int kBonusFishType = 3;
    std::map<std::string, bool> bonusByName;
    for (int fishResId = 1000; fishResId < 2000; ++fishResId)
        if (const auto fish = Config::GetFish(fishResId))
            bonusByName[Config::Str(Format("string_fish_{0}", fishResId))] = fish->fishType == kBonusFishType;
    int bonusShown = 0;
    for (const auto& [tab, page] :
         {std::pair{"small_tab", "small"}, {"big_tab", "big"}, {"golden_tab", "golden"}, {"giant_tab", "giant"}}) {
        Press(Format("fish_book/{0}", tab));
        const Ref<Node> grid = WaitFor(Format("fish_book/{0}/f1", page))->Parent();
        for (const Ref<Node>& entry : grid->ChildrenView()) {
            if (!entry->IsActiveInHierarchy()) continue;
            const std::string path = Format("fish_book/{0}/{1}", page, entry->Name());
            const Rect fish = DrawnScreenRect(*this, Find(path + "/school")), card = ScreenRect(path);
            EXPECT_GE(fish.x, card.x - kSlack) << path;
            EXPECT_GE(fish.y, card.y - kSlack) << path;
            EXPECT_LE(fish.Max().x, card.Max().x + kSlack) << path;
            EXPECT_LE(fish.Max().y, card.Max().y + kSlack) << path;
            EXPECT_FALSE(fish.Overlaps(ScreenRect(path + "/name"))) << path;
            const bool bonus = IsShown(path + "/bonus");
            EXPECT_EQ(bonus, bonusByName[TextOf(path + "/name")]) << path;
            if (bonus) EXPECT_FALSE(Overlap(Find(path + "/bonus"), Find(path + "/school"))) << path;
            bonusShown += bonus;
        }
        Screenshot(Format("fish-book-{0}", page));
    }
    EXPECT_GE(bonusShown, 5);
}

TEST_F(TableMenu, TheQualityDropsAStepWhileTheFrameRateIsLow) {
    const Ref<GameQuality> quality = menu->GetOrAdd<GameQuality>();
    std::vector<int> levels;
    EventCenter::Listen(Events::SET_GRAPHIC_QUALITY, {menu, [&](int level) { levels.push_back(level); }});
    StoredSettings::SetInt("quality_level", 1);
    FPS::fps2 = 25;
    quality->CheckFPS();
    FPS::fps2 = 20;
    quality->CheckFPS();
    quality->CheckFPS();
    EXPECT_EQ(StoredSettings::GetInt("quality_level", 1), 0);
    EXPECT_THAT(levels, ElementsAre(0));
    EXPECT_EQ(FindAll("message_box").size(), 1);
}

TEST_F(TableMenu, TheQualityNoticeLeadsToTheOneSettingsWindowWithTheLoweredLevel) {
    StoredSettings::SetInt("quality_level", 1);
    Press("menu/open");
    Press("menu/frame/setting");
    WaitFor("setting");
    FPS::fps2 = 20;
    menu->GetOrAdd<GameQuality>()->CheckFPS();
    Press("message_box/ok");
    WaitUntilGone("message_box");
    Wait(0.5f);
    EXPECT_EQ(FindAll("setting/quality").size(), 1);
    EXPECT_TRUE(Find("setting/quality/levels/low")->Get<Toggle>()->IsOn());
    EXPECT_FALSE(Find("setting/quality/levels/medium")->Get<Toggle>()->IsOn());
}

// The notice comes up by itself, mostly while the player taps at the sea: a tap that lands as it appears opens nothing,
// and its OK answers once the notice has settled.
TEST_F(TableMenu, TheQualityNoticeTakesNoTapThatLandsAsItAppears) {
    StoredSettings::SetInt("quality_level", 1);
    FPS::fps2 = 20;
    menu->GetOrAdd<GameQuality>()->CheckFPS();
    Wait(0.32f);  // popped in, with its OK where it stays
    const Vec2 ok = ScreenPoint("message_box/ok");
    ASSERT_TRUE(Pointer::Hit(ok)->IsInside(Find("message_box/ok")));
    PressAt(ok);
    Wait(0.5f);
    EXPECT_FALSE(IsShown("setting")) << "the tap meant for the sea opens nothing";
    EXPECT_TRUE(IsShown("message_box"));
    Press("message_box/ok");
    WaitFor("setting");
}

class FreeGuide : public FishStage {
protected:
    void Boot() override {
        FishStage::Boot();
        guide.SetGameData(*ReadRecord<MsgGameData>(Json::Parse(R"({"cmd": "game_data", "result": {"gameId": 28,
            "gdata": {"room_user_guide_steps": {"DockFreeNewbieTask": 2, "DockFreePearlGift": 3,
                      "DockFreeAchievement": 2, "DockFreeSeason": 0, "DockFreeAutoFire": 2}}}})")));
        EventCenter::Listen(Events::EVT_SHOW_FREE_GUIDE,
                            {UI::canvas, [this](std::string name) { shown.push_back(name); }});
        Game::isNewbiePlayer = true;
        Game::fireCount = 0;
        Game::roomId = 280010001;
        guide.Initialize();
    }
    void TearDown() override {
        guide.Release();
        Game::isNewbiePlayer = false;
        Game::roomId = 0;
        FishStage::TearDown();
    }

    void Shot(int reason = 0) {
        NetCenter::OnRecv(Json{{"cmd", "fire_response"}, {"reason", reason}});
        Step();
    }

    FreeGuideMgr& guide = *FreeGuideMgr::inst();
    std::vector<std::string> shown;
};

TEST_F(FreeGuide, UnlocksByTheShotsInTheOrderOfTheGameData) {
    Achievement::inst()->isShowAchievement = true;
    EXPECT_FALSE(guide.IsUnlockGameModule("DockFreeAutoFire"));
    EXPECT_TRUE(guide.IsUnlockGameModule("DockFreeSeason"));  // A count of 0 is never announced.
    Shot();
    Shot(1);  // Refused: not counted.
    Shot();
    EXPECT_EQ(Game::fireCount, 2);
    // The newbie task's rule fails without tasks, so it is neither announced nor remembered.
    EXPECT_THAT(shown, ElementsAre("DockFreeAchievement", "DockFreeAutoFire"));
    EXPECT_TRUE(guide.IsUnlockGameModule("DockFreeAutoFire"));
    EXPECT_TRUE(guide.RemoveAndCheckFirstUnlock("DockFreeAutoFire"));
    EXPECT_FALSE(guide.RemoveAndCheckFirstUnlock("DockFreeAutoFire"));
    EXPECT_FALSE(guide.RemoveAndCheckFirstUnlock("DockFreeNewbieTask"));

    // The online gift comes with the cannon, and the money gift when its window closes.
    EventCenter::Trigger(Events::BATTERY_MOVE_END);
    EventCenter::Trigger(Events::EVT_CLOSE_ONLINE_GIFT_WINDOW);
    EXPECT_THAT(shown, ElementsAre("DockFreeAchievement", "DockFreeAutoFire"));  // Their rules fail here.

    Game::isNewbiePlayer = false;
    shown.clear();
    Shot();
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_TRUE(guide.IsUnlockGameModule("DockFreePearlGift"));
    EXPECT_FALSE(guide.RemoveAndCheckFirstUnlock("DockFreeAchievement"));
    Achievement::inst()->isShowAchievement = false;
}

TEST_F(FreeGuide, ShowsOnlyTheMostImportantHand) {
    const Ref<FreeGuideHintMgr> hints = UI::canvas->Add<FreeGuideHintMgr>();
    const Ref<Node> pane = Build("{size: [100, 100]}");
    using Type = EFreeGuideHintType;
    FreeGuideHintMgr::SendShowFreeGuideHintEvent(Type::ClickTask, pane, {0, 0, 0}, 0.6f, -200);
    FreeGuideHintMgr::SendShowFreeGuideHintEvent(Type::ClickMoneyGift, pane, {1, 0, 0}, 0.5f, 117.5f);
    FreeGuideHintMgr::SendShowFreeGuideHintEvent(Type::ClickTask, pane, {2, 0, 0}, 1, 0);
    Step();
    ASSERT_EQ(hints->_hints.size(), 2);
    EXPECT_FALSE(hints->_hints[0].Go->IsActiveSelf());
    EXPECT_TRUE(hints->_hints[1].Go->IsActiveSelf());
    EXPECT_FLOAT_EQ(hints->_hints[0].Go->WorldPosition().x, 0);  // The second show kept the first place.

    FreeGuideHintMgr::SendHideFreeGuideHintEvent(Type::ClickMoneyGift);
    FreeGuideHintMgr::SendHideFreeGuideHintEvent(Type::ClickLockSkill);
    Step();
    EXPECT_TRUE(hints->_hints[0].Go->IsActiveSelf());
    EXPECT_FALSE(hints->_hints[1].Go->IsActiveSelf());

    Destroy(pane);
    Step();
    FreeGuideHintMgr::SendHideFreeGuideHintEvent(Type::ClickTask);
    Step();
    EXPECT_THAT(hints->_hints, IsEmpty());
}

// A newbie table's bar shows the season's button while the season is open; a press says that it is not in this version.
TEST_F(FreeGuide, TheSeasonEntryFliesInOnceWhenFirstUnlocked) {
    MonitorContext::inst.checkUserIdentify = [](const std::string&, bool, int) {};  // no account service here
    Hall::activities = {"battle_pass"};
    guide.OpenGameModule("DockFreeSeason", true);
    Game::playing = true;
    Game::seatId = 1;
    const Ref<Node> bar = Build("use: ui_dock/dock_game");
    Step(2);
    const Ref<DockFreeSeason> dock = bar->Get<DockFreeSeason>();
    ASSERT_TRUE(dock && dock->go) << "the season's dock has no button";
    const Ref<Node> entry = dock->go;
    EXPECT_FALSE(entry->Find("dot")->IsActiveSelf());
    EXPECT_FALSE(entry->Find("saijibuji_eff")->IsActiveSelf());
    EXPECT_TRUE(IsShown("item_collect"));
    Wait(5.1f);
    EXPECT_TRUE(entry->Find("dot")->IsActiveSelf());
    EXPECT_TRUE(entry->Find("saijibuji_eff")->IsActiveSelf());
    EXPECT_FALSE(guide.RemoveAndCheckFirstUnlock("DockFreeSeason"));
    Wait(1.5f);  // The landing burst is over.
    Screenshot("docks_table_season");
    Press(entry);
    Step();
    EXPECT_THAT(Find("message_box/message")->Get<Text>()->text, testing::HasSubstr("Season pass"));
    Hall::activities.clear();
    Game::playing = false;
    Game::seatId = 0;
}

TEST_F(FreeGuide, AMaskClosesAfterItsTime) {
    FreeGuideMgr::ShowGuideMask(6);
    UIPopup::Load("ui_dock", "free_guide_screen_mask", false);
    Wait(5.2f);
    EXPECT_EQ(FindAll("free_guide_screen_mask").size(), 1);
    Wait(1);
    EXPECT_FALSE(IsShown("free_guide_screen_mask"));
}

}  // namespace
}  // namespace Fish

namespace Fish {
namespace {

// The bar's templates may carry the lobby's charge, magic-box and monopoly buttons, and the table's bar has its share
// button. The achievement button stops hearing its event once disabled, and the certification button asks the SDK for
// what it knows rather than afresh.
TEST_F(Docks, EveryDockIsKnownAndHearsOnlyWhileItShould) {
    for (const char* name : {"DockCharge", "DockMagicBox", "DockMonopolyLobby"})
        EXPECT_TRUE(engine::Registry::Find(name)) << name;
    const Ref<Node> table = Node::Create("table");
    table->Add<DockManagerGame>()->Init();
    EXPECT_TRUE(table->Get<DockShare>());

    const Ref<DockFreeAchievement> achievement = manager->Add<DockFreeAchievement>();
    Step();
    achievement->SetEnabled(false);
    achievement->visible = false;
    EventCenter::Trigger(Events::EVT_SHOW_ACHIEVEMENT_BTN);
    EXPECT_FALSE(achievement->visible);

    std::vector<bool> refreshes;
    MonitorContext::inst.checkUserIdentify = [&](const std::string&, bool refresh, int) {
        refreshes.push_back(refresh);
    };
    manager->Add<DockCert>();
    Step();
    EXPECT_THAT(refreshes, ElementsAre(false));
}

// The pearl gift's bankruptcy offer, and with it the discount wheel at the table, is for players past the newcomers'
// tables.
TEST_F(Docks, ANewbiesTableMakesNoBankruptcyOffer) {
    for (const bool newbie : {true, false}) {
        Game::isNewbiePlayer = newbie;
        const Ref<Node> table = Node::Create("table");
        table->Add<DockManagerGame>()->Init();
        EXPECT_NE(static_cast<bool>(table->Get<DockPearlBankrupt>()), newbie) << (newbie ? "a newbie" : "a player");
    }
    Game::isNewbiePlayer = false;
}

// The local player's bankruptcy during a pearl task asks for the relic offer: a reply that finds the offer closed
// leaves the question standing, and the next one that finds it open opens its window.
TEST_F(Docks, TheBankruptcyOfferOpensWithTheFirstReplyThatFindsItOpen) {
    PearlGiftData& pearl = *PearlGiftData::inst();
    pearl = {};
    pearl.msgPearlGiftTaskInfo = std::make_shared<MsgPearlGiftTaskInfo>();
    pearl.msgPearlGiftTaskInfo->countdown_sec = 600;
    Game::playing = true;
    Game::seatId = 2;
    manager->Add<DockPearlBankrupt>();
    Step();
    EventCenter::Trigger(Events::EVT_BANKRUPT, 2);
    pearl.msgPearBankruptGift = std::make_shared<MsgPearlBankruptGift>();
    pearl.msgPearBankruptGift->countdown = 600;
    pearl.msgPearBankruptGift->giftList.resize(2);
    EventCenter::Trigger(Events::ZHENZHU_BANKRUPT_GIFTINFO);
    EXPECT_FALSE(pearl.isOpenBankruptGift) << "a closed offer opens nothing";
    pearl.msgPearBankruptGift->isOpen = true;
    EventCenter::Trigger(Events::ZHENZHU_BANKRUPT_GIFTINFO);
    EXPECT_TRUE(pearl.isOpenBankruptGift);
    Step(2);
    EXPECT_TRUE(IsShown("activity_pearlgift_bankrupt"));

    // Once opened, the next reply opens no second window.
    pearl.isOpenBankruptGift = false;
    EventCenter::Trigger(Events::ZHENZHU_BANKRUPT_GIFTINFO);
    EXPECT_FALSE(pearl.isOpenBankruptGift);
    UIPopup::Clear();
    pearl = {};
    Game::playing = false;
    Game::seatId = 0;
}

// The table's bar gives each button that it shows a template, so that no anchor stays empty before another button:
// the skills have a column of their own and take no place in it.
TEST_F(Docks, TheTablesBarLeavesNoHoles) {
    MonitorContext::inst.checkUserIdentify = [](const std::string&, bool, int) {};
    Me::showChat = true;
    Game::playing = true;
    Game::seatId = 1;
    const Ref<Node> bar = Build("use: ui_dock/dock_game");
    Step(2);
    for (const Ref<Component>& component : bar->ComponentsView())
        if (const Ref<Dock> dock = component.As<Dock>(); dock && dock->visible)
            EXPECT_TRUE(dock->go) << dock->bundleName << "/" << dock->prefabName << " is shown without a button";
    EXPECT_EQ(bar->Find("left1")->ChildCount(), 1) << "the chat button stands first in its column";
    Screenshot("docks_table");
    Me::showChat = Game::playing = false;
    Game::seatId = 0;
}

}  // namespace
}  // namespace Fish

namespace Fish {
namespace {

/// Where a label's letters are drawn, in the canvas's space, with the few pixels around them that keep two captions
/// from reading as one.
Rect DrawnRect(const Ref<Text>& text) {
    constexpr float kRoom = 4;
    const Rect drawn = text->Bounds();
    const Vec2 a = text->GetNode()->ToWorld(drawn.Min() - Vec2{kRoom, 0}).xy(),
               b = text->GetNode()->ToWorld(drawn.Max() + Vec2{kRoom, 0}).xy();
    return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// However many of the lobby's buttons are wanted at once, each has a place of its own on the lobby's bar, clear of the
// lobby's own buttons; the left ones stay clear of the rooms.
TEST_F(Docks, EveryButtonThatTheLobbyMayWantHasAPlaceOfItsOwn) {
    DestroyImmediate(manager);
    const Ref<Node> rooms = Asset::LoadPrefab(UI::canvas, "ui_lobby", "lobby_mode_new");
    const Ref<Node> lobby = Asset::LoadPrefab(UI::canvas, "ui_lobby", "lobby");
    const Ref<Node> bar = Asset::LoadPrefab(UI::canvas, "ui_dock", "dock_lobby");
    Step(2);
    const std::vector<Ref<Dock>> docks = bar->GetAllInChildren<Dock>();
    ASSERT_GT(docks.size(), 10u);
    for (const Ref<Dock>& dock : docks) dock->Show();
    Step();
    std::vector<std::pair<std::string, Rect>> taken;
    const Rect viewport = rooms->Find("rooms/viewport")->WorldRect();
    const float roomsStart = viewport.x, roomsEnd = viewport.x + viewport.width;
    for (const Ref<Dock>& dock : docks) {
        // A button whose template is not built yet takes its place all the same.
        if (!std::filesystem::exists(Files::ProjectDir() / "content/fish" / dock->bundleName /
                                     (dock->prefabName + ".yaml")))
            continue;
        ASSERT_TRUE(dock->go) << dock->prefabName << " has no place";
        taken.emplace_back(dock->prefabName, dock->go->Parent()->WorldRect());
        // Along the top bar the captions are wider than the buttons: what they draw needs its room too.
        if (dock->pos == Dock::Position::Top)
            for (const Ref<Text>& caption : dock->go->GetAllInChildren<Text>(Search::All))
                taken.emplace_back(dock->prefabName + " caption", DrawnRect(caption));
        if (dock->pos == Dock::Position::Left)
            EXPECT_LE(taken.back().second.x + taken.back().second.width, roomsStart)
                << dock->prefabName << " covers a room";
        // The right column and its captions stand clear of the cards that scroll beside them.
        if (dock->pos == Dock::Position::Right || dock->pos == Dock::Position::RightEdge ||
            dock->pos == Dock::Position::RightNext) {
            EXPECT_GE(dock->go->Parent()->WorldRect().x, roomsEnd) << dock->prefabName << " covers a room";
            for (const Ref<Text>& caption : dock->go->GetAllInChildren<Text>(Search::All))
                EXPECT_GE(DrawnRect(caption).x, roomsEnd) << dock->prefabName << "'s caption covers a room";
        }
    }
    for (const char* own : {"menu_button", "top/back", "top/head", "top/vip", "top/name_box", "top/gold", "top/conch",
                            "top/gold/plus", "top/conch/icon", "gun", "bag", "activity_entry", "shop_button",
                            "exchange_button", "quick", "lucky_wheel_title"})
        taken.emplace_back(own, lobby->Find(own)->WorldRect());
    // The lucky wheel's title stands still while the cards scroll: it keeps clear of them.
    EXPECT_FALSE(lobby->Find("lucky_wheel_title")->WorldRect().Overlaps(rooms->Find("rooms/viewport")->WorldRect()));
    const auto inside = [](const std::string& a, const std::string& b) { return b.starts_with(a + "/"); };
    for (size_t i = 0; i < taken.size(); ++i) {
        for (size_t j = i + 1; j < taken.size(); ++j) {
            if (inside(taken[i].first, taken[j].first) || taken[j].first == taken[i].first + " caption") continue;
            EXPECT_FALSE(taken[i].second.Overlaps(taken[j].second)) << taken[i].first << " and " << taken[j].first;
        }
    }
    if (IsShown("message_box")) Press("message_box/ok");  // No server answers here.
    Screenshot("docks_lobby_full");
}

// With every button of the table shown, the mini-game card and its caption stand clear of the buttons around it and
// of the captions that hang beneath them.
TEST_F(Docks, TheMiniGameCardStandsClearOfTheButtonsAroundIt) {
    MonitorContext::inst.checkUserIdentify = [](const std::string&, bool, int) {};
    Game::playing = true;
    Game::seatId = 1;
    DestroyImmediate(manager);
    const Ref<Node> bar = Asset::LoadPrefab(UI::canvas, "ui_dock", "dock_game");
    Step(2);
    for (const Ref<Dock>& dock : bar->GetAllInChildren<Dock>()) dock->Show();
    Step(2);
    std::vector<Rect> card, others;
    for (const Ref<Dock>& dock : bar->GetAllInChildren<Dock>()) {
        if (!dock->go || !dock->go->IsActiveInHierarchy()) continue;
        std::vector<Rect>& drawn = dock->prefabName == "mini_game_card" ? card : others;
        for (const Ref<Image>& image : dock->go->GetAllInChildren<Image>())
            if (image->sprite && image->GetNode()->Name() != "glow") drawn.push_back(image->GetNode()->WorldRect());
        for (const Ref<Text>& caption : dock->go->GetAllInChildren<Text>())
            if (!caption->text.empty()) drawn.push_back(DrawnRect(caption));
    }
    ASSERT_FALSE(card.empty());
    ASSERT_GT(others.size(), 10u);
    for (const Rect& mine : card)
        for (const Rect& other : others)
            EXPECT_FALSE(mine.Overlaps(other))
                << mine.x << "," << mine.y << " " << mine.width << "x" << mine.height << " meets " << other.x << ","
                << other.y << " " << other.width << "x" << other.height;
    Screenshot("docks_table_full");
    Game::playing = false;
    Game::seatId = 0;
}

}  // namespace
}  // namespace Fish
