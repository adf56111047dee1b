#pragma once

namespace engine {
class Json;
}

namespace Fish {

struct MsgGameData;

/// The player's real-name verification and limits. Until the account service has answered, the player counts as a
/// verified adult with a bound phone, so that nothing is blocked.
class Certificate {
public:
    static void SetCertificationData(bool isVerified, bool isAudit, int loginCode, int disableGuest);
    /// Takes the account service's identity check, {"verified", "is_adult", "age", "remaining_time",
    /// "nextCheckTime", "login_limited_code", ...}, and fires "certification_update".
    static void ApplyIdentityCheck(const engine::Json& answer, int disableGuest);
    /// Takes the server's switches from the hall's game data; other games' data changes nothing.
    static void SetGameData(const MsgGameData& gameData);

    static inline bool isCertification = true;
    static inline bool isAudit = true;  ///< An adult.
    static inline int authenAge = 35;
    static inline int loginLimitCode = 0;
    /// Seconds of play left before verification is required.
    static inline int leftTime = 20200819;

    static inline bool isBindPhone = true;
    static inline bool isNeedBindNumber = false;
    /// Guest accounts must bind a phone.
    static inline bool disableGuestAccount = false;
    static inline int bindNumberleftTime = 0;

    /// The next periodic check, in seconds since the program started.
    static inline int nextCheckTime = 0;
    static inline int checkInterval = 900;

    /// The verification window opens first at the next lobby visit.
    static inline bool isShowLobbyFirst = false;
    /// The verification window has a back button.
    static inline bool new_certification = false;
    // Whether each of the three limit tips may be closed.
    static inline bool login_auth_tip = false;
    static inline bool recharge_auth_tip = false;
    static inline bool game_adult = false;
};

}  // namespace Fish
