#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/foundation/configs.h"
#include "host/startup/fish_login/fish_login_chain.h"
#include "host/startup/sdk/hall/account_data.h"
#include "host/startup/sdk/hall/game_interface.h"
#include "plugin/activities/gifts/dole/dole_data.h"
#include "plugin/activities/gifts/lucky_wheel/activity_lucky_wheel_model.h"
#include "plugin/activities/gifts/pearl/pearl_gift_data.h"
#include "plugin/battle/field/guide/guide_skills.h"
#include "plugin/battle/table/game_single_mode.h"
#include "plugin/battle/table/player_info.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/battle/table/wing.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/table_state.h"
#include "plugin/hud/lottery/lottery.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/lobby/rooms/room_picker.h"
#include "plugin/lobby/signin/sign.h"
#include "plugin/sdk/sdk_interface.h"
#include "plugin/tutorial/newbie/newbie_models.h"
#include "plugin/tutorial/quests/daily_task.h"
#include "plugin/weapons/fire/logic.h"
#include "plugin/wiring/scenes/scene_lobby.h"
#include "scripting/lua_utils.h"
#include "tests/support/fish/program_contexts.h"
#include "tests/support/fish/restoring_player.h"

/// What a run of the fish game leaves in the process: the contexts that its start fills in, the local player with
/// their cannons and wings as the server's data gave them, and what the lobby has greeted them with. All of it is as it
/// was once this goes, so that the next test finds the process as a fresh start would.
struct RestoredProgram {
    /// The hall's account of the last login, which a fresh start does not have: a later journey that pays without the
    /// hall would otherwise pay as that account.
    struct HallAccount {
        ~HallAccount() { Host::AccountData::SetInstance(nullptr); }
    };

    const HallAccount hallAccount{};
    /// The hall's scripts as the host calls them: once loaded, a later journey's return to the hall would run the
    /// scripts of a hall that has ended.
    struct HallScripts {
        ~HallScripts() { Host::GameInterface::SetInstance(nullptr); }
    };
    const HallScripts hallScripts{};
    /// A fish login from the hall that a test leaves under way goes on waiting for the login's end, and would take a
    /// later test's login to the lobby by itself.
    struct FishLoginFromTheHall {
        FishLoginFromTheHall() { StopWaiting(); }
        ~FishLoginFromTheHall() { StopWaiting(); }
        static void StopWaiting() {
            Fish::EventCenter::Ignore(Fish::Events::LOGIN_FINISH, &Host::FishLoginChain::EnterFishSuccess);
            Fish::EventCenter::Ignore(Fish::Events::CHECK_USERIDENTIFY_SUCCESS,
                                      &Host::FishLoginChain::OnSDKCheckUserIdentifySucess);
        }
    };
    const FishLoginFromTheHall fishLogin{};
    /// The hall's start reads its debug overrides (the console among them) from the data folder, and learns the client
    /// id and the interface's switch from the native side and the servers.
    const Restoring<bool, bool, std::optional<std::string>, int> hallConfigs{
        Host::Configs::IsOutputConsole, Host::Configs::isUpdate, Host::Configs::strClientId, Host::Configs::uikg};
    /// The native side that a start of the game connects to: a later journey's views would read the films and files
    /// installed with the application through it, where a fresh start has none yet.
    const Restoring<std::shared_ptr<Fish::SDKInterface>> nativeSide{Fish::Global::sdkInterface};
    /// What the channel sets: the ways to log in that the login screen offers and takes by itself, how the back key
    /// leaves, and the customer-support contacts. A login screen of a later journey would take an earlier one's way.
    const Restoring<std::string, std::string, std::string, std::string, std::string, bool, bool> channel{
        Fish::Global::loginTypeLeft,  Fish::Global::loginTypeRight, Fish::Global::loginTypeAuto,
        Fish::Global::realNameSdk,    Fish::Global::exitSdk,        Fish::Global::disableCSGroup,
        Fish::Global::disableCSButton};
    const ProgramContexts contexts{};
    const Fish::RestoredPlayer player = Fish::RestoringPlayer();
    /// A wing lengthens the skills.
    const Restoring<Fish::Weapon, Fish::Wing, std::vector<int>> equipment{*Fish::Weapon::Inst(), *Fish::Wing::Inst(),
                                                                          Fish::Weapon::allGunList};
    /// The game data says how far the cannons go.
    const Restoring<int, int> weaponRange{Fish::PlayerInfo::WeaponInfo::minWeaponId,
                                          Fish::PlayerInfo::WeaponInfo::maxWeaponId};
    const Restoring<std::vector<std::string>, int, bool, Fish::LobbyPopNotice, Fish::NoticeFlapData> lobbyQueue{
        Fish::LobbyPopNotice::pops, Fish::LobbyPopNotice::holdingWindows, Fish::LobbyPopNotice::isFirstFish,
        *Fish::LobbyPopNotice::inst(), *Fish::NoticeFlapData::inst()};
    const Restoring<int, bool, std::vector<Fish::SignInItemDate>, bool, bool, std::string, bool> signIn{
        Fish::Sign::days,           Fish::Sign::canSign,       Fish::Sign::data,     Fish::Sign::festivalCheckIn,
        Fish::Sign::showStartVideo, Fish::Sign::showVideoName, Fish::Sign::isFromBtn};
    /// The game data names the activity that the table's lottery dock shows.
    const Restoring<Fish::Lottery> lottery{*Fish::Lottery::inst()};
    /// Where the player sits, which a run that ends at a table leaves behind, whether that table was the offline one,
    /// and the room that the lobby is to enter by itself.
    const Restoring<bool, bool, int, int64_t, int, int> table{Fish::TableState::playing, Fish::TableState::singleMode,
                                                              Fish::TableState::roomId,  Fish::TableState::tableId,
                                                              Fish::TableState::seatId,  Fish::Logic::enterRoomId};
    /// The lobby's one automatic start of a login: once a new player's lobby has made it, a later journey's new player
    /// would stay in the lobby instead of going to the tutorial.
    const Restoring<bool> lobbyStart{Fish::SceneLobby::autoPlayed};
    /// The tutorial's offline table: what the player starts with, its fish and its drops, and the robots' fire, which
    /// the tutorial turns on once it seats them. Left on, the robots of a later offline table would fill their seats'
    /// queues at the tutorial's boss from their first frame, and the shots that the table asks of them would never go.
    const Restoring<int64_t, int64_t, std::string, bool, bool> offlineTable{
        Fish::GameSingleMode::gold, Fish::GameSingleMode::diamond, Fish::GameSingleMode::trackName,
        Fish::GameSingleMode::dropDiamond, Fish::GuideSingleModeManager::isRobotFire};
    /// The day's quests and their boxes, as the server's data of this run left them.
    const Restoring<Fish::ActivityDailyTask> dailyTasks{*Fish::ActivityDailyTask::inst()};
    /// A table of this run lets the lobby show its room hint.
    const Restoring<bool, bool> roomHint{Fish::LobbyModeTips::enteredRoom, Fish::LobbyModeTips::showed};
    /// The pearl gift's offers and the relief wheel's: while a pearl gift runs, a bankruptcy at the table waits for its
    /// offer before it shows the wheel.
    const Restoring<Fish::PearlGiftData, Fish::DoleData> bankruptOffers{*Fish::PearlGiftData::inst(),
                                                                        *Fish::DoleData::inst()};
    /// A new player's table tasks and draw, which the newbie rooms show as long as the server has given a chain.
    const Restoring<Fish::NewbieTaskModel, Fish::NewbieReward, bool, float, float, int> newbie{
        *Fish::NewbieTaskModel::inst(), *Fish::NewbieReward::inst(), Fish::NewbieReward::isShowNewbieTask,
        Fish::NewbieReward::rewardNum,  Fish::NewbieReward::rwd,     Fish::NewbieReward::rewardType};
    /// The lucky strike's pause between two draws, which a journey that ends within it leaves on: a later journey's
    /// draws would never go out.
    const Restoring<bool> luckyStrike{Fish::LuaUtils::isLuckyStrikeDraw};
    /// The lucky wheel's offer after a purchase of gold: a spin that a run leaves offered or bought opens the wheel
    /// over a later lobby.
    using LuckyWheel = Fish::ActivityLuckyWheelModel;
    const Restoring<int, bool, int64_t, int, int, int64_t, std::vector<std::vector<int>>, int, int, int, int, int,
                    std::vector<std::string>>
        luckyWheel{LuckyWheel::activityStep,     LuckyWheel::isActivityOpen, LuckyWheel::purchaseGold,
                   LuckyWheel::purchaseMultiple, LuckyWheel::otherAddGold,   LuckyWheel::totalGold,
                   LuckyWheel::wheelInfo,        LuckyWheel::coupon,         LuckyWheel::resultRound,
                   LuckyWheel::resultIndex,      LuckyWheel::smallReward,    LuckyWheel::bigReward,
                   LuckyWheel::shopList};
};
