/*
 * Decides whether the local cannon may shoot and, when its multiple is not unlocked yet, offers a
 * move to one that is. The checks of CanFire run in order and stop at the first refusal, and the
 * message box leads on to SetMaxWeapon.
 */
#include "plugin/weapons/fire/logic.h"

#include <algorithm>

#include "plugin/battle/table/arena.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/config.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/table_requests.h"
#include "plugin/weapons/fire/local_shot.h"

namespace Fish {

bool Logic::CanFire() {
    const PlayerPtr me = Game::players ? Game::players->me() : nullptr;
    if (!me) return false;
    // The bullets left count only inside an arena.
    if (Arena::inArena && Arena::leftBullet == 0) return false;
    if (Me::isBankrupt) {
        LobbyContext::Inst()->showShop("gift", true);
        BI::ReportBi(BIEvents::POP_SHOP_BANKRUPT);
        return false;
    }
    if (HandlerPlayerProperty::inst()->gold < me->curWeapon.costGold) return false;
    if (me->curWeapon.weaponId <= me->maxWeapon.weaponId) return true;
    MessageBox::Inst()->Show({kNoOwner, &Logic::SetMaxWeapon}, Config::Str("string_wuqibeilvweijiesuo"));
    return false;
}

void Logic::SetMaxWeapon() {
    const int64_t gold = HandlerPlayerProperty::inst()->gold;
    const PlayerPtr me = Game::players ? Game::players->me() : nullptr;
    if (gold == 0 || !me) return;
    // Without an affordable one the walk ends at the lowest multiple, which is asked for all the same.
    int weaponId = std::max(me->maxWeapon.weaponId, PlayerInfo::WeaponInfo::minWeaponId);
    // Walks down from the highest unlocked multiple and passes those with a cost below 1. With
    // costs of 100, 200 and 300 and 250 gold, it stops at the one for 200.
    for (; weaponId > PlayerInfo::WeaponInfo::minWeaponId; --weaponId) {
        const int cost = Config::GetWeaponCost(weaponId);
        if (cost >= 1 && cost <= gold) break;
    }
    NetSender::ChangeMultiple(weaponId);
}

}  // namespace Fish
