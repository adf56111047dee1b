#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/artifact_data.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/battle/table/wing.h"
#include "plugin/config/config.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/weapons/artifacts/artifact.h"
#include "plugin/weapons/equipment/equip.h"
#include "plugin/weapons/fire/logic.h"
#include "tests/journeys/table_journey.h"

namespace Fish {
namespace {

constexpr int kLastSold = 2135, kForged = 2136;
constexpr std::initializer_list<int> kCrystals = {3111, 3112, 3113, 3114};
constexpr int kFurnacePieces = 3654;

/// The equipment window against the stand-in's cannons, forge and wings, and the seat that shows what was chosen.
class EquipmentJourney : public TableJourney {
protected:
    /// As the table menu's cannon button does: the scripts open the window.
    void OpenEquipment() {
        EventCenter::Trigger(Events::EVT_SHOW_EQUIPMENT, std::string("cannon"));
        WaitFor("gun/changeGun");
        Wait(0.5f);
    }
};

JOURNEY(EquipmentJourney, Equipment) {
    {
        standin::Account& account = standIn->accounts.Sample();
        account.weaponId = kLastSold;
        account.vipLevel = 1;  // whose rank brings its cannon, 11
        account.diamonds = 500;
        for (const int crystal : kCrystals) account.items[crystal] = 40;
        account.items[kFurnacePieces] = 15;
    }
    SitDown();
    WaitUntil("the cannons are known", [] { return Weapon::Inst()->GetWeaponCrg(11) != nullptr; });
    ShowInBag(kCrystals);

    // The panel beside the cannon sells the last diamond weapon; then it goes, and the forge takes over.
    WaitFor("game_ui_weapon_upgrade/card/award");
    Wait(1);
    Screenshot("equipment_unlock_panel");
    Press("game_ui_weapon_upgrade/card");
    WaitForRequest("table_call2/gup");
    WaitUntil("the weapon is unlocked", [] { return Me::weaponId == kForged; });
    WaitUntilGone("game_ui_weapon_upgrade");

    // Wear the second cannon that the player owns, which the grid lists second.
    OpenEquipment();
    Screenshot("equipment_cannons");
    Press("changeGun/grid/viewport/content/gun_item[1]");
    Step(5);
    EXPECT_EQ(TextOf("changeGun/action/label"), Config::Str("string_zhuangbei"));
    Press("changeGun/action");
    EXPECT_EQ(WaitForRequest("table_call2/chg_new_battery").GetInt("batteryId"), 11);
    WaitUntil("cannon 11 is worn", [] { return Weapon::Inst()->gunCrgId == 11; });
    WaitForText(Config::Str("string_yizhuangbei"));
    EXPECT_EQ(Game::players->me()->cannonId, 11);
    Screenshot("equipment_cannon_worn");
    // Each level of the cannon shows its own look.
    EXPECT_TRUE(IsShown("changeGun/stage/cannon/cannon_11_1"));
    Press(FindAll("changeGun/levels/row/level")[1]);
    Step(5);
    EXPECT_TRUE(IsShown("changeGun/stage/cannon/cannon_11_2"));
    EXPECT_FALSE(IsShown("changeGun/stage/cannon/cannon_11_1"));
    Screenshot("equipment_cannon_level2");

    // The first forge fails, the second raises the weapon.
    Press("gun/tabs/forgeTab");
    WaitFor("gun/anchor/forge");
    Wait(0.5f);
    Screenshot("equipment_forge");
    standIn->fish.Refuse("table_call2/wpForge", 1, "wpForge");
    Press("forge/go");
    WaitForRequest("table_call2/wpForge");
    WaitForText(Config::StrFormat("string_duanzaoshibaihuodeyuanjingshi", 0));
    Screenshot("equipment_forge_failed");
    EXPECT_EQ(Me::weaponId, kForged);
    WaitUntil("the forge can be pressed again", [] { return !IsShown("message_tips"); });
    Press("forge/go");
    WaitForRequest("table_call2/wpForge", 2);
    WaitUntil("the weapon is forged", [] { return Me::weaponId == kForged + 1; });
    Wait(2.5f);
    Screenshot("equipment_forge_success");
    EXPECT_EQ(standIn->accounts.Sample().weaponId, kForged + 1);
    EXPECT_EQ(Game::players->me()->maxWeapon.weaponId, kForged + 1);
    Wait(2);

    // Dress the first wing.
    Press("gun/tabs/wingTab");
    WaitFor("gun/anchor/wing");
    Wait(0.5f);
    Screenshot("equipment_wings");
    Press("wing/action");
    EXPECT_EQ(WaitForRequest("table_call2/dressWing").GetInt("wingID"), 13901);
    WaitUntil("the wing is dressed", [] { return Wing::Inst()->dressedWingId() == 3901; });
    WaitForText(Config::Str("string_xiezai"));
    Screenshot("equipment_wing_dressed");
    Press("gun/anchor/close");
    WaitUntilGone("gun");

    // Asked for the forge, now that the weapon has reached it, the scripts open the window on that page.
    EventCenter::Trigger(Events::EVT_SHOW_EQUIPMENT, std::string("forge"));
    WaitFor("gun/anchor/forge");
    EXPECT_FALSE(Equip::showForge);
    Press("gun/anchor/close");
    WaitUntilGone("gun");

    // The seat shows both.
    Wait(2.5f);
    EXPECT_TRUE(IsShown("weapon/cannon_11_1"));
    EXPECT_TRUE(IsShown("wing/13901"));
    Screenshot("equipment_seat");

    // Activate the first artifact with its pieces; the window shows its new level.
    Artifact::initArtifact = "lianjinlu";
    UIPopup::Load("ui_artifact", "main", false);
    WaitFor("main/info/use");
    WaitUntil("the artifacts are listed", [] { return ArtifactData::items.size() == 3; });
    Wait(0.5f);
    Screenshot("equipment_artifact");
    Press("main/info/use");
    WaitForText(Config::Str("string_querenjihuoshenqi"));
    Press("message_box/ok");
    EXPECT_EQ(WaitForRequest("game/use_artifact").GetInt("itemId"), 13554);
    WaitUntil("the artifact is active", [] { return ArtifactData::items.at(0).level == 1; });
    WaitForText(Config::Str("string_artifact_lv1"));
    Wait(1);
    Screenshot("equipment_artifact_upgraded");
    EXPECT_EQ(standIn->accounts.Sample().Count(kFurnacePieces), 5);
}

}  // namespace
}  // namespace Fish
