// What the server's account and game-data records set on the player, and the player's face for the scripts, which
// offers those setters. The player's state is in the core, which everything reads; these read the records, so they are
// written here with them.
#include "engine/base/frame_clock.h"
#include "engine/base/json.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/certificate.h"
#include "plugin/core/player/me.h"
#include "plugin/messages/account_records.h"
#include "plugin/messages/fields.h"
#include "plugin/messages/game_data_records.h"

namespace Fish {
namespace {

constexpr int kHallGameId = 9999;  // The limits come with the hall's game data.

/// What a change message puts in place of a value that stays as it is.
constexpr int kUnchanged = -1;

// Writes `change` into `field` unless it is kUnchanged. Zero is a real value: with gold at 500, a
// change of 0 leaves 0 and a change of -1 leaves 500. Both arguments share one T, so the two
// members must have the same type.
template <class T>
void Apply(T change, T& field) {
    if (change != kUnchanged) field = change;
}

// The event goes out in the middle of the assignments. A listener that runs inside Trigger reads
// the new exp, level, weapon and highVipBack but the former values of the fields set below it, so
// moving a line across the trigger changes what it sees.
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

// Without menuWords the player keeps the contact text from before.
void TakeHallData(const MsgGameData::GData& data) {
    if (!data.menuWords) return;
    const std::string& text = data.menuWords->communicate;
    // With disableCSGroup set, the block held in the settings is cut out by replacing it with
    // nothing.
    Me::communicate = Global::disableCSGroup ? Replace(text, Settings::GetString("support.contact_block"), "") : text;
}

}  // namespace

// The strings are the names the scripts use, so renaming one here breaks the scripts that call it.
// The plus turns a lambda without captures into a plain function pointer. The double getters are
// exact up to 2^53, and the display version loses its "v" before it is parsed: "v1.25" gives 1.25.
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

// Replaces the account values outright, with no test for kUnchanged or for the user id: this is
// where userId gets the value that ChangeData later compares against. Some names change on the
// way: chip becomes gold, coupon becomes medal and purl becomes headUrl.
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

// The two tests are independent, not alternatives: if both globals hold the same id, one message
// is taken twice, first as fish data and then as hall data. A message for another game changes
// nothing.
void Me::SetGameData(const MsgGameData& message) {
    if (message.gameId == Global::fishGameId) TakeFishData(message.gdata);
    if (message.gameId == Global::gameId) TakeHallData(message.gdata);
}

// Applies a partial update; one for another user is dropped before anything is written. `ud` and
// `gd` may each be missing, and a member in them may hold kUnchanged.
void Me::ChangeData(const MsgChg& message) {
    if (message.userId != userId) return;
    if (message.ud) {
        Apply(message.ud->diamond, diamond);
        Apply(message.ud->chip, gold);
        Apply(message.ud->coupon, medal);
        Apply(message.ud->charm, charm);
    }
    if (message.gd) {
        // Exp arrives as an amount to add, level as the new value: at exp 100 and level 4, a
        // change of exp 20 and level 5 gives 120 and 5. The test is needed because adding
        // kUnchanged would take one point away.
        if (message.gd->exp != kUnchanged) exp += message.gd->exp;
        Apply(message.gd->level, level);
    }
}

// "nextCheckTime" is a period in seconds; the next check falls that long after now on the game clock. An answer that
// gives none, or none that runs forward, keeps the period before: with 0 the monitor would ask at every frame.
void Certificate::ApplyIdentityCheck(const engine::Json& answer, int disableGuest) {
    // An answer that can't be read leaves the state and the time of the next check as they were,
    // and raises no event.
    const auto check = ReadRecord<MsgCheckIdentify>(answer);
    if (!check) return;
    isCertification = check->verified;
    if (check->nextCheckTime > 0) checkInterval = check->nextCheckTime;
    // The clock's fraction is dropped: a period of 300 at 12.7 seconds puts the next check at 312.
    nextCheckTime = checkInterval + static_cast<int>(engine::FrameClock::UnscaledNow());
    loginLimitCode = check->login_limited_code;
    authenAge = check->age;
    leftTime = check->remaining_time;
    SetCertificationData(check->verified, check->is_adult, loginLimitCode, disableGuest);
    // Raised last, so that listeners find the new state complete.
    EventCenter::Trigger(Events::EVT_CERTIFICATION_UPDATE);
}

// Takes the limits from the hall's data alone, told by the fixed id and not by Global::gameId as
// in Me::SetGameData. A flag is on at exactly 1, so a 2 turns it off just as 0 does.
void Certificate::SetGameData(const MsgGameData& gameData) {
    if (gameData.gameId != kHallGameId) return;
    const auto& data = gameData.gdata;
    isNeedBindNumber = data.openUserUpgrade == 1;
    login_auth_tip = data.login_auth_tip == 1;
    recharge_auth_tip = data.recharge_auth_tip == 1;
    game_adult = data.game_adult == 1;
    new_certification = data.new_certification == 1;
}

}  // namespace Fish
