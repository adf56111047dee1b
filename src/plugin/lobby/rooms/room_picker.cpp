/*
 * Drives the lobby's room cards. Server data and gold changes arrive as events and run the lock
 * checks, which compare the player's cannon with each room's minimum; the newer picker also lays
 * out and scrolls its list from level and cannon. A tap on a card that needs resources goes
 * through the shared `EnterRoom`, which downloads what is missing, retries on failure, and then
 * hands the room to `Logic::EnterRoom`. The `downloading` flag admits one download at a time, and
 * `destroyed` keeps late callbacks off cards that are gone. A separate hint window closes itself
 * at start unless it is due.
 */
#include "plugin/lobby/rooms/room_picker.h"

#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "engine/base/stored_settings.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/room_list.h"
#include "plugin/config/config.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/res/download_view.h"
#include "plugin/core/res/res.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/weapons/fire/logic.h"

namespace Fish {
namespace {

constexpr float kRetrySeconds = 0.5f;
/// Past this level or cannon, the first room is not offered.
constexpr int kNewbieLastLevel = 12;
constexpr int kBigCannon = 2134;
constexpr int kMiddleCannon = 2127;
constexpr float kSlideDelay = 1, kSlideSeconds = 2;
/// Without the first room the cards move up a place; the fifth follows them, so that the list can still scroll to it.
constexpr Vec2 kListSizeWithoutFirst{1368, 500};  // Up to the last card's end and a margin.
constexpr float kCardX[] = {26, 360, 694, 1028};  // The first card's frame starts inside the window.

// Level 12 still counts as a newbie and level 13 does not; a cannon of 2134 or above passes at
// whatever level.
bool PastNewbieRooms() { return Me::level > kNewbieLastLevel || Me::weaponId >= kBigCannon; }

}  // namespace

void RoomPicker::Describe(Class<RoomPicker>& c) {
    c.Field("room1", &RoomPicker::room1)
        .Field("room2", &RoomPicker::room2)
        .Field("room3", &RoomPicker::room3)
        .Field("room4", &RoomPicker::room4)
        .Field("download1", &RoomPicker::download1)
        .Field("download2", &RoomPicker::download2)
        .Field("download3", &RoomPicker::download3)
        .Field("download4", &RoomPicker::download4)
        .RuntimeField("destroyed", &RoomPicker::destroyed)
        .RuntimeField("downloading", &RoomPicker::downloading)
        .Method("OnBtnRoom1", &RoomPicker::OnBtnRoom1)
        .Method("OnBtnRoom2", &RoomPicker::OnBtnRoom2)
        .Method("OnBtnRoom3", &RoomPicker::OnBtnRoom3)
        .Method("OnBtnRoom4", &RoomPicker::OnBtnRoom4);
}

// Hooked up in the base constructor, so both pickers get the flag without an override of their
// own.
RoomPicker::RoomPicker() { Always(Hook::Destroy, &RoomPicker::MarkDestroyed); }

// Indexed by card number, not room id; slots 0 and 1 are empty because the first card needs no
// download. The lists are cumulative: card 4 needs the groups of cards 2 and 3 as well as its own.
// A number above 5 makes `at` throw.
const std::vector<std::string>& RoomPicker::GroupsOf(int card) {
    static const std::vector<std::vector<std::string>> groups{
        {}, {}, {"game2"}, {"game2", "game3"}, {"game2", "game3", "game4"}, {"game2", "game3", "game4", "game5"}};
    return groups.at(card);
}

// Null when the card has no "download_waiting" child; `CheckRoomRes` then leaves that card alone.
Ref<DownloadView> RoomPicker::WaitingViewOf(const Ref<Skeleton>& card) {
    const Ref<Node> view = card->GetNode()->Find("download_waiting");
    return view ? view->Get<DownloadView>() : nullptr;
}

// With no groups to fetch, this skips the download path and so works even while another card's
// download runs.
void RoomPicker::OnBtnRoom1() { Logic::EnterRoom(28001, true); }
void RoomPicker::OnBtnRoom2() { EnterRoom(28002, room2, download2, GroupsOf(2)); }
void RoomPicker::OnBtnRoom3() { EnterRoom(28003, room3, download3, GroupsOf(3)); }
// The card number and the room id part ways here: the fourth card opens 28005.
void RoomPicker::OnBtnRoom4() { EnterRoom(28005, room4, download4, GroupsOf(4)); }

void RoomPicker::CheckRoom(const Ref<Skeleton>& card, int roomId) {
    const auto room = RoomList::inst()->GetRoomInfo(roomId);
    // A room absent from the list leaves its card as it was.
    if (!room) return;
    const bool open = Me::weaponId >= room->minWeapon;
    card->GetNode()->Find("lock")->SetActive(!open);
    // The room's stake: the smallest cannon that may enter.
    const auto weapon = Config::GetWeapon(room->minWeapon);
    if (const Ref<Node> stake = card->GetNode()->Find("stake/text"); stake && weapon)
        stake->Get<Text>()->text = Config::StrFormat("string_room_stake", weapon->multiple);
    if (!open) card->SetAnimation(0, "dark", true);
}

void RoomPicker::CheckRoomRes(const Ref<Skeleton>& card, const std::vector<std::string>& groups) {
    if (destroyed) return;
    const Ref<DownloadView> view = WaitingViewOf(card);
    if (!view) return;
    // `CheckGroups` gives the bytes still to fetch, so 0 means that the card is ready and its mark
    // is hidden.
    const bool missing = Res::CheckGroups(groups) >= 1;
    view->GetNode()->SetActive(missing);
    if (missing) view->ShowDownload();
}

void RoomPicker::CheckAllRoomRes() {
    CheckRoomRes(room2, GroupsOf(2));
    CheckRoomRes(room3, GroupsOf(3));
    CheckRoomRes(room4, GroupsOf(4));
}

void RoomPicker::EnterRoom(int roomId, Ref<Skeleton> card, Ref<DownloadView> downloadView,
                           std::vector<std::string> groups) {
    // While one download runs, taps on the cards that need resources are dropped, not queued.
    if (downloading) return;
    const int64_t bytes = Res::CheckGroups(groups);
    if (bytes < 1) return Logic::EnterRoom(roomId, true);
    // Set before the download starts, so that a second tap cannot start another; the completion
    // callback clears it.
    downloading = true;
    downloadView->GetNode()->SetActive(true);
    downloadView->ShowWaiting(bytes);
    // The callbacks can run after this method has returned, so they hold their own copies of the
    // references and the groups.
    Res::SyncGroups({this,
                     [this, downloadView](float progress) {
                         if (!destroyed) downloadView->SetProgress(progress);
                     }},
                    {this,
                     [this, roomId, card, downloadView, groups](bool ok) {
                         // Cleared before the retry is scheduled, since `EnterRoom` returns at
                         // once while it is set.
                         downloading = false;
                         if (!ok) {
                             Log::Warning("Enter room failed! room={0}", roomId);
                             StartRoutine(ReEnterRoom(roomId, card, downloadView, groups));
                             return;
                         }
                         // A download that ends after the picker has gone must not pull the player
                         // into a room or touch its cards.
                         if (destroyed) return;
                         downloadView->GetNode()->SetActive(false);
                         // The groups overlap, so one download can complete several cards:
                         // fetching for card 4 brings in "game2" and "game3", which clears the
                         // marks on cards 2 and 3 too.
                         for (int i = 2; i <= 4; ++i)
                             CheckRoomRes(i == 2 ? room2 : i == 3 ? room3 : room4, GroupsOf(i));
                         Logic::EnterRoom(roomId, true);
                     }},
                    groups);
}

// The parameters are taken by value because the coroutine outlives the callback that starts it;
// references could dangle across the wait.
Routine RoomPicker::ReEnterRoom(int roomId, Ref<Skeleton> card, Ref<DownloadView> downloadView,
                                std::vector<std::string> groups) {
    co_await Seconds(kRetrySeconds);
    // Going through `EnterRoom` again measures the missing bytes afresh and enters directly if
    // nothing is left to fetch.
    EnterRoom(roomId, card, downloadView, groups);
}

// The new picker.

void LobbyModeNew::Describe(Class<LobbyModeNew>& c) {
    c.Base<RoomPicker>()
        .Field("room5_xiyou", &LobbyModeNew::room5_xiyou)
        .Field("room5_shanhai", &LobbyModeNew::room5_shanhai)
        .RuntimeField("room5", &LobbyModeNew::room5)
        .RuntimeField("room5Id", &LobbyModeNew::room5Id)
        .Field("list", &LobbyModeNew::list)
        .StaticField("showed", &showed)
        .Method("OnBtnRoom5", &LobbyModeNew::OnBtnRoom5)
        .Method("Refresh", &LobbyModeNew::Refresh);
}

void LobbyModeNew::OnCreate() {
    destroyed = false;
    // Room 28007 takes the fifth place when the list has it, else 28006. The choice is made once,
    // here, and must come before the other methods use `room5` and `room5Id`.
    const bool shanhai = RoomList::inst()->GetRoomInfo(28007) != nullptr;
    room5Id = shanhai ? 28007 : 28006;
    room5 = shanhai ? room5_shanhai : room5_xiyou;
    (shanhai ? room5_xiyou : room5_shanhai)->GetNode()->SetActive(false);
    room5->GetNode()->SetActive(true);
}

void LobbyModeNew::OnEnable() {
    EventCenter::Listen(Events::EVT_GET_HALL_GAMEDATA_SUCESS, {this, &LobbyModeNew::OnGameData});
    EventCenter::Listen(Events::EVT_GOLD_INFO_CHG, {this, &LobbyModeNew::CheckRooms});
    EventCenter::Listen("go2room5", {this, &LobbyModeNew::Go2Room5});
}

void LobbyModeNew::OnDisable() {
    EventCenter::Ignore(Events::EVT_GET_HALL_GAMEDATA_SUCESS, {this, &LobbyModeNew::OnGameData});
    EventCenter::Ignore(Events::EVT_GOLD_INFO_CHG, {this, &LobbyModeNew::CheckRooms});
    EventCenter::Ignore("go2room5", {this, &LobbyModeNew::Go2Room5});
}

void LobbyModeNew::OnStart() {
    // Run by hand once, so the cards are set up from the data already held, without waiting for
    // the next event.
    OnGameData();
    CheckAllRoomRes();
    // Loaded on each start; `LobbyModeTips::OnStart` decides whether it stays open.
    UIPopup::Load("ui_lobby", "lobby_mode_tips");
}

void LobbyModeNew::OnGameData() {
    Refresh();
    CheckRooms();
}

// Also runs on gold changes, though the lock itself looks only at the cannon: an open card can
// still be turned down for lack of gold by the entry gate.
void LobbyModeNew::CheckRooms() {
    CheckRoom(room1, 28001);
    CheckRoom(room2, 28002);
    CheckRoom(room3, 28003);
    CheckRoom(room4, 28005);
    CheckRoom(room5, room5Id);
}

void LobbyModeNew::CheckAllRoomRes() {
    RoomPicker::CheckAllRoomRes();
    CheckRoomRes(room5, GroupsOf(5));
}

void LobbyModeNew::Refresh() {
    if (PastNewbieRooms()) {
        room1->GetNode()->SetActive(false);
        list->SetSize(kListSizeWithoutFirst);
        const Ref<Skeleton> cards[] = {room2, room3, room4, room5};
        // Fixed positions, not offsets, so repeated refreshes give the same layout. The cards
        // stand 334 apart: 26, 360, 694, 1028.
        for (size_t i = 0; i < std::size(cards); ++i) cards[i]->GetNode()->SetAnchoredPosition({kCardX[i], 0});
    }
    // A negative x scrolls the list to the left. -334 is one card step and -680 slightly more than
    // two.
    const float hiddenX = -680, halfX = -334;
    const Vec2 at = list->AnchoredPosition();
    // Cannon 2134 and above starts scrolled to -680, and 2127 to 2133 at -334. A smaller cannon
    // gets the slide: the list starts at -680, waits one second, then takes two to glide to 0.
    if (Me::weaponId >= kBigCannon) {
        list->SetAnchoredPosition({hiddenX, at.y});
    } else if (Me::weaponId >= kMiddleCannon) {
        list->SetAnchoredPosition({halfX, at.y});
    } else if (!showed) {
        // Set before the slide starts, so that a refresh arriving in the middle does not start it
        // over.
        showed = true;
        list->SetAnchoredPosition({hiddenX, at.y});
        Tween::Sequence(list).AppendInterval(kSlideDelay).Append(Tween::AnchoredMove(list, {0, at.y}, kSlideSeconds));
    }
}

// The fifth card has no download field of its own, so its view is looked up under whichever card
// was chosen.
void LobbyModeNew::OnBtnRoom5() { EnterRoom(room5Id, room5, WaitingViewOf(room5), GroupsOf(5)); }

void LobbyModeNew::Go2Room5(const ValueList&) { OnBtnRoom5(); }

// The old picker.

void LobbyMode::Describe(Class<LobbyMode>& c) { c.Base<RoomPicker>().Method("Refresh", &LobbyMode::Refresh); }

void LobbyMode::OnEnable() {
    EventCenter::Listen(Events::EVT_GET_HALL_GAMEDATA_SUCESS, {this, &LobbyMode::OnGameData});
    EventCenter::Listen(Events::EVT_GOLD_INFO_CHG, {this, &LobbyMode::CheckRooms});
}

void LobbyMode::OnDisable() {
    EventCenter::Ignore(Events::EVT_GET_HALL_GAMEDATA_SUCESS, {this, &LobbyMode::OnGameData});
    EventCenter::Ignore(Events::EVT_GOLD_INFO_CHG, {this, &LobbyMode::CheckRooms});
}

void LobbyMode::OnStart() {
    OnGameData();
    CheckAllRoomRes();
}

void LobbyMode::OnGameData() {
    // `Refresh` hides the first card without asking, so the level and cannon test has to come
    // first here; the newer picker makes it inside its own `Refresh`.
    if (PastNewbieRooms()) Refresh();
    CheckRooms();
}

void LobbyMode::CheckRooms() {
    CheckRoom(room2, 28002);
    CheckRoom(room3, 28003);
    CheckRoom(room4, 28005);
}

// The cards move one place to the left, to where the first one was.
void LobbyMode::Refresh() {
    constexpr float kStep = 350;
    room1->GetNode()->SetActive(false);
    room4->GetNode()->SetActive(true);
    const Ref<Skeleton> cards[] = {room2, room3, room4};
    const float leftmost[] = {-350, 0, 350};
    for (size_t i = 0; i < std::size(cards); ++i) {
        const Ref<Node> card = cards[i]->GetNode();
        // The lower bound keeps repeated calls from pushing the cards ever further left. A second
        // card at 0 goes to -350; on the next call max(-700, -350) leaves it there.
        const float x = std::max(card->LocalPosition().x - kStep, leftmost[i]);
        card->SetLocalPosition({x, 0, card->LocalPosition().z});
    }
}

// The hint.

void LobbyModeTips::Describe(Class<LobbyModeTips>& c) {
    c.Base<WindowBase>()
        .StaticField("enteredRoom", &enteredRoom)
        .StaticField("showed", &showed)
        .Method("OnBtnOk", &LobbyModeTips::OnBtnOk);
}

void LobbyModeTips::OnStart() {
    // Due only with a cannon of 2127 or above and after a table has been entered in this run.
    // `showed` spares later starts the stored lookup, and the stored value carries the once-only
    // rule across runs.
    if (!showed && Me::weaponId >= kMiddleCannon && enteredRoom) {
        showed = true;
        if (StoredSettings::GetInt("lobby_mode_tips_showed", 0) != 1) {
            // Stored when the hint appears, not when it is confirmed. The return keeps the window
            // open; the other paths fall through to the destroy.
            StoredSettings::SetInt("lobby_mode_tips_showed", 1);
            return;
        }
    }
    Destroy(GetNode());
}

void LobbyModeTips::OnBtnOk() { Destroy(GetNode()); }

}  // namespace Fish
