/*
 * Loads the real game scene and checks how it reacts to the table's data, the stored graphics
 * settings and the size of the screen. The scene waits behind its loading overlay until Game is
 * filled and the table event is triggered, in that order.
 */
#include "engine/application/application.h"
#include "engine/assets/scenes.h"
#include "engine/base/stored_settings.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/loading/loading.h"
#include "plugin/core/ui/position.h"
#include "plugin/lobby/rooms/room_picker.h"
#include "plugin/weapons/wings/wing_tip.h"
#include "tests/plugin/battle/battle_stage.h"

namespace Fish {
namespace {

using GameScene = BattleStage;

TEST_F(GameScene, TheOverlayStaysUntilTheTableStandsOnItsRoomsSea) {
    // The room id picks the sea by its range: 280049999 still gets the third, and 280050000 is the
    // first to get the fourth.
    const std::pair<int, const char*> seas[] = {{280010001, "scene_bg_1"},
                                                {280020000, "scene_bg_2"},
                                                {280049999, "scene_bg_3"},
                                                {280050000, "scene_bg_4"},
                                                {280060000, "scene_bg_5"}};
    Me::userId = kMe;
    Loading::tips = "the tip before";
    for (const auto& [roomId, sea] : seas) {
        Scenes::LoadNow("game");
        Step(2);
        // Without any table data the overlay stays, and it keeps the tip that was set before the
        // scene loaded.
        EXPECT_EQ(TextOf("loading/tip"), "the tip before");

        MsgTableInfo info;
        info.roomId = roomId;
        info.seatId = 3;
        info.players = {Seated(kMe, 3)};
        // The table is 20 seconds old, so both groups, due at 0 and at 10, are already under way
        // when the player joins.
        Utils::SetServerTime(kServerStart + 20, kServerStart);
        info.groups = {{.grpId = "group_02", .enT = 0, .fishesStartId = 100},
                       {.grpId = "special_king_drill", .enT = 10, .fishesStartId = 900}};
        Game::Init(info);
        EventCenter::Trigger(Events::EVT_TABLE_INFO);
        WaitUntilGone("Canvas/loading", 0.5f);
        EXPECT_TRUE(IsShown(sea));
        // Seat 3 is a top seat, so the view is turned by half a circle.
        EXPECT_NEAR(GameView::inst->GetNode()->WorldEuler().z, 180, 0.01f);
        EXPECT_TRUE(Scene::FindWithTag("View")->Get<WingTip>()) << "the wing's captions have a view to show them";
        EXPECT_TRUE(LobbyModeTips::enteredRoom);
        Screenshot(sea);
        // Each round starts without a table, or the next scene would find this one's data.
        Game::Release();
    }
}

TEST_F(GameScene, FollowsTheGraphicsSettingsAndTheScreen) {
    StoredSettings::SetInt("quality_level", 0);
    Scenes::LoadNow("game");
    Step();
    // Neither a stored 0 nor the 5 below is applied as it stands: both end up as level 1.
    EXPECT_EQ(Application::qualityLevel, 1);
    EXPECT_EQ(Application::targetFrameRate, 40);

    StoredSettings::SetInt("quality_level", 5);
    StoredSettings::SetInt("fps_level", 2);
    // The settings are read again on this event, so the new values have to be stored before it.
    EventCenter::Trigger(Events::SET_GRAPHIC_QUALITY, 0);
    EXPECT_EQ(Application::qualityLevel, 1);
    EXPECT_EQ(Application::targetFrameRate, 60);

    int changes = 0;
    EventCenter::Listen(Events::SCREEN_SIZE_CHANGED, {&listener, [&] { ++changes; }});
    Screen::Resize(1400, 640);
    Step(3);
    // One resize is reported once, however many frames follow.
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(Position::uiWidth, 1400);
}

}  // namespace
}  // namespace Fish
