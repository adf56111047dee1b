/*
 * Names the event numbers that callers hand to BI::ReportBi and BI::ReportBiJustOnce. BuildReport
 * writes the number as text into the report's "event" field, so GRAPHIC_FPS goes out as "120220";
 * AF_REPORT goes out as "af_report" instead and gets an extra device id property. Changing a value
 * therefore changes what the collector receives, while renaming a constant doesn't. The values
 * aren't sorted through the file and the blocks have gaps, so search all blocks for a number
 * before giving it to a new event.
 */
#pragma once

/// The ids under which the analytics collector knows the game's reports.
namespace Fish::BIEvents {

// Attribution and downloads
inline constexpr int AF_REPORT = 314314;
// Start, success and failure are separate events, and BuildReport adds nothing that says which
// start an outcome belongs to. A caller that needs this link has to pass it as a property.
inline constexpr int CDN_DOWNLOAD_START = 314001;
inline constexpr int CDN_DOWNLOAD_SUCCESS = 314002;
inline constexpr int CDN_DOWNLOAD_FAILED = 314003;

// Slots
inline constexpr int ENTER_SLOTS_GAME = 150001;
// Neither this report nor the one for entering holds a duration. It follows only from their two
// "event_time" values, each taken when its report is built.
inline constexpr int LEAVE_SLOTS_GAME = 150002;
// The value can't be computed from the suffix: 1, 10, 30 and 50 stand for 150003 to 150006. Pick
// the constant by case instead of adding a count to a base.
inline constexpr int SLOTS_SPIN_1 = 150003;
inline constexpr int SLOTS_SPIN_10 = 150004;
inline constexpr int SLOTS_SPIN_30 = 150005;
inline constexpr int SLOTS_SPIN_50 = 150006;
// Here too the suffixes 1, 5, 10, 15 and 20 take consecutive values, 150007 to 150011. A number in
// between, such as 7, has no id.
inline constexpr int SLOTS_LEVLE_1 = 150007;
inline constexpr int SLOTS_LEVLE_5 = 150008;
inline constexpr int SLOTS_LEVLE_10 = 150009;
inline constexpr int SLOTS_LEVLE_15 = 150010;
inline constexpr int SLOTS_LEVLE_20 = 150011;

// Scenes, login and connection
inline constexpr int ENTER_BOOT_SCENE = 120001;
inline constexpr int ENTER_LOGIN_SCENE = 120002;
inline constexpr int ENTER_LOBBY_SCENE = 120003;
inline constexpr int ENTER_GAME_SCENE = 120004;
// From here three triples follow at steps of ten, starting at 120011, 120021 and 120031. In each
// of them the last digit gives the stage: 1 for begin, 2 for success, 3 for failed.
inline constexpr int SDK_LOGIN_BEGIN = 120011;
inline constexpr int SDK_LOGIN_SUCCESS = 120012;
inline constexpr int SDK_LOGIN_FAILED = 120013;
inline constexpr int GET_CONN_BEGIN = 120021;
inline constexpr int GET_CONN_SUCCESS = 120022;
inline constexpr int GET_CONN_FAILED = 120023;
inline constexpr int TCP_CONN_BEGIN = 120031;
inline constexpr int TCP_CONN_SUCCESS = 120032;
inline constexpr int TCP_CONN_FAILED = 120033;
inline constexpr int SEND_BIND_USER = 120041;
inline constexpr int RECV_USER_INFO = 120042;
inline constexpr int RECV_ROOM_LIST = 120043;
// These come in pairs without an id for failure: from 120051 to 120056 the odd values begin and
// the even ones end. The id of an end alone doesn't tell how it went.
inline constexpr int CDN_LOBBY_BEGIN = 120051;
inline constexpr int CDN_LOBBY_END = 120052;
inline constexpr int CDN_ACTIVITY_BEGIN = 120053;
inline constexpr int CDN_ACTIVITY_END = 120054;
inline constexpr int CDN_GAME_BEGIN = 120055;
inline constexpr int CDN_GAME_END = 120056;

// Firing, shop, lobby and rating prompts
inline constexpr int GAME_FIRE = 120061;
inline constexpr int QUICK_START_FAILED = 120062;
// The POP_SHOP_ ids fill 120071 to 120079, so only 120080 is left before the SHOP_TAB_ ids start
// at 120081.
inline constexpr int POP_SHOP_LOBBY = 120071;
inline constexpr int POP_SHOP_GAME = 120072;
inline constexpr int POP_SHOP_VIP = 120073;
inline constexpr int POP_SHOP_HUNT_SHARK = 120074;
inline constexpr int POP_SHOP_GROWTH_GIFT = 120075;
inline constexpr int POP_SHOP_DOLE = 120076;
inline constexpr int POP_SHOP_BANKRUPT = 120077;
inline constexpr int POP_SHOP_USE_DIAMOND = 120078;
inline constexpr int POP_SHOP_LUCKY_STRIKE = 120079;
inline constexpr int SHOP_TAB_GOLD = 120081;
inline constexpr int SHOP_TAB_DIAMOND = 120082;
inline constexpr int SHOP_TAB_COUPON = 120083;
inline constexpr int SHOP_TAB_GIFT = 120084;
inline constexpr int CLICK_LOBBY_UI_MEDAL = 120091;
inline constexpr int CLICK_LOBBY_UI_ACTIVITY = 120092;
inline constexpr int CLICK_LOBBY_UI_BAGGAGE = 120093;
inline constexpr int CLICK_LOBBY_UI_BATTERY = 120094;
inline constexpr int RATING_POPUP = 120101;
inline constexpr int RATING_PRAISE = 120102;
inline constexpr int RATING_SUGGEST = 120103;
inline constexpr int RATING_CLOSE = 120104;
// The ids are plain numbers and not flags, so this one isn't made by combining RATING_PRAISE with
// RATING_SUGGEST.
inline constexpr int RATING_PRAISE_SUGGEST = 120105;

// Drift, icon clicks and device state
inline constexpr int SYNC_TIME_DIFF = 120201;
inline constexpr int SYNC_FISH_DIFF = 120202;
inline constexpr int CLICK_BOSS_SHARE = 120203;
inline constexpr int CLICK_PEARL_ICON = 120211;
inline constexpr int CLICK_MONOPOLY_ICON = 120212;
inline constexpr int CLICK_WARCRAFT_ICON = 120213;
// Measured values travel as properties. With quality 2 and fps 1, the event is "120220" and both
// numbers stand in the "properties" object beside the built-in ones.
inline constexpr int GRAPHIC_FPS = 120220;
inline constexpr int SYSTEM_FREE_SPACE = 120221;
inline constexpr int SYSTEM_FREE_SPACE_LACK = 120222;
inline constexpr int CANCEL_OPEN_APP_NOTICE_VIEW = 120230;

// Forced tutorial and competition rewards
inline constexpr int FORCE_GUIDE_ENTER_GUIDE_SCENE = 123000;
inline constexpr int FORCE_GUIDE_SHOW_GUIDE_GIFT = 123001;
inline constexpr int FORCE_GUIDE_CLICK_GIFT = 123002;
inline constexpr int FORCE_GUIDE_SHOW_BATTERY_POS = 123003;
inline constexpr int FORCE_GUIDE_GUIDE_WEAPON = 123004;
inline constexpr int FORCE_GUIDE_SHOW_GUIDE_FIRE = 123005;
inline constexpr int FORCE_GUIDE_GUIDE_FIRE = 123006;
inline constexpr int FORCE_GUIDE_SHOW_UNCLOCK_WEAPON = 123007;
inline constexpr int FORCE_GUIDE_UNCLOCK_WEAPON_END = 123008;
inline constexpr int FORCE_GUIDE_SHOW_WEAPON_UPGRADE = 123009;
// The values jump from 123009 to 123110 here, so a constant's place in the list doesn't give its
// id: this is the eleventh of the block, yet it lies 110 above the first.
inline constexpr int FORCE_GUIDE_CLICK_WEAPON_UPGRADE = 123110;
inline constexpr int FORCE_GUIDE_GOLD_FISH_ENTER = 123111;
inline constexpr int FORCE_GUIDE_GOLD_FISH_START_GUIDE = 123112;
inline constexpr int FORCE_GUIDE_GOLD_FISH_CLICK_LOCK = 123113;
inline constexpr int FORCE_GUIDE_GOLD_FISH_CLICK_GUIDE = 123140;
inline constexpr int FORCE_GUIDE_GOLD_FISH_DIE = 123114;
inline constexpr int FORCE_GUIDE_HAMMER_ENTER = 123115;
inline constexpr int FORCE_GUIDE_HIT_HAMMER = 123116;
inline constexpr int FORCE_GUIDE_SHOW_FREEZE_HAMMER = 123117;
inline constexpr int FORCE_GUIDE_CLICK_FREEZE_HAMMER = 123118;
inline constexpr int FORCE_GUIDE_SHOW_LOCK_HAMMER = 123119;
inline constexpr int FORCE_GUIDE_CLICK_LOCK_HAMMER = 123120;
inline constexpr int FORCE_GUIDE_CLICK_HAMMER = 123121;
inline constexpr int FORCE_GUIDE_HAMMER_DIE = 123122;
inline constexpr int FORCE_GUIDE_HAMMER_DIE_EFFECT = 123123;
inline constexpr int FORCE_GUIDE_HAMMER_TURNTABLE = 123124;
inline constexpr int FORCE_GUIDE_LONGGUI_COMING = 123125;
inline constexpr int FORCE_GUIDE_LONGGUI_ENTER = 123126;
inline constexpr int FORCE_GUIDE_HIT_LONGGUI = 123127;
inline constexpr int FORCE_GUIDE_CLICK_LOCK_AFTER_LONGGUI = 123128;
inline constexpr int FORCE_GUIDE_CLICK_LONGGUI = 123129;
inline constexpr int FORCE_GUIDE_LONGGUI_DIE = 123130;
// Round n has the id 123130 + n, for n from 1 to 5 only. Outside that range the sum hits a
// neighbour: 0 gives FORCE_GUIDE_LONGGUI_DIE and 6 gives FORCE_GUIDE_LONGGUI_BIGWIN.
inline constexpr int FORCE_GUIDE_LONGGUI_ROUND1 = 123131;
inline constexpr int FORCE_GUIDE_LONGGUI_ROUND2 = 123132;
inline constexpr int FORCE_GUIDE_LONGGUI_ROUND3 = 123133;
inline constexpr int FORCE_GUIDE_LONGGUI_ROUND4 = 123134;
inline constexpr int FORCE_GUIDE_LONGGUI_ROUND5 = 123135;
inline constexpr int FORCE_GUIDE_LONGGUI_BIGWIN = 123136;
inline constexpr int FORCE_GUIDE_SHOW_GUIDE_EFFECT = 123137;
inline constexpr int FORCE_GUIDE_SHOW_GUIDE_FINISH = 123138;
inline constexpr int FORCE_GUIDE_CLICK_GUIDE_FINISH = 123139;
inline constexpr int FORCE_GUIDE_CLICK_GUIDE_SKIPBTN = 123140;
inline constexpr int FORCE_GUIDE_CLICK_SKIPBTN_END = 123141;
// The two competition ids carry on the tutorial's numbers without a gap. A range test for
// FORCE_GUIDE_ events has to stop at 123141.
inline constexpr int COMPETITION_REWARD_CLICK = 123142;
inline constexpr int COMPETITION_REWARD_CLICK_RECEIVED = 123143;

// Cannon gift window
inline constexpr int CANNON_GIFT_WINDOW_OPEN = 120401;
inline constexpr int CANNON_GIFT_WINDOW_CLOSE = 120402;
inline constexpr int CANNON_GIFT_BUY_SUCCESS = 120403;
inline constexpr int CANNON_GIFT_CHANGE_WING = 120404;
inline constexpr int CANNON_GIFT_CLICK_WING = 120405;
inline constexpr int CANNON_GIFT_PREVIEW_OPEN = 120406;
inline constexpr int CANNON_GIFT_PREVIEW_CLOSE = 120407;
inline constexpr int CANNON_GIFT_SLIDE = 120408;
inline constexpr int CANNON_GIFT_BTN_ADD = 120409;
inline constexpr int CANNON_GIFT_BTN_SUB = 120410;
inline constexpr int CANNON_GIFT_BTN_MAX = 120411;
inline constexpr int CANNON_GIFT_BTN_BUY = 120412;
// The CANNON_GIFT_EXCHANGE_ ids start at 120421, which leaves 120413 to 120420 without a constant.
inline constexpr int CANNON_GIFT_EXCHANGE_OPEN = 120421;
inline constexpr int CANNON_GIFT_EXCHANGE_OK = 120422;
inline constexpr int CANNON_GIFT_EXCHANGE_CANCEL = 120423;
inline constexpr int CANNON_GIFT_EXCHANGE_ADD = 120424;
inline constexpr int CANNON_GIFT_EXCHANGE_SUB = 120425;
inline constexpr int CANNON_GIFT_EXCHANGE_ADD10 = 120426;
inline constexpr int CANNON_GIFT_EXCHANGE_SUB10 = 120427;

// Cannon upgrade window
inline constexpr int CANNONUP_OPEN_MAIN_VIEW = 120601;
inline constexpr int CANNONUP_CHANGE_TAB = 120602;
inline constexpr int CANNONUP_SLIDER_HANDBOOK = 120603;
inline constexpr int CANNONUP_CLOCK_SINGLE_CANNON = 120604;
inline constexpr int CANNONUP_CLOCK_SINGLE_WING = 120605;
inline constexpr int CANNONUP_CLOCK_LOOK_CANNON_EFFECT = 120606;
inline constexpr int CANNONUP_CLOCK_LOOK_CANNON_SPECIALITY = 120607;
inline constexpr int CANNONUP_CLOCK_LOOK_WING_EFFECT = 120608;
inline constexpr int CANNONUP_CLOCK_CANNON_GET_BTN = 120609;

// Replay sharing
inline constexpr int REPLAY_SHOW_VIDEO_SHARE_WINDOW = 120501;
// 120502 has no constant, and neither has 120507, so a loop over this range would meet numbers
// that stand for nothing here.
inline constexpr int REPLAY_VIDEO_STORAGE_CLICK = 120503;
inline constexpr int REPLAY_PICTURE_SHARE_CLICK = 120504;
inline constexpr int REPLAY_VIDEO_SHARE_CLICK = 120505;
inline constexpr int REPLAY_HIDE_VIDEO_SHARE_WINDOW = 120506;
inline constexpr int REPLAY_ENABLE_RECORD_SYSTEM = 120508;
inline constexpr int REPLAY_DISABLE_RECORD_SYSTEM = 120509;
inline constexpr int REPLAY_PERMISSION_RESULT = 120510;
inline constexpr int REPLAY_PERMISSION_CLICK = 120511;
inline constexpr int REPLAY_SHARE_ICON_SHOW = 120512;

}  // namespace Fish::BIEvents
