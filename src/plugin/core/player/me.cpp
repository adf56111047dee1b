#include "plugin/core/player/me.h"

#include "engine/base/settings.h"
#include "engine/base/stored_settings.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/global.h"
#include "plugin/messages/account_records.h"
#include "plugin/messages/game_data_records.h"

namespace Fish {
namespace {

/// What a change message puts in place of a value that stays as it is.
constexpr int kUnchanged = -1;

template <class T>
void Apply(T change, T& field) {
    if (change != kUnchanged) field = change;
}

void TakeFishData(const MsgGameData::GData& data) {
    Me::highVipBack = data.highVipBack;
    Me::exp = data.exp;
    Me::level = data.level;
    Me::weaponId = data.gunLevel;
    EventCenter::Trigger(Events::EVT_GET_HALL_GAMEDATA_SUCESS);
    Me::auto_fire_end_ts = data.auto_fire_end_ts;
    Me::showChat = data.show_chat != 0;
    Me::investNewUserEndTS = data.investNewUserEndTS;
    Me::cake_blessing_type = data.cake_blessing_type;
}

void TakeHallData(const MsgGameData::GData& data) {
    if (!data.menuWords) return;
    const std::string& text = data.menuWords->communicate;
    Me::communicate = Global::disableCSGroup ? Replace(text, Settings::GetString("support.contact_block"), "") : text;
}

}  // namespace

void Me::Describe(Class<Me>& c) {
    c.Static("SetUserInfo", &SetUserInfo)
        .Static("SetGameData", &SetGameData)
        .Static("ChangeData", &ChangeData)
        .Static("SetGold", &SetGold)
        .Static("ForceLogout", &ForceLogout)
        .Static("ClearLoginInfo", &ClearLoginInfo)
        .Static(
            "HandlerGetGold", +[] { return gold; })
        .Static(
            "HandlerGetDiamond", +[] { return diamond; })
        .Static(
            "HandlerGetConch", +[] { return conch; })
        .Static(
            "HandlerGetMedal", +[] { return medal; })
        .Static(
            "GetUserIdDouble", +[] { return static_cast<double>(userId); })
        .Static(
            "GetGoldDouble", +[] { return static_cast<double>(gold); })
        .Static(
            "GetDiamondDouble", +[] { return static_cast<double>(diamond); })
        .Static(
            "HandlerGetDisplayVersion", +[] { return ParseDouble(Replace(Global::displayVersion, "v", "")); });
    c.StaticField("userId", &userId)
        .StaticField("userType", &userType)
        .StaticField("mobile", &mobile)
        .StaticField("name", &name)
        .StaticField("createTime", &createTime)
        .StaticField("headUrl", &headUrl)
        .StaticField("sex", &sex)
        .StaticField("charm", &charm)
        .StaticField("verified", &verified)
        .StaticField("authenLimit", &authenLimit)
        .StaticField("authenAge", &authenAge)
        .StaticField("gold", &gold)
        .StaticField("diamond", &diamond)
        .StaticField("conch", &conch)
        .StaticField("medal", &medal)
        .StaticField("level", &level)
        .StaticField("exp", &exp)
        .StaticField("weaponId", &weaponId)
        .StaticField("isNewLevel", &isNewLevel)
        .StaticField("newLevel", &newLevel)
        .StaticField("newExp", &newExp)
        .StaticField("newTotalExp", &newTotalExp)
        .StaticField("vipLevel", &vipLevel)
        .StaticField("vipName", &vipName)
        .StaticField("vipExp", &vipExp)
        .StaticField("vipExpCurrent", &vipExpCurrent)
        .StaticField("vipExpNext", &vipExpNext)
        .StaticField("super_vip", &super_vip)
        .StaticField("highVipBack", &highVipBack)
        .StaticField("isMonthMember", &isMonthMember)
        .StaticField("monthMemRemainDays", &monthMemRemainDays)
        .StaticField("monthMemCanCheckin", &monthMemCanCheckin)
        .StaticField("auto_fire_end_ts", &auto_fire_end_ts)
        .StaticField("investNewUserEndTS", &investNewUserEndTS)
        .StaticField("laserSaleStatus", &laserSaleStatus)
        .StaticField("cake_blessing_type", &cake_blessing_type)
        .StaticField("isShowSkillUseDiamond", &isShowSkillUseDiamond)
        .StaticField("isShowCorsirPanel", &isShowCorsirPanel)
        .StaticField("isShowMonopolyPanel", &isShowMonopolyPanel)
        .StaticField("showChat", &showChat)
        .StaticField("furyLevel", &furyLevel)
        .StaticField("communicate", &communicate)
        .StaticField("verifyEvent", &verifyEvent)
        .StaticField("isWeekMember", &isWeekMember)
        .StaticField("weekMemRemainDays", &weekMemRemainDays)
        .StaticField("weekMemCanCheckin", &weekMemCanCheckin)
        .StaticField("weekMemIsDiscount", &weekMemIsDiscount)
        .StaticField("show_zhounianqing_gunlv", &show_zhounianqing_gunlv);
}

void Me::SetUserInfo(const MsgUserInfo& message) {
    const MsgUserInfo::UData& account = message.udata;
    userId = message.userId;
    name = account.name;
    gold = account.chip;
    diamond = account.diamond;
    sex = account.sex;
    medal = account.coupon;
    charm = account.charm;
    headUrl = account.purl;
    conch = account.conch;
    super_vip = account.super_vip;

    vipExpCurrent = account.vipInfo.expCurrent;
    vipExpNext = account.vipInfo.expNext;
    vipName = account.vipInfo.name;
    vipExp = account.vipInfo.exp;
    vipLevel = account.vipInfo.level;

    isMonthMember = account.memberInfo.isMember;
    monthMemRemainDays = account.memberInfo.remainDays;
    monthMemCanCheckin = account.memberInfo.canCheckin;
}

void Me::SetGameData(const MsgGameData& message) {
    if (message.gameId == Global::fishGameId) TakeFishData(message.gdata);
    if (message.gameId == Global::gameId) TakeHallData(message.gdata);
}

void Me::ChangeData(const MsgChg& message) {
    if (message.userId != userId) return;
    if (message.ud) {
        Apply(message.ud->diamond, diamond);
        Apply(message.ud->chip, gold);
        Apply(message.ud->coupon, medal);
        Apply(message.ud->charm, charm);
    }
    if (message.gd) {
        if (message.gd->exp != kUnchanged) exp += message.gd->exp;
        Apply(message.gd->level, level);
    }
}

void Me::SetGold(int64_t total) {
    gold = total;
    EventCenter::Trigger(Events::EVT_TEST_GOLD_INFO_CHG);
}

void Me::ForceLogout() {
    userId = 0;
    mobile = 0;
    authenLimit = 0;
    Global::jwttoken.clear();
    Global::authorCode.clear();
    Global::token.clear();
    Global::userList = {};
    ClearLoginInfo();
}

void Me::ClearLoginInfo() {
    for (const char* key : {"last_login_type", "login_userId", "login_userList", "mobile"})
        StoredSettings::DeleteKey(key);
    // The list of accounts holds their tokens, so it may have been stored as a credential too.
    for (const char* key : {"login_token", "login_authorCode", "login_userList"}) ProtectedStore::Delete(key);
    StoredSettings::SetInt("disable_auto_login", 1);
}

}  // namespace Fish
