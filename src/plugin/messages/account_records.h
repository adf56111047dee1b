#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/ordered_map.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "bind_user": the socket is bound to the user.
struct MsgBindUser : MsgBase {};

/// "logout": the server ends the session.
struct MsgLogout : MsgBase {
    std::string reason;
    bool isForce = false;
    bool isReload = false;
    int code = 0;
    std::string info;

    static void Describe(Fields<MsgLogout>& f);
};

/// "user_info": the local player's account data.
struct MsgUserInfo : MsgBase {
    /// The account.
    struct UData {
        /// The VIP level and the progress to the next.
        struct VipInfo {
            int level = 0;
            std::string name;
            int exp = 0;
            int expCurrent = 0;
            int expNext = 0;

            static void Describe(Fields<VipInfo>& f);
        };

        /// A membership card.
        struct MemberInfo {
            bool isMember = false;
            int remainDays = 0;
            bool canCheckin = false;
            bool isDiscount = false;

            static void Describe(Fields<MemberInfo>& f);
        };

        /// The reliefs taken and allowed.
        struct Assistance {
            int count = 0;
            int limit = 0;

            static void Describe(Fields<Assistance>& f);
        };

        std::string email;
        std::string pdevid;
        std::string mdevid;
        int isbind = 0;
        std::string snsId;
        std::string name;
        std::string source;
        int64_t diamond = 0;
        std::string address;
        int sex = 0;
        int state = 0;
        int payCount = 0;
        std::string snsinfo;
        int vip = 0;
        int super_vip = -1;
        int dayang = 0;
        std::string idcardno;
        std::string phonenumber;
        std::string truename;
        std::string detect_phonenumber;
        std::string lang;
        std::string country;
        std::string signature;
        int set_name_sum = 0;
        int medal = 0;
        int coupon = 0;
        std::string purl;
        int beauty = 0;
        int charm = 0;
        std::string password;
        std::string myRealName;
        std::string myCardNo;
        std::string wxmpappid;
        int conch = 0;
        int64_t coin = 0;
        int64_t chip = 0;  ///< Gold.
        bool isBeauty = false;
        VipInfo vipInfo;
        MemberInfo memberInfo;
        MemberInfo weekMemberInfo;
        Assistance assistance;

        static void Describe(Fields<UData>& f);
    };

    int gameId = 0;
    int64_t userId = 0;
    std::string loc;
    UData udata;

    static void Describe(Fields<MsgUserInfo>& f);
};

/// "chg": a player's properties change; -1 stands for no change.
struct MsgChg : MsgBase {
    /// The new totals of the currencies.
    struct Ud {
        int64_t chip = -1;
        int64_t diamond = -1;
        int coupon = -1;
        int charm = -1;
        int conch = -1;

        static void Describe(Fields<Ud>& f);
    };

    /// Experience and level.
    struct Gd {
        int exp = -1;  ///< Gained, not the total.
        int level = -1;

        static void Describe(Fields<Gd>& f);
    };

    int gameId = 0;
    int64_t userId = 0;
    int fish_catch = -1;
    std::optional<Ud> ud;
    std::optional<Gd> gd;
    engine::OrderedMap<int, int> itm;  ///< New count by item id.

    static void Describe(Fields<MsgChg>& f);
};

/// "user_setName": the answer to a change of name.
struct MsgUserSetName : MsgBase {
    int code = 0;
    int isFree = 0;
    std::string name;

    static void Describe(Fields<MsgUserSetName>& f);
};

/// "user_setPurl": the answer to a change of head picture.
struct MsgUserSetPurl : MsgBase {
    int code = 0;
    int isUpload = 0;
    std::string purl;

    static void Describe(Fields<MsgUserSetPurl>& f);
};

/// "user_setSex": the answer to a change of sex.
struct MsgUserSex : MsgBase {
    int sex = 0;
    int code = 0;

    static void Describe(Fields<MsgUserSex>& f);
};

/// "user_freeSetName": whether a change of name is free.
struct MsgUserFreeSetName : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgUserFreeSetName>& f);
};

/// The personal panel's change of name.
struct MsgPersonalSetName : MsgUserSetName {
    static void Describe(Fields<MsgPersonalSetName>& f);
};

/// The personal panel's change of head picture.
struct MsgPersonalSetHead : MsgUserSetPurl {
    static void Describe(Fields<MsgPersonalSetHead>& f);
};

/// The personal panel's change of sex.
struct MsgPersonalSex : MsgUserSex {
    static void Describe(Fields<MsgPersonalSex>& f);
};

/// Whether the personal panel's change of name is free.
struct MsgPersonalFreeSetName : MsgUserFreeSetName {
    static void Describe(Fields<MsgPersonalFreeSetName>& f);
};

/// The answer to a real-name certification.
struct MsgRealNameCert : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgRealNameCert>& f);
};

/// The client is verified. Reading it stores the level and experience in `Me`.
struct MsgVerifyClient : MsgBase {
    int gameId = 0;
    int64_t userId = 0;

    static void Describe(Fields<MsgVerifyClient>& f);
};

/// The native SDK's identity check, with the play and payment limits for minors.
struct MsgCheckIdentify : MsgBase {
    bool verified = false;
    bool is_adult = false;
    bool is_holiday = false;
    bool is_limited = false;
    bool allow_charge = false;
    std::string citizen_id;
    std::string sex;
    std::string login_limited_msg;
    std::string charge_limited_msg;
    int age = 0;
    int birthday = 0;
    int online_time = 0;
    int nextCheckTime = 0;  ///< Seconds until the next check.
    int pay_limit = 0;
    int64_t month_pay_limit = 0;
    int day_amount = 0;
    int month_amount = 0;
    int64_t remaining_charge = 0;
    int expires_in = 0;
    int login_limited_code = 0;
    int charge_limited_code = 0;
    int limit_time = 0;
    int remaining_time = 0;
    std::map<std::string, std::string> tips;

    static void Describe(Fields<MsgCheckIdentify>& f);
};

}  // namespace Fish
