#include "plugin/core/player/me.h"

#include "engine/base/stored_settings.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/global.h"

namespace Fish {

void Me::SetGold(int64_t total) {
    gold = total;
    EventCenter::Trigger(Events::EVT_TEST_GOLD_INFO_CHG);
}

void Me::ForceLogout() {
    userId = 0;
    mobile = 0;
    authenLimit = 0;
    Global::jwttoken.clear();
    Global::authorCode.clear();
    Global::token.clear();
    Global::userList = {};
    ClearLoginInfo();
}

void Me::ClearLoginInfo() {
    for (const char* key : {"last_login_type", "login_userId", "login_userList", "mobile"})
        StoredSettings::DeleteKey(key);
    // The list of accounts holds their tokens, so it may have been stored as a credential too.
    for (const char* key : {"login_token", "login_authorCode", "login_userList"}) ProtectedStore::Delete(key);
    StoredSettings::SetInt("disable_auto_login", 1);
}

}  // namespace Fish
