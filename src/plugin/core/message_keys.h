/*
 * Gives the string that identifies each fish server message a named constant, so that code sending
 * a message and code listening for it can share one spelling. A misspelled constant stops the
 * build, while a changed literal still compiles and yields another key, so the text inside the
 * quotes is the contract with the server and the name on the left is free to change. The constants
 * carry no payload type and no direction, and they have no state or order of their own. Where a
 * name and its string differ, logs and captured traffic show the string, so search for that.
 */
#pragma once

/// The dispatch keys of the fish server's messages. A few keys differ from their constant's name.
namespace Fish::Messages {

// Login and the table
inline constexpr char bind_user[] = "bind_user";
// The inline keyword gives each array a single definition and a single address across the program,
// however many sources include this header. With constexpr alone at namespace scope, each source
// would hold its own copy.
inline constexpr char user_info[] = "user_info";
// These are char arrays, so == between one of them and a char pointer compares addresses and not
// text. Compare through std::string or std::string_view, or with strcmp, when the other side was
// read from a message.
inline constexpr char game_data[] = "game_data";
inline constexpr char room_list[] = "room_list";
inline constexpr char update_notify[] = "update_notify";
// This string is also the tail of "gchg" below, so a test by suffix or substring would take one
// for the other. The array type holds the length with its closing zero, char[4] here and char[5]
// for gchg, so a template that takes the key by reference is instantiated separately for the two.
inline constexpr char chg[] = "chg";
inline constexpr char quick_start[] = "quick_start";
inline constexpr char table_info[] = "table_info";
inline constexpr char game_fish_sync[] = "game_fish_sync";
inline constexpr char add_group[] = "add_group";
inline constexpr char sit[] = "sit";
// Short, common words such as leave, sit, chg and logout are kept apart from other identifiers by
// the namespace alone. Write Messages::leave at the point of use; a using-directive for the whole
// namespace would bring in every one of these names and invite ambiguous lookups.
inline constexpr char leave[] = "leave";
inline constexpr char lvup[] = "lvup";
// One letter parts several neighbours here: gup and lvup, gchg and chg. They are separate keys, so
// check the exact constant when copying a registration from one to the other.
inline constexpr char gup[] = "gup";
inline constexpr char gchg[] = "gchg";
inline constexpr char game_chgGunCrg[] = "game_chgGunCrg";
// The same text as the key above without its "game_" prefix. The two strings are distinct, so a
// handler registered under one isn't registered under the other.
inline constexpr char chgGunCrg[] = "chgGunCrg";
inline constexpr char socket_closed[] = "socket_closed";
// Distinct from socket_closed above: the two endings have separate keys, so code that must react
// to both has to name both.
inline constexpr char logout[] = "logout";

// Shots and skills
inline constexpr char fire_response[] = "fire_response";
inline constexpr char fire_broadcast[] = "fire_broadcast";
inline constexpr char catch_success[] = "catch_success";
// A shot's success and its failure come under two keys and not under one key with a flag, so
// whatever is set up when a shot begins and must end either way needs both.
inline constexpr char catch_failed[] = "catch_failed";
inline constexpr char focus_use[] = "focus_use";
inline constexpr char focus_fish[] = "focus_fish";
// The focus keys and the storm keys below run in parallel as use, fish and release. Code written
// for one family can be matched to the other by swapping the first word.
inline constexpr char focus_release[] = "focus_release";
inline constexpr char storm_use[] = "storm_use";
inline constexpr char storm_fish[] = "storm_fish";
inline constexpr char storm_release[] = "storm_release";
inline constexpr char skill_freeze[] = "skill_freeze";
// The freeze doesn't follow the pattern of focus and storm: its start is "skill_freeze" and its
// end is "freeze_release". Building the end key from the start key's prefix would give
// "skill_release", which isn't in this list.
inline constexpr char freeze_release[] = "freeze_release";
inline constexpr char magicLamp[] = "magicLamp";
inline constexpr char laser_use[] = "laser_use";
inline constexpr char laser_shot[] = "laser_shot";
// The laser has a step that focus and storm lack, between the shot and the release, so a table of
// use, fish and release steps doesn't fit it.
inline constexpr char laser_penetrate[] = "laser_penetrate";
inline constexpr char laser_release[] = "laser_release";
inline constexpr char nbomb_use[] = "nbomb_use";
inline constexpr char nbomb_shot[] = "nbomb_shot";
inline constexpr char nbomb_explode[] = "nbomb_explode";
// The three supper_nbomb keys mirror the three nbomb keys and contain them whole:
// "supper_nbomb_use" ends in "nbomb_use". Match the full string, or the larger family would be
// handled as the smaller one. The spelling with two p's is part of the key.
inline constexpr char supper_nbomb_use[] = "supper_nbomb_use";
inline constexpr char supper_nbomb_shot[] = "supper_nbomb_shot";
inline constexpr char supper_nbomb_explode[] = "supper_nbomb_explode";
inline constexpr char skill_return[] = "skill_return";

// Bosses and the weapons they drop
inline constexpr char iceDrg_piton[] = "iceDrg_piton";
inline constexpr char iceDrg_shot[] = "iceDrg_shot";
inline constexpr char iceDrg_shlt[] = "iceDrg_shlt";
// Begins with the whole of "iceDrg_shlt", so a prefix test for that key accepts this one too.
inline constexpr char iceDrg_shltrmv[] = "iceDrg_shltrmv";
inline constexpr char iceDrg_frozen[] = "iceDrg_frozen";
inline constexpr char iceDrg_thaw[] = "iceDrg_thaw";
inline constexpr char dragonKing_bossStart[] = "dragonKing_bossStart";
inline constexpr char dragonKing_ballSkillEffect[] = "dragonKing_ballSkillEffect";
inline constexpr char dragonKing_dizzy[] = "dragonKing_dizzy";
// Extends "dragonKing_dizzy" in the same way: the start of the state is a prefix of its end, and a
// prefix match would begin the state again where it should finish.
inline constexpr char dragonKing_dizzyRecover[] = "dragonKing_dizzyRecover";
inline constexpr char dragonKing_bossEnd[] = "dragonKing_bossEnd";
// The string repeats its own prefix, smallNian_smallNianEnd. Shortening it to "smallNian_End"
// would make a different key.
inline constexpr char smallNian_smallNianEnd[] = "smallNian_smallNianEnd";
inline constexpr char catch_boss[] = "catch_boss";
inline constexpr char round_catch_gain[] = "round_catch_gain";
// The name and the string share only the word phoenix: the message arrives as "fire_phoenix_dead".
// A search for "phoenix_explode" in logged messages finds nothing.
inline constexpr char phoenix_explode[] = "fire_phoenix_dead";
inline constexpr char boss_warning[] = "boss_warning";
inline constexpr char boss_clear[] = "boss_clear";
// Warning, clear and start form a set for bosses, and the tide keys further down repeat it with
// the same three endings. The order of the lines here isn't enforced by anything; the constants
// are independent.
inline constexpr char boss_start[] = "boss_start";
inline constexpr char killedFishes[] = "killedFishes";
inline constexpr char drill_get[] = "drill_get";
inline constexpr char drill_fire[] = "drill_fire";
inline constexpr char drill_hit[] = "drill_hit";
inline constexpr char drill_over[] = "drill_over";
// The drill has separate keys for hit, over and explode after its fire key, so the end of a shot
// can't be read from drill_hit alone.
inline constexpr char drill_explode[] = "drill_explode";
inline constexpr char sbomb_get[] = "sbomb_get";
inline constexpr char sbomb_burst[] = "sbomb_burst";
inline constexpr char sbomb_locs[] = "sbomb_locs";
inline constexpr char drammer_get[] = "drammer_get";
inline constexpr char drammer_fire[] = "drammer_fire";
inline constexpr char rulaishenzhang_get[] = "rulaishenzhang_get";
// This weapon and the drammer above have just a get and a fire key, unlike the drill with its
// five. Shared weapon code can't count on a hit or an end key for each weapon.
inline constexpr char rulaishenzhang_fire[] = "rulaishenzhang_fire";
inline constexpr char tide_warning[] = "tide_warning";
inline constexpr char tide_clear[] = "tide_clear";
inline constexpr char tide_start[] = "tide_start";
inline constexpr char specialFish[] = "specialFish";
inline constexpr char dragonplate_get[] = "dragonplate_get";

// Profile, bag and mail
inline constexpr char user_set_sex[] = "user_setSex";
// Name and string part in style: the constant is in snake case and the string is "user_setName".
// The server's text is case-sensitive when compared as a string, so "user_setname" would be
// another key.
inline constexpr char user_set_name[] = "user_setName";
inline constexpr char user_set_purl[] = "user_setPurl";
// Here too the string is camel case after its first word, "user_freeSetName". It is a key of its
// own beside user_setName, so a change of name has two keys to cover.
inline constexpr char user_free_set_name[] = "user_freeSetName";
inline constexpr char item_list[] = "item_list";
inline constexpr char item_fish_buy[] = "item_fish_buy";
inline constexpr char item_fish_recycle[] = "item_fish_recycle";
inline constexpr char game_present[] = "game_present";
inline constexpr char game_verifyUserId[] = "game_verifyUserId";
inline constexpr char game_artifact_piece_compose[] = "game_artifact_piece_compose";
inline constexpr char game_batteryItemUse[] = "game_batteryItemUse";
inline constexpr char user_synthetic_bomb[] = "user_synthetic_bomb";
inline constexpr char game_user_laser_box[] = "game_user_laser_box";
inline constexpr char item_fish_exchange[] = "item_fish_exchange";
inline constexpr char item_openrandom[] = "item_openrandom";
inline constexpr char message_list[] = "message_list";
inline constexpr char message_read[] = "message_read";
inline constexpr char message_receive[] = "message_receive";

// Shop, membership and gifts
inline constexpr char game_prod_list[] = "game_prod_list";
inline constexpr char store_fish_order_transaction[] = "store_fish_order_transaction";
inline constexpr char store_fish_buy[] = "store_fish_buy";
inline constexpr char prod_delivery[] = "prod_delivery";
inline constexpr char card_book_send_extra_card[] = "card_book_send_extra_card";
inline constexpr char game_get_gift_store[] = "game_get_gift_store";
inline constexpr char game_gift_store_free_get[] = "game_gift_store_free_get";
// Differs from game_get_gift_store by the word new in the middle, and both keys exist side by
// side. Replacing one by the other changes which message is meant.
inline constexpr char game_get_new_gift_store[] = "game_get_new_gift_store";
inline constexpr char game_discount_gift_bkrpt[] = "game_discount_gift_bkrpt";
inline constexpr char game_discount_gift_lottery[] = "game_discount_gift_lottery";
// Pairs with game_discount_gift_bkrpt: the tail is the same and "table_call2_" stands where
// "game_" was. The lottery key below pairs with its own twin in the same way. Keep both halves of
// a pair in mind when the handling of one changes.
inline constexpr char table_call2_discount_gift_bkrpt[] = "table_call2_discount_gift_bkrpt";
inline constexpr char table_call2_discount_gift_lottery[] = "table_call2_discount_gift_lottery";
inline constexpr char game_dgb_get_lottery_indexs[] = "game_dgb_get_lottery_indexs";
inline constexpr char game_rate_praise[] = "game_rate_praise";
inline constexpr char game_dressWing[] = "game_dressWing";
inline constexpr char game_member_daily_reward[] = "game_member_daily_reward";
inline constexpr char game_member_week_reward[] = "game_member_week_reward";
inline constexpr char user_vip_privilege_tip[] = "user_vip_privilege_tip";
inline constexpr char user_get_vip_privilege[] = "user_get_vip_privilege";
// The string is "vip_addChipTo", so it can't be produced from the constant's name by stringizing
// it in a macro. The same holds for each key whose two sides differ.
inline constexpr char vip_add_chip_to[] = "vip_addChipTo";
inline constexpr char month_checkin_fish_update_new[] = "month_checkin_fish_update_new";
inline constexpr char month_checkin_fish_checkin_new[] = "month_checkin_fish_checkin_new";
inline constexpr char user_newUser3GiftInfo[] = "user_newUser3GiftInfo";
// This key is a prefix of "user_newUser3GiftInfo" above. With a prefix match the info message
// would also pass for the gift itself.
inline constexpr char user_newUser3Gift[] = "user_newUser3Gift";
inline constexpr char user_hallNotice[] = "user_hallNotice";
inline constexpr char game_certificationReward[] = "game_certificationReward";
inline constexpr char game_bindPhoneReward[] = "game_bindPhoneReward";
inline constexpr char wpForge[] = "wpForge";
// The string is "crystalResolve", in camel case and without an underscore, like wpForge above it.
inline constexpr char crystal_resolve[] = "crystalResolve";
inline constexpr char lottery_task[] = "lottery_task";
inline constexpr char fish_ranking[] = "fish_ranking";

// Friends
inline constexpr char friends_get_allmsg[] = "friends_get_allmsg";
inline constexpr char friends_notify_newmsg[] = "friends_notify_newmsg";
inline constexpr char friends_send_msg[] = "friends_send_msg";
inline constexpr char friends_open[] = "friends_open";
inline constexpr char friends_read_friends[] = "friends_read_friends";
inline constexpr char friends_read_applicants[] = "friends_read_applicants";
inline constexpr char friends_read_info[] = "friends_read_info";
inline constexpr char friends_praise[] = "friends_praise";
// Grouped with the friends although its string starts with "user_" and not "friends_". A filter on
// the "friends_" prefix leaves it out.
inline constexpr char user_fishExCode[] = "user_fishExCode";

// Lobby and marquee
inline constexpr char menu_list[] = "menu_list";
inline constexpr char led_prepareGrabEvlp[] = "led_prepareGrabEvlp";
inline constexpr char led_grabingEvlp[] = "led_grabingEvlp";
inline constexpr char led_killboss[] = "led_killboss";
// The constant and the string are spelled alike, "sever" included. The literal is what gets
// matched, so altering its spelling on one side of the connection alone would leave the message
// without a handler.
inline constexpr char led_severRestart[] = "led_severRestart";
inline constexpr char led_killPhonefareBoss[] = "led_killPhonefareBoss";
inline constexpr char led_phonefareBossStart[] = "led_phonefareBossStart";
inline constexpr char led_cmTbMatchAdvNotice[] = "led_cmTbMatchAdvNotice";
inline constexpr char led_shuihuReward[] = "led_shuihuReward";
inline constexpr char led_chineseNewYear[] = "led_chineseNewYear";
inline constexpr char led_zhounianLed[] = "led_zhounianLed";
inline constexpr char led_smallNianComing[] = "led_smallNianComing";
inline constexpr char led_fortune_king_led[] = "led_fortune_king_led";
// The bare "led" is the prefix of every other key in this group, so these need exact matching.
// Testing for "led" with a prefix search first would catch led_killboss, led_severRestart and the
// rest before their own handlers.
inline constexpr char led[] = "led";

// Activities and quests
inline constexpr char activity_fish_update[] = "activity_fish_update";
inline constexpr char new_activity_update[] = "new_activity_update";
inline constexpr char game_update_lottery_types[] = "game_update_lottery_types";
inline constexpr char module_tip_update[] = "module_tip_update";
// Update and report are two keys for the module tip, one word apart at the end. Nothing in the
// type stops one being passed where the other belongs, since both are plain char arrays.
inline constexpr char module_tip_report[] = "module_tip_report";
inline constexpr char daily_quest_update[] = "daily_quest_update";
inline constexpr char daily_quest_reward[] = "daily_quest_reward";
inline constexpr char game_grow_up_fund_list[] = "game_grow_up_fund_list";
inline constexpr char game_grow_up_fund_get_reward[] = "game_grow_up_fund_get_reward";
inline constexpr char growth_gift_info[] = "growth_gift_info";
inline constexpr char growth_gift_buy[] = "growth_gift_buy";
inline constexpr char growth_gift_get[] = "growth_gift_get";
inline constexpr char game_second_anniversary_lottery_info[] = "game_second_anniversary_lottery_info";
inline constexpr char game_second_anniversary_lottery_reward[] = "game_second_anniversary_lottery_reward";
inline constexpr char game_second_anniversary_lottery_ranking[] = "game_second_anniversary_lottery_ranking";
inline constexpr char game_second_anniversary_buy_egg[] = "game_second_anniversary_buy_egg";
// Belongs by its prefix with activity_fish_update at the top of this group, although the
// anniversary keys stand between them.
inline constexpr char activity_fish_reward[] = "activity_fish_reward";
inline constexpr char game_get_free_coin_info[] = "game_get_free_coin_info";
inline constexpr char game_get_free_coin_rewards[] = "game_get_free_coin_rewards";

// Arena
inline constexpr char match_list[] = "match_list";
inline constexpr char match_info[] = "match_info";
inline constexpr char match_enter[] = "match_enter";
inline constexpr char match_famous[] = "match_famous";
inline constexpr char match_reward_list[] = "match_reward_list";
// Holds "match_info" as its prefix, as match_reward_list holds "match_reward". Four separate keys
// result, and each needs a full comparison.
inline constexpr char match_info_ystd[] = "match_info_ystd";
inline constexpr char match_reward[] = "match_reward";
inline constexpr char match_end_notify[] = "match_end_notify";
inline constexpr char match_result[] = "match_result";
inline constexpr char tlmt_task_ready[] = "tlmt_task_ready";
inline constexpr char tlmt_task_start[] = "tlmt_task_start";
// Ready, start and finish recur with the prefix "cmptt_task_" among the mini-game keys, which add
// a rank key. The prefixes tell the two sets apart, so don't reduce a key to its last word.
inline constexpr char tlmt_task_finish[] = "tlmt_task_finish";
// The string is "game_get_game_config". It sits with the arena keys, but neither its name nor its
// string carries the "match_" prefix of most of its neighbours.
inline constexpr char game_config[] = "game_get_game_config";

// World boss
inline constexpr char bigNianInfo[] = "bigNianInfo";
// Contains "bigNianInfo", the key above, as its tail. These two are in camel case while the rest
// of the group writes big_nian, so a search for either spelling alone misses part of the world
// boss messages.
inline constexpr char game_get_bigNianInfo[] = "game_get_bigNianInfo";
inline constexpr char game_big_nian_rank_info[] = "game_big_nian_rank_info";
inline constexpr char game_big_nian_co_hp[] = "game_big_nian_co_hp";
inline constexpr char game_big_nian_lose_hp[] = "game_big_nian_lose_hp";
inline constexpr char game_big_nian_end[] = "game_big_nian_end";
inline constexpr char game_server_big_nian_get_reward[] = "game_server_big_nian_get_reward";
inline constexpr char game_big_nian_dead[] = "game_big_nian_dead";
// Ends in the same word as game_big_nian_end but is another key. A suffix test on "_end" would
// treat the approach of the end as the end.
inline constexpr char game_big_nian_near_end[] = "game_big_nian_near_end";
inline constexpr char game_big_nian_ready[] = "game_big_nian_ready";
inline constexpr char game_big_nian_start[] = "game_big_nian_start";

// Bankruptcy relief
inline constexpr char bkrpt[] = "bkrpt";
inline constexpr char fish_benefits_useup[] = "fish_benefits_useup";
inline constexpr char fish_benefits_countdown[] = "fish_benefits_countdown";
inline constexpr char fish_benefits_get[] = "fish_benefits_get";
inline constexpr char fish_benefits_yesterday_send[] = "fish_benefits_yesterday_send";
// The last word is in camel case, timesLeft, unlike its neighbours in this group. Keep the capital
// L: string comparison tells it from "timesleft".
inline constexpr char fish_benefits_timesLeft[] = "fish_benefits_timesLeft";

// Unions
inline constexpr char unionHorn[] = "unionHorn";
inline constexpr char fish_union_applyAccept[] = "fish_union_applyAccept";
inline constexpr char fish_union_applyRefused[] = "fish_union_applyRefused";
inline constexpr char fish_union_verifyPwd[] = "fish_union_verifyPwd";
inline constexpr char fish_union_closeBankPwd[] = "fish_union_closeBankPwd";
inline constexpr char fish_union_setBankPwd[] = "fish_union_setBankPwd";
// Note the capital S in reSet. A case-sensitive search for "setBankPwd" finds the key above but
// not this one.
inline constexpr char fish_union_reSetBankPwd[] = "fish_union_reSetBankPwd";
inline constexpr char fish_union_bankStore[] = "fish_union_bankStore";
// The bank's store and consume actions each have two keys, with and without the password. The
// longer string starts with the shorter one, so "fish_union_bankStore" must be matched in full to
// keep the two paths apart.
inline constexpr char fish_union_bankStoreWithoutPwd[] = "fish_union_bankStoreWithoutPwd";
inline constexpr char fish_union_bankConsume[] = "fish_union_bankConsume";
inline constexpr char fish_union_bankConsumeWithoutPwd[] = "fish_union_bankConsumeWithoutPwd";
inline constexpr char fish_union_bankInfo[] = "fish_union_bankInfo";
// Holds the same string as fish_union_listUnionRoom further down. The two are separate arrays at
// different addresses but one key: in a table keyed by text they land on the same entry, so
// handlers registered under both names meet there. Change the two literals together.
inline constexpr char listUnionRoom[] = "fish_union_listUnionRoom";
inline constexpr char fish_union_chat[] = "fish_union_chat";
inline constexpr char fish_union_enterUnionRoom[] = "fish_union_enterUnionRoom";
inline constexpr char fish_union_create[] = "fish_union_create";
inline constexpr char fish_union_setUnionSignature[] = "fish_union_setUnionSignature";
inline constexpr char fish_union_apply[] = "fish_union_apply";
inline constexpr char fish_union_search[] = "fish_union_search";
inline constexpr char fish_union_unionCanApply[] = "fish_union_unionCanApply";
// Second name for the key already given by listUnionRoom. Before removing either constant, look
// for uses of both names.
inline constexpr char fish_union_listUnionRoom[] = "fish_union_listUnionRoom";
inline constexpr char fish_union_unionTransfer[] = "fish_union_unionTransfer";
inline constexpr char fish_union_quit[] = "fish_union_quit";
inline constexpr char fish_union_dismiss[] = "fish_union_dismiss";
// The request-like "fish_union_dismiss" and this longer form are two keys; neither is a prefix of
// the other, since this one has "union" before Dismissed.
inline constexpr char fish_union_unionDismissed[] = "fish_union_unionDismissed";
inline constexpr char fish_union_unionInfo[] = "fish_union_unionInfo";
inline constexpr char fish_union_list[] = "fish_union_list";
// Close in wording to fish_union_applyAccept at the top of the group, yet a different string.
// Check which of the two a handler names before moving or merging it.
inline constexpr char fish_union_unionApplyAccepted[] = "fish_union_unionApplyAccepted";
inline constexpr char fish_union_applyList[] = "fish_union_applyList";

// Seasonal events, cannons and table matches
inline constexpr char game_duanwu_active_reward[] = "game_duanwu_active_reward";
inline constexpr char game_duanwu_active_info[] = "game_duanwu_active_info";
inline constexpr char game_duanwu_super_reward_list[] = "game_duanwu_super_reward_list";
inline constexpr char game_duanwu_lottery[] = "game_duanwu_lottery";
inline constexpr char game_duanwu_buy_super_box[] = "game_duanwu_buy_super_box";
inline constexpr char game_lucky_turntable_lottery[] = "game_lucky_turntable_lottery";
inline constexpr char cmtb_match_info[] = "cmtb_match_info";
// Differs from cmtb_match_info just above by its word break and capital M. The cmTbMatch keys
// below also have a capital T, so three spellings of one prefix occur in this group and
// "cmtbMatch_" doesn't match "cmTbMatch_start".
inline constexpr char cmtbMatch_info[] = "cmtbMatch_info";
inline constexpr char game_activeGunCrg[] = "game_activeGunCrg";
inline constexpr char game_get_new_battery_upgrade_info[] = "game_get_new_battery_upgrade_info";
inline constexpr char game_upgrade_new_battery[] = "game_upgrade_new_battery";
inline constexpr char game_chg_new_battery[] = "game_chg_new_battery";
// The key above without "game_", the same pairing as chgGunCrg and game_chgGunCrg among the table
// keys.
inline constexpr char chg_new_battery[] = "chg_new_battery";
inline constexpr char cmTbMatch_countDownStart[] = "cmTbMatch_countDownStart";
inline constexpr char cmTbMatch_start[] = "cmTbMatch_start";
inline constexpr char cmTbMatch_countDownEnd[] = "cmTbMatch_countDownEnd";
inline constexpr char cmTbMatch_end[] = "cmTbMatch_end";
inline constexpr char cmTbMatch_score[] = "cmTbMatch_score";
inline constexpr char cmTbMatch_rank[] = "cmTbMatch_rank";
inline constexpr char cmTbMatch_reward[] = "cmTbMatch_reward";
inline constexpr char game_egg_active_reward[] = "game_egg_active_reward";
inline constexpr char game_egg_act_buy_yubi[] = "game_egg_act_buy_yubi";
inline constexpr char game_egg_act_get_reward[] = "game_egg_act_get_reward";
// The egg keys use two stems, "game_egg_active_" and "game_egg_act_". The second isn't a prefix of
// the first, because its underscore comes where the first has an i, so a filter on one stem drops
// the other's messages.
inline constexpr char game_egg_active_info[] = "game_egg_active_info";
inline constexpr char game_egg_act_score_rank[] = "game_egg_act_score_rank";
inline constexpr char game_egg_act_levelup[] = "game_egg_act_levelup";
inline constexpr char game_egg_act_lottery[] = "game_egg_act_lottery";
inline constexpr char game_new_year_recharge_reward[] = "game_new_year_recharge_reward";

// Chat, mini-games and the golden pig
inline constexpr char table_chat[] = "table_chat";
inline constexpr char table_smile[] = "table_smile";
inline constexpr char miniGame_info[] = "miniGame_info";
// The start key is written mini_game while info, draw and spin are written miniGame. No single
// prefix covers the four.
inline constexpr char mini_game_start[] = "mini_game_start";
inline constexpr char miniGame_draw[] = "miniGame_draw";
inline constexpr char miniGame_spin[] = "miniGame_spin";
inline constexpr char new_user_envelopes_info[] = "new_user_envelopes_info";
// The string has "game_" in front and the constant doesn't; the next key is the same. The
// envelopes key above has no such prefix on either side.
inline constexpr char new_user_fowfmpqft_lottery[] = "game_new_user_fowfmpqft_lottery";
inline constexpr char new_user_fowfmpqft_huanqu[] = "game_new_user_fowfmpqft_huanqu";
inline constexpr char game_gold_pig_start[] = "game_gold_pig_start";
inline constexpr char game_gold_pig_end[] = "game_gold_pig_end";
inline constexpr char goldenPigInfo[] = "goldenPigInfo";
inline constexpr char game_co_lottery_pool[] = "game_co_lottery_pool";
inline constexpr char game_golden_pig_kill_reward[] = "game_golden_pig_kill_reward";
inline constexpr char game_get_golden_pig_lottery_record[] = "game_get_golden_pig_lottery_record";
inline constexpr char cmptt_task_ready[] = "cmptt_task_ready";
inline constexpr char cmptt_task_finish[] = "cmptt_task_finish";
inline constexpr char cmptt_task_start[] = "cmptt_task_start";
inline constexpr char cmptt_task_rank[] = "cmptt_task_rank";
inline constexpr char game_getBossSlotRewards[] = "game_getBossSlotRewards";
inline constexpr char game_getBossSlotLeftTimes[] = "game_getBossSlotLeftTimes";
// The spelling Mutiple is in the string as well as in the name, and so is part of the key.
inline constexpr char game_getBossMutipleSlotRewards[] = "game_getBossMutipleSlotRewards";

// Money tree, newcomer tasks and boxes
inline constexpr char money_tree_total[] = "game_mt_get_total";
inline constexpr char money_tree_pastrank[] = "game_mt_get_pastrank";
// The constant says chip and the string says money: "game_mt_donate_money". The money_tree names
// in this group stand for the prefix "game_mt_" in the strings.
inline constexpr char money_tree_donate_chip[] = "game_mt_donate_money";
inline constexpr char money_tree_donate_material[] = "game_mt_donate_material";
inline constexpr char money_tree_huanqu_list[] = "game_mt_huanqu_list";
// The string is just "game_mt_huanqu", with nothing for the constant's word reward. It is also the
// prefix of "game_mt_huanqu_list", the key above.
inline constexpr char money_tree_huanqu_reward[] = "game_mt_huanqu";
inline constexpr char money_tree_donate_material_free[] = "game_mt_donate_material_free";
inline constexpr char new_user_task_reward[] = "game_new_user_task_reward";
inline constexpr char deal_new_battery_level_up[] = "game_deal_new_battery_level_up";
inline constexpr char game_money_cat_act_info[] = "game_money_cat_act_info";
inline constexpr char game_money_cat_reward_list[] = "game_money_cat_reward_list";
inline constexpr char game_money_cat_lottery_list[] = "game_money_cat_lottery_list";
inline constexpr char game_use_wing_box[] = "game_use_wing_box";

// Cannon tasks and festival events
inline constexpr char game_getGunTaskInfo[] = "game_getGunTaskInfo";
// The reverse of the usual difference: the constant has the "game_" prefix and the string is
// "checkStartGunTask" without it. Adding the prefix for the sake of symmetry would change the key.
inline constexpr char game_checkStartGunTask[] = "checkStartGunTask";
inline constexpr char game_refreshGunTaskInfo[] = "game_refreshGunTaskInfo";
inline constexpr char game_beginNextGunTask[] = "game_beginNextGunTask";
inline constexpr char game_getGunTaskFinalReward[] = "game_getGunTaskFinalReward";
inline constexpr char game_treasure_hunter_black_market_refresh[] = "game_treasure_hunter_black_market_refresh";
inline constexpr char game_update_wing_info[] = "game_update_wing_info";
inline constexpr char game_set_wing_state[] = "game_set_wing_state";
inline constexpr char game_get_cny_info[] = "game_get_cny_info";
inline constexpr char game_enterCNYDefend[] = "game_enterCNYDefend";
inline constexpr char game_hitNian[] = "game_hitNian";
inline constexpr char game_getFirecracker[] = "game_getFirecracker";
inline constexpr char game_getCNYRank[] = "game_getCNYRank";
// Both this and game_getCNYRank end in Rank, but SingleDamage sits in between, so they stay
// distinct under a prefix test and collide under a suffix test.
inline constexpr char game_getCNYSingleDamageRank[] = "game_getCNYSingleDamageRank";
inline constexpr char game_buyFirecrackerByConch[] = "game_buyFirecrackerByConch";

// Corsair map, artifacts, magic box and achievements
inline constexpr char game_rarevuv_hunting[] = "game_attack_pirate";
// The game_rarevuv names map to strings with the word pirate. This one changes its last word too:
// map becomes mission, in "game_get_pirate_mission". Look the string up here and don't derive it
// from the name.
inline constexpr char game_rarevuv_map[] = "game_get_pirate_mission";
inline constexpr char game_rarevuv_move[] = "game_pirate_move";
inline constexpr char game_rarevuv_notify_daily_reward[] = "game_notify_pirate_daily_reward";
inline constexpr char game_rarevuv_get_daily_reward[] = "game_get_pirate_daily_reward";
inline constexpr char game_rarevuv_notify_info[] = "game_notify_pirate_info";
inline constexpr char game_pop_tu_cao[] = "game_pop_tu_cao";
inline constexpr char game_tu_cao[] = "game_tu_cao";
inline constexpr char fortune_boss_update[] = "fortune_boss_update";
// The string has an extra word, "shenniu_boss_update", which brings it in line with
// fortune_boss_update above; the constant leaves it out.
inline constexpr char shenniu_update[] = "shenniu_boss_update";
inline constexpr char game_get_artifact_upgrade_conf[] = "game_get_artifact_upgrade_conf";
inline constexpr char game_get_artifact_info[] = "game_get_artifact_info";
inline constexpr char game_use_artifact[] = "game_use_artifact";
inline constexpr char game_get_magicbox_info[] = "game_get_magicbox_info";
inline constexpr char game_get_magicbox_rewards[] = "game_get_magicbox_rewards";
inline constexpr char game_magicbox_slot[] = "game_magicbox_slot";
inline constexpr char game_get_achievement_info_new[] = "game_get_achievement_info_new";
inline constexpr char game_get_achievement_reward[] = "game_get_achievement_reward";
// The constant ends in unlock and the string in detail. A log line with
// "game_get_achievement_detail" belongs to this constant.
inline constexpr char game_get_achievement_unlock[] = "game_get_achievement_detail";
inline constexpr char game_achievement_open[] = "game_achievement_open";
inline constexpr char game_weapon_privilege[] = "game_weapon_privilege";

// Board game and pearl gift
inline constexpr char game_notify_monopoly_info[] = "game_notify_monopoly_info";
inline constexpr char game_monopoly_move[] = "game_monopoly_move";
inline constexpr char game_monopoly_map[] = "game_monopoly_map";
inline constexpr char game_monopoly_task_notify[] = "game_monopoly_task_notify";
inline constexpr char game_monopoly_task_get[] = "game_monopoly_task_get";
inline constexpr char game_monopoly_quest_task_info[] = "game_monopoly_quest_task_info";
// Twin of the key above with "table_call2_" for "game_". The reward keys that follow pair up
// likewise, which makes four keys for the quest's info and reward.
inline constexpr char table_call2_monopoly_quest_task_info[] = "table_call2_monopoly_quest_task_info";
inline constexpr char game_monopoly_quest_task_reward[] = "game_monopoly_quest_task_reward";
inline constexpr char table_call2_monopoly_quest_task_reward[] = "table_call2_monopoly_quest_task_reward";
inline constexpr char game_flap_your_face[] = "game_flap_your_face";
inline constexpr char game_peal_present_res_info[] = "game_peal_present_res_info";
inline constexpr char game_peal_present_notice[] = "game_peal_present_notice";
// The word notify comes before peal here, while the other peal keys start with
// "game_peal_present_". A filter on that prefix doesn't see this one.
inline constexpr char game_notify_peal_task_info[] = "game_notify_peal_task_info";
inline constexpr char game_peal_present_reward[] = "game_peal_present_reward";
inline constexpr char game_peal_present_open_check[] = "game_peal_present_open_check";
inline constexpr char game_peal_present_discount_gift_info[] = "game_peal_present_discount_gift_info";
inline constexpr char game_peal_present_free_discount_rewards[] = "game_peal_present_free_discount_rewards";
// The string starts with "cmp_rank_" and has no "game_", unlike the constant.
inline constexpr char game_competition_drop_info[] = "cmp_rank_competition_drop_info";
inline constexpr char game_get_privilege_add_ratio_info[] = "game_get_privilege_add_ratio_info";
inline constexpr char game_update_auto_fire_end_ts[] = "game_update_auto_fire_end_ts";

// Pinball, pushed gifts and the lucky wheel
inline constexpr char game_get_pinball_info[] = "game_get_pinball_info";
inline constexpr char game_get_pinball_path[] = "game_get_pinball_path";
// The v1 keys stand beside the plain pinball keys and don't replace them in this list.
// "game_get_pinball_" is a prefix of both kinds, so it can't tell the versions apart.
inline constexpr char game_get_pinball_v1_info[] = "game_get_pinball_v1_info";
inline constexpr char game_get_pinball_v1_path[] = "game_get_pinball_v1_path";
inline constexpr char game_pinball_v1_buy_result[] = "game_pinball_v1_buy_result";
inline constexpr char game_pinball_v1_refresh_nofree_game[] = "game_pinball_v1_refresh_nofree_game";
inline constexpr char game_room_user_online_gift_info[] = "game_room_user_online_gift_info";
inline constexpr char new_user_get_online_gift_reward[] = "new_user_get_online_gift_reward";
inline constexpr char push_gift_info[] = "push_gift_info";
// Push gifts and notices have keys in pairs, with and without "game_": info, reward and notice
// each occur twice. A handler meant for both forms needs both constants.
inline constexpr char game_push_gift_info[] = "game_push_gift_info";
inline constexpr char get_push_gift_reward[] = "get_push_gift_reward";
inline constexpr char game_get_push_gift_reward[] = "game_get_push_gift_reward";
// The string is "personalize_push", and its partner below is "game_personalize_push". Neither
// contains the words notice or info from the constants.
inline constexpr char push_notice_info[] = "personalize_push";
inline constexpr char game_push_notice_info[] = "game_personalize_push";
inline constexpr char game_kr3d_prod_list[] = "game_kr3d_prod_list";
inline constexpr char game_commit_user_guide_mission[] = "game_commit_user_guide_mission";
inline constexpr char game_lucky_wheel_info[] = "game_recharge_luck_roulette_info";
// Result in the name is settle_info in the string. The lucky_wheel constants all stand for strings
// with luck_roulette, some with "recharge_" before it and some without, so the strings share no
// longer common start than "game_".
inline constexpr char game_lucky_wheel_result[] = "game_recharge_luck_roulette_settle_info";
inline constexpr char game_lucky_wheel_buy_result[] = "game_luck_roulette_buy";
inline constexpr char game_lucky_wheel_finish[] = "game_close_luck_roulette_settle_tip";
// The name is spelled abondon and the string "game_abandon_luck_roulette". Code must use the name
// as it stands here, while logs show the other spelling.
inline constexpr char game_lucky_wheel_abondon[] = "game_abandon_luck_roulette";
inline constexpr char game_lucky_wheel_pids_chg[] = "game_luck_roulette_pids";
inline constexpr char game_reward_tu_cao[] = "game_reward_tu_cao";
inline constexpr char game_get_tu_cao_url[] = "game_get_tu_cao_url";

// Hatching, gun boxes and replays
inline constexpr char egg_collect_get_static_info[] = "egg_collect_get_static_info";
inline constexpr char egg_collect_get_total_info[] = "egg_collect_get_total_info";
inline constexpr char egg_collect_unlock_position[] = "egg_collect_unlock_position";
inline constexpr char egg_collect_start_hatch[] = "egg_collect_start_hatch";
inline constexpr char egg_collect_get_hatch_rewards[] = "egg_collect_get_hatch_rewards";
// Unlock, start, rewards and destroy are separate keys for the hatching places, and none of them
// says which place is meant; the key alone identifies just the kind of message.
inline constexpr char egg_collect_destroy_position[] = "egg_collect_destroy_position";
inline constexpr char egg_collect_egg_synthesize[] = "egg_collect_egg_synthesize";
inline constexpr char egg_collect_get_task_reward[] = "egg_collect_get_task_reward";
inline constexpr char game_get_cannon_list[] = "game_get_cannon_list";
inline constexpr char game_raise_cannon[] = "game_raise_cannon";
inline constexpr char gunbox_get_products[] = "gunbox_get_products";
// Get and notify are two keys for the gun box products, so a listener on one isn't called through
// the other's name.
inline constexpr char gunbox_notify_products[] = "gunbox_notify_products";
inline constexpr char gunbox_buy_product[] = "gunbox_buy_product";
inline constexpr char gunbox_open_box[] = "gunbox_open_box";
inline constexpr char start_record_share_video[] = "start_record_share_video";

}  // namespace Fish::Messages
