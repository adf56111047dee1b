#pragma once

#include <string>

#include "host/foundation/configs.h"
#include "host/startup/sdk/native/native_side.h"

namespace Host {

/// Logs the player in to the hall, through the native SDK or straight at the account service. Either way ends with the
/// script event "ShowAntiAddiction", or with NativeEvents::kLoginFailed or kWebLoginFailed.
class LoginManager {
public:
    static void Describe(Class<LoginManager>& c);

    // Through the native SDK.
    /// Alone among these, it opens the waiting window.
    static void LoginByType(const std::string& type);
    static void LoginByApple();
    static void LoginByWeChat();
    static void LoginByGuest();
    /// With the stored token.
    static void LoginByTokenOwer();
    static void LoginByLiveAccountId(const std::string& account, const std::string& pwd);
    /// Takes the text of NativeEvents::kLoginSuccess. An unusable one changes nothing and raises kLoginFailed.
    static void LoginSuc(const std::string& message);
    /// Takes the login of the platforms that pass on the service's reply as "responseData".
    static void loginIos(const std::string& message);

    // Straight at the account service.
    static void TestLogin() { LoginLogic(); }
    /// As a guest.
    static void LoginLogic();
    static void LoginByToken(const std::string& token);

    /// Connects the hall socket.
    static void EnterHall();
    /// Leaves the hall for the login state.
    static void LogoutLogic();
    /// The same, and has the native SDK forget the login.
    static void Logout();

    static void ShareUrl(const std::string& url, const std::string& scene, const std::string& title,
                         const std::string& desc, const std::string& content, const std::string& picResPath);
    static void SharePic(const std::string& path, const std::string& scene, const std::string& title,
                         const std::string& desc, const std::string& content);

    static bool isChangeAccount() { return isChange; }
    static std::string getCliendID() { return Configs::clientId(); }
    static std::string getSdkLoginUrl() { return Configs::loginUrl(); }
    static void setLoginUrl(const OptionalText& url) { loginUrl = url.value_or(loginUrl); }
    static bool isInstallWC();
    static bool isShowAppleLogin();
    // This build has no login by phone, but the scripts may ask for one.
    static void getSmsCode(const std::string& /*phone*/) {}
    static void LoginByPhone(const std::string& /*phone*/, const std::string& /*code*/) {}

    /// Of the web logins; when empty, the next one takes Configs::loginUrl.
    static inline std::string loginUrl;
    /// From a logout or a failed native login until the next successful login.
    static inline bool isChange = false;

private:
    enum class Step { CreateGuest, LogIn };

    static void Post(Step step, const std::string& uuid, const OptionalText& token);
    static void LoginResult(Step step, bool ok, const std::string& text);
    static Json generatePluginData(const Json& login);
    static void EnterGame(const std::string& loginData);
};

}  // namespace Host
