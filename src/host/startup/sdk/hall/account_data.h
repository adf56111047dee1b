#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/json.h"
#include "host/foundation/core/singleton.h"

namespace Host {

/// The hall account of the last login.
class AccountData : public Singleton<AccountData> {
public:
    static void Describe(Class<AccountData>& c);

    // Both store the tokens too. They throw, and change nothing, when a member is missing or unusable.
    /// From a reply of the account service.
    void ParseData(const std::string& text);
    /// From the native login message.
    void ParseSdkData(const std::string& text);

    // From the protected store, so they outlast the run.
    std::string Token() const;
    std::string JwtToken() const;

    // The hall server.
    std::string ip;
    int port = 0;

    int64_t userId = 0;
    /// Sent with every hall request.
    int gameId = 9999;
    std::string authorCode;

private:
    void Take(const Json& login, const Json& serverIp, const Json& serverPort);
};

/// A member that a login must carry; throws when it is missing or null.
const Json& RequiredMember(const Json& login, std::string_view key);
/// The native side sends the user id as text, the account service as a number. None when it is neither.
std::optional<int64_t> UserIdOf(const Json& value);

}  // namespace Host
