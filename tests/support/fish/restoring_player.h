/*
 * Builds one guard over static state spread across Me, Certificate and Global, so that what one
 * test does to the player does not leak into the next. The guard has to exist before the test's
 * first change and stay in a named variable: a discarded result goes at the end of its own
 * statement and covers nothing after it. Restoring deduces its type from the list of fields, and
 * RestoredPlayer gives that long type a name for places where `auto` is not allowed, such as a
 * member of a fixture.
 */
#pragma once

#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "tests/support/restoring.h"

namespace Fish {

/// Who the local player is, what they own, their identity check and what the device keeps of their login, back as they
/// were when it goes. A test that logs in or changes the player holds one: `const auto player = RestoringPlayer();`.
inline auto RestoringPlayer() {
    // The list is the whole reach of the guard: a static field that a test changes and that is not
    // named here keeps the test's value for later tests in the same process. A field added here
    // needs no change elsewhere, since the return type and RestoredPlayer both follow from the
    // arguments. The object is built straight in the caller's variable, so nothing is put back
    // before that variable's scope ends.
    return Restoring{Me::userId,
                     Me::userType,
                     Me::mobile,
                     Me::name,
                     Me::createTime,
                     Me::headUrl,
                     Me::sex,
                     Me::charm,
                     Certificate::isCertification,
                     Certificate::isAudit,
                     Certificate::authenAge,
                     Certificate::loginLimitCode,
                     Certificate::leftTime,
                     Certificate::isBindPhone,
                     Certificate::isNeedBindNumber,
                     Certificate::disableGuestAccount,
                     Certificate::bindNumberleftTime,
                     Certificate::nextCheckTime,
                     Certificate::checkInterval,
                     Certificate::isShowLobbyFirst,
                     Certificate::new_certification,
                     Certificate::login_auth_tip,
                     Certificate::recharge_auth_tip,
                     Certificate::game_adult,
                     Me::gold,
                     Me::diamond,
                     Me::conch,
                     Me::medal,
                     Me::level,
                     Me::exp,
                     Me::weaponId,
                     Me::isNewLevel,
                     Me::newLevel,
                     Me::newExp,
                     Me::newTotalExp,
                     Me::vipLevel,
                     Me::vipName,
                     Me::vipExp,
                     Me::vipExpCurrent,
                     Me::vipExpNext,
                     Me::super_vip,
                     Me::highVipBack,
                     Me::isMonthMember,
                     Me::monthMemRemainDays,
                     Me::monthMemCanCheckin,
                     Me::auto_fire_end_ts,
                     Me::investNewUserEndTS,
                     Me::laserSaleStatus,
                     Me::cake_blessing_type,
                     Me::isShowSkillUseDiamond,
                     Me::isShowCorsirPanel,
                     Me::isShowMonopolyPanel,
                     Me::showChat,
                     Me::furyLevel,
                     Me::communicate,
                     Me::verifyEvent,
                     Me::isWeekMember,
                     Me::weekMemRemainDays,
                     Me::weekMemCanCheckin,
                     Me::weekMemIsDiscount,
                     Me::show_zhounianqing_gunlv,
                     Global::authorCode,
                     Global::token,
                     Global::jwttoken,
                     Global::userList};
}

using RestoredPlayer = decltype(RestoringPlayer());

}  // namespace Fish
