#include "plugin/core/player/certificate.h"

#include "engine/base/frame_clock.h"
#include "engine/base/json.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/messages/account_records.h"
#include "plugin/messages/fields.h"
#include "plugin/messages/game_data_records.h"

namespace Fish {
namespace {

constexpr int kHallGameId = 9999;  // The limits come with the hall's game data.

}  // namespace

void Certificate::SetCertificationData(bool isVerified, bool isAuditValue, int loginCode, int disableGuest) {
    bindNumberleftTime = 0;
    isCertification = isVerified;
    isAudit = isAuditValue;
    loginLimitCode = loginCode;
    disableGuestAccount = disableGuest > 0;
}

// "nextCheckTime" is a period in seconds; the next check falls that long after now on the game clock.
void Certificate::ApplyIdentityCheck(const engine::Json& answer, int disableGuest) {
    const auto check = ReadRecord<MsgCheckIdentify>(answer);
    if (!check) return;
    isCertification = check->verified;
    nextCheckTime = check->nextCheckTime + static_cast<int>(engine::FrameClock::UnscaledNow());
    checkInterval = check->nextCheckTime;
    loginLimitCode = check->login_limited_code;
    authenAge = check->age;
    leftTime = check->remaining_time;
    SetCertificationData(check->verified, check->is_adult, loginLimitCode, disableGuest);
    EventCenter::Trigger(Events::EVT_CERTIFICATION_UPDATE);
}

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
