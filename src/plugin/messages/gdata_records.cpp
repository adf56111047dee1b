/*
 * Fills MsgGameData::GData from the "gdata" object of the reply through one long chain of keys and
 * members. Three helper steps hang in that chain: one logs two switches, one reads the newcomer
 * guide with its starting assets, and one builds the list of recharge gifts. The helpers use
 * values that earlier links have already stored, and the chain moves into nested objects on the
 * way. The order of the links is therefore part of the logic, not just a matter of layout.
 */
#include "engine/base/log.h"
#include "plugin/messages/fields.h"
#include "plugin/messages/game_data_records.h"

namespace Fish {

using namespace Wire;

namespace {

using GData = MsgGameData::GData;

// Takes the values from `data`, not from the reply, so it must follow the two fields it prints.
// The Has tests keep a switch that was not sent out of the log; without them it would show up as
// false, just like one that was sent as off.
void LogSwitches(GData& data, const Json& in) {
    if (Has(in, "achievement_open")) Log::Debug("gdata.chievement_open:{0}", TextOf(data.achievement_open));
    if (Has(in, "qvd_audio")) Log::Debug("gdata.qvd_audio:{0}", TextOf(data.qvd_audio));
}

// Here `in` is the "newRechargeGiftInfo" object, because the chain steps into it right before this
// call. Both "res" and "end_ts" are therefore looked up in there and not in "gdata".
void ReadRechargeGifts(GData& data, const Json& in) {
    // Without a gift list nothing is touched: the end time stays 0 and the optional list stays
    // unset.
    if (!Has(in, "res")) return;
    // The list is fetched before the switch is tested, so whatever Members does with a "res" of
    // the wrong kind also happens while the offer is closed.
    const auto& products = Members(in, "res");
    // Relies on the field `isNewRechargeOpen` standing earlier in the chain. If this step ran
    // first it would see the initial false and drop every gift.
    if (!data.isNewRechargeOpen) return;
    data.newRechargeGiftEndtime = MsgBase::Long(in, "end_ts");
    // Creates the list before the loop and drops any earlier one. An open offer with an empty
    // "res" thus gives a list with no gifts, which callers can tell from an unset one.
    auto& gifts = data.newRechargeGiftInfos.emplace();
    // Each key is a product id and each value its gift. A "res" of {"A1": {"buy_count": 2, "wing":
    // 7}} gives one gift with productId "A1", buy_count 2 and wingId 7.
    for (const auto& [productId, gift] : products) {
        gifts.push_back(ReadAs<GData::NewRechargeGiftInfo>(gift));
        // Has to follow the push, because ReadAs builds a whole new gift and does not know the key
        // it stood under.
        gifts.back().productId = productId;
    }
}

// There are three outcomes. A flag of "null" changes nothing, a flag without assets changes only
// the flag, and a flag with assets changes all three values.
void ReadGuideAssets(GData& data, const Json& in) {
    // The flag is compared as text before it is read as a number. On "null" the assets are skipped
    // too, even if they were sent, and a fresh record keeps 0, 4000 and 0.
    if (MsgBase::String(in, "is_need_new_user_guide_v3") == "null") return;
    data.is_need_new_user_guide_v3 = MsgBase::Int(in, "is_need_new_user_guide_v3");
    const Json& assets = Lookup(in, "new_user_guide_asset_info");
    // The flag is already stored at this point, so the guide can be on while the amounts keep
    // their initial values: a flag of 1 with no assets gives 1, 4000 chips and 0 diamonds.
    if (assets.Size() == 0) {
        Log::Debug("!_gdata.GetValue(new_user_guide_asset_info).HasValues");
        return;
    }
    // Both amounts are assigned as soon as the assets have any entry at all. With only "diamond"
    // sent, the chips are still overwritten by what Long returns for "chip", so the initial 4000
    // is no fallback for a single absent amount.
    data.new_user_guide_chip = MsgBase::Long(assets, "chip");
    data.new_user_guide_diamond = MsgBase::Long(assets, "diamond");
    Log::Debug("------------new_user_data");
}

}  // namespace

// Members marked Unread are filled by code instead of by their own link. ReadGuideAssets sets the
// guide flag and its two amounts, ReadRechargeGifts the end time and the gifts. `laserSaleStatus`
// is set outside this chain, by StoreLaserSale, because that depends on the game id one level up.
// When adding such a member, also add the step that fills it.
void MsgGameData::GData::Describe(Fields<GData>& f) {
    // Keep each helper behind the fields it uses. After "room_user_guide_steps" the AtTop call
    // leads back to "gdata"; without it "new_level" and all that follows would be looked up among
    // the guide steps. The move into "newRechargeGiftInfo" has no way back after it, so new plain
    // fields belong before it. The key "artifact" is read twice on purpose of two members,
    // `curUseArtifact` and `artifact`, and a change to one link does not change the other.
    f.Field("auto_fire_end_ts", &GData::auto_fire_end_ts)
        .Field("investNewUserEndTS", &GData::investNewUserEndTS, "baicaishen_new_user_end_time")
        .Field("achievement_open", &GData::achievement_open)
        .Field("qvd_audio", &GData::qvd_audio)
        .Then(LogSwitches)
        .Field("rareGunLists", &GData::rareGunLists, "rareGunIds")
        .Field("rareGunDict", &GData::rareGunDict, "rareGunLevelInfo")
        .Field("sellLists", &GData::sellLists, "sell_items")
        .Field("gunCrgId", &GData::gunCrgId)
        .Field("firstRecharge", &GData::firstRecharge)
        .Field("memCard", &GData::memCard)
        .Field("checkIn", &GData::checkIn)
        .Field("penny", &GData::penny)
        .Field("pennyType", &GData::pennyType, "penny_type")
        .Field("VK28T000102_bought", &GData::VK28T000102_bought)
        .Field("push", &GData::push)
        .Field("isShowTravel", &GData::isShowTravel)
        .Field("isShowTravelAll", &GData::isShowTravelAll)
        .Field("isnewshare", &GData::isnewshare)
        .Field("BIShareState", &GData::BIShareState)
        .Field("shareInfo", &GData::shareInfo)
        .Field("autoHallNotice", &GData::autoHallNotice)
        .Field("openUserUpgrade", &GData::openUserUpgrade)
        .Field("login_auth_tip", &GData::login_auth_tip)
        .Field("recharge_auth_tip", &GData::recharge_auth_tip)
        .Field("game_adult", &GData::game_adult)
        .Field("new_certification", &GData::new_certification)
        .Field("menuWords", &GData::menuWords)
        .Field("login_out_show", &GData::login_out_show)
        .Field("certificationStatus", &GData::certificationStatus)
        .Field("tradeStatus", &GData::tradeStatus)
        .Unread("laserSaleStatus", &GData::laserSaleStatus)
        .Field("isShowLotteryPool", &GData::isShowLotteryPool)
        .Field("canChatWithFriends", &GData::canChatWithFriends)
        .Field("gzh", &GData::gzh)
        .Field("isNewWeaponForgeOpen", &GData::isNewWeaponForgeOpen)
        .Field("memberCardAddRatio", &GData::memberCardAddRatio)
        .Field("sharePointIds", &GData::sharePointIds)
        .Field("authType", &GData::authType)
        .Field("bigNianType", &GData::bigNianType)
        .Field("limitTimeInfo", &GData::limitTimeInfo)
        .Field("isShowGrowUPFund", &GData::isShowGrowUPFund)
        .Field("headUrl", &GData::headUrl)
        .Field("fishFirst", &GData::fishFirst)
        .Field("activityCheckin", &GData::activityCheckin)
        .Field("unionId", &GData::unionId)
        .Field("newFreeGold", &GData::newFreeGold)
        .Field("lastlogin", &GData::lastlogin)
        .Field("nslogin", &GData::nslogin)
        .Field("exp", &GData::exp)
        .Field("level", &GData::level)
        .Field("master_point", &GData::master_point)
        .Field("gunLevel", &GData::gunLevel)
        .Field("lotteryFishNum", &GData::lotteryFishNum)
        .Wide("lotteryPool", &GData::lotteryPool)
        .Field("userGuideStep", &GData::userGuideStep)
        .Field("luckyTurntableTimes", &GData::luckyTurntableTimes)
        .Field("dressWing", &GData::dressWing)
        .Field("newshareCount", &GData::newshareCount)
        .Field("newVersionNotify", &GData::newVersionNotify)
        .Field("isNeedNewUserGuide", &GData::isNeedNewUserGuide)
        .Field("hasLoginFromMyCollectGames", &GData::hasLoginFromMyCollectGames)
        .Field("hasGotEveryDayReward", &GData::hasGotEveryDayReward)
        .Field("curDayShareCount", &GData::curDayShareCount)
        .Field("nowServerTime", &GData::nowServerTime)
        .Field("jjjShare", &GData::jjjShare)
        .Field("signShare", &GData::signShare)
        .Field("isRewardedWeekGift", &GData::isRewardedWeekGift)
        .Field("canGetComeBackReward", &GData::canGetComeBackReward)
        .Field("isShowGuideFlow", &GData::isShowGuideFlow)
        .Field("isShowCmtbMatch", &GData::isShowCmtbMatch)
        .Field("isNewYearCheckInOpen", &GData::isNewYearCheckInOpen)
        .Field("newUser3GiftDays", &GData::newUser3GiftDays)
        .Field("hw_customer_service", &GData::hw_customer_service)
        .Field("is_need_new_user_guide", &GData::is_need_new_user_guide)
        .Field("is_video_share_open", &GData::is_video_share_open)
        .Field("video_share_type", &GData::video_share_type)
        .Field("is_user_guide_fast_forward", &GData::is_user_guide_fast_forward)
        .Field("is_need_lottery_guide", &GData::is_need_lottery_guide)
        .Field("novice_activity_flag", &GData::novice_activity_flag)
        .Unread("is_need_new_user_guide_v3", &GData::is_need_new_user_guide_v3)
        .Unread("new_user_guide_chip", &GData::new_user_guide_chip)
        .Unread("new_user_guide_diamond", &GData::new_user_guide_diamond)
        .Then(ReadGuideAssets)
        .InOptional("room_user_guide_steps")
        .Field("DockFreeNewbieTaskFireCount", &GData::DockFreeNewbieTaskFireCount, "DockFreeNewbieTask")
        .Field("DockFreePearlGiftFireCount", &GData::DockFreePearlGiftFireCount, "DockFreePearlGift")
        .Field("DockFreeAchievementFireCount", &GData::DockFreeAchievementFireCount, "DockFreeAchievement")
        .Field("DockFreeSeasonFireCount", &GData::DockFreeSeasonFireCount, "DockFreeSeason")
        .Field("DockFreeAutoFireFireCount", &GData::DockFreeAutoFireFireCount, "DockFreeAutoFire")
        .AtTop()
        .Field("newLevel", &GData::newLevel, "new_level")
        .Field("newExp", &GData::newExp, "new_exp")
        .Field("newTotalExp", &GData::newTotalExp, "new_total_exp")
        .Field("isConchStore", &GData::isConchStore)
        .Field("card_book_icon", &GData::card_book_icon)
        .Field("card_book_season_open", &GData::card_book_season_open)
        .Field("conch_lottery_icon", &GData::conch_lottery_icon)
        .Field("is_show_cardbook_reward_in_lottery_task", &GData::is_show_cardbook_reward_in_lottery_task)
        .Field("shopSendCardInfo", &GData::shopSendCardInfo, "card_book_send_card_info")
        .Optional("curUseArtifact", &GData::curUseArtifact, "artifact")
        .Optional("present_limit_items", &GData::present_limit_items)
        .Field("isNewStoreOpen", &GData::isNewStoreOpen)
        .Field("isNewRechargeOpen", &GData::isNewRechargeOpen)
        .Field("firstRechargeBuyTimes", &GData::firstRechargeBuyTimes)
        .Unread("newRechargeGiftEndtime", &GData::newRechargeGiftEndtime)
        .Unread("newRechargeGiftInfos", &GData::newRechargeGiftInfos)
        .Field("betTimes", &GData::betTimes)
        .Field("unLockMap", &GData::unLockMap)
        .Field("gain", &GData::gain)
        .Field("artifactAddUp", &GData::artifactAddUp)
        .Field("pieceCnt", &GData::pieceCnt)
        .Field("pieceAddUp", &GData::pieceAddUp)
        .Field("defFood", &GData::defFood)
        .Field("isShowMap", &GData::isShowMap)
        .Field("artifact", &GData::artifact)
        .Field("foods", &GData::foods)
        .Field("artifact_detail", &GData::artifact_detail)
        .Field("highVipBack", &GData::highVipBack, "high_vip_come_back_info")
        .Field("show_troy", &GData::show_troy)
        .IsOne("show_ad_video", &GData::show_ad_video)
        .Field("show_video_name", &GData::show_video_name)
        .Field("wx_share_multi_boss", &GData::wx_share_multi_boss)
        .Field("wx_share_multi_caishen", &GData::wx_share_multi_caishen)
        .Field("show_chat", &GData::show_chat)
        .Field("is_new_cannon", &GData::is_new_cannon)
        .Field("show_zhounianqing_gunlv", &GData::show_zhounianqing_gunlv)
        .Field("cake_blessing_type", &GData::cake_blessing_type)
        .Optional("lucky_wheel_shop_info", &GData::lucky_wheel_shop_info, "luck_roulette_pids")
        .InOptional("newRechargeGiftInfo")
        .Then(ReadRechargeGifts);
}

}  // namespace Fish
