/*
 * Opens the lobby's windows from their layouts, drives them as a player would by pressing,
 * dragging and going back, and checks what is shown, what is stored and which events go out.
 * Values a window starts from, such as the cannon, the room list or a stored level, are set before
 * it is loaded or built. Steps and waits between an action and its check give windows and slides
 * time to finish. Some of these values are static, and several tests put them back by hand.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/base/stored_settings.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "plugin/battle/table/room_list.h"
#include "plugin/config/config.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/hall.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/lobby/menu/lobby_menu.h"
#include "plugin/lobby/menu/lobby_music.h"
#include "plugin/lobby/menu/setting.h"
#include "plugin/lobby/notices/game_red_dot.h"
#include "plugin/lobby/popups/notice.h"
#include "plugin/lobby/rooms/room_picker.h"
#include "plugin/lobby/rooms/unlock_fish_room_box.h"
#include "plugin/net/net_center.h"
#include "plugin/weapons/fire/logic.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using testing::ElementsAre;

class LobbyWindows : public FishStage {
protected:
    // The base goes first so that the stage is up when the listener is tied to UI::canvas. From
    // then on levels records what the event carries, in order.
    void Boot() override {
        FishStage::Boot();
        EventCenter::Listen(Events::SET_GRAPHIC_QUALITY, {UI::canvas, [this](int level) { levels.push_back(level); }});
    }

    static bool IsOn(std::string_view path) { return Find<Toggle>(path)->IsOn(); }

    std::vector<int> levels;
};

TEST_F(LobbyWindows, TheHighLevelsAskFirstAndTheVolumesAreKeptAsTheyMove) {
    StoredSettings::SetInt("quality_level", 1);
    StoredSettings::SetInt("fps_level", 7);  // No such toggle: all are left off.
    UIPopup::Load("ui_common", "setting");
    Wait(0.5f);
    EXPECT_TRUE(IsOn("quality/medium"));
    EXPECT_FALSE(IsOn("fps30") || IsOn("fps40") || IsOn("fps60"));
    EXPECT_TRUE(IsOn("anim/on"));

    Press("quality/high");
    Press("message_box/cancel");
    WaitUntilGone("message_box");
    EXPECT_TRUE(IsOn("quality/medium"));
    EXPECT_EQ(StoredSettings::GetInt("quality_level", 1), 1);
    // The back key closes the question unanswered: the level in force stays, and shows.
    const auto backOn = [this](const char* toggle) {
        Press(toggle);
        Back();
        WaitUntilGone("message_box");
    };
    backOn("quality/high");
    EXPECT_FALSE(IsOn("quality/high"));
    EXPECT_TRUE(IsOn("quality/medium"));
    EXPECT_EQ(StoredSettings::GetInt("quality_level", 1), 1);
    Press("quality/low");
    EXPECT_EQ(StoredSettings::GetInt("quality_level", 1), 0);
    Press("fps60");
    Press("message_box/ok");
    EXPECT_EQ(StoredSettings::GetInt("fps_level", 1), 2);
    Press("fps30");
    backOn("fps60");
    EXPECT_TRUE(IsOn("fps30"));
    EXPECT_FALSE(IsOn("fps60"));
    EXPECT_EQ(StoredSettings::GetInt("fps_level", 1), 0);
    // Three changes were accepted: low sent 0, the confirmed fps60 sent 2 and fps30 sent 0. The
    // cancelled question and the two closed with the back key sent nothing. Quality and frame rate
    // share the one event.
    EXPECT_THAT(levels, ElementsAre(0, 2, 0));

    Press("anim/off");
    EXPECT_EQ(StoredSettings::GetInt("prefs_login_anim_open", 1), 0);
    Find<Slider>("effect/slider")->SetValue(0.25f);
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("effect_volume", 1), 0.25f);
    Screenshot("setting");
}

TEST_F(LobbyWindows, SpecialTunesStackOverTheLobbysOwn) {
    const Ref<LobbyMusic> music = UI::canvas->Add<LobbyMusic>();
    Step();
    EXPECT_EQ(music->currMusic, "bg_lobby");
    EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_BGN, std::string("board"));
    EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_BGN, std::string("board"));
    // Begins add up, even for the same tune. After two of them bg_lobby and a first board lie
    // under the current board, so one end still leaves board playing and the second returns to
    // bg_lobby.
    EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_END, std::string("board"));
    EXPECT_EQ(music->currMusic, "board");
    EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_END, std::string("board"));
    EXPECT_EQ(music->currMusic, "bg_lobby");
    EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_BGN, std::string("pig"));
    // With true as a second argument the end leaves things as they were: pig plays on and bg_lobby
    // stays beneath it.
    EventCenter::Trigger("special_game_music_end", {"pig", true});
    EXPECT_EQ(music->currMusic, "pig");
    EXPECT_THAT(music->musics, ElementsAre("bg_lobby"));
}

TEST_F(LobbyWindows, TheMenuShowsTheServersKeysAndIgnoresOthers) {
    const Ref<Node> lobby = Build("{anchor: fill, children: {screen: {use: ui_lobby/lobby}}}");
    const Ref<LobbyMenu> menu = lobby->FindDescendant("menu")->Get<LobbyMenu>();
    LobbyMenu::menuLists = {"btn_mail", "btn_music", "btn_unknown"};
    menu->InitList();
    // The unknown key counts too: three keys take slots 0 to 2, and menus[3], the fourth, is
    // hidden.
    EXPECT_EQ(menu->menuCount, 3);
    EXPECT_FALSE(menu->menus[3]->IsActiveSelf());
    menu->ShowMenu(true);
    Wait(0.5f);
    EXPECT_TRUE(IsShown("board/m1/message"));
    EXPECT_FALSE(IsShown("board/m2/message"));
    EXPECT_EQ(menu->ani->GetInteger("aniType"), 3);
    Screenshot("lobby-menu-alone");
    // Indexes start at 0. Index 5 is past the list and 2 is btn_unknown, so neither opens the
    // settings; board/m2 below is index 1, btn_music, which does.
    menu->OnClickButton(5);
    menu->OnClickButton(2);
    Step();
    EXPECT_FALSE(IsShown("setting"));
    Press("board/m2");
    WaitFor("setting");
    EXPECT_EQ(LobbyMenu::HelpConversationFlag(), "0");
    LobbyMenu::menuLists.clear();
}

// Each listener of the lobby leaves while it is hidden and comes back once when it shows again.
TEST_F(LobbyWindows, TheLobbyListensOnlyWhileShown) {
    const Ref<Node> lobby = Build("{anchor: fill, children: {screen: {use: ui_lobby/lobby}}}");
    Step(2);
    const auto heard = [] { return EventCenter::CountListeners(Events::EVT_POPUP_MAIL_VIEW.name); };
    EXPECT_EQ(heard(), 1u);
    // Repeated rounds make a leak visible: a listener that joined again without having left would
    // bring the count above 1.
    for (int round = 0; round < 3; ++round) {
        lobby->SetActive(false);
        EXPECT_EQ(heard(), 0u) << "hidden";
        lobby->SetActive(true);
    }
    EXPECT_EQ(heard(), 1u);
    EventCenter::Trigger(Events::EVT_POPUP_MAIL_VIEW);
    WaitFor("mail");
    Step(5);
    EXPECT_EQ(FindAll("mail").size(), 1u) << "one mail window for one request";
}

TEST_F(LobbyWindows, TheNoticeOpensOnlyWebPagesAndTheGamesOwnFiles) {
    // A t parameter of 14 digits is added to a web address; it is matched by pattern because its
    // value is not known beforehand.
    EXPECT_THAT(Notice::AddressOf("http://127.0.0.1/n.html"),
                testing::MatchesRegex(R"(http://127\.0\.0\.1/n\.html\?t=[0-9]{14})"));
    // These stand for a path that climbs out of its folder, a text that begins with http without
    // being a web address, and an absolute path. The notice still opens, shows its message and can
    // be closed.
    for (const char* address : {"../../outside.txt", "httpx:evil page", "/etc/hosts"}) {
        Hall::notice_url = address;
        UIPopup::Load("ui_lobby", "notice");
        Wait(0.5f);
        EXPECT_TRUE(ShowsText("cannot be shown")) << address;
        Press("notice/close");
        WaitUntilGone("notice");
    }
    Hall::notice_url.clear();
}

/// The first card that the rooms' viewport shows, from the left, is whole: the viewport does not cut it.
void ExpectTheFirstCardInViewWhole(const Ref<LobbyModeNew>& rooms) {
    const Rect view = rooms->GetNode()->Find("rooms/viewport")->WorldRect();
    int inView = 0;
    for (const Ref<Node>& card : rooms->list->Children()) {
        const Rect at = card->WorldRect();
        // Skips hidden cards and those wholly outside; a card that just touches an edge counts as
        // outside. With a view from 100 to 500, a card from -110 to 90 is skipped, while one from
        // 80 to 280 is in view and reported as cut by 20.
        if (!card->IsActiveSelf() || at.Max().x <= view.x || at.x >= view.Max().x) continue;
        ++inView;
        if (at.x < view.x) ADD_FAILURE() << card->Name() << " is cut by " << view.x - at.x << " at the left";
    }
    // Guards the loop above, which would report nothing if no card were in view.
    EXPECT_GE(inView, 2);
}

TEST_F(LobbyWindows, ThePickersLockWhatTheCannonDoesNotOpenAndDropTheFirstRoomLater) {
    NetCenter::OnRecv(Json::Parse(R"({"cmd": "room_list", "result": {"gameId": 28, "rooms": [
        {"rid": 28002, "gLv": 2114}, {"rid": 28003, "gLv": 2127}, {"rid": 28005, "gLv": 2134}, {"rid": 28007, "gLv": 2136}]}})"));
    Step();
    // Locks follow each room's gLv against this cannon: room3 asks for 2127 and an equal cannon
    // opens it, room4 asks for 2134 and stays shut.
    Me::weaponId = 2127;
    Me::level = 13;
    const Ref<Node> oldPicker = Build("{anchor: fill, children: {old: {use: ui_lobby/lobby_mode}}}");
    Step(2);
    EXPECT_FALSE(IsShown("old/room1"));
    EXPECT_FALSE(IsShown("old/room3/lock"));
    EXPECT_TRUE(IsShown("old/room4/lock"));
    // With room1 hidden the remaining cards are centred, room2 and room4 lying equally far from
    // the middle.
    EXPECT_EQ(Find("old/room2")->LocalPosition().x, -350);
    EXPECT_EQ(Find("old/room4")->LocalPosition().x, 350);
    Screenshot("lobby-mode-old");
    Destroy(oldPicker);  // One picker on screen at a time, as in the lobby.

    const Ref<Node> picker = Build("{anchor: fill, children: {new: {use: ui_lobby/lobby_mode_new}}}");
    Step(2);
    const Ref<LobbyModeNew> rooms = picker->FindDescendant("new")->Get<LobbyModeNew>();
    EXPECT_EQ(rooms->room5Id, 28007);  // The list has it, so the fifth card is its.
    EXPECT_TRUE(rooms->room5_shanhai->GetNode()->IsActiveSelf());
    EXPECT_FALSE(rooms->room5_xiyou->GetNode()->IsActiveSelf());
    Wait(1);
    EXPECT_EQ(rooms->list->AnchoredPosition().x, -334);
    Screenshot("lobby-mode-new-later");
    ExpectTheFirstCardInViewWhole(rooms);
    EXPECT_TRUE(rooms->room5->GetNode()->Find("lock")->IsActiveSelf());
    // Each card shows its stake, and the last one can be brought fully into view.
    EXPECT_EQ(TextOf("new/room4/stake"), Format("From x{0}", Config::GetWeapon(2134)->multiple));
    EXPECT_EQ(TextOf("new/room5_shanhai/stake"), Format("From x{0}", Config::GetWeapon(2136)->multiple));
    Drag("new/rooms", {-2000, 0});
    Wait(1);
    EXPECT_LE(ScreenPoint("new/room5_shanhai", {1, 0.5f}).x, ScreenPoint("new/rooms", {1, 0.5f}).x);
    Screenshot("lobby-mode-new-end");
    Me::level = 1;
    Me::weaponId = 2101;
    Destroy(picker);

    // A big cannon's list starts two rooms on, with a whole card too.
    Me::weaponId = 2134;
    const Ref<Node> later = Build("{anchor: fill, children: {new: {use: ui_lobby/lobby_mode_new}}}");
    Step(2);
    ExpectTheFirstCardInViewWhole(later->FindDescendant("new")->Get<LobbyModeNew>());
    Me::weaponId = 2101;
}

TEST_F(LobbyWindows, TheRoomHintShowsOnceAnInstallAfterATable) {
    Me::weaponId = 2127;
    UIPopup::Load("ui_lobby", "lobby_mode_tips");
    Step(2);
    EXPECT_FALSE(IsShown("lobby_mode_tips"));  // No table yet in this run.
    LobbyModeTips::enteredRoom = true;
    UIPopup::Load("ui_lobby", "lobby_mode_tips");
    Wait(0.5f);
    Screenshot("lobby-mode-tips");
    Press("lobby_mode_tips/ok");
    WaitUntilGone("lobby_mode_tips");
    // Clears the flag held in memory as a restart would, so that the stored lobby_mode_tips_showed
    // is what keeps the hint away.
    LobbyModeTips::showed = false;
    UIPopup::Load("ui_lobby", "lobby_mode_tips");
    Step(2);
    EXPECT_FALSE(IsShown("lobby_mode_tips"));  // The install has seen it.
    EXPECT_EQ(StoredSettings::GetInt("lobby_mode_tips_showed", 0), 1);
}

TEST_F(LobbyWindows, ANewRoomsPopupShowsItsRoomAndPagesToTheNearerPage) {
    const Ref<UnlockFishRoomBox> box = UIPopup::Load<UnlockFishRoomBox>("ui_game_ui", "unlock_fishroom");
    box->Init(2127);
    Wait(0.5f);
    EXPECT_TRUE(IsShown("headline/room3"));
    EXPECT_FALSE(IsShown("headline/room2") || IsShown("headline/room5"));
    // RoomOf maps a cannon to the room it opens. The 2127 given to Init belongs to room 28003,
    // shown as headline/room3 and entered by Go2Room below.
    EXPECT_EQ(UnlockFishRoomBox::RoomOf(2134), 28005);
    EXPECT_EQ(UnlockFishRoomBox::RoomOf(2114), 28002);

    Press("dots/d2");
    Wait(1);
    // The bar runs from 0 to 1, and the second page sits at 1. After the drag of 420 the view
    // settles on a page, so the bar then reads 0 and not a value between.
    EXPECT_FLOAT_EQ(Find<Slider>("pages/bar")->GetValue(), 1);
    EXPECT_TRUE(IsShown("captions/prizes"));
    EXPECT_FALSE(IsShown("captions/fish"));
    Screenshot("unlock-fishroom");
    Drag("pages/viewport", {420, 0});
    Wait(1);
    EXPECT_FLOAT_EQ(Find<Slider>("pages/bar")->GetValue(), 0);
    EXPECT_TRUE(IsShown("captions/fish"));

    box->Go2Room();
    EXPECT_EQ(Logic::enterRoomId, 28003);
    EXPECT_TRUE(UnlockFishRoomBox::isUnlockNewRoom);
    EXPECT_TRUE(RoomList::inst()->autoQuickStart);
    Logic::enterRoomId = 0;
    RoomList::inst()->autoQuickStart = UnlockFishRoomBox::isUnlockNewRoom = false;
}

}  // namespace
}  // namespace Fish
