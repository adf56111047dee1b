// The lobby's data: the rooms, the configuration and the menu.

#include "plugin/battle/table/players.h"
#include "plugin/battle/table/room_list.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/battle/table/wing.h"
#include "plugin/config/config.h"
#include "plugin/config/game_config.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/minigame_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/global.h"
#include "plugin/core/hall.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/hud/lottery/lottery.h"
#include "plugin/lobby/menu/lobby_menu.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/messages/activity_records.h"
#include "plugin/messages/fields.h"
#include "plugin/messages/game_config_records.h"
#include "plugin/messages/lobby_records.h"
#include "plugin/messages/lottery_records.h"
#include "plugin/messages/membership_records.h"
#include "plugin/messages/store_records.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/lobby_requests.h"
#include "plugin/net/requests/weapon_requests.h"
#include "plugin/shop/bag/bag.h"

namespace Fish::Handlers {
namespace {

constexpr int kGotRoomList = 120043;

// The end of the login: the rooms, then what the lobby needs first.
void OnMsgGameRoomList(const MsgRoomList& record) {
    BI::ReportBi(kGotRoomList);
    // The rooms go in before LOGIN_FINISH is posted, so its listeners find the list filled.
    RoomList::inst()->Init(record);
    NetSender::GetGameConfig("vip_desc");
    // `is_new_cannon` comes from the fish game's data, in OnMsgFishGameData. Those data must have
    // arrived before the room list, or the choice here and on the next line rests on the flag's
    // earlier value.
    NetSender::GetGameConfig(Hall::is_new_cannon ? "display_gun_crg_new" : "display_gun_crg");
    NetSender::GetGameConfig(Hall::is_new_cannon ? "display_wing_new" : "display_wing");
    NetSender::GetGameConfig("big_nian");
    NetSender::GetWingInfo();
    NetSender::GetPushNoticeInfo();
    // Doesn't wait for the requests above: their replies may still be on the way, so a listener
    // can't count on the cannon or wing lists being there.
    EventCenter::Post(Events::LOGIN_FINISH);
}

// Receives the replies to the GetGameConfig calls of OnMsgGameRoomList, told apart by
// `configType`. The old and new type of a pair fill the same place, so the later reply wins. A
// type without a branch is ignored, and so is a known type whose list is absent, which leaves the
// earlier list in use.
void OnMsgGameConfig(const MsgGameConfig& record) {
    const std::string& type = record.configType;
    // "vip_desc" is the VIP window's.
    if ((type == "display_gun_crg" || type == "display_gun_crg_new") && record.guns) {
        // One list feeds two places, the game's gun configuration and the Config tables; both must
        // be updated together to agree on the cannons.
        GameConfig::inst.SetGameGunConfig(*record.guns);
        Config::RefreshCannon(*record.guns);
    } else if ((type == "display_wing" || type == "display_wing_new") && record.wings) {
        Wing::Inst()->SetAvailableWingIds(*record.wings);
    }
}

void OnMsgVipAddChipTo(const MsgVipAddChipTo& record) {
    // Despite its name the field holds a text, not a flag. With toNum 10 and artifactToNum 0 the
    // text names only the 10; with artifactToNum 5 the other text takes both numbers.
    LobbyPopNotice::inst()->isShowVipAddStr =
        record.artifactToNum < 1 ? Config::StrFormat("string_xianyijiangnindejinbibuchongzhi", record.toNum)
                                 : Config::StrFormat("string_hanshenqijiacheng", record.toNum, record.artifactToNum);
}

void OnMsgMenuList(const MsgMenuList& record) {
    // Copied because the record is const and entries are removed below. Erasing a button that the
    // server didn't list does nothing.
    std::vector<std::string> menus = record.menus;
    // This test comes first and shuts out the platform test: with `disableCSButton` set on ios,
    // "btn_help" goes but "btn_code" stays. Without it, ios and windows lose "btn_code" and keep
    // "btn_help".
    if (Global::disableCSButton) {
        std::erase(menus, "btn_help");
    } else if (Global::platform == "ios" || Global::platform == "windows") {
        std::erase(menus, "btn_code");
    }
    LobbyMenu::menuLists = std::move(menus);
    EventCenter::Trigger(Events::EVT_LOBBY_MENU_LIST);
}

// Takes the whole message because it needs both views of it: the record for the value and the JSON
// for whether the key was sent.
void OnMsgNewActivity(const ReceivedMessage& message) {
    const auto record = message.RecordAs<MsgNewActivityUpdate>();
    const bool listed = message.json["result"].Has("openNewAct");
    // A reply without "openNewAct" clears the activity with nullopt, instead of storing whatever
    // the record holds for an absent field. The event follows in both cases, so listeners also
    // learn of an activity that has ended.
    Hall::SetActivity(listed ? std::optional(record->openNewAct) : std::nullopt);
    EventCenter::Trigger(Events::EVT_NEW_ACTIVITY_UPDATE);
}

void OnMsgUpdateLotteryTypes(const MsgLotteryTypes& record) {
    // Stored before the event, so a listener that refreshes by reading Lottery gets the new types.
    Lottery::inst()->lotteryType = record.lotteryType;
    EventCenter::Trigger(Events::MINI_GAME_REFRESH);
}

// The server names what has changed and not the new values, so each name is answered with a
// request for the data. ["udata", "item"] sends two requests, for the user's info and the item
// list; an unknown name sends none, and a repeated one sends its request again.
void OnMsgUpdateNotify(const MsgUpdateNotify& record) {
    for (const std::string& change : record.changes) {
        if (change == "udata") NetSender::SendHallMsg("user_info", NetSender::kNoAction);
        if (change == "gdata") NetSender::SendHallMsg("game", "data");
        if (change == "item") NetSender::SendHallMsg("item", "list");
        if (change == "message") NetSender::SendHallMsg("message", "list", {{"typeid", 1}});
    }
}

// Reading the record has filled the shop; a listener must be there for it to be read.
void OnMsgNewShopList() {}

void OnMsgHallNotice(const MsgLobbyNotice& record) { Hall::notice_url = record.notice; }

// One reply feeds two events: the first carries just the ratio as a number, the second a record
// read from the whole message.
void OnMsgBuyGoldAddtion(const Json& message) {
    EventCenter::Trigger(Events::EVT_BUY_GOLD_ADDITION, message["result"].GetInt("privilege_add_ratio"));
    EventCenter::Trigger(Events::EVT_SHOP_THEME_ADDITION, ReadRecord<MsgShopThemeAddition>(message));
}

}  // namespace

// Handlers differ in what they take: a parsed record, the ReceivedMessage, the raw JSON or
// nothing. The game_config listener belongs with the room list's, whose handler sends the requests
// it answers.
void InitLobbyRooms() {
    NetCenter::Listen(Messages::room_list, OnMsgGameRoomList);
    NetCenter::Listen(Messages::game_config, OnMsgGameConfig);
    NetCenter::Listen(Messages::game_kr3d_prod_list, OnMsgNewShopList);
    NetCenter::Listen(Messages::vip_add_chip_to, OnMsgVipAddChipTo);
    NetCenter::Listen(Messages::menu_list, OnMsgMenuList);
    NetCenter::Listen(Messages::new_activity_update, OnMsgNewActivity);
    NetCenter::Listen(Messages::game_update_lottery_types, OnMsgUpdateLotteryTypes);
    NetCenter::Listen(Messages::update_notify, OnMsgUpdateNotify);
    NetCenter::Listen(Messages::user_hallNotice, OnMsgHallNotice);
    NetCenter::Listen(Messages::game_get_privilege_add_ratio_info, OnMsgBuyGoldAddtion);
}

}  // namespace Fish::Handlers
