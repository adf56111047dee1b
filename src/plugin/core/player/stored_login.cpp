#include "plugin/core/player/stored_login.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/stored_settings.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"

namespace Fish {
namespace {

constexpr char kUserId[] = "login_userId";

}  // namespace

// In the order in which the keys have always been written. The user id goes as decimal text, so that all 64 bits
// survive; an integer stored by an earlier build is still read.
void StoredLogin::Save() {
    // Scripts can write the token and set off a save: the next start would log in with whatever is kept here.
    if (!ProtectedStore::IsAdmittedLogin(Global::token) && Global::token != Token())
        return Log::Warning("Not keeping a login whose token no login of the game's services handed out");
    if (!Global::userList.IsArray() || Global::userList.Size() == 0)
        Global::userList = Json::Array({Json{{"id", Me::userId}, {"token", Global::token}}});
    StoredSettings::SetString(kUserId, std::to_string(Me::userId));
    StoredSettings::SetInt("mobile", static_cast<int>(static_cast<uint32_t>(Me::mobile)));
    ProtectedStore::Set("login_token", Global::token);
    ProtectedStore::Set("login_authorCode", Global::authorCode);
    ProtectedStore::Set("jwttoken", Global::jwttoken);
    // The same key holds the hall's web token; a copy that an earlier build left in the clear goes.
    StoredSettings::DeleteKey("jwttoken");
    ProtectedStore::Set("login_userList", Global::userList.Dump(2));
}

int64_t StoredLogin::UserId() {
    const std::string text = StoredSettings::GetString(kUserId);
    if (text.empty()) return StoredSettings::GetInt(kUserId, 0);
    return TryParseInt64(text).value_or(0);
}

std::string StoredLogin::Token() { return ProtectedStore::Get("login_token").value_or(""); }

}  // namespace Fish
