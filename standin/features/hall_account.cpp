// The hall's account service. Tokens are signed, and a token login checks the signature before anything else.

#include "standin/features/hall_account.h"

#include "engine/base/crypto.h"
#include "engine/base/settings.h"

namespace standin {
namespace {

constexpr const char* kAppId = "9999";
constexpr int kRefused = 1;
constexpr size_t kDeviceIdLength = 32;

WebResponse Refusal(const std::string& info) { return Json{{"result", {{"code", kRefused}, {"info", info}}}}; }

bool IsDeviceId(const std::string& uuid) {
    return uuid.size() == kDeviceIdLength && uuid.find_first_not_of("0123456789abcdef") == std::string::npos;
}

/// Every login names this application and a client.
bool IsOurs(const WebRequest& request) {
    return request.Param("appId") == kAppId && !request.Param("clientId").empty();
}

std::string RandomHex(Dice& dice, int digits) {
    std::string hex;
    for (int digit = 0; digit < digits; ++digit) hex += "0123456789abcdef"[dice.Range(0, 16)];
    return hex;
}

WebResponse CreateGuest(Server& server, const WebRequest& request) {
    if (!IsOurs(request)) return Refusal("Unknown application");
    const std::string uuid = request.Param("uuid");
    if (!IsDeviceId(uuid)) return Refusal("Unknown device");
    HallAccounts& hall = server.State<HallAccounts>();
    auto [entry, isNew] = hall.guests.try_emplace(uuid, hall.nextGuest);
    Account* account = server.accounts.Find(entry->second);
    if (isNew || !account) {
        const int64_t userId = hall.nextGuest++;
        entry->second = userId;
        account = &server.accounts.Add({{"userId", userId},
                                        {"authorCode", RandomHex(server.dice, 16)},
                                        {"name", Format("Guest{0}", userId)},
                                        {"gold", 100000}});
    }
    account->token = SignedToken(*account);
    return Json{{"result", {{"code", 0}, {"userId", account->userId}, {"token", account->token}}}};
}

WebResponse LoginByToken(Server& server, const WebRequest& request) {
    if (!IsOurs(request)) return Refusal("Unknown application");
    const std::string token = request.Param("token");
    const std::optional<int64_t> userId = TryParseInt64(token.substr(0, token.find('.')));
    Account* account = userId ? server.accounts.Find(*userId) : nullptr;
    if (!account || token != SignedToken(*account) || token != account->token)
        return Refusal("The login has expired, please log in again");
    return Json{{"result",
                 {{"code", 0},
                  {"userId", account->userId},
                  {"token", token},
                  {"jwttoken", "jwt." + Md5Hex(token)},
                  {"authorCode", account->authorCode},
                  {"tcpsrv", {{"ip", "127.0.0.1"}, {"port", server.ports.hall}}}}}};
}

const Feature hallAccount("hall_account", [](Server& server) {
    server.web.On(HallAccounts::kGuestPath, CreateGuest);
    server.web.On(HallAccounts::kTokenPath, LoginByToken);
});

}  // namespace

std::string SignedToken(const Account& account) {
    const std::string signature =
        Md5Hex(Format("{0}|{1}|{2}", account.userId, account.authorCode, Settings::GetString("signing.key")));
    return Format("{0}.{1}", account.userId, signature);
}

}  // namespace standin
