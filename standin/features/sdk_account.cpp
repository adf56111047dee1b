// The account service of the fish game and of the desktop's native SDK. Queries are signed; logins end in a token.

#include "standin/features/sdk_account.h"

#include "engine/base/codec.h"
#include "engine/base/crypto.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "standin/features/guide.h"
#include "standin/features/hall_account.h"

namespace standin {
namespace {

constexpr int kRefused = 1;
constexpr const char* kAppId = "10010";

// The code is the same for every refusal, so only the info text tells them apart.
WebResponse Refusal(const std::string& info) { return Json{{"result", {{"code", kRefused}, {"info", info}}}}; }
// Adds the code to the handler's own fields, so a handler passes only its payload, or nothing.
WebResponse Accepted(Json result = Json::Object()) {
    result.Set("code", 0);
    return Json{{"result", std::move(result)}};
}

// Makes one byte of each character from its low 8 bits: é, two bytes in UTF-8, becomes the single
// byte E9. Characters above U+00FF lose their upper bits.
std::string Latin1(std::string_view text) {
    std::string bytes;
    for (const char32_t character : DecodeUtf8(text)) bytes += static_cast<char>(character & 0xFF);
    return bytes;
}

/// Signed, for this application, with a client: or else the reason why not.
std::optional<std::string> Unusable(const WebRequest& request) {
    // The signature travels among the parameters it signs, under "code", which QuerySignature
    // leaves out.
    const auto code = request.params.find("code");
    if (code == request.params.end() || code->second != QuerySignature(request.params)) return "Bad signature";
    if (request.Param("appId") != kAppId || request.Param("clientId").empty()) return "Unknown application";
    return std::nullopt;
}

using Handler = std::function<WebResponse(Server&, const WebRequest&, SdkAccounts&)>;

// Lets a query through to the handler only if Unusable finds nothing against it, so the handlers
// do not look at the signature themselves. The handler is captured by value because the table of
// routes is gone by the time queries arrive.
WebService::Handler Checked(Handler handler) {
    return [handler](Server& server, const WebRequest& request) -> WebResponse {
        if (const std::optional<std::string> why = Unusable(request)) return Refusal(*why);
        return handler(server, request, server.State<SdkAccounts>());
    };
}

// The id is used up at once and also ends the name: "Guest" with id 30001 becomes Guest30001. As
// nextUser is saved, ids go on from there after a restart.
Account& NewAccount(Server& server, SdkAccounts& sdk, const std::string& name) {
    const int64_t userId = sdk.nextUser++;
    std::string authorCode;
    for (int digit = 0; digit < 16; ++digit) authorCode += "0123456789abcdef"[server.dice.Range(0, 16)];
    return server.accounts.Add({{"userId", userId},
                                {"authorCode", authorCode},
                                {"name", Format("{0}{1}", name, userId)},
                                {"gold", 100000},
                                {"madeAt", server.clock.Now()}});
}

WebResponse TokenOf(Account& account) {
    // A token of the usual form is kept, so a login on a second device does not end the first one.
    // An empty token, or one that does not start with "token-", is replaced.
    if (account.token.empty() || account.token.rfind("token-", 0) != 0) account.token = SignedToken(account);
    return Accepted({{"userId", account.userId}, {"token", account.token}});
}

WebResponse CreateGuest(Server& server, const WebRequest& request, SdkAccounts& sdk) {
    const std::string uuid = request.Param("uuid");
    if (uuid.empty()) return Refusal("Unknown device");
    // Testing with contains keeps the lookup from adding an empty entry. If the device is known
    // but its account is not found, a new account takes its place below.
    Account* account = sdk.guests.contains(uuid) ? server.accounts.Find(sdk.guests[uuid]) : nullptr;
    if (!account) {
        account = &NewAccount(server, sdk, "Guest");
        sdk.guests[uuid] = account->userId;
        // Reached only when an account has just been made, so a returning guest is not marked as
        // new.
        MarkNewGuest(server, *account);
    }
    return TokenOf(*account);
}

WebResponse LoginByToken(Server& server, const WebRequest& request, SdkAccounts& sdk) {
    const std::string token = request.Param("token");
    // An empty token is never searched for, since an account that has not logged in yet may hold
    // an empty one.
    Account* account = token.empty() ? nullptr : server.accounts.FindByToken(token);
    if (!account) return Refusal("The login has expired, please log in again");
    std::string mobile;
    // The map is keyed by number, so the player's is found by walking it. If several are bound to
    // one player, the last in key order is reported.
    for (const auto& [number, phone] : sdk.phones)
        if (phone.userId == account->userId) mobile = number;
    return Accepted({{"userId", account->userId},
                     {"userType", mobile.empty() ? 0 : 1},
                     {"token", token},
                     {"jwttoken", "jwt." + Md5Hex(token)},
                     {"authorCode", account->authorCode},
                     {"userPwd", "******"},
                     {"mobile", mobile},
                     {"server", "127.0.0.1"},
                     {"port", server.ports.hall}});
}

WebResponse CheckPassword(Server& server, const WebRequest& request, SdkAccounts& sdk) {
    const auto phone = sdk.phones.find(request.Param("mobile"));
    // An unknown number and a wrong password get the same answer. The number is passed along
    // because the hash covers it too.
    if (phone == sdk.phones.end() || !phone->second.Accepts(phone->first, request.Param("password")))
        return Refusal("Wrong phone number or password");
    return TokenOf(server.accounts.At(phone->second.userId));
}

WebResponse SendCode(Server& server, const WebRequest& request, SdkAccounts& sdk) {
    const std::string mobile = request.Param("mobile");
    if (mobile.size() != 11) return Refusal("Not a phone number");
    std::string code;
    for (int digit = 0; digit < 6; ++digit) code += static_cast<char>('0' + server.dice.Range(0, 10));
    // A new code replaces the one before it, so only the last one sent to a number works.
    sdk.codes[mobile] = code;
    return Accepted();
}

// A match erases the code, so it works once; a mismatch leaves it in place.
bool TakeCode(SdkAccounts& sdk, const std::string& mobile, const std::string& code) {
    const auto sent = sdk.codes.find(mobile);
    if (sent == sdk.codes.end() || sent->second != code) return false;
    sdk.codes.erase(sent);
    return true;
}

// Serves as login and sign-up in one: the first right code for an unknown number makes a "Player"
// account and ties the number to it, and later ones lead back to that account.
WebResponse CheckCode(Server& server, const WebRequest& request, SdkAccounts& sdk) {
    const std::string mobile = request.Param("mobile");
    if (!TakeCode(sdk, mobile, request.Param("vcode"))) return Refusal("Wrong verification code");
    if (!sdk.phones.contains(mobile)) sdk.phones[mobile] = {NewAccount(server, sdk, "Player").userId, ""};
    return TokenOf(server.accounts.At(sdk.phones[mobile].userId));
}

WebResponse ChangePassword(Server&, const WebRequest& request, SdkAccounts& sdk) {
    const std::string mobile = request.Param("mobile");
    // The number is tested first, so a code is not used up for a number without an account.
    if (!sdk.phones.contains(mobile) || !TakeCode(sdk, mobile, request.Param("vcode")))
        return Refusal("Wrong verification code");
    // Replacing the whole Phone also empties passwordHash. A hash left over from a loaded save
    // would otherwise keep the old password in force, since Accepts prefers it.
    sdk.phones[mobile] = {sdk.phones[mobile].userId, request.Param("password")};
    return Accepted();
}

WebResponse BindPhone(Server& server, const WebRequest& request, SdkAccounts& sdk) {
    const std::string snsId = request.Param("snsId");
    if (!snsId.starts_with("mobile:")) return Refusal("Unknown kind of binding");
    // 7 is the length of "mobile:".
    const std::string mobile = snsId.substr(7);
    const std::optional<int64_t> userId = TryParseInt64(request.Param("userId"));
    if (!userId || !server.accounts.Find(*userId)) return Refusal("Unknown player");
    if (sdk.phones.contains(mobile)) return Refusal("The phone number is bound already");
    // Comes last because TakeCode uses the code up; a query refused for another reason leaves it
    // valid.
    if (!TakeCode(sdk, mobile, request.Param("vcode"))) return Refusal("Wrong verification code");
    sdk.phones[mobile] = {*userId, request.Param("passwd")};
    return Accepted();
}

WebResponse LoginBySocialId(Server& server, const WebRequest& request, SdkAccounts& sdk) {
    const std::string snsId = request.Param("snsId");
    // Wants a colon with something after it: "a:42" passes, "42" and "a:" do not.
    if (snsId.find(':') == std::string::npos || snsId.ends_with(":")) return Refusal("No social id");
    Account* account = sdk.socialIds.contains(snsId) ? server.accounts.Find(sdk.socialIds[snsId]) : nullptr;
    if (!account) {
        account = &NewAccount(server, sdk, "Player");
        sdk.socialIds[snsId] = account->userId;
    }
    return TokenOf(*account);
}

WebResponse BindSocialId(Server& server, const WebRequest& request, SdkAccounts& sdk) {
    const std::optional<int64_t> userId = TryParseInt64(request.Param("userId"));
    if (!userId || !server.accounts.Find(*userId)) return Refusal("Unknown player");
    // Inserts only when the id is free, so a bound id keeps its player. Binding it again is
    // refused even for the same player.
    if (!sdk.socialIds.try_emplace(request.Param("snsId"), *userId).second) return Refusal("Bound already");
    return Accepted();
}

// Keeps no record of the order; the ids in the answer are made from the client's own, so order 42
// gives P42 and 42.
WebResponse Order(Server& server, const WebRequest& request, SdkAccounts&) {
    const std::optional<int64_t> userId = TryParseInt64(request.Param("userId"));
    if (!userId || !server.accounts.Find(*userId)) return Refusal("Unknown player");
    const std::string order = request.Param("prodOrderId");
    return Accepted({{"chargeInfo", {{"platformOrderId", "P" + order}, {"chargeData", {{"orderIosCode", order}}}}}});
}

// With the number in it, the same password hashes differently for two phones. Saves hold these
// hashes, so a change to the format would shut out every phone loaded from one.
std::string PasswordHash(const std::string& mobile, const std::string& password) {
    return Sha1Hex(Format("{0}|{1}", mobile, password));
}

const Feature sdkAccount("sdk_account", [](Server& server) {
    const std::pair<const char*, Handler> routes[] = {
        {"/open/v4/user/ios/creategt", CreateGuest},
        {"/open/v4/user/ios/lbtoken", LoginByToken},
        {"/open/v4/user/ios/checkpd", CheckPassword},
        {"/open/v4/user/sendSmsVerifyCode", SendCode},
        {"/open/v5/user/ios/senscode", SendCode},
        {"/open/v4/user/checkSmsVerifyCode", CheckCode},
        {"/open/v4/user/ios/changepd", ChangePassword},
        {"/open/v6/user/ios/dobbsnid", BindPhone},
        {"/open/v6/user/LoginBySnsIdNoVerify", LoginBySocialId},
        {"/open/v6/user/bindBySnsId", BindSocialId},
        {"/open/v4/sk/ios/order", Order},
        {"/open/v4/sk/ios/order/v3", Order},
    };
    for (const auto& [path, handler] : routes) server.web.On(path, Checked(handler));
    // The messaging platform is not one that a stand-in can ask.
    server.web.On("/open/v3/user/ios/psid", [](Server&, const WebRequest&) { return Refusal("Unavailable"); });
});

}  // namespace

// Only one of the two fields counts: the hash after a load, or the plain password when it was set
// since then.
bool SdkAccounts::Phone::Accepts(const std::string& mobile, const std::string& given) const {
    return passwordHash.empty() ? password == given : passwordHash == PasswordHash(mobile, given);
}

Json SdkAccounts::Save() const {
    Json savedPhones = Json::Object();
    for (const auto& [mobile, phone] : phones) {
        // A phone still as it was loaded has no plain password, so its hash is written back
        // unchanged.
        const std::string hash = phone.passwordHash.empty() ? PasswordHash(mobile, phone.password) : phone.passwordHash;
        savedPhones.Set(mobile, {{"userId", phone.userId}, {"passwordHash", hash}});
    }
    // The SMS codes are left out, so one sent before a restart no longer works after it.
    return {{"phones", savedPhones},
            {"guests", SaveMap(guests)},
            {"socialIds", SaveMap(socialIds)},
            {"nextUser", nextUser}};
}

void SdkAccounts::Load(const Json& saved) {
    // Drops the sample phone that the map starts with, so the saved phones replace it rather than
    // join it. A save without phones leaves the sample in place.
    if (saved["phones"].IsObject()) phones.clear();
    for (const auto& [mobile, phone] : saved["phones"].Members())
        phones[mobile] = {phone.GetInt64("userId"), "", phone.GetString("passwordHash")};
    LoadMap(saved["guests"], guests);
    LoadMap(saved["socialIds"], socialIds);
    nextUser = saved.GetInt64("nextUser", nextUser);
}

// The pairs join in the map's key order, so b=2 and a=1 give "a=1&b=2". The text is then wrapped,
// encrypted with DES, put in Base64, hashed with MD5 and raised to upper case. The client must
// take the same steps in the same order, or Unusable refuses its queries.
std::string QuerySignature(const std::map<std::string, std::string>& params) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : params)
        if (key != "code") pairs.push_back(key + "=" + value);
    std::string wrapped =
        Latin1(Settings::GetString("signing.prefix") + Join(pairs, "&") + Settings::GetString("signing.suffix"));
    // Pads with the character '0', not with zero bytes, and adds at least one: in blocks of 8, 21
    // bytes get 3 more and 24 get 8.
    wrapped.append(kDesBlockSize - wrapped.size() % kDesBlockSize, '0');
    // A DES key is as long as a block, 8 bytes, so the rest of the setting is cut off.
    const std::string key = Latin1(Settings::GetString("signing.key")).substr(0, kDesBlockSize);
    return ToUpper(Md5Hex(Base64Encode(DesEncrypt(wrapped, key))));
}

}  // namespace standin
