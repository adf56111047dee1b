#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plugin/messages/account_records.h"
#include "plugin/messages/table_records.h"

namespace Fish {

/// One seated player.
struct PlayerInfo {
    /// A stake level of the cannon, with what the next one costs to unlock.
    struct WeaponInfo {
        static inline int minWeaponId = 2101;
        /// The highest that upgrading reaches; the server's game data may raise it.
        static inline int maxWeaponId = 2149;

        WeaponInfo() = default;
        explicit WeaponInfo(int id) { Change(id); }
        /// An id that the weapon table lacks is logged, and keeps the former stake.
        void Change(int id);

        int weaponId = 2101;
        int multiple = 1;
        int costGold = 1;
        float interval = 0.25f;  ///< The least seconds between two shots.
        // All 0 when there is nothing left to unlock.
        int unlock_weaponId = 2101;
        int unlock_multiple = 2;
        int unlock_spendDmd = 2;
        int unlock_recvGold = 100;
    };

    static constexpr int kPlainCannon = 1;

    PlayerInfo() = default;
    explicit PlayerInfo(const MsgTableInfo::Player& info);

    /// Takes another player's new totals, and announces the gold and the diamonds.
    void ChangeData(const MsgChg::Ud& userdata);

    int64_t userId = 0;
    std::string name;
    int64_t gold = 0;
    int64_t diamond = 0;
    int seatId = 0;
    int level = 0;
    int charm = 0;
    std::string purl;  ///< Address of the head picture.
    int sex = 0;
    int vipLv = 0;
    // In the arena only.
    int leftBullet = 0;
    int score = 0;
    std::vector<int> dailyTask;

    int cannonId = 0;
    int cannonLevel = 0;
    WeaponInfo curWeapon;
    WeaponInfo maxWeapon;  ///< The highest that is unlocked.
    int lockFishId = 0;    ///< The target of the lock or fury skill; 0 for none.
    bool isFury = false;
    int laserSkillId = 0;
    bool isDrill = false;
    int dressWing = 0;  ///< The worn wing's id + 10000; 0 for none.
    std::optional<MsgTableInfo::Player::WingInfo> wingInfo;
    std::map<std::string, int> rareGunDict;  ///< Levels by cannon id.
    bool isRobot = false;
};

}  // namespace Fish
