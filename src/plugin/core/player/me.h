#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/value.h"
#include "plugin/core/player/certificate.h"
#include "plugin/core/prelude.h"

namespace engine {
template <class T>
class Class;
}

namespace Fish {

struct MsgChg;
struct MsgGameData;
struct MsgUserInfo;

/// The profile of the player who is logged in on this device. These are the server's balances; the counters on
/// screen lag behind them while payouts fly.
class Me {
public:
    static void Describe(Class<Me>& c);

    static void SetUserInfo(const MsgUserInfo& message);
    /// Takes the fish game's data, or the hall's support text.
    static void SetGameData(const MsgGameData& message);
    /// Ignores a change that is another player's.
    static void ChangeData(const MsgChg& message);
    static void SetGold(int64_t total);
    /// The balances as last stored.
    static int64_t HandlerGetGold() { return gold; }
    static int64_t HandlerGetDiamond() { return diamond; }

    /// Forgets the account and its stored login.
    static void ForceLogout();
    static void ClearLoginInfo();

    // Identity.
    static inline int64_t userId = 0;
    static inline int userType = 0;
    static inline int64_t mobile = 0;  ///< 0 when no phone is bound.
    static inline std::string name;
    static inline std::string createTime;
    static inline std::string headUrl;
    static inline int sex = 0;
    static inline int charm = 0;
    static constexpr bool& verified = Certificate::isCertification;
    static constexpr int& authenLimit = Certificate::loginLimitCode;
    static constexpr int& authenAge = Certificate::authenAge;

    // Balances.
    static inline int64_t gold = 0;
    static inline int64_t diamond = 0;
    static inline int conch = 0;
    static inline int medal = 0;  ///< The server calls it "coupon".
    /// Out of gold and waiting for the relief (`Benefit`, which keeps it). The fire gate reads it.
    static inline bool isBankrupt = false;

    // Progress.
    static inline int level = 1;
    static inline int exp = 0;
    static inline int weaponId = 2101;
    static inline bool isNewLevel = false;  ///< The next three apply instead of `level` and `exp`.
    static inline int newLevel = 0;
    static inline int64_t newExp = 0;
    static inline int64_t newTotalExp = 0;

    // VIP.
    static inline int vipLevel = 0;
    static inline std::string vipName;
    static inline int vipExp = 0;
    static inline int vipExpCurrent = 0;  ///< Gathered within the current level.
    static inline int vipExpNext = 0;
    static inline int super_vip = -1;
    static inline Value highVipBack;  ///< The returning VIP's offer, for the scripts; nil without one.

    // Memberships and offers. Times are Unix seconds.
    static inline bool isMonthMember = false;
    static inline int monthMemRemainDays = 0;
    static inline bool monthMemCanCheckin = false;
    static inline int64_t auto_fire_end_ts = 0;
    static inline int64_t investNewUserEndTS = 0;
    static inline bool laserSaleStatus = false;
    static inline std::string cake_blessing_type;

    // What the client shows.
    static inline bool isShowSkillUseDiamond = true;  ///< Ask before a skill spends diamonds.
    static inline bool isShowCorsirPanel = true;
    static inline bool isShowMonopolyPanel = true;
    static inline bool showChat = false;
    static inline int furyLevel = 1;
    static inline std::string communicate;  ///< The customer-support text.

    // Written by the scripts only.
    static inline std::string verifyEvent;  ///< Prefix of the events that answer a native dialog.
    static inline bool isWeekMember = false;
    static inline int weekMemRemainDays = 0;
    static inline bool weekMemCanCheckin = false;
    static inline bool weekMemIsDiscount = false;
    static inline int show_zhounianqing_gunlv = 0;
};

}  // namespace Fish
