/*
 * Feeds account and game messages to the player's data and checks what is taken over, what is
 * added up and what is left alone. The later tests follow the login's credentials through memory,
 * the protected store and the plain settings, on logout and on saving. The tests write to global
 * state, so each begins by holding a RestoringPlayer.
 */
#include "plugin/core/player/me.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/base/stored_settings.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/stored_login.h"
#include "plugin/messages/account_records.h"
#include "plugin/messages/game_data_records.h"
#include "tests/support/fish/restoring_player.h"

namespace Fish {
namespace {

TEST(Me, FollowsItsOwnChangesOnly) {
    const auto player = RestoringPlayer();
    MsgUserInfo info;
    info.userId = 7;
    info.udata.chip = 500;
    info.udata.diamond = 9;
    info.udata.coupon = 30;
    info.udata.medal = 5;
    Me::SetUserInfo(info);

    MsgChg change;
    change.userId = 8;
    change.ud = {.chip = 0, .conch = 4};
    change.gd = {.exp = 5, .level = 7};
    Me::ChangeData(change);
    EXPECT_EQ(Me::gold, 500);

    change.userId = 7;
    Me::ChangeData(change);
    // The same message goes in twice to tell replacing from adding. The chips of 0 replace the
    // 500, while the experience of 5 is added each time and gives 10. Diamonds are not in the
    // message and stay at 9, and the medals show the 30 that came as coupons.
    Me::ChangeData(change);
    EXPECT_EQ(std::tie(Me::gold, Me::diamond, Me::medal, Me::conch, Me::exp, Me::level),
              std::tuple(0, 9, 30, 0, 10, 7));
}

TEST(Me, TakesTheFishGamesDataAndTheHallsSupportText) {
    const auto player = RestoringPlayer();
    const Restoring group{Global::disableCSGroup};
    std::pair<int, bool> seenByListener;
    const Object ear;  // Ends the listener with the test, whose locals it writes to.
    // The event fires in the middle of SetGameData: the listener already sees the new weapon, but
    // the chat flag turns true only after it has run.
    EventCenter::Listen(Events::EVT_GET_HALL_GAMEDATA_SUCESS, {&ear, [&] {
                                                                   seenByListener = {Me::weaponId, Me::showChat};
                                                               }});
    MsgGameData data;
    data.gameId = Global::fishGameId;
    data.gdata.gunLevel = 2114;
    data.gdata.show_chat = 1;
    Me::SetGameData(data);
    EXPECT_EQ(seenByListener, std::pair(2114, false));
    EXPECT_TRUE(Me::showChat);

    data.gameId = Global::gameId;
    data.gdata.menuWords = {.communicate = "Hello. " + Settings::GetString("support.contact_block")};
    Me::SetGameData(data);
    EXPECT_EQ(Me::communicate, data.gdata.menuWords->communicate);
    // With the flag set, the same message loses the contact block taken from the settings, and
    // only the greeting remains.
    Global::disableCSGroup = true;
    Me::SetGameData(data);
    EXPECT_EQ(Me::communicate, "Hello. ");
}

TEST(Me, LogoutForgetsTheCredentials) {
    const auto player = RestoringPlayer();
    Me::userId = 7;
    Global::token = "secret";
    Certificate::loginLimitCode = 30003;
    ProtectedStore::Set("login_token", "secret");
    StoredSettings::SetInt("login_userId", 7);
    Me::ForceLogout();
    EXPECT_EQ(std::tie(Me::userId, Global::token, Certificate::loginLimitCode), std::tuple(0, "", 0));
    EXPECT_FALSE(ProtectedStore::Get("login_token"));
    EXPECT_FALSE(StoredSettings::HasKey("login_userId"));
    EXPECT_EQ(StoredSettings::GetInt("disable_auto_login"), 1);
}

TEST(Me, KeepsTheCredentialsOutOfThePlainSettings) {
    const auto player = RestoringPlayer();
    Me::userId = 10001;
    ProtectedStore::AdmitLogin("token-secret");  // As the native side does with the login that it hands out.
    Global::token = "token-secret";
    // Every credential here contains the word secret, so one search of the plain file covers them
    // all.
    Global::authorCode = "code-secret";
    Global::jwttoken = "jwt-secret";
    Global::userList = {};
    StoredLogin::Save();
    EXPECT_EQ(StoredLogin::Token(), "token-secret");
    EXPECT_EQ(StoredLogin::UserId(), 10001);
    EXPECT_EQ(ProtectedStore::Get("login_authorCode"), "code-secret");
    const std::string plain = Files::Read(Files::DataDir() / "stored_settings.json");
    // Finding the user id proves that the save reached this file, without which the next check
    // would pass on an empty one.
    EXPECT_THAT(plain, testing::HasSubstr("10001"));
    EXPECT_THAT(plain, testing::Not(testing::HasSubstr("secret")));
}

}  // namespace
}  // namespace Fish
