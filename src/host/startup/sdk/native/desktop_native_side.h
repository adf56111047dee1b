#pragma once

#include <deque>
#include <string>

#include "host/startup/sdk/native/native_side.h"

namespace Host {

/// The native side of the desktop build, in the process: it answers each command once, in a later frame, as the
/// phone's would. Guest, token, password and SMS logins go to the account service; clipboard, free disk space and
/// opening an address are the desktop's own, and so are
/// the battery's readings and the way to customer support. A payment shows a sheet of its own, whose Pay goes to the
/// platform's payment service. What a desktop cannot do is answered with its failure or
/// cancel message.
class DesktopNativeSide final : public NativeSide {
public:
    Json Call(std::string_view target, std::string_view method, const std::vector<Json>& arguments) override;
    void Subscribe(std::string_view target, std::string_view method, TextCallback callback) override;

    /// Hands over the answers that are due; the frame does it by itself.
    static void DeliverAnswers();
    /// Forgets the answers that are not yet handed over, as the program closes: they would otherwise reach the
    /// receivers of a game that is made after it in the same process.
    static void DropAnswers();

private:
    void Command(const Json& command);
    Json FrameworkCall(std::string_view method, const std::vector<Json>& arguments);
    static Json LocationCall(std::string_view method);
    Json SupportCall(std::string_view method, const std::vector<Json>& arguments);
    /// Queues an answer for the next frame.
    static void Answer(Json message);
    /// Logs in at the account service: one request, and then the login by the token it gives.
    static void WebLogin(const std::string& path, Json pairs);
    static void TokenLogin(const std::string& token);
    static void LoginFailed(const std::string& info);
    /// Shows the payment sheet over the game. Pay asks the platform's payment service, which delivers the order;
    /// Cancel answers that the player gave up.
    static void ShowPaymentSheet(const Json& command);

    /// The customer-support site that the support's set-up named.
    std::string supportSite_;
};

}  // namespace Host
