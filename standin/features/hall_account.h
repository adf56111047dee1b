#pragma once

#include <map>
#include <string>

#include "standin/server.h"

namespace standin {

/// The hall's account service: guest accounts by device id, and the login by token. The host's own requests are
/// form posts; the native SDK's are signed queries.
struct HallAccounts {
    static constexpr const char* kGuestPath = "/open/v4/user/createGuest";
    static constexpr const char* kTokenPath = "/open/v4/user/loginByToken";
    static constexpr const char* kNativeGuestPath = "/open/v4/user/ios/creategt";
    static constexpr const char* kNativeTokenPath = "/open/v4/user/ios/lbtoken";

    /// The guest account of each device id.
    std::map<std::string, int64_t> guests;
    int64_t nextGuest = 20001;
};

/// What the service hands out: the user id and a signature of it, so that a token can be checked without a list.
std::string SignedToken(const Account& account);

/// The "code" that signs a query of these parameters, as the service's clients make it.
std::string QuerySignature(const std::map<std::string, std::string>& params);

}  // namespace standin
