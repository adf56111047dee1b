// The hall's account service as the host itself asks it, with form posts. Its tokens are signed, and a token login
// checks the signature before anything else.

#include "standin/features/hall_account.h"

#include "engine/base/crypto.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "standin/features/guide.h"

namespace standin {
namespace {

constexpr const char* kHostAppId = "9999";
constexpr int kRefused = 1;
constexpr size_t kDeviceIdLength = 32;

WebResponse Refusal(const std::string& info) { return Json{{"result", {{"code", kRefused}, {"info", info}}}}; }

bool IsDeviceId(const std::string& uuid) {
    return uuid.size() == kDeviceIdLength && uuid.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

std::string RandomHex(Dice& dice, int digits) {
    std::string hex;
    for (int digit = 0; digit < digits; ++digit) hex += "0123456789abcdef"[dice.Range(0, 16)];
    return hex;
}

/// The guest account of a device, made on its first visit. Each visit hands out its token anew.
Account& GuestOf(Server& server, const std::string& uuid) {
    HallAccounts& hall = server.State<HallAccounts>();
    const auto known = hall.guests.find(uuid);
    Account* account = known == hall.guests.end() ? nullptr : server.accounts.Find(known->second);
    if (!account) {
        const int64_t userId = hall.nextGuest++;
        hall.guests[uuid] = userId;
        account = &server.accounts.Add({{"userId", userId},
                                        {"authorCode", RandomHex(server.dice, 16)},
                                        {"name", Format("Guest{0}", userId)},
                                        {"gold", 100000},
                                        {"madeAt", server.clock.Now()}});
        MarkNewGuest(server, *account);
    }
    account->token = SignedToken(*account);
    return *account;
}

/// The account that a token speaks for, if its signature holds and it is the one handed out last.
Account* Holder(Server& server, const std::string& token) {
    const std::optional<int64_t> userId = TryParseInt64(token.substr(0, token.find('.')));
    Account* account = userId ? server.accounts.Find(*userId) : nullptr;
    return account && token == SignedToken(*account) && token == account->token ? account : nullptr;
}

Json Login(const Account& account) {
    return {{"code", 0},
            {"userId", account.userId},
            {"token", account.token},
            {"jwttoken", "jwt." + Md5Hex(account.token)},
            {"authorCode", account.authorCode}};
}

// The host's own road.

bool IsHosts(const WebRequest& request) {
    return request.Param("appId") == kHostAppId && !request.Param("clientId").empty();
}

WebResponse CreateGuest(Server& server, const WebRequest& request) {
    if (!IsHosts(request)) return Refusal("Unknown application");
    if (!IsDeviceId(request.Param("uuid"))) return Refusal("Unknown device");
    const Account& account = GuestOf(server, request.Param("uuid"));
    return Json{{"result", {{"code", 0}, {"userId", account.userId}, {"token", account.token}}}};
}

WebResponse LoginByToken(Server& server, const WebRequest& request) {
    if (!IsHosts(request)) return Refusal("Unknown application");
    const Account* account = Holder(server, request.Param("token"));
    if (!account) return Refusal("The login has expired, please log in again");
    Json result = Login(*account);
    result.Set("tcpsrv", {{"ip", "127.0.0.1"}, {"port", server.ports.hall}});
    return Json{{"result", std::move(result)}};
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
