/*
 * Holds the result of reading the "game_data" reply: MsgGameData keeps the game, the user and one
 * large GData, while MsgFishGameData keeps eight of the same values for the fish game. The structs
 * are plain data, and each has a Describe that ties its members to the reply's keys. The initial
 * values matter, because some reading steps return early and leave them in place. Optional members
 * start unset and must be tested before they are dereferenced. Several members have a different
 * name from their key, so a search for a server key may lead only to the Describe tables.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plugin/messages/come_back_records.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "game_data": the user's switches and state, sent after login for the hall and for the fish game.
struct MsgGameData : MsgBase {
    /// The switches and the state.
    struct GData {
        /// The first-charge offer.
        struct FirstRecharge {
            bool isFirstRecharged = false;
            int reward = 0;

            static void Describe(Fields<FirstRecharge>& f);
        };

        /// How often each kind of share was made.
        struct ShareInfo {
            // The reply uses these same short names as keys, so a member can be renamed freely
            // only if the text in Describe stays.
            int cj = 0;
            int dns = 0;
            int dnsup = 0;
            int dtfx = 0;
            int fxzl = 0;
            int hdfx = 0;
            int hfs = 0;
            int hyyq = 0;
            int jjc = 0;
            int xns = 0;

            static void Describe(Fields<ShareInfo>& f);
        };

        /// The menu's contact texts.
        struct MenuWords {
            std::string communicate;
            std::string cs;
            int cstype = 0;
            int huanqu = 0;

            static void Describe(Fields<MenuWords>& f);
        };

        /// The id of each place that offers a share.
        struct SharePointIds {
            // The ids are text, and an empty string is the starting value.
            std::string cjfx;
            std::string djfx;
            std::string hbfx;
            std::string hdfx;
            std::string hyyq;
            std::string hyzh;
            std::string jjj;
            std::string jjjgg;
            std::string scfx;
            std::string scgg;
            std::string sign;
            std::string signgg;
            std::string sjfx;
            std::string sjgg;
            std::string sscs;
            std::string sslx;
            std::string table;

            static void Describe(Fields<SharePointIds>& f);
        };

        /// A limited period.
        struct LimitTimeInfo {
            // Both ends are kept as the text that was sent; nothing here turns them into a time.
            std::string startTime;
            std::string endTime;

            static void Describe(Fields<LimitTimeInfo>& f);
        };

        /// The terms of a rewarded share.
        struct ShareConfig {
            int code = 0;
            int count = 0;
            int needShareGroup = 0;

            static void Describe(Fields<ShareConfig>& f);
        };

        /// A newcomer's recharge gift.
        struct NewRechargeGiftInfo {
            // Set from the gift's key in the reply after the rest of the gift has been read.
            std::string productId;
            int buy_count = 0;
            // The key is "wing".
            int wingId = 0;

            static void Describe(Fields<NewRechargeGiftInfo>& f);
        };

        /// The cards that come with shop products.
        struct CardBookSendCardInfo {
            int send_open_state = 0;
            // The key is "product_descs".
            std::map<std::string, std::string> productDescs;

            static void Describe(Fields<CardBookSendCardInfo>& f);
        };

        /// The seven-day plan for a high VIP who comes back.
        struct HighVipBack {
            int uidType = 0;
            std::map<int, MsgHighVipBackStatus::DayInfo> days;  ///< By day, from 1.
            int is_login_first = 0;
            // The value as it was sent; nothing in the record counts it down.
            int leftSeconds = 0;
            // By day, from 1, like `days`. The crystals of a day are already merged into one
            // entry, so a list can be shorter than the one the server sent.
            std::map<int, std::vector<MsgHighVipBackReward::RewardItem>> rewards;
            int dayIndex = 0;

            static void Describe(Fields<HighVipBack>& f);
        };

        int64_t auto_fire_end_ts = 0;
        // The key is "baicaishen_new_user_end_time".
        int64_t investNewUserEndTS = 0;
        bool achievement_open = false;
        bool qvd_audio = false;
        // Unset is not the same as an empty list, so test it before use. The keys of this and the
        // next two members are "rareGunIds", "rareGunLevelInfo" and "sell_items".
        std::optional<std::vector<int>> rareGunLists;
        std::optional<std::map<std::string, int>> rareGunDict;
        std::optional<std::map<std::string, int>> sellLists;
        int gunCrgId = 0;
        std::optional<FirstRecharge> firstRecharge;
        int memCard = 0;
        int checkIn = 0;
        int penny = 0;
        int pennyType = 0;
        int VK28T000102_bought = 0;
        int push = 0;
        int isShowTravel = 0;
        int isShowTravelAll = 0;
        bool isnewshare = false;
        int BIShareState = 0;
        std::optional<ShareInfo> shareInfo;
        int autoHallNotice = 0;
        int openUserUpgrade = 0;
        int login_auth_tip = 0;
        int recharge_auth_tip = 0;
        int game_adult = 0;
        int new_certification = 0;
        std::optional<MenuWords> menuWords;
        int login_out_show = 0;
        bool certificationStatus = false;
        int tradeStatus = 0;
        bool laserSaleStatus = false;  ///< Only in the hall's data; reading it also stores it in `Me`.
        bool isShowLotteryPool = false;
        bool canChatWithFriends = false;
        int gzh = 0;
        int isNewWeaponForgeOpen = 0;
        int memberCardAddRatio = 0;
        std::optional<SharePointIds> sharePointIds;
        int authType = 0;
        int bigNianType = 0;
        std::optional<LimitTimeInfo> limitTimeInfo;
        bool isShowGrowUPFund = false;
        std::string headUrl;
        int fishFirst = 0;
        int activityCheckin = 0;
        int unionId = 0;
        int newFreeGold = 0;
        std::string lastlogin;
        int nslogin = 0;
        int exp = 0;
        int level = 0;
        int master_point = 0;
        int gunLevel = 0;
        int lotteryFishNum = 0;
        int64_t lotteryPool = 0;  ///< 64 bits, as the lottery and the table's info take it.
        int userGuideStep = 0;
        int luckyTurntableTimes = 0;
        // The value as sent, with any server offset still in it. MsgFishGameData::dressWing has
        // the offset removed, so compare the two only after the same reduction.
        int dressWing = 0;
        int newshareCount = 0;
        std::string newVersionNotify;
        bool isNeedNewUserGuide = false;
        bool hasLoginFromMyCollectGames = false;
        bool hasGotEveryDayReward = false;
        // Text in spite of its name; convert it before counting with it.
        std::string curDayShareCount;
        // The one floating-point value here, so a fraction in the reply has room.
        double nowServerTime = 0;
        std::optional<ShareConfig> jjjShare;
        std::optional<ShareConfig> signShare;
        bool isRewardedWeekGift = false;
        bool canGetComeBackReward = false;
        bool isShowGuideFlow = false;
        int isShowCmtbMatch = 0;
        bool isNewYearCheckInOpen = false;
        int newUser3GiftDays = 0;
        int hw_customer_service = 0;
        int is_need_new_user_guide = 0;
        int is_video_share_open = 0;
        int video_share_type = 0;
        bool is_user_guide_fast_forward = false;
        int is_need_lottery_guide = 0;
        int novice_activity_flag = 0;
        // Set by ReadGuideAssets together with the two amounts below; stays 0 when the flag reads
        // as "null".
        int is_need_new_user_guide_v3 = 0;
        // The 4000 holds when the reply brings no guide assets. Once it brings some, both this and
        // the diamonds are replaced.
        int64_t new_user_guide_chip = 4000;
        int64_t new_user_guide_diamond = 0;
        // The five counts come from the nested "room_user_guide_steps", under their names without
        // "FireCount": this one is "DockFreeNewbieTask".
        int DockFreeNewbieTaskFireCount = 0;
        int DockFreePearlGiftFireCount = 0;
        int DockFreeAchievementFireCount = 0;
        int DockFreeSeasonFireCount = 0;
        int DockFreeAutoFireFireCount = 0;
        // Read from "new_level", apart from `level`. `newExp` and `newTotalExp` have 64 bits,
        // while the older `exp` has only the width of an int, so don't copy them into it.
        int newLevel = 0;
        int64_t newExp = 0;
        int64_t newTotalExp = 0;
        int isConchStore = 0;
        int card_book_icon = 0;
        int card_book_season_open = 0;
        int conch_lottery_icon = 0;
        // Starts at 1, so a fresh record has it switched on.
        int is_show_cardbook_reward_in_lottery_task = 1;
        std::optional<CardBookSendCardInfo> shopSendCardInfo;
        // Shares the key "artifact" with the optional member `artifact` below. Here an empty list
        // is the starting value, and there it is an unset optional.
        std::vector<std::string> curUseArtifact;
        std::vector<int> present_limit_items;
        bool isNewStoreOpen = false;
        // Decides whether ReadRechargeGifts keeps the gifts, so it has to be read before that
        // step.
        bool isNewRechargeOpen = false;
        int firstRechargeBuyTimes = 0;
        // Stays 0 unless the reply has a gift list and `isNewRechargeOpen` is on.
        int64_t newRechargeGiftEndtime = 0;
        std::optional<std::vector<NewRechargeGiftInfo>> newRechargeGiftInfos;  ///< Only while `isNewRechargeOpen`.
        int betTimes = 0;
        int unLockMap = 0;
        int gain = 0;
        int artifactAddUp = 0;
        int pieceCnt = 0;
        int pieceAddUp = 0;
        int defFood = 0;
        int isShowMap = 0;
        std::optional<std::vector<std::string>> artifact;
        std::optional<std::map<std::string, int>> foods;
        std::optional<std::map<std::string, int>> artifact_detail;
        // Unset until "high_vip_come_back_info" is read. Its days are filled by a step of its own.
        std::optional<HighVipBack> highVipBack;
        bool show_troy = false;
        bool show_ad_video = false;
        std::string show_video_name;
        int wx_share_multi_boss = 0;
        int wx_share_multi_caishen = 0;
        int show_chat = 0;
        bool is_new_cannon = false;
        int show_zhounianqing_gunlv = 0;
        std::string cake_blessing_type;
        // The key is "luck_roulette_pids".
        std::vector<std::string> lucky_wheel_shop_info;

        static void Describe(Fields<GData>& f);
    };

    // Compared with Global::gameId to decide whether the laser sale switch is taken over.
    int gameId = 0;
    int64_t userId = 0;
    GData gdata;

    static void Describe(Fields<MsgGameData>& f);
};

/// The fish game's own share of the game data.
struct MsgFishGameData : MsgBase {
    // These values are read straight from "result.gdata", so this record has no gameId or userId
    // to tell whose data it holds.
    int gunLevel = 0;
    int exp = 0;
    int level = 0;
    int lotteryFishNum = 0;
    int64_t lotteryPool = 0;
    int userGuideStep = 0;
    int luckyTurntableTimes = 0;
    // Without the server offset: the remainder of the sent id by ItemId::kServerOffset.
    int dressWing = 0;

    static void Describe(Fields<MsgFishGameData>& f);
};

}  // namespace Fish
