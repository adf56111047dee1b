#pragma once

#include <map>
#include <string>

#include "standin/server.h"

namespace standin {

/// The account service as the fish game and the native SDK use it: guests by device, phones with passwords and SMS
/// codes, social ids, token logins and store orders. Every query must carry the service's signature.
struct SdkAccounts {
    struct Phone {
        int64_t userId = 0;
        std::string password;
        /// What a saved account has in place of its password, which is never written.
        std::string passwordHash;

        bool Accepts(const std::string& mobile, const std::string& given) const;
    };

    static constexpr const char* kSavedAs = "sdk_accounts";
    Json Save() const;
    void Load(const Json& saved);

    /// By mobile number; the sample account has one.
    std::map<std::string, Phone> phones{{"13800000001", {kSampleUserId, "coral-reef"}}};
    /// The SMS code last sent to each mobile number.
    std::map<std::string, std::string> codes;
    /// By device id and by social id.
    std::map<std::string, int64_t> guests, socialIds;
    int64_t nextUser = 30001;
};

/// What the account service signs a query with, as the client computes it over the decoded pairs.
std::string QuerySignature(const std::map<std::string, std::string>& params);

}  // namespace standin
