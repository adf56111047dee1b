#pragma once

#include <map>
#include <string>

#include "engine/base/json.h"
#include "host/foundation/prelude.h"

namespace Host {

/// Turns the hall's login into a fish game login when the player enters the fish game from the hall: login token,
/// social-id login, socket address, connection. Nobody is asked anything; any failure shows one box that leads back
/// to the hall. The lobby opens once the fish server has answered the login.
class FishLoginChain {
public:
    using Params = std::map<std::string, std::string>;

    static constexpr int kHallAppId = 9999;
    static constexpr int kHallGameId = 132;
    static constexpr int kTimeout = 30;  // Seconds.

    /// Starts the chain on the hall's login data, {"result": {"userId", "token", ...}}.
    static void InitFish(const std::string& loginData);
    static void OnSDKLoginResponse(const std::string& loginData);
    /// Takes the reply of the social-id login.
    static void loginFish(const std::string& json);
    static void SaveUserInfo();
    /// Sorted by key, "key=value" joined by "&". Values are percent-encoded where they would change the request;
    /// Base64 keeps its own characters.
    static std::string SerilizeDict(const Params& params);
    static void OnGetConnResponse(int code, const std::string& json);
    static void EnterFishSuccess();
    /// The identity check's answer, and whether guests must bind a phone.
    static void OnSDKCheckUserIdentifySucess(const Json& identity, int disableGuest);

    /// The one failure box of the chain; its button leaves the fish game.
    static void ShowFailure();

private:
    static void Listen(bool on);
};

}  // namespace Host
