#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/math.h"

namespace Fish {

/// Every request that the client can make of the fish game server. None waits for an answer: replies reach the
/// listeners of NetCenter. A request made while the connection is not ready is dropped.
///
/// Points are fractions of the UI canvas. Where a request takes a seat, a negative one stands for the local seat.
/// What the requests need to know of the features above them, they ask RequestContext.
class NetSender {
public:
    /// An empty action is still sent; kNoAction leaves the member out.
    using Action = std::optional<std::string_view>;
    static constexpr Action kNoAction{};
    static constexpr int kLocalSeat = -1;

    /// A request under construction: {"cmd": ..., "params": {...}}. Adding a key twice, or a null, throws.
    class JObjectWrapper {
    public:
        JObjectWrapper(std::string_view cmd, Action action);

        JObjectWrapper& SetParam(std::string_view key, engine::Json value);
        JObjectWrapper& SetParamInt(std::string_view key, int value);
        /// The members of an object or, from scripts, an array of alternating keys and values (of odd length: none).
        JObjectWrapper& SetParam(const engine::Json& args);

        const engine::Json& param() const { return param_; }
        engine::Json jobj() const;

    private:
        std::string cmd_;
        engine::Json param_;
    };

    // The envelope. Hall and fish requests differ in their game id; table requests add room, table and seat.
    static JObjectWrapper WrapHallMsg(std::string_view cmd, Action action);
    static JObjectWrapper WrapFishMsg(std::string_view cmd, Action action);
    static JObjectWrapper WrapTableMsg(std::string_view cmd, Action action, int seatId = kLocalSeat);
    /// Writes `seatId` as it is, also when negative.
    static JObjectWrapper WrapTableMsgWithSeat(std::string_view cmd, Action action, int seatId);
    static void Send(const JObjectWrapper& wrapper);
    /// For example `SendFishMsg("game", "use_wing_box", {{"itemId", 3530}})`.
    static void SendHallMsg(std::string_view cmd, Action action, const engine::Json& args = {});
    static void SendFishMsg(std::string_view cmd, Action action, const engine::Json& args = {});
    static void SendTableMsg(std::string_view cmd, Action action, const engine::Json& args = {});

    /// The first request of every connection. NetCenter sends it by itself.
    static JObjectWrapper WrapBindUser();
    static void BindUser();

    // Shots and hits: binary frames.
    static void FireVerify(int weaponId, float x, float y, int bulletId);
    static void CatchVerify(int bulletId, int weaponId, int fishId, float dirx, float diry);
    static void CatchVerify2(int bulletId, int weaponId, int fishId, float dirx, float diry);

    // The table.
    static void LeaveGame();
    static void ChangeMultiple(int weaponId);
    static void WeaponUpgrade();
    static void BulletHitPiton(int pitonId, int weaponId);
    static void GetSettleBox(int boxId);
    /// Always speaks for the local seat, whatever `seatId` is.
    static void FreezeBattery(int seatId);
    static void SpecialFishDie(int fishId, const std::string& type, const std::vector<int>& fishes);
    static void BossExplode(int fishId, const std::vector<int>& fIds, float roundTime, int seatId);
    static void PloenixExplode(int fishId, const std::vector<int>& fIds, int seatId);
    static void SendChatMsg(const std::string& msg);
    static void SendEmoji(const std::string& msg);
    static void SendInteractive(int smileId, int toSeatId);
    static void RequestSubsidyGame();
    static void LotteryTask();

    // Skills.
    /// Any step of a skill, for the local seat or a hosted robot's.
    static void SendSkill(int seatId, std::string_view subAction, int skillId, const engine::Json& params);
    static void LockFish(int fishId);
    /// `useDmd` is 1 when the skill is paid with diamonds, else 0.
    static void UseSkill(int skillId, int useDmd);
    static void LaserFire(engine::Vec2 pt);
    static void LaserHitFish(int fishId);
    static void NbombFire(int skillId, engine::Vec2 pt);
    static void NbombExplode(int skillId, const std::vector<int>& fishIds, int seatId);
    static void DrillFire(engine::Vec2 pt, int drillFishId, int skillId, int seatId);
    static void DrillHit(int fishId, int drillFishId, int skillId, int seatId);
    static void DrillExplode(const std::vector<int>& fishIds, engine::Vec2 pt, int drillFishId, int skillId,
                             int seatId);
    static void SbombLocs(const std::vector<int>& locs, int skillId, int seatId);
    static void SbombExplode(const std::vector<int>& fishIds, int ptIndex, int skillId, int seatId);
    static void DrammerFire(const std::vector<int>& fishIds, int skillId, int seatId);
    static void RuLaiShenZhangFire(const std::vector<int>& fishIds, int seatId);

    // Mini-games at the table.
    static void StartMiniGame();
    static void MermaidDraw(const std::string& loc, int cardId);
    static void OpenChest(const std::string& loc);
    static void PhantomChief();

    // The server's test commands.
    static void TestCrackShot();
    static void TestCloseCrackShot();
    static void TestGroup(const std::string& groupId);
    static void TestGroup2(const std::string& groupId);

    // Cannons, batteries and wings.
    static void ChangeWeapon(int gunId);
    static void ChangeWeaponNew(int batteryId, int level);
    static void WeaponUnclockHall();
    static void WeaponUnclockGame();
    static void WeaponForge(int isUseRawCrystal);
    static void WeaponForgeFish(int isUseRawCrystal);
    static void BatteryUpgrade(int itemId, int gunId);
    static void WeaponUseFromBag(int itemId);
    static void RequestResolve(int itemId);
    static void SendDressWingMsg(int wingId);
    static void GetWingInfo();
    static void SetWingSkill(int wingId, int state);
    static void SendUseWingBox(int itemId);
    static void ComboArtifact(int itemId);
    static void ComboNbomb();

    // The bag.
    static void BagInfo();
    static void BagBuyItem(int count, int itemId);
    static void BagItemRecycle(int count, int itemId);
    static void BagItemUseCard(int itemId, const std::string& phoneNum);
    static void BagVerifyUserId(int toUserId);
    static void BagItemGive(int count, int itemId, int toUserId);
    static void BagUseLaserBox(const std::string& boxName, int itemId);

    // Shop and payment.
    static void RequestStoreConfig();
    static void RequestNewGiftStoreConfig();
    static void SendNewShopData();
    /// Forgets a pending coupon top-up first; RequestStoreTransaction keeps it.
    static void OrderTransaction(const std::string& prodId);
    static void RequestStoreTransaction(const std::string& productId);
    static void RequestStoreTransactionAutoExchange(const std::string& recommendProductId,
                                                    const std::string& autoExchangeProdId);
    static void StoreFishBuy(const std::string& prodId, const std::string& orderId);
    static void GetMemberReward();

    // Lobby, profile and notices.
    /// Room 0 lets the server choose.
    static void QuickStart(int roomId);
    static void GetMenuList();
    static void GetGameConfig(const std::string& type);
    static void GetPushNoticeInfo();
    static void GetUserOnlineData();
    static void ChangeHead(const std::string& purl);
    static void ChangeSex(int sex);
    static void FreeSetName();
    static void UserSetName(const std::string& text);
    static void UpdateNotify();
    /// Sends nothing unless the red dot of that name asks to be reported.
    static void ReportNotify(const std::string& name);

    // Mail.
    static void RequestMailInfo();
    static void ReadMailInfo(int msgId);
    static void ReceiveAttach(int msgId);
    static void DeleteMail(int msgId, int typeId);
    static void DeleteAllMail();

    // Sign-in, codes, certification and relief.
    static void SignInInfo();
    static void Sign();
    static void CodeGift(const std::string& codeStr);
    static void CertificationReward();
    static void BindPhoneReward();
    static void SendLoginBenefit();
    static void RequestSubsidyLobby();

    // Tutorial, achievements and sharing.
    static void SyncGuideStep(int missionId, int64_t chip, int64_t diamond);
    static void ForceGuideFinish(int64_t chip, int64_t diamond);
    static void SendGetAchievementInfo(int mainId, int subId, int active_sub_id);
    static void SendGetAchievementReward(int64_t achievementId, int mainId);
    static void SendShareInfo(const std::string& tag, const std::string& from, int bossId, int entityId, int round,
                              int64_t gain);
    /// Reports the source of the last share started.
    static void SendShareReward(const std::string& tag);

    // The corsair map and the big monster.
    static void RarevuvUpdateMap();
    static void RarevuvMove();
    static void RarevuvHuntingAttack(int type);
    static void RarevuvGetDailyReward();
    static void RequestMonsterIntro();
    static void RequestHistoryRankingInfo(const std::string& date);
    /// Throws when the event's version is not a number.
    static void RequestMonsterReward(const std::string& rewardType);

    // The arena. Those that name its room throw while no match is listed.
    static void SendMsgMatchList();
    static void MatchInfo();
    static void ArenaFishFamous();
    static void ArenaFishRanking();
    static void ArenaRewardList();
    static void GetArenaReward(int stime, int times, const std::string& instId, const std::string& type);
    static void GetGotoArena(const std::string& type);
    static void ArenaQuickStart();
    static void SendCmtbMatchInfo();

    // The season card and other timed events.
    static void SendWarcraftInfo(bool isPop);
    static void SendWarcraftFreeLottery();
    static void SendWarcraftExtendCardTime(int card_id);
    static void SendWarcraftCardUpgrade(int card_id);
    static void SendWarcraftRankList();
    static void SendWarcraftGetReward(int card_id);
    static void SendFestivalCheckIn();
    static void SendFestivalCheckInReward(int tag);
    static void MonopolyGetTaskInfo();
    static void MonopolyGetTaskReward(const std::optional<std::string>& taskId);
    static void HuntShark(int times);
    static void LuckyStrikeDraw(int type);
    static void UpdateLotteryTypes();

    // Gifts and draws.
    static void FreeCoinInfo();
    static void FreeCoinGet(int type);
    static void GrowthGiftGet(int packageId, int levelId);
    static void GrowthBigGiftGet(int weaponId, int type);
    static void GrowthBigGiftGetAll();
    static void FinishPearlTask(const std::string& cmd, const std::string& action, const std::string& taskId);
    static void FinishPearlBkrpFreeGift(const std::string& cmd, const std::string& action,
                                        const std::string& productId);
    static void LuckyWheelBuy();
    static void LuckyWheelAbondon();
    static void LuckyWheelFinish();
    static void RequestMagicInfo();
    static void RequestMagicRewardList();
    static void RequestMagicSlotResult();
    static void NewbieRewardInfo();
    static void NewbieRewardLottery();
    static void NewbieRewardHuanqu();
    static void DoleUpdate();
    static void DoleLottery();

    // Pinball.
    static void SendBallInkoHeatInfo();
    static void SendBallInkoHeat(int ball);
    static void SendBallInkoHeatProInfo(bool isReconnect);
    static void SendBallInkoHeatPro(int ball);
    static void SendBallInkoHeatProNoFree(const std::string& productId);

    // Egg hatching.
    static void GetHatchStaticInfo();
    static void GetHatchTotalInfo();
    static void GetHatchUnclockPosition();
    static void GetStartHatch(int position, int itemId, bool isMystical);
    static void GetHatchRewards(int position, bool is_accelerate);
    static void GetDelHatchPosition(int position);
    static void GetHatchEggSynthesize(int itemId1, int itemId2);
    static void GetHatchTaskRewards(int taskId);
    static void GetHatchRewardsGame(int pos);

private:
    /// "table_call2" while a table is being played, "game" otherwise.
    static void SendTableOrFishMsg(std::string_view action, const engine::Json& args = {});
};

}  // namespace Fish
