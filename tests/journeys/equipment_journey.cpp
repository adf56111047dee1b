#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/config.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/messages/bag_records.h"
#include "plugin/shop/bag/bag.h"
#include "plugin/weapons/cannons/weapon.h"
#include "plugin/weapons/fire/logic.h"
#include "plugin/weapons/wings/wing.h"
#include "tests/journeys/table_journey.h"

namespace Fish {
namespace {

constexpr int kForged = 2136;
constexpr int kCrystals[] = {3111, 3112, 3113, 3114};

/// The equipment window against the stand-in's cannons, forge and wings, and the seat that shows what was chosen.
class EquipmentJourney : public TableJourney {
protected:
    /// The bag as the lobby's item list would fill it.
    void FillBag() {
        const standin::Account account = standIn->accounts.Sample();
        MsgItemList bag;
        bag.tabs.emplace_back();
        for (const int itemId : kCrystals)
            bag.tabs[0].items.push_back(
                {.id = itemId, .kindId = itemId + 10000, .count = static_cast<int>(account.Count(itemId))});
        Bag::SetBagInfo(bag);
    }

    void OpenEquipment() {
        UIPopup::Load("ui_lobby", "gun");
        WaitFor("gun/changeGun");
        Wait(0.5f);
    }
};

JOURNEY(EquipmentJourney, Equipment) {
    {
        standin::Account& account = standIn->accounts.Sample();
        account.weaponId = kForged;
        account.diamonds = 500;
        for (const int crystal : kCrystals) account.items[crystal] = 40;
    }
    LogIn();
    Global::currentScene = "lobby";
    WaitUntil("the cannons are known", [] { return Weapon::Inst()->GetWeaponCrg(11) != nullptr; });
    EXPECT_EQ(Me::weaponId, kForged);
    FillBag();

    // Wear the second cannon that the player owns, which the grid lists second.
    OpenEquipment();
    Screenshot("equipment_cannons");
    Press("changeGun/grid/viewport/content/gun_item[1]");
    Step(5);
    EXPECT_EQ(TextOf("changeGun/action/label"), Config::Str("string_zhuangbei"));
    Press("changeGun/action");
    EXPECT_EQ(WaitForRequest("game/chg_new_battery").GetInt("batteryId"), 11);
    WaitUntil("cannon 11 is worn", [] { return Weapon::Inst()->gunCrgId == 11; });
    WaitForText(Config::Str("string_yizhuangbei"));
    Screenshot("equipment_cannon_worn");

    // The first forge fails, the second raises the weapon.
    Press("gun/tabs/forgeTab");
    WaitFor("gun/anchor/forge");
    Wait(0.5f);
    Screenshot("equipment_forge");
    standIn->fish.Refuse("game/wpForge", 1, "wpForge");
    Press("forge/go");
    WaitForRequest("game/wpForge");
    WaitForText(Config::StrFormat("string_duanzaoshibaihuodeyuanjingshi", 0));
    Screenshot("equipment_forge_failed");
    EXPECT_EQ(Me::weaponId, kForged);
    WaitUntil("the forge can be pressed again", [] { return !IsShown("message_tips"); });
    Press("forge/go");
    WaitForRequest("game/wpForge", 2);
    WaitUntil("the weapon is forged", [] { return Me::weaponId == kForged + 1; });
    Wait(1);
    Screenshot("equipment_forge_success");
    EXPECT_EQ(standIn->accounts.Sample().weaponId, kForged + 1);
    Wait(3);

    // Dress the first wing.
    Press("gun/tabs/wingTab");
    WaitFor("gun/anchor/wing");
    Wait(0.5f);
    Screenshot("equipment_wings");
    Press("wing/action");
    EXPECT_EQ(WaitForRequest("game/dressWing").GetInt("wingID"), 13901);
    WaitUntil("the wing is dressed", [] { return Wing::Inst()->dressedWingId() == 3901; });
    WaitForText(Config::Str("string_xiezai"));
    Screenshot("equipment_wing_dressed");
    Press("gun/anchor/close");
    WaitUntilGone("gun");

    // The seat shows both.
    Logic::enterRoomId = kRoom;
    SceneLoading::LoadScene("game", "game");
    WaitUntil("the table stands",
              [] { return Game::playing && GameView::inst && !Journey::IsShown("Canvas/loading"); });
    Wait(2.5f);
    EXPECT_EQ(Game::players->me()->cannonId, 11);
    EXPECT_TRUE(IsShown("weapon/cannon_11"));
    EXPECT_TRUE(IsShown("wing/13901"));
    Screenshot("equipment_seat");
}

}  // namespace
}  // namespace Fish
