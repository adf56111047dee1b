// The account's and the hall's data: the profile.

#include "plugin/battle/table/game.h"
#include "plugin/battle/table/player_info.h"
#include "plugin/battle/table/players.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/battle/table/wing.h"
#include "plugin/config/config.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/global.h"
#include "plugin/core/hall.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/certificate.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/handler.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/lobby/menu/lobby_menu.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/messages/account_records.h"
#include "plugin/messages/game_data_records.h"
#include "plugin/messages/shop_data.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/lobby_requests.h"
#include "plugin/shop/bag/bag.h"
#include "plugin/shop/products/store.h"
#include "plugin/tutorial/achievements/achievement.h"
#include "plugin/tutorial/free_guide/free_guide_mgr.h"
#include "plugin/tutorial/gifts/three_day_gift_model.h"

namespace Fish::Handlers {
namespace {

constexpr int kFishGameId = 28;
constexpr int kHallGameId = 9999;
constexpr int kGotUserInfo = 120042;
constexpr int kNewForgeOpen = 1;
// The highest weapon ids with the new forge open and with it closed; OnMsgFishGameData picks one
// as `maxWeaponId`.
constexpr int kNewForgeLastWeapon = 2157, kForgeLastWeapon = 2149;

// The hall's data and the profile.

void OnMsgGameData() {
    // MarqueeLines refuses every message until both keys are here. `try_emplace` leaves an
    // existing entry alone, so further game data change nothing.
    auto& scopes = Handler::inst()->gameType;
    scopes.try_emplace("scope", "hall28");
    scopes.try_emplace("scope2", "hall");
}

// After the profile's own handler, which gives `Me` its part.
void OnMsgFishGameData(const MsgGameData& record) {
    // These features get the record whatever its game id; the blocks below take the fields that
    // matter for one game only.
    Weapon::Inst()->SetWeaponData(record);
    Wing::Inst()->SetDressWingId(record);
    Bag::SetGameData(record);
    Store::inst()->SetGameData(record);
    LobbyPopNotice::InitGameData(record);
    Certificate::SetGameData(record);
    FreeGuideMgr::inst()->SetGameData(record);
    const auto& data = record.gdata;
    if (record.gameId == kFishGameId) {
        Achievement::inst()->isShowAchievement = data.achievement_open;
        ThreeDayGiftModel::ReqActInfo();
        // `isNewWeaponForgeOpen` is compared with 1, not tested as a flag: 1 gives 2157, while 0
        // or 2 gives 2149.
        PlayerInfo::WeaponInfo::maxWeaponId =
            data.isNewWeaponForgeOpen == kNewForgeOpen ? kNewForgeLastWeapon : kForgeLastWeapon;
        Game::isQvdAudioOpen = data.qvd_audio;
        // OnMsgGameRoomList reads this flag to choose which cannon and wing lists to request, so
        // it has to be set before the room list comes.
        Hall::is_new_cannon = data.is_new_cannon;
        if (data.is_new_cannon) Config::ReplaceItemDescAction();
    }
    if (record.gameId == kHallGameId) {
        Hall::show_troy = data.show_troy;
        ShopData::inst.SetGameData(record);
    }
    // Outside both blocks, so the data of any game set the clock again.
    Utils::SetServerTime(data.nowServerTime);
}

// The profile's own handler has taken the record into `Me` and the balances on screen already.
void OnMsgUserInfo(const MsgUserInfo&) {
    BI::ReportBi(kGotUserInfo);
    EventCenter::Trigger(Events::EVT_RECR_USER_INFO);
    // The menu is asked for once the user info is in; the answer goes to OnMsgMenuList.
    NetSender::GetMenuList();
}

// The local player's change goes to the bag and returns early, so it never reaches the table's
// player from here. Another user's change goes to that player at the table.
void OnMsgChange(const MsgChg& record) {
    if (record.userId == Me::userId) {
        // The shown props read the bag's counts from before the change.
        HandlerPlayerProperty::inst()->NoteBagChange(record);
        return Bag::ChangeData(record);  // `Me` is the profile's to change.
    }
    // A change without `ud` has nothing for a table player, and a room id below 1 means that there
    // is no table to search.
    if (!record.ud || Game::roomId < 1) return;
    // FindPlayer may come back empty, for instance for a user who isn't at this table; the change
    // is then dropped.
    if (const auto player = FindPlayer(record.userId)) player->ChangeData(*record.ud);
}

void OnMsgVerifyId(const Json& message) {
    const Json& result = message["result"];
    EventCenter::Trigger(Events::EVT_VERIFY_CALL_BACK, result.GetInt("reason"), result.GetInt("verifyUserId"),
                         result.GetString("verifyUserName"));
}

void OnMsgMonthMember(const Json& message) {
    const Json& result = message["result"];
    // The message names its user, and another user's end time must not overwrite the local
    // player's.
    if (result.GetInt64("userId") == Me::userId) Me::auto_fire_end_ts = result.GetInt64("auto_fire_end_ts");
}

}  // namespace

// The game data have two listeners here: one opens the marquee's scopes, the other hands the
// record to the features. They touch different state, so neither needs the other to run first.
// Both OnMsgFishGameData and OnMsgUserInfo do need the profile's own handler to have run, because
// they expect `Me` to be up to date.
void InitLobby() {
    NetCenter::Listen(Messages::game_data, OnMsgGameData);
    NetCenter::Listen(Messages::game_data, OnMsgFishGameData);
    NetCenter::Listen(Messages::game_verifyUserId, OnMsgVerifyId);
    NetCenter::Listen(Messages::user_info, OnMsgUserInfo);
    NetCenter::Listen(Messages::chg, OnMsgChange);
    NetCenter::Listen(Messages::game_update_auto_fire_end_ts, OnMsgMonthMember);
}

}  // namespace Fish::Handlers
