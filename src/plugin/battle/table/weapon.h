#pragma once

#include <map>
#include <string>
#include <vector>

#include "plugin/core/prelude.h"
#include "plugin/messages/cannon_records.h"

namespace engine {
template <class T>
class Class;
}

namespace Fish {

struct MsgGameData;

/// The weapon ids under which the skill weapons' shots and catches are reported.
struct WeaponId {
    static constexpr int LASER1 = 2201;
    static constexpr int LASER2 = 2202;
    static constexpr int LASER3 = 2203;
    static constexpr int LASER4 = 2204;
    static constexpr int NBOMB = 2205;
    static constexpr int SUPPERNBOMB = 2206;

    /// The stake levels below this one are unlocked with diamonds; those above it are forged.
    static constexpr int kFirstForged = 2136;
};

/// Rare levels by cannon id in decimal; from 1 on, the cannon is awakened.
using RareLevels = std::map<std::string, int>;
int RareLevel(const RareLevels& levels, int cannonId);

/// The local player's cannon wardrobe. A cannon id (1, 2, 109, ...) names a look; a weapon id (2101, ...) a stake.
class Weapon {
public:
    /// The cannon that changes its shape once it is awakened.
    static constexpr int kTransformingCannon = 109;

    static void Describe(Class<Weapon>& c);
    static const std::shared_ptr<Weapon>& Inst();

    void SetWeaponData(const MsgGameData& msg);
    bool IsUnlocked(int crgId) const { return GetWeaponCrg(crgId); }
    /// Null for a cannon that the player doesn't own. Not to be kept.
    const MsgWeaponCrg* GetWeaponCrg(int crgId) const;
    void UpdateWeaponCrgLevel(int crgId, int level);
    /// Wears a cannon at that level.
    void ChangeWeaponCrgLevel(int crgId, int level);
    /// Wears a cannon at the level that it has reached.
    void ChangeWeaponCrg(int crgId);

    static inline std::vector<int> allGunList;  ///< In display order.
    std::vector<MsgWeaponCrg> unlockGunList;
    // What is worn.
    int gunCrgId = 0;
    int gunLevel = 0;
    static inline std::vector<int> rareGunLists;
    static inline RareLevels rareGunDict;
    /// The lobby should point at the forge, once.
    bool isShowForgeGuide = false;
};

}  // namespace Fish
