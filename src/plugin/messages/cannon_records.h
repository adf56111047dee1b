#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "gup": a higher weapon is unlocked.
struct MsgWeaponUpgrade : MsgBase {
    /// What the unlocking paid.
    struct Gain {
        int chip = 0;

        static void Describe(Fields<Gain>& f);
    };

    /// What it cost.
    struct Consume {
        int dmd = 0;

        static void Describe(Fields<Consume>& f);
    };

    /// The weapon after it.
    struct Next {
        using Csm = Consume;
        using Prst = Gain;

        int gLv = 0;
        Csm csm;
        Prst prst;

        static void Describe(Fields<Next>& f);
    };

    int gameId = 0;
    int gLv = 0;
    int64_t userId = 0;
    int reason = 0;
    int seatId = 0;  ///< The local seat when the message names none.
    std::optional<Gain> gain;
    std::optional<Consume> consume;
    std::optional<Next> next;

    static void Describe(Fields<MsgWeaponUpgrade>& f);
};

/// "chgGunCrg", "game_chgGunCrg": the answer to a change of cannon.
struct MsgChangeGun : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int seatId = 0;
    int reason = 0;
    int crgId = 0;  ///< The cannon now in use.

    static void Describe(Fields<MsgChangeGun>& f);
};

/// "game_activeGunCrg": the cannons that the player has activated.
struct MsgActiveGun : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    int crgId = 0;                ///< The one just activated.
    std::vector<int> activeGuns;  ///< Ascending.

    static void Describe(Fields<MsgActiveGun>& f);
};

/// "game_batteryItemUse": the answer to using a cannon from the bag.
struct MsgBatteryItemUse : MsgBase {
    int code = 0;
    int gameId = 0;

    static void Describe(Fields<MsgBatteryItemUse>& f);
};

/// "crystalResolve": the answer to resolving crystals.
struct MsgCrystalResolve : MsgBase {
    int reason = 0;
    int spar = 0;  ///< Raw crystals obtained.

    static void Describe(Fields<MsgCrystalResolve>& f);
};

/// "game_raise_cannon": the answer to raising a cannon's level.
struct MsgUpgradeCannon : MsgBase {
    int code = 0;
    int cannonId = 0;
    int level = 0;

    static void Describe(Fields<MsgUpgradeCannon>& f);
};

/// "game_get_cannon_list": the player's cannons.
struct MsgGetCannonList : MsgBase {
    int cannonId = 0;
    std::map<int, int> cannons;  ///< Level by cannon id.

    static void Describe(Fields<MsgGetCannonList>& f);
};

/// "wpForge": the outcome of forging.
struct MsgWeaponForge : MsgBase {
    int reason = 0;
    int spar = 0;
    int level = 0;
    std::map<int, std::string> errorInfo;  ///< Display text by `reason`.

    static void Describe(Fields<MsgWeaponForge>& f);
};

/// "game_weapon_privilege": the weapon privileges, and the offer that unlocks more.
struct MsgWeaponPrivilege : MsgBase {
    /// An item of the offer, ready for display.
    struct Item {
        int itemId = 0;
        int itemCount = 0;
        std::string itemIcon;
        std::string itemTitle;
        std::string itemDesc;

        static void Describe(Fields<Item>& f);
    };

    std::vector<std::string> privilegeUnlocked;
    std::vector<std::string> privilegelocked;
    std::vector<std::string> privilegeLoop;
    std::vector<Item> items;
    std::string value;
    int countdown = 0;
    int price = 0;
    std::string prodId;

    static void Describe(Fields<MsgWeaponPrivilege>& f);
};

/// A cannon that the player owns.
struct MsgWeaponCrg {
    int crgId = 0;
    int maxLevel = 0;
    int curLevel = 0;
    int consumeItemId = 0;      ///< The item that upgrades it.
    std::vector<int> consumes;  ///< What each step costs, from level 1 to 2 onwards.

    /// What the next step costs; 0 when there is none.
    int nextLevelConsume() const;
    /// Whether the bag holds the material for the next step.
    bool CheckConsume() const;
    bool CanUpgrade() const;

    static void Describe(Fields<MsgWeaponCrg>& f);
};

/// "game_get_new_battery_upgrade_info": the owned cannons and their upgrade costs.
struct MsgNewBatteryUpgradeInfo : MsgBase {
    std::vector<MsgWeaponCrg> list;
    int curCrgId = 0;
    int selLevel = 0;

    static void Describe(Fields<MsgNewBatteryUpgradeInfo>& f);
};

/// "game_upgrade_new_battery": the answer to upgrading a cannon.
struct MsgNewBatteryUpgradeBattery : MsgBase {
    int64_t userId = 0;
    int code = 0;
    int crgId = 0;
    int level = 0;

    static void Describe(Fields<MsgNewBatteryUpgradeBattery>& f);
};

/// "game_chg_new_battery": the answer to choosing a cannon in the lobby.
struct MsgNewBatteryChangeBattery : MsgBase {
    int64_t userId = 0;
    int code = 0;
    int crgId = 0;
    int level = 0;

    static void Describe(Fields<MsgNewBatteryChangeBattery>& f);
};

/// "chg_new_battery": a seat changes its cannon.
struct MsgNewBatteryChangeBatteryGame : MsgBase {
    int code = 0;
    int64_t userId = 0;
    int seatId = 0;
    int crgId = 0;
    int level = 0;

    static void Describe(Fields<MsgNewBatteryChangeBatteryGame>& f);
};

/// "game_deal_new_battery_level_up": a rare cannon has gained a level.
struct MsgNewBattreryLevelUp : MsgBase {
    int code = 0;
    int gameId = 0;
    int64_t userId = 0;
    int rareGunId = 0;

    static void Describe(Fields<MsgNewBattreryLevelUp>& f);
};

/// The reward of a cannon's level.
struct MsgNewBattreryReward : MsgBase {
    int code = 0;
    int gameId = 0;
    int64_t userId = 0;
    engine::OrderedMap<int, int> rewards;  ///< Count by item id.

    static void Describe(Fields<MsgNewBattreryReward>& f);
};

}  // namespace Fish
