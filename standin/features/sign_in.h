#pragma once

#include "standin/server.h"

namespace standin {

/// An account's month of sign-in: the days taken, and whether today's is.
struct SignInState {
    static constexpr const char* kSavedAs = "sign_in";
    Json Save() const { return {{"days", days}, {"takenToday", takenToday}}; }
    void Load(const Json& saved) {
        days = saved.GetInt("days");
        takenToday = saved.GetBool("takenToday");
    }

    int days = 0;
    bool takenToday = false;
};

}  // namespace standin
