// The player's equipment and bag: cannons and their levels, cannon changes at any seat, the forge, wings, artifacts
// and the bag's item actions.

#include <algorithm>
#include <ranges>
#include <string_view>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "plugin/battle/table/artifact_data.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/player_info.h"
#include "plugin/battle/table/players.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/battle/table/wing.h"
#include "plugin/config/cannon_rows.h"
#include "plugin/config/config.h"
#include "plugin/config/game_config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/artifact_records.h"
#include "plugin/messages/bag_records.h"
#include "plugin/messages/cannon_records.h"
#include "plugin/messages/items.h"
#include "plugin/messages/wing_records.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/bag_requests.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/shop/bag/bag.h"

namespace Fish::Handlers {
namespace {

constexpr int kHallGameId = 9999;
constexpr int kDefaultCannon = 1;
constexpr int kGuardianCannon = 109, kHornetCannon = 110;

void Box(const char* key) { MessageBox::Inst()->Show(Config::Str(key)); }
void Tip(const char* key) { MessageTip::Inst()->Show(Config::Str(key)); }
bool IsMe(int64_t userId) { return userId == Me::userId; }

// Artifacts.

void OnMsgGetArtifactConfig(const MsgArtifactConfig& record) {
    ArtifactData::config = record.dict;
    ArtifactData::desc = record.desc;
}

// Keeps the item list and picks two bonuses out of it. An item whose state is 0 or 1 leaves its
// bonus as it was.
void OnMsgGetArtifactInfo(const MsgGetArtifactInfo& record) {
    ArtifactData::items = record.items;
    for (const auto& item : record.items) {
        if (item.state <= 1) continue;
        if (item.itemId == ArtifactData::kBuyArtifact) ArtifactData::buy_addition = item.addition;
        if (item.itemId == ArtifactData::kRewardArtifact) ArtifactData::reward_addition = item.addition;
    }
    EventCenter::Trigger(Events::EVT_ARTIFACT_UPDATE);
}

void OnMsgArtifactUpgrade(const MsgArtifactUse& record) {
    if (record.code != 0) return;
    // The answer itself brings no new figures to store, so the artifact info is asked for again.
    // EVT_ARTIFACT_USE goes out without waiting for it; EVT_ARTIFACT_UPDATE follows once
    // OnMsgGetArtifactInfo has stored the new list.
    NetSender::SendFishMsg("game", "get_artifact_info");
    EventCenter::Trigger(Events::EVT_ARTIFACT_USE);
}

// The bag.

void OnMsgBatteryItemUse(const MsgBatteryItemUse& record) {
    Box(record.code == 0 ? "string_gongxininjiesuolecijuebanpaotai" : "string_yiyongyoujuebanpaotai");
}

void OnMsgItemList(const MsgItemList& record) { Bag::SetBagInfo(record); }

void OnMsgUseCard(const MsgBagCardUse& record) {
    if (!IsMe(record.userId) || record.code != 0) {
        MessageTip::Inst()->Show(Config::Str("兑换出错，如有疑问请联系客服"));
        return;
    }
    MessageBox::Inst()->Show(
        Config::Str("兑换申请成功发送，话费会在3个工作日内充到您填写的手机号码上，请您耐心等待，谢谢'"));
}

// Takes the list by value so that callers can move theirs in. An empty list opens no window, which
// spares the callers that check.
void ShowRewards(std::vector<MsgGiftItem> items) {
    if (!items.empty()) GameReward::Inst().ShowReward(std::move(items));
}

// Each name in got_list stands for one item, so a name that occurs twice gives two entries with a
// count of 1. Names without a positive id in the config are dropped.
void OnMsgItemOpenRandom(const Json& message) {
    std::vector<MsgGiftItem> items;
    for (const Json& name : message["result"]["got_list"].Items()) {
        const int itemId = Config::GetItemId(name.AsString());
        if (itemId > 0) items.emplace_back(itemId, 1);
    }
    ShowRewards(std::move(items));
}

// The gift dialog closes once the server has taken the gift; a refusal leaves it open to try again.
void OnMsgPresent(const Json& message) {
    // A missing reason reads as -1 and so counts as a refusal.
    if (message["result"].GetInt("reason", -1) != 0) return Box("string_zengsongshibai");
    EventCenter::Trigger(Events::EVT_PRESENT_CALL_BACK);
}

// The server has charged the diamonds already: the shown ones become its figure, whether or not the bag is open.
void OnMsgItemFishBuy(const MsgBagItemBuy& record) {
    HandlerPlayerProperty::inst()->SetDiamond(Me::diamond);
    // Raised whatever the code is, so listeners have to look at it themselves.
    EventCenter::Trigger(Events::EVT_BAG_ITEM_BUY, record.code);
}

void OnMsgCrystalResolve(const MsgCrystalResolve& record) {
    if (record.reason != 0) return Box("string_shuijingbuzu3");
    MessageBox::Inst()->Show(Config::StrFormat("string_chenggongfenjiehuodeyuanjingshi", record.spar));
}

void OnMsgItemFishRecycle(const Json& message) {
    const Json& result = message["result"];
    // Only code 0 brings a gain. A missing code reads as -1 and, like an unknown one, shows
    // nothing.
    switch (result.GetInt("code", -1)) {
        // The chips gained are shown as one gold entry: a gain of 5000 gives a single item with a
        // count of 5000.
        case 0: ShowRewards({MsgGiftItem(ItemId::kGold, result["gain"].GetInt64("chip"))}); break;
        case 1: Box("string_daojushuliangbuzu"); break;
        case 2: Box("string_daojubucunzai"); break;
        case 3: Box("string_feihuishoudaoju"); break;
        default: break;
    }
}

void OnSyntheticBomb(const Json& message) {
    if (message["result"].GetInt("code", -1) != 0) return Box("string_hechengchaojihedanshibai");
    // The synthesis has changed the contents of the bag, so they are asked for anew.
    NetSender::BagInfo();
    Box("string_hechengchenggong");
}

void OnSyntheticArtifact(const Json& message) {
    // The code sits one level deeper here, under "ret". Any code but 0 is passed over without a
    // message.
    if (message["result"]["ret"].GetInt("code", -1) == 0) Box("string_zhongyuhechengleshenqi");
}

void OnMsgUserLaserBox(const MsgUserLaserBox& record) {
    // Code, game id and action must all fit; otherwise the message is dropped without telling the
    // player.
    if (record.code != 0 || record.gameId != kHallGameId || record.action != "user_laser_box") return;
    std::vector<MsgGiftItem> items;
    for (const auto& reward : record.reward) {
        const int itemId = Config::GetItemId(reward.name);
        // A reward name that the config doesn't know is left out, and the others keep the counts
        // the server sent.
        if (itemId > 0) items.emplace_back(itemId, reward.count);
    }
    ShowRewards(std::move(items));
    // Asked for even when no reward could be shown, since the box has been used all the same.
    NetSender::BagInfo();
}

void OnMsgUseWingBox(const Json& message) {
    Box(message["result"].GetInt("code", -1) == 0 ? "string_chenggongshiyongchibanglihe" : "string_yijiesuogaidaoju");
}

// Cannons.

void OnMsgNewBattreryLevelUp(const MsgNewBattreryLevelUp& record) {
    if (!IsMe(record.userId)) return;
    switch (record.code) {
        case 0:
            Box("string_chenggongshengjiepaotai");
            // The dictionary is keyed by the id as text, so cannon 109 is entered under "109".
            Weapon::rareGunDict[ToText(record.rareGunId)] = 1;
            break;
        case 1:
            if (record.rareGunId == kGuardianCannon)
                Box("string_xianjiesuoshouhuzhe");
            else if (record.rareGunId == kHornetCannon)
                Box("string_xianjiesuodahuangfeng");
            else
                MessageBox::Inst()->Show("");
            break;
        case 2: Box("string_paotaizuidaojie"); break;
        case 3: Box("string_fuwuqipeizhicuowu"); break;
        case 4: Box("string_shengjidaojushuliangbuzu"); break;
        default: break;
    }
}

// The config's cannon rows double as the player's own state. A row named in the answer becomes
// unlocked at the level given there, and any other row is reset to locked at level 0. The answer
// must therefore hold all owned cannons, not just the changed ones.
void OnMsgGetCannonList(const MsgGetCannonList& record) {
    Weapon::Inst()->gunCrgId = record.cannonId;
    for (const auto& cannon : Config::GetCannons()) {
        const auto owned = record.cannons.find(cannon->cannonId);
        cannon->unlocked = owned != record.cannons.end();
        cannon->curLevel = cannon->unlocked ? owned->second : 0;
    }
    // Raised after the loop, so that listeners find the rows complete.
    EventCenter::Trigger(Events::EVT_EQUIPMENT_REFRESH);
}

void OnMsgUpgradeCannon(const MsgUpgradeCannon& record) {
    if (record.code != 0) return Box("string_shengjieshibai");
    const auto cannon = Config::GetCannon(record.cannonId);
    // A cannon that the config doesn't know changes nothing and raises no event.
    if (!cannon) return;
    cannon->unlocked = true;
    cannon->curLevel = record.level;
    // At a table the player's record holds a cannon level too. It changes only when the upgraded
    // cannon is the one being worn; upgrading another must not touch the level in use.
    if (Game::playing) {
        if (const PlayerPtr me = FindPlayer(Game::seatId); me && me->cannonId == record.cannonId)
            me->cannonLevel = record.level;
    }
    EventCenter::Trigger(Events::EVT_UPGRADE_CANNON, cannon);
}

// Passes the record on as it came, without a look at its contents, so judging them is left to the
// listeners.
void OnMsgWeaponPrivilege(std::shared_ptr<MsgWeaponPrivilege> record) {
    EventCenter::Trigger(Events::EVT_WEAPON_PRIVILEGE, std::move(record));
}

void OnMsgWeaponForge(std::shared_ptr<MsgWeaponForge> record) {
    // Outside a room there is no seat to look up, so the pointer stays null and only the event
    // below goes out.
    const PlayerPtr me = Game::roomId > 0 ? FindPlayer(Game::seatId) : nullptr;
    if (me && record->reason == 0) {
        // The player's global weapon and the seat's highest weapon are set together so that they
        // agree.
        Me::weaponId = record->level;
        me->maxWeapon.Change(record->level);
    }
    // A failed forge is announced as well, so listeners must read the reason. The record is moved
    // away here, which is why this comes last.
    EventCenter::Trigger(Events::EVT_WEAPON_FORGE, std::move(record));
}

// Takes no notice of the answer; it only gives the message a handler in InitEquipment.
void OnMsgActiveGun() {}

// Builds two lists from the server's answer: the owned cannons that the config shows, in the
// server's order, and all shown cannons with the owned ones in front. With a config of 1, 2, 3, 4
// and owned cannons 3, 2, the second list goes from 2, 1, 3, 4 to 3, 2, 1, 4.
void OnMsgNewBatteryUpgradeInfo(const MsgNewBatteryUpgradeInfo& record) {
    Weapon& weapon = *Weapon::Inst();
    // A copy, because it is reordered below and the config has to keep its own order.
    std::vector<int> display = GameConfig::inst.gunConfig;
    std::vector<MsgWeaponCrg> owned;
    // Drops the owned cannons that the config doesn't show. The loop below relies on this: its
    // search then finds each entry, and std::next can't step past the end.
    std::ranges::copy_if(record.list, std::back_inserter(owned), [&](const MsgWeaponCrg& entry) {
        return std::ranges::find(display, entry.crgId) != display.end();
    });
    // From the last to the first, so that the owned cannons end up in front in the server's order.
    for (auto entry = owned.rbegin(); entry != owned.rend(); ++entry) {
        const auto shown = std::ranges::find(display, entry->crgId);
        // Moves the one cannon found to the front and shifts those that stood before it back by
        // one place; the ones behind it stay put.
        std::rotate(display.begin(), shown, std::next(shown));
    }
    // Both lists are moved out here, so neither may be read after this point.
    Weapon::allGunList = std::move(display);
    weapon.unlockGunList = std::move(owned);
    weapon.gunCrgId = record.curCrgId;
    weapon.gunLevel = record.selLevel;
}

void OnMsgNewBatteryUpgradeBattery(const MsgNewBatteryUpgradeBattery& record) {
    if (record.code != 0) return Box("string_shengjieshibai");
    if (!IsMe(record.userId)) return;
    // The new level is stored before the event, so that listeners already read it.
    Weapon::Inst()->UpdateWeaponCrgLevel(record.crgId, record.level);
    MessageBox::Inst()->Show(Config::StrFormat("string_shengjiechenggong", record.level));
    EventCenter::Trigger(Events::EVT_WEAPON_UPGRADE_NEW);
}

/// The local player now wears a cannon at a level.
void WearLocally(int64_t userId, int crgId, int level) {
    // Weapon is brought up to date first, since listeners of the event may read the worn cannon
    // from it.
    Weapon::Inst()->ChangeWeaponCrgLevel(crgId, level);
    EventCenter::Trigger(Events::EVT_WEAPON_CHANGED_VIEW, userId, crgId);
    Tip("string_zhuangbeichenggong");
}

void OnMsgNewBatteryChangeBattery(const MsgNewBatteryChangeBattery& record) {
    if (record.code != 0) return Box("string_huanpaoshibai");
    if (IsMe(record.userId)) WearLocally(record.userId, record.crgId, record.level);
}

// Does what OnMsgNewBatteryChangeBattery does for the local user, then also updates the player at
// the seat, whoever that is.
void OnMsgNewBatteryChangeBatteryGame(const MsgNewBatteryChangeBatteryGame& record) {
    if (record.code != 0) return Box("string_huanpaoshibai");
    if (IsMe(record.userId)) WearLocally(record.userId, record.crgId, record.level);
    // With no table or an empty seat there is no player to change, and the work for the local user
    // is already done.
    const PlayerPtr player = Game::players ? Game::players->Get(record.seatId) : nullptr;
    if (!player) return;
    const bool known = std::ranges::find(Weapon::allGunList, record.crgId) != Weapon::allGunList.end();
    // A cannon that isn't among the shown ones is worn as the default: if 7 isn't in allGunList,
    // the player gets cannon 1.
    player->cannonId = known ? record.crgId : kDefaultCannon;
    player->cannonLevel = record.level;
    EventCenter::Trigger(Events::EVT_WEAPON_CHANGED, record.seatId, record.crgId);
}

// Concerns only the local user's own choice and leaves the seats alone; OnMsgChangeWeaponGame sees
// to those.
void OnMsgChangeWeapon(const MsgChangeGun& record) {
    if (record.reason != 0) return Box("string_huanpaoshibai");
    if (!IsMe(record.userId)) return;
    Weapon::Inst()->ChangeWeaponCrg(record.crgId);
    EventCenter::Trigger(Events::EVT_WEAPON_CHANGED_VIEW, record.userId, record.crgId);
}

void OnMsgChangeWeaponGame(const MsgChangeGun& record) {
    if (record.reason != 0) return Box("string_huanpaoshibai");
    if (!Game::players) return;
    if (const PlayerPtr player = Game::players->Get(record.seatId)) {
        player->cannonId = record.crgId;
        EventCenter::Trigger(Events::EVT_WEAPON_CHANGED, record.seatId, record.crgId);
    }
    // Other users' changes end here, after their seat has been updated. Only the local user's
    // cannon goes on to Weapon and to the views that show it.
    if (!IsMe(record.userId)) return;
    Weapon::Inst()->gunCrgId = record.crgId;
    EventCenter::Trigger(Events::EVT_WEAPON_CHANGED_VIEW, record.userId, record.crgId);
}

// Wings.

void OnMsgGameWingData(const MsgUserWingInfo& record) {
    if (record.code == 0) Wing::Inst()->InitWingsInfo(record.wingExpire, record.wingState);
}

void OnMsgSetWingState(const Json& message) {
    const Json& answer = message["result"]["ret"];
    // A missing code counts as a refusal. The wing's state is left as it was, and the event tells
    // listeners so.
    if (answer.GetInt("code", -1) != 0) return EventCenter::Trigger(Events::EVT_WING_STATE_REFUSED);
    // The server's wing ids lie kServerOffset above the client's, and its states one below. With
    // an offset of 10000, wing 13106 in state 0 becomes wing 3106 in state 1.
    Wing::Inst()->SetWingState(answer.GetInt("wingId") - ItemId::kServerOffset, answer.GetInt("state") + 1);
}

void OnMsgWingDress(const MsgWingDress& record) { Wing::Inst()->SetWingDress(record); }

}  // namespace

void InitBag() {
    NetCenter::Listen(Messages::game_batteryItemUse, OnMsgBatteryItemUse);
    NetCenter::Listen(Messages::item_list, OnMsgItemList);
    NetCenter::Listen(Messages::item_fish_exchange, OnMsgUseCard);
    NetCenter::Listen(Messages::item_openrandom, OnMsgItemOpenRandom);
    NetCenter::Listen(Messages::game_present, OnMsgPresent);
    NetCenter::Listen(Messages::item_fish_buy, OnMsgItemFishBuy);
    NetCenter::Listen(Messages::crystal_resolve, OnMsgCrystalResolve);
    NetCenter::Listen(Messages::item_fish_recycle, OnMsgItemFishRecycle);
    NetCenter::Listen(Messages::user_synthetic_bomb, OnSyntheticBomb);
    NetCenter::Listen(Messages::game_artifact_piece_compose, OnSyntheticArtifact);
    NetCenter::Listen(Messages::game_user_laser_box, OnMsgUserLaserBox);
    NetCenter::Listen(Messages::game_use_wing_box, OnMsgUseWingBox);
}

void InitArtifact() {
    NetCenter::Listen(Messages::game_get_artifact_upgrade_conf, OnMsgGetArtifactConfig);
    NetCenter::Listen(Messages::game_get_artifact_info, OnMsgGetArtifactInfo);
    NetCenter::Listen(Messages::game_use_artifact, OnMsgArtifactUpgrade);
}

void InitWeaponPrivilege() { NetCenter::Listen(Messages::game_weapon_privilege, OnMsgWeaponPrivilege); }

// A handler's parameter decides what it is given: a typed record, a shared pointer to one, the raw
// Json, or nothing at all. Handlers that pass their record on to listeners take the shared
// pointer.
void InitEquipment() {
    NetCenter::Listen(Messages::deal_new_battery_level_up, OnMsgNewBattreryLevelUp);
    NetCenter::Listen(Messages::game_get_cannon_list, OnMsgGetCannonList);
    NetCenter::Listen(Messages::game_raise_cannon, OnMsgUpgradeCannon);
    NetCenter::Listen(Messages::wpForge, OnMsgWeaponForge);
    NetCenter::Listen(Messages::game_activeGunCrg, OnMsgActiveGun);
    NetCenter::Listen(Messages::game_get_new_battery_upgrade_info, OnMsgNewBatteryUpgradeInfo);
    NetCenter::Listen(Messages::game_upgrade_new_battery, OnMsgNewBatteryUpgradeBattery);
    // This key and chg_new_battery differ only by the prefix but need different handlers: the
    // prefixed one changes just the local user's cannon, the plain one also the player at the
    // seat. The chgGunCrg pair below is split the same way.
    NetCenter::Listen(Messages::game_chg_new_battery, OnMsgNewBatteryChangeBattery);
    NetCenter::Listen(Messages::chg_new_battery, OnMsgNewBatteryChangeBatteryGame);
    NetCenter::Listen(Messages::game_chgGunCrg, OnMsgChangeWeapon);
    NetCenter::Listen(Messages::chgGunCrg, OnMsgChangeWeaponGame);
    NetCenter::Listen(Messages::game_update_wing_info, OnMsgGameWingData);
    NetCenter::Listen(Messages::game_set_wing_state, OnMsgSetWingState);
    NetCenter::Listen(Messages::game_dressWing, OnMsgWingDress);
}

}  // namespace Fish::Handlers
