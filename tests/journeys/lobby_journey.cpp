#include <cstdlib>

#include "engine/base/open_url.h"
#include "engine/base/stored_settings.h"
#include "engine/render/display.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/config/config.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/lobby/lobby_ui.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/net/net_monitor.h"
#include "plugin/weapons/fire/logic.h"
#include "standin/features/lobby.h"
#include "tests/journeys/fish_journey.h"
#include "tests/support/restoring.h"

namespace Fish {
namespace {

class LobbyJourney : public FishJourney {
protected:
    /// Logs in and waits for the lobby and its greeting popups.
    void EnterLobby() {
        LogInToLobby();
        WaitUntil("the lobby has started its popups", [] { return !NoticeFlapData::inst()->isInitFlap; });
    }
};

JOURNEY(LobbyJourney, Lobby) {
    standIn->accounts.Sample().gold = 123456;
    standIn->accounts.Sample().name = "<b>Coral</b>";  // A player may name himself so.
    {
        auto& lobby = standIn->accounts.Sample().State<standin::LobbyState>();
        lobby.notices["message"] = {.count = 2, .needReport = true};
    }
    EnterLobby();

    // The series of popups: the pinball offer passes, the hall's notice opens, and nothing follows it.
    WaitForText("golden shark is back");
    EXPECT_EQ(standIn->fish.Received("game/get_pinball_v1_info").at(0).GetBool("isReconnect", true), false);
    Screenshot("lobby-notice");
    Press("notice/close");
    WaitUntilGone("notice");
    // Then the day's sign-in, whose window ends the series.
    WaitFor("popup_canvas/sign_in");
    EXPECT_EQ(standIn->fish.Received("month_checkin_fish/update_new").size(), 1);
    Wait(0.5f);
    Screenshot("lobby-sign-in");
    Press("sign_in/close");
    WaitUntilGone("popup_canvas/sign_in");
    Wait(1);
    EXPECT_TRUE(LobbyPopNotice::pops.empty());

    // The balances are the server's.
    EXPECT_EQ(TextOf("lobby/top/gold"), Utils::MoneyFormat(123456, 9));
    for (const char* counter : {"lobby/top/gold", "lobby/top/conch"})
        EXPECT_FALSE(Overlap(Find(Format("{0}/num", counter)), Find(Format("{0}/plus", counter))))
            << "the figures run into the plus of " << counter;
    // The name is shown as the player wrote it, its tags as letters.
    EXPECT_EQ(TextOf("lobby/top/name"), "<b>Coral</b>");
    EXPECT_TRUE(IsShown("menu_button/dot/mark"));
    Screenshot("lobby");
    // The head picture is cut round to its round frame: its corner shows the frame, its middle the picture.
    {
        const Ref<Node> face = Find<LobbyUI>("lobby")->head->GetNode();
        const Rect shown = ScreenRect(face);
        const auto cornerAndMiddle = [&] {
            const Bitmap screen = Display::Capture();
            const auto at = [&](Vec2 point) {
                return screen.At(static_cast<int>(point.x), screen.height - 1 - static_cast<int>(point.y));
            };
            return std::pair{at({shown.x + 2, shown.y + 2}), at(shown.Center())};
        };
        const auto [corner, middle] = cornerAndMiddle();
        face->SetActive(false);
        const auto [cornerWithout, middleWithout] = cornerAndMiddle();
        face->SetActive(true);
        EXPECT_EQ(corner, cornerWithout) << "the picture's corner lies over its round frame";
        EXPECT_NE(middle, middleWithout) << "the picture shows";
    }
    // Once slid in, the first room card starts inside the rooms' window, with its frame whole.
    WaitUntil("the rooms have slid in", [] { return Find("rooms/viewport/list")->AnchoredPosition().x == 0; });
    EXPECT_GE(ScreenPoint("rooms/viewport/list/room1", {0, 0.5f}).x, ScreenPoint("rooms/viewport", {0, 0.5f}).x);
    // Dragged to its end, the list shows its last room card whole.
    Drag("rooms/viewport", {-1500, 0});
    Wait(1);
    std::string last;
    for (const Ref<Node>& card : Find("rooms/viewport/list")->Children())
        if (card->IsActiveInHierarchy()) last = card->Name();
    EXPECT_LE(ScreenPoint("rooms/viewport/list/" + last, {1, 0.5f}).x, ScreenPoint("rooms/viewport", {1, 0.5f}).x);
    Screenshot("lobby-rooms-end");
    Drag("rooms/viewport", {1500, 0});
    Wait(1);

    // The menu opens with its red dot put away, and its music button opens the settings.
    Press("menu_button");
    Wait(0.5f);
    EXPECT_FALSE(IsShown("menu_button/dot/mark"));
    Screenshot("lobby-menu");
    // It opens down the left side, clear of the room cards and of the bottom row.
    for (const char* beside : {"room1", "lobby/gun", "lobby/bag"})
        EXPECT_FALSE(Overlap(Find("menu/board"), Find(beside))) << "the menu covers " << beside;
    EXPECT_TRUE(IsShown("board/m2/message/mark"));  // The mail's own dot.
    Press("menu/board/m4");
    WaitFor("setting");
    Drag("setting/music/slider/handle", {-200, 0});
    Wait(0.2f);
    const float music = StoredSettings::GetFloat("music_volume", 1);
    EXPECT_LT(music, 0.7f);
    Screenshot("lobby-setting");
    Press("setting/legal/btn_privacy");
    WaitFor("popup_canvas/privacy");
    Wait(0.5f);
    Screenshot("lobby-privacy");
    Back();
    WaitUntilGone("popup_canvas/privacy");
    Press("setting/close");
    WaitUntilGone("setting");
    // The press on its button folded the menu behind the window that it opened.
    EXPECT_FALSE(Find<LobbyUI>("lobby")->isShowMenu);
    EXPECT_TRUE(IsShown("menu_button/dot/mark"));

    // Open again, its strip stands clear of its button, each icon with its caption; the back key folds it as its
    // button does, and asks nothing.
    Press("menu_button");
    Wait(0.5f);
    EXPECT_FALSE(Overlap(Find("menu/board"), Find("menu_button")));
    EXPECT_EQ(TextOf("menu/board/m4/caption"), Config::Str("string_setting"));
    EXPECT_EQ(TextOf("menu/board/m2/caption"), Config::Str("string_mail"));
    Back();
    Wait(0.5f);
    EXPECT_FALSE(Find<LobbyUI>("lobby")->isShowMenu);
    EXPECT_TRUE(IsShown("menu_button/dot/mark"));
    EXPECT_FALSE(IsShown("message_box"));
    EXPECT_FALSE(IsShown("ExitConfirmDialog"));
    // A press elsewhere folds it, and reaches what lies under it.
    Press("menu_button");
    Wait(0.5f);
    Press("lobby/bag");
    WaitFor("bag_main/anchor/close");
    EXPECT_FALSE(Find<LobbyUI>("lobby")->isShowMenu);
    Press("bag_main/anchor/close");
    WaitUntilGone("bag_main");
    Press("menu_button");
    Wait(0.5f);
    Press("menu_button");
    Wait(0.5f);
    EXPECT_TRUE(IsShown("menu_button/dot/mark"));

    // A room beyond the cannon is refused with its tip; one within it is entered.
    Press("room3");
    WaitForText("opens with the x");
    Wait(0.3f);  // The tip fades in.
    Screenshot("lobby-refused");
    Press("room2");
    EXPECT_EQ(WaitForRequest("game/quick_start").GetInt("roomId"), 28002);

    // At the table, its menu leads back to the lobby after a question.
    Press("game_ui_menu/open");
    // A broadcast runs along the marquee below the open menu, not beneath it.
    EventCenter::Trigger(Events::EVT_LED, std::string("Captain Coral caught a golden shark for 1,234,567 gold!"));
    Wait(0.3f);
    Screenshot("table-menu-open");
    EXPECT_FALSE(Overlap(Find("led/bg"), Find("game_ui_menu/frame"))) << "the menu hides the marquee";
    Press("game_ui_menu/frame/leave");
    WaitForText("go back to the lobby");
    Wait(0.5f);  // The box pops up.
    Screenshot("table-leave");
    Press("message_box/ok");
    WaitForRequest("table_call/leave");
    WaitFor("lobby/quick");
    EXPECT_EQ(Game::roomId, 0);
    Wait(1);
    Screenshot("lobby-again");
}

TEST_F(LobbyJourney, QuickStartLetsTheServerChooseAndTheBackButtonAsksFirst) {
    EnterLobby();
    Press("notice/close");
    Press("sign_in/close");
    WaitUntilGone("popup_canvas/sign_in");
    Press("lobby/top/back");
    WaitForText("Leave the fish game?");
    Press("message_box/cancel");
    WaitUntilGone("message_box");
    EXPECT_TRUE(NetMonitor::Inst()->CheckState());

    Press("lobby/quick");
    EXPECT_FALSE(WaitForRequest("game/quick_start").Has("roomId"));
    WaitUntil("the table stands", [] { return Game::playing; });
    Wait(0.5f);
    Screenshot("lobby-quick-start");
}

TEST_F(LobbyJourney, TheEntryGateAsksForTheCannonFirstThenTheGold) {
    standIn->accounts.Sample().gold = 5000;
    EnterLobby();
    const auto tipAfter = [this](int roomId, bool force) {
        Logic::EnterRoom(roomId, force);
        Step();
        const std::string shown = IsShown("message_tips") ? TextOf("message_tips") : "";
        if (IsShown("message_tips")) Destroy(Find("message_tips"));
        Step();
        return shown;
    };
    EXPECT_EQ(tipAfter(28003, true), "This room opens with the x3000 cannon.");
    EXPECT_EQ(tipAfter(28002, true), "You need 10000 gold to enter this room.");
    EXPECT_EQ(tipAfter(28099, true), "");  // No such room.
    EXPECT_EQ(Logic::enterRoomId, 0);

    // At a table.
    Game::roomId = 280010003;
    EXPECT_EQ(tipAfter(28001, false), "You are in this room already.");
    EXPECT_EQ(tipAfter(0, false), "You are at a table already.");
    EXPECT_EQ(tipAfter(0, true), "");
    EXPECT_EQ(WaitForRequest("table_call/leave").GetString("action"), "leave");
    Game::roomId = 0;

    // Without a connection, nothing happens.
    NetMonitor::Inst()->Close();
    EXPECT_EQ(tipAfter(28001, true), "");
    Wait(1);
    EXPECT_TRUE(IsShown("lobby/quick"));
}

// The hall's game data may offer a start video: it plays before the greeting windows, once per video name.
TEST_F(LobbyJourney, AStartVideoPlaysOnceBeforeTheGreetingWindows) {
    standIn->accounts.Sample().hallData = Json{{"show_ad_video", 1}, {"show_video_name", "start_video_1"}};
    EnterLobby();
    WaitFor("popup_canvas/play_movie_popup");
    Wait(1);
    EXPECT_TRUE(IsShown("play_movie_popup/mask"));
    EXPECT_TRUE(IsShown("play_movie_popup/anchor/side/topUI/btn_skip"));
    Screenshot("lobby-start-video");
    EXPECT_FALSE(IsShown("notice")) << "the greeting windows wait for the video";
    EXPECT_EQ(StoredSettings::GetInt("start_video_1"), 0);

    Press("play_movie_popup/anchor/side/topUI/btn_skip");
    WaitUntilGone("popup_canvas/play_movie_popup");
    WaitFor("notice");
    EXPECT_EQ(StoredSettings::GetInt("start_video_1"), 1);

    // The next visit to the lobby goes straight to its windows.
    Press("notice/close");
    LobbyPopNotice::Release();
    EventCenter::Trigger(Events::EVT_NOTICE_INIT);
    Step(3);
    EXPECT_FALSE(IsShown("play_movie_popup"));
}

// In a window of 1440 x 810 the lobby's menu opens clear of the room cards and the bottom row, and at a table the
// marquee runs below the open menu.
JOURNEY(LobbyJourney, TheMenusStandClearInALargerWindow) {
    const ScreenOfSize larger(1440, 810);
    LogInToQuietLobby();
    WaitFor("lobby/quick");
    Press("menu_button");
    Wait(0.5f);
    Screenshot("lobby-menu-1440");
    for (const char* beside : {"room1", "lobby/gun", "lobby/bag"})
        EXPECT_FALSE(Overlap(Find("menu/board"), Find(beside))) << "the menu covers " << beside;
    Press("menu_button");
    Wait(0.5f);
    Press("room1");
    WaitFor("game_ui_menu/open", 20);
    Press("game_ui_menu/open");
    EventCenter::Trigger(Events::EVT_LED, std::string("Captain Coral caught a golden shark for 1,234,567 gold!"));
    Wait(0.3f);
    Screenshot("table-menu-open-1440");
    EXPECT_FALSE(Overlap(Find("led/bg"), Find("game_ui_menu/frame"))) << "the menu hides the marquee";
}

// The lobby's edge holds the week card, the identity check and the share, clear of the bottom row at either size; the
// forge's hint stands over the equipment for its moment. Each opens what it names, and the share, which the desktop
// cannot do, says so. The settings end with the account's deletion, which opens the maker's page for it.
JOURNEY(LobbyJourney, TheLobbysLinksAndTheAccountsDeletion) {
    const Restoring forgeGuide{Weapon::Inst()->isShowForgeGuide};
    Weapon::Inst()->isShowForgeGuide = true;
    QuietenTheSampleAccount();
    LogInToLobby();
    WaitFor("lobby/forge_tip");
    Wait(0.3f);
    Screenshot("lobby-forge-tip");
    for (const char* beside : {"lobby/gun", "lobby/bag", "lobby/links"})
        EXPECT_FALSE(Overlap(Find("lobby/forge_tip"), Find(beside))) << "the forge's hint covers " << beside;
    WaitUntilGone("lobby/forge_tip", 5);
    WaitUntilTheLobbyIsQuiet();

    std::vector<Ref<Node>> links;
    for (const Ref<Node>& link : Find("lobby/links")->ChildrenView()) links.push_back(link);
    ASSERT_EQ(links.size(), 3u);
    for (const auto& [width, height] : {std::pair{1136, 640}, std::pair{1440, 810}}) {
        const ScreenOfSize size(width, height);
        Wait(0.5f);
        Screenshot(Format("lobby-links-{0}", width));
        const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
        for (const Ref<Node>& link : links) {
            const Rect at = ScreenRect(link);
            EXPECT_TRUE(screen.Contains(at.Min()) && screen.Contains(at.Max())) << link->Name() << " at " << width;
            EXPECT_FALSE(LettersOf(link->Find("label")).Overlaps(ScreenRect(link->Find("icon"))))
                << link->Name() << "'s caption runs over its picture";
            for (const char* beside :
                 {"lobby/gun", "lobby/bag", "lobby/activity_entry", "lobby/quick", "lobby/lucky_wheel_title"})
                EXPECT_FALSE(Overlap(link, Find(beside))) << link->Name() << " covers " << beside << " at " << width;
            for (const Ref<Node>& caption : FindAll("lobby/label"))
                if (caption->Parent() != link && caption->Parent()->Parent() != Find("lobby/links"))
                    EXPECT_FALSE(Overlap(link, caption)) << caption->Path();
        }
    }

    Press("lobby/links/week_card");
    WaitUntilStill("member_week/anchor/close");
    Press("member_week/anchor/close");
    WaitUntilGone("popup_canvas/member_week");
    // The identity check hides when it closes, and opens afresh however often it is asked for.
    for (int opening = 1; opening <= 5; ++opening) {
        SCOPED_TRACE(opening);
        Press("lobby/links/verify_id");
        WaitUntil("the identity check opens", [] { return IsShown("popup_canvas/authentication"); });
        WaitUntilStill("popup_canvas/authentication");
        Wait(0.3f);
        if (opening == 1) Screenshot("lobby-verify-id");
        Press("authentication/anchor/close");
        WaitUntil("the identity check closes", [] { return !IsShown("popup_canvas/authentication"); });
    }
    Press("lobby/links/share_link");
    WaitForText("messaging app");
    Press("message_box/ok");
    WaitUntilGone("message_box");

    Press("menu_button");
    Wait(0.5f);
    Press("menu/board/m4");
    WaitFor("setting/account/delete");
    for (const auto& [width, height] : {std::pair{1136, 640}, std::pair{1440, 810}}) {
        const ScreenOfSize size(width, height);
        Wait(0.5f);
        Screenshot(Format("lobby-setting-{0}", width));
        const Rect well = ScreenRect("setting/well");
        for (const char* row : {"setting/legal", "setting/account"}) {
            const Rect at = ScreenRect(row);
            EXPECT_TRUE(well.Contains(at.Min()) && well.Contains(at.Max())) << row << " leaves the window at " << width;
        }
        EXPECT_FALSE(Overlap(Find("setting/legal"), Find("setting/account")));
    }
    Press("setting/account/delete");
    WaitUntil("the deletion page opens", [] {
        return !OpenedUrls().empty() && OpenedUrls().back().find("appCancel/note.html") != std::string::npos;
    });
    EXPECT_NE(OpenedUrls().back().find(Format("uid={0}", Me::userId)), std::string::npos) << OpenedUrls().back();

    // Where the computer has no browser to open it with, the button says so rather than doing nothing.
    RecordOpenedUrls(false);
    setenv("PATH", "/nonexistent/fishhall", true);  // Each test starts with the environment as it was.
    Press("setting/account/delete");
    WaitForText("no browser");
    Screenshot("lobby-setting-no-browser");
    EXPECT_TRUE(IsShown("setting/account/delete")) << "the settings stay";
}

}  // namespace
}  // namespace Fish
