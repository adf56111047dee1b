#pragma once

#include <string>

#include "standin/server.h"

namespace standin {

/// What the account service knows of a player's real name. Every account starts as a verified adult; a test that
/// wants another makes it unverified, with the hour of trial play that an unverified player has.
struct Verification {
    static constexpr int kTrialSeconds = 3600;
    static constexpr int kCheckPeriod = 900;
    static constexpr int kAdult = 30;

    static constexpr const char* kSavedAs = "verification";
    Json Save() const {
        return {{"verified", verified}, {"age", age},           {"remainingTime", remainingTime},      {"bxb", bxb},
                {"name", name},         {"idNumber", idNumber}, {"loginLimitedCode", loginLimitedCode}};
    }
    void Load(const Json& saved) {
        verified = saved.GetBool("verified", verified);
        age = saved.GetInt("age", age);
        remainingTime = saved.GetInt("remainingTime", remainingTime);
        loginLimitedCode = saved.GetInt("loginLimitedCode");
        bxb = saved.GetInt("bxb");
        name = saved.GetString("name");
        idNumber = saved.GetString("idNumber");
    }

    bool verified = true;
    int age = kAdult;
    int remainingTime = kTrialSeconds;
    /// 0, or the limit that keeps the player out: 30003 play time used up, 30004 and 30005 the minors' limits.
    int loginLimitedCode = 0;
    /// Guests must bind a phone.
    int bxb = 0;
    std::string name, idNumber;
};

}  // namespace standin
