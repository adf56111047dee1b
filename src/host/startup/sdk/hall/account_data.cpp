#include "host/startup/sdk/hall/account_data.h"

#include "engine/base/error.h"
#include "engine/scene/registry.h"
#include "host/foundation/util/data_storage.h"

namespace Host {

void AccountData::ParseData(const std::string& text) {
    const Json reply = Json::Parse(text);
    const Json& result = RequiredMember(reply, "result");
    const Json& server = RequiredMember(result, "tcpsrv");
    Take(result, server["ip"], server["port"]);
}

void AccountData::ParseSdkData(const std::string& text) {
    const Json login = Json::Parse(text);
    Take(login, login["server"], login["port"]);
}

// Everything is checked before anything is kept.
void AccountData::Take(const Json& login, const Json& serverIp, const Json& serverPort) {
    if (!serverIp.HasValue()) throw Error("the login names no hall server");
    if (!serverPort.IsInt()) throw Error("the login's hall port is not a number");
    const std::optional<int64_t> user = UserIdOf(RequiredMember(login, "userId"));
    if (!user) throw Error("the login's user id is not a number");
    const std::string token = RequiredMember(login, "token").AsString();
    const std::string code = RequiredMember(login, "authorCode").AsString();
    // The scripts reach this too: the next start would log in with whatever is kept.
    if (!DataStorage::MayStoreLoginSecret(DataStorage::LoginToken, token))
        throw Error("the login's token is none that the game's services handed out");
    const Json& jwt = login["jwttoken"];
    if (jwt.HasValue() && !DataStorage::MayStoreLoginSecret(DataStorage::JwtToken, jwt.AsString()))
        throw Error("the login's JWT is none that the game's services handed out");

    ip = serverIp.AsString();
    port = serverPort.AsInt();
    userId = *user;
    DataStorage::SaveLoginToken(token);
    if (jwt.HasValue()) DataStorage::SaveJwtToken(jwt.AsString());
    authorCode = code;
}

const Json& RequiredMember(const Json& login, std::string_view key) {
    const Json& value = login[key];
    if (!value.HasValue()) throw Error("the login has no \"{0}\"", key);
    return value;
}

std::optional<int64_t> UserIdOf(const Json& value) {
    return value.IsInt() ? std::optional(value.AsInt64()) : TryParseInt64(value.AsString());
}

std::string AccountData::Token() const { return DataStorage::GetLoginToken(); }
std::string AccountData::JwtToken() const { return DataStorage::GetJwtToken(); }

void AccountData::Describe(Class<AccountData>& c) {
    DescribeSingleton(c)
        .ReadOnlyField("ip", &AccountData::ip)
        .ReadOnlyField("port", &AccountData::port)
        .RuntimeField("userId", &AccountData::userId)
        .RuntimeField("gameId", &AccountData::gameId)
        .RuntimeField("authorCode", &AccountData::authorCode)
        .ReadOnlyField("IP", &AccountData::ip)
        .ReadOnlyField("Port", &AccountData::port)
        .ReadOnlyField("UserId", &AccountData::userId)
        .ReadOnlyField("AuthorCode", &AccountData::authorCode)
        .ReadOnlyProperty("Token", &AccountData::Token)
        .ReadOnlyProperty("JwtToken", &AccountData::JwtToken)
        .Method("ParseData", &AccountData::ParseData)
        .Method("ParseSdkData", &AccountData::ParseSdkData);
}

}  // namespace Host
