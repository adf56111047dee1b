#pragma once

#include <map>
#include <string>

#include "standin/server.h"

namespace standin {

/// The hall's account service as the host itself asks it: guest accounts by device id, and the login by token.
struct HallAccounts {
    static constexpr const char* kGuestPath = "/open/v4/user/createGuest";
    static constexpr const char* kTokenPath = "/open/v4/user/loginByToken";

    static constexpr const char* kSavedAs = "hall_accounts";
    Json Save() const { return {{"guests", SaveMap(guests)}, {"nextGuest", nextGuest}}; }
    void Load(const Json& saved) {
        LoadMap(saved["guests"], guests);
        nextGuest = saved.GetInt64("nextGuest", nextGuest);
    }

    /// The guest account of each device id.
    std::map<std::string, int64_t> guests;
    int64_t nextGuest = 20001;
};

/// What the service hands out: the user id and a signature of it, so that a token can be checked without a list.
std::string SignedToken(const Account& account);

}  // namespace standin
