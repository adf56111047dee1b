#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plugin/battle/table/player_info.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/battle/table/wing.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/lobby/rooms/room_picker.h"
#include "plugin/lobby/signin/sign.h"
#include "tests/support/fish/program_contexts.h"
#include "tests/support/fish/restoring_player.h"

/// What a run of the fish game leaves in the process: the contexts that its start fills in, the local player with
/// their cannons and wings as the server's data gave them, and what the lobby has greeted them with. All of it is as it
/// was once this goes, so that the next test finds the process as a fresh start would.
struct RestoredProgram {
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
    const Restoring<int, bool, std::vector<Fish::SignInItemDate>, bool, bool, std::string, bool, std::function<void()>>
        signIn{
            Fish::Sign::days,           Fish::Sign::canSign,       Fish::Sign::data,      Fish::Sign::festivalCheckIn,
            Fish::Sign::showStartVideo, Fish::Sign::showVideoName, Fish::Sign::isFromBtn, Fish::Sign::onWindowClosed};
    /// A table of this run lets the lobby show its room hint.
    const Restoring<bool, bool> roomHint{Fish::LobbyModeTips::enteredRoom, Fish::LobbyModeTips::showed};
};
