#pragma once

namespace Fish {

/// The items that the code knows by name.
struct ItemId {
    // Currencies, as rewards and `Config::GetItem` number them.
    static constexpr int kGold = 101;
    static constexpr int kDiamond = 102;
    static constexpr int kCoupon = 103;
    /// The coupons that the shops take; `kCoupon` counts the medals.
    static constexpr int kConch = 108;
    static constexpr int kAllPrivilege = 959595;
    /// The server's id for an item is this much higher than ours.
    static constexpr int kServerOffset = 10000;

    // What a catch pays. This is a numbering of its own: COIN is not kGold.
    static constexpr int NUMBER = 0;
    static constexpr int COIN = 1;
    static constexpr int DIAMOND = 2;
    static constexpr int CARD = 3;
    static constexpr int MINI_GAME_CARD = 4;
    static constexpr int ARENA_SCORE = 5;
    static constexpr int ARENA_BULLET = 7;

    // Rows of the item table.
    static constexpr int LOCK = 3101;
    static constexpr int FREEZE = 3102;
    static constexpr int SUMMON = 3103;
    static constexpr int FURY = 3104;
    static constexpr int LASER1 = 3106;
    static constexpr int LASER2 = 3107;
    static constexpr int LASER3 = 3108;
    static constexpr int LASER4 = 3109;
    static constexpr int NBOMB = 3110;
    static constexpr int CRYSTAL_PURPLE = 3111;
    static constexpr int CRYSTAL_BLUE = 3112;
    static constexpr int CRYSTAL_YELLOW = 3113;
    static constexpr int CRYSTAL_RED = 3114;
    static constexpr int CRYSTAL_RAW = 3115;
    static constexpr int TORPEDO_SHARK = 3122;
    static constexpr int DRAGON_BATTERY = 3123;
    static constexpr int NORMAL_RICEDUMPLING = 3124;
    static constexpr int SUPER_RICEDUMPLING = 3125;
    static constexpr int SUPER_NBOMB = 3126;
    static constexpr int NORMAL_BOX = 3127;
    static constexpr int SUPER_BOX = 3128;
    static constexpr int LASER_BATTERY = 3129;
    static constexpr int SHOP_RESET_CARD = 3133;
    static constexpr int VALENTINE = 3134;
    static constexpr int UNION_HORN = 3135;
    static constexpr int ANNIVERSARY_YUQUAN = 3144;
    static constexpr int CHRISTMAS_YUBI = 3146;
    static constexpr int ARTIFACT_1 = 3179;
    static constexpr int ARTIFACT_2 = 3180;
    static constexpr int ARTIFACT_3 = 3181;
    static constexpr int ARTIFACT_4 = 3182;
    static constexpr int ARTIFACT_5 = 3183;
    static constexpr int ChouJiangQuan = 3227;
    static constexpr int CAKE = 3232;
    static constexpr int LASERBOX1 = 3516;
    static constexpr int LASERBOX2 = 3517;
    static constexpr int LASERBOX3 = 3518;
    static constexpr int LASERBOX4 = 3519;
    static constexpr int WISHCONCH = 3532;
    static constexpr int CAISHENPAO = 3550;
    static constexpr int LASER5 = 3553;
    static constexpr int COMPASS = 3559;
    static constexpr int MONOPOLY_DICE = 3564;
    static constexpr int FRAGMENT_ALI = 3578;
    static constexpr int FRAGMENT_NEZHA = 3579;
    static constexpr int FRAGMENT_ZHUBAJIE = 3580;
    static constexpr int FRAGMENT_SUNWUKONG = 3581;
    static constexpr int GANGZHU = 3588;
    static constexpr int TORPEDO_SHARK_FREE = 3725;
    static constexpr int HATCH_EGG1 = 3726;
    static constexpr int HATCH_EGG2 = 3727;
    static constexpr int HATCH_EGG3 = 3728;
    static constexpr int HATCH_EGG4 = 3729;
    static constexpr int HATCH_EGG5 = 3730;
    static constexpr int HATCH_EGG6 = 3731;
    static constexpr int HATCH_EGG7 = 3732;
    static constexpr int DRILL = 6001;

    /// Not an item: a payout line with this id carries the id of a settle box.
    static constexpr int SETTLE_BOX = 65535;
};

}  // namespace Fish
