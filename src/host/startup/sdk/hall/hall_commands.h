#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/startup/sdk/native/native_side.h"

namespace Host {

/// The native commands that both of the hall's bridges word alike. Nothing is returned: answers come as messages.
class HallCommands {
public:
    /// Sends a command: an object whose first member is "cmd".
    virtual void OnCallNativeFunction(const Json& json) = 0;

    // Each of these reports the start of a login to analytics first.
    void LoginByType(const std::string& type);
    void LoginByApple() { LoginByType("apple"); }
    void LoginByGuest() { LoginByType("vkGuest"); }
    /// With the stored token.
    void LoginByToken();

    void Certification(const std::string& citizenId, const std::string& citizenName);
    void GaSdkSetUserId(const std::string& userId, const std::string& jwtToken);
    void GaSdkTrak(const std::string& eventKey, const std::string& eventInfo);
    void sendBiLog(const std::string& actionId, const Json& parameters, const OptionalText& dicStr);
    void SetUUID(int64_t userid);
    void SetVersion(const std::string& version);
    void RegisterApp(const std::string& id, const std::string& appSecret);
    void GetSchemeStr();
    void OpenAppStore(const std::string& url);
    void GetSmsCodeByMobile(const std::string& mobileNumber);
    void MobileLogin(const std::string& mobileNumber, const std::string& smsCode);

    // These two go to the activity, and do nothing until one is bound.
    void BIReport(const std::string& eventId, const std::optional<std::vector<std::string>>& extend) const;
    OptionalText SetBILog() const;

protected:
    ~HallCommands() = default;

    static void ReportLoginStart();
    // A price or count of a payment, given as text. Throws when it is not a number.
    static float ParsePrice(const std::string& text);
    static int ParseCount(const std::string& text);
    static Json PayCommand(float proPrice, int proCount, const std::string& proId, const std::string& proName,
                           int64_t userId, int gameId, const OptionalText& appInfo);
    static Json InitCommand();
    // While the console is on, and without credentials.
    static void TraceCommand(const Json& command);
    static void TraceMessage(const std::string& text);

    std::optional<NativeHandle> SDKJo;
};

}  // namespace Host
