#include "plugin/core/player/certificate.h"

#include "engine/base/frame_clock.h"
#include "engine/base/json.h"
#include "plugin/core/events/lobby_events.h"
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
    const bool verified = answer.GetBool("verified");
    isCertification = verified;
    const int period = answer.GetInt("nextCheckTime");
    nextCheckTime = period + static_cast<int>(engine::FrameClock::UnscaledNow());
    checkInterval = period;
    loginLimitCode = answer.GetInt("login_limited_code");
    authenAge = answer.GetInt("age");
    leftTime = answer.GetInt("remaining_time");
    SetCertificationData(verified, answer.GetBool("is_adult"), loginLimitCode, disableGuest);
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
