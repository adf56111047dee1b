/*
 * Opens the networking layer to scripts. RegisterNet is the one entry point, and it hands the
 * registry one description each for the connection monitor, the network centre, the request
 * wrapper and the list of request functions. A script can build a wrapper, add parameters to it
 * and pass it to Send, or call a request function that does all of this in one step. On both ways
 * the finished JSON ends up in NetCenter::Send. The file keeps no state of its own; what it holds
 * is the mapping from script names to C++ functions, plus small adapters where a C++ signature
 * doesn't suit a script call.
 */
#include "plugin/net/register_net.h"

#include "engine/scene/class_names.h"
#include "engine/scene/registry.h"
#include "plugin/net/net_center.h"
#include "plugin/net/net_monitor.h"
#include "plugin/net/net_sender.h"

namespace Fish {
namespace {

using Wrapper = NetSender::JObjectWrapper;
/// An action that owns its text, as one from a script must.
using ScriptAction = std::optional<std::string>;

// Adapts a request function that takes its action as a borrowed view to one that takes an owned
// string. The target is a template argument, not a run-time one, so each instantiation is a plain
// function whose address can be registered. Rest has to be spelled out where the address is taken,
// because there are no call arguments to deduce it from: int for a seat, Json for the parameters,
// nothing when the target takes just a command and an action. A wrong list fails to compile.
template <auto function, class... Rest>
auto WithScriptAction(const std::string& cmd, const ScriptAction& action, const Rest&... rest) {
    // The optional string converts to an optional view here. An absent action stays absent, so the
    // request gets no "action" member, while an empty string is still an action and is sent as "".
    // The view borrows from `action`, which outlives this call. The same return line serves the
    // targets that return a wrapper and those that return void.
    return function(cmd, action, rest...);
}

// Describes the request wrapper, so that a script can put together a request that has no function
// of its own. Scripts create one with New, where C++ uses the constructor. The setters change the
// wrapper in place and throw as they do in C++, for instance on a key that is already there. They
// return nothing to the script, so unlike the C++ ones they can't be chained.
void DescribeWrapper(Class<Wrapper>& c) {
    // The unary plus turns each captureless lambda into a plain function pointer. SetParam is
    // registered twice under one name: the form with two arguments sets one key, the form with one
    // takes a whole object or array. Reading `jobj` assembles the message at that moment, so it is
    // best read after the last parameter is set, whereas `param` gives the parameters without the
    // command.
    c.Static(
         "New", +[](const std::string& cmd, const ScriptAction& action) { return Wrapper(cmd, action); })
        .ReadOnlyProperty("jobj", &Wrapper::jobj)
        .ReadOnlyProperty("param", &Wrapper::param)
        .Method(
            "SetParam", +[](Wrapper& self, const std::string& key, const Json& value) { self.SetParam(key, value); })
        .Method(
            "SetParam", +[](Wrapper& self, const Json& args) { self.SetParam(args); })
        .Method(
            "SetParamInt", +[](Wrapper& self, const std::string& key, int value) { self.SetParamInt(key, value); });
}

// Gives scripts the centre's static functions by address, with no adapter. Send here takes a
// message that is already complete: it doesn't pass through NetSender's envelope, so the script
// has to supply "cmd" and "params" itself.
void DescribeCenter(Class<NetCenter>& c) {
    c.Static("Close", &NetCenter::Close)
        .Static("Clear", &NetCenter::Clear)
        .Static("Send", &NetCenter::Send)
        .Static("SendHotMessage", &NetCenter::SendHotMessage);
}

/// The requests' functions, which scripts call as "NetSender.SendFishMsg" and so on.
struct SenderFunctions {};

// Lists the request functions under the names scripts use. A new request needs its header included
// through net_sender.h and an entry here; without the entry it works from C++ but is absent from
// this class, as is the case for SendTableOrFishMsg and WrapBindUser. The compiler checks the
// function but not the string beside it, so renaming a C++ function must leave the string alone or
// scripts lose the call.
void DescribeSender(Class<SenderFunctions>& c) {
    // The seven functions that take an Action go through WithScriptAction; the others are
    // registered directly. For example, SendFishMsg with "game", "use_wing_box" and {"itemId":
    // 3530} reaches the adapter, then the C++ function, and leaves with cmd "game" and params
    // holding action, userId, gameId, clientId and itemId. For the seat, -1 given to WrapTableMsg
    // becomes the local seat, but WrapTableMsgWithSeat writes -1 as it is.
    c.Static("WrapHallMsg", &WithScriptAction<&NetSender::WrapHallMsg>)
        .Static("WrapFishMsg", &WithScriptAction<&NetSender::WrapFishMsg>)
        .Static("WrapTableMsg", &WithScriptAction<&NetSender::WrapTableMsg, int>)
        .Static("WrapTableMsgWithSeat", &WithScriptAction<&NetSender::WrapTableMsgWithSeat, int>)
        .Static("SendHallMsg", &WithScriptAction<&NetSender::SendHallMsg, Json>)
        .Static("SendFishMsg", &WithScriptAction<&NetSender::SendFishMsg, Json>)
        .Static("SendTableMsg", &WithScriptAction<&NetSender::SendTableMsg, Json>)
        .Static("Send", &NetSender::Send)
        .Static("BindUser", &NetSender::BindUser)
        .Static("FireVerify", &NetSender::FireVerify)
        .Static("CatchVerify", &NetSender::CatchVerify)
        .Static("CatchVerify2", &NetSender::CatchVerify2)
        .Static("LeaveGame", &NetSender::LeaveGame)
        .Static("ChangeMultiple", &NetSender::ChangeMultiple)
        .Static("WeaponUpgrade", &NetSender::WeaponUpgrade)
        .Static("BulletHitPiton", &NetSender::BulletHitPiton)
        .Static("GetSettleBox", &NetSender::GetSettleBox)
        .Static("FreezeBattery", &NetSender::FreezeBattery)
        .Static("SpecialFishDie", &NetSender::SpecialFishDie)
        .Static("BossExplode", &NetSender::BossExplode)
        .Static("PloenixExplode", &NetSender::PloenixExplode)
        .Static("SendChatMsg", &NetSender::SendChatMsg)
        .Static("SendEmoji", &NetSender::SendEmoji)
        .Static("SendInteractive", &NetSender::SendInteractive)
        .Static("RequestSubsidyGame", &NetSender::RequestSubsidyGame)
        .Static("LotteryTask", &NetSender::LotteryTask)
        .Static("LockFish", &NetSender::LockFish)
        .Static("UseSkill", &NetSender::UseSkill)
        .Static("LaserFire", &NetSender::LaserFire)
        .Static("LaserHitFish", &NetSender::LaserHitFish)
        .Static("NbombFire", &NetSender::NbombFire)
        .Static("NbombExplode", &NetSender::NbombExplode)
        .Static("DrillFire", &NetSender::DrillFire)
        .Static("DrillHit", &NetSender::DrillHit)
        .Static("DrillExplode", &NetSender::DrillExplode)
        .Static("SbombLocs", &NetSender::SbombLocs)
        .Static("SbombExplode", &NetSender::SbombExplode)
        .Static("DrammerFire", &NetSender::DrammerFire)
        .Static("RuLaiShenZhangFire", &NetSender::RuLaiShenZhangFire)
        .Static("StartMiniGame", &NetSender::StartMiniGame)
        .Static("MermaidDraw", &NetSender::MermaidDraw)
        .Static("OpenChest", &NetSender::OpenChest)
        .Static("PhantomChief", &NetSender::PhantomChief)
        .Static("TestCrackShot", &NetSender::TestCrackShot)
        .Static("TestCloseCrackShot", &NetSender::TestCloseCrackShot)
        .Static("TestGroup", &NetSender::TestGroup)
        .Static("TestGroup2", &NetSender::TestGroup2)
        .Static("ChangeWeapon", &NetSender::ChangeWeapon)
        .Static("ChangeWeaponNew", &NetSender::ChangeWeaponNew)
        .Static("WeaponUnclockHall", &NetSender::WeaponUnclockHall)
        .Static("WeaponUnclockGame", &NetSender::WeaponUnclockGame)
        .Static("WeaponForge", &NetSender::WeaponForge)
        .Static("WeaponForgeFish", &NetSender::WeaponForgeFish)
        .Static("BatteryUpgrade", &NetSender::BatteryUpgrade)
        .Static("WeaponUseFromBag", &NetSender::WeaponUseFromBag)
        .Static("RequestResolve", &NetSender::RequestResolve)
        .Static("SendDressWingMsg", &NetSender::SendDressWingMsg)
        .Static("GetWingInfo", &NetSender::GetWingInfo)
        .Static("SetWingSkill", &NetSender::SetWingSkill)
        .Static("SendUseWingBox", &NetSender::SendUseWingBox)
        .Static("ComboArtifact", &NetSender::ComboArtifact)
        .Static("ComboNbomb", &NetSender::ComboNbomb)
        .Static("BagInfo", &NetSender::BagInfo)
        .Static("BagBuyItem", &NetSender::BagBuyItem)
        .Static("BagItemRecycle", &NetSender::BagItemRecycle)
        .Static("BagItemUseCard", &NetSender::BagItemUseCard)
        .Static("BagVerifyUserId", &NetSender::BagVerifyUserId)
        .Static("BagItemGive", &NetSender::BagItemGive)
        .Static("BagUseLaserBox", &NetSender::BagUseLaserBox)
        .Static("RequestStoreConfig", &NetSender::RequestStoreConfig)
        .Static("RequestNewGiftStoreConfig", &NetSender::RequestNewGiftStoreConfig)
        .Static("SendNewShopData", &NetSender::SendNewShopData)
        .Static("OrderTransaction", &NetSender::OrderTransaction)
        .Static("RequestStoreTransaction", &NetSender::RequestStoreTransaction)
        .Static("RequestStoreTransactionAutoExchange", &NetSender::RequestStoreTransactionAutoExchange)
        .Static("StoreFishBuy", &NetSender::StoreFishBuy)
        .Static("GetMemberReward", &NetSender::GetMemberReward)
        .Static("QuickStart", &NetSender::QuickStart)
        .Static("GetMenuList", &NetSender::GetMenuList)
        .Static("GetGameConfig", &NetSender::GetGameConfig)
        .Static("GetPushNoticeInfo", &NetSender::GetPushNoticeInfo)
        .Static("GetUserOnlineData", &NetSender::GetUserOnlineData)
        .Static("ChangeHead", &NetSender::ChangeHead)
        .Static("ChangeSex", &NetSender::ChangeSex)
        .Static("FreeSetName", &NetSender::FreeSetName)
        .Static("UserSetName", &NetSender::UserSetName)
        .Static("UpdateNotify", &NetSender::UpdateNotify)
        .Static("ReportNotify", &NetSender::ReportNotify)
        .Static("RequestMailInfo", &NetSender::RequestMailInfo)
        .Static("ReadMailInfo", &NetSender::ReadMailInfo)
        .Static("ReceiveAttach", &NetSender::ReceiveAttach)
        .Static("DeleteMail", &NetSender::DeleteMail)
        .Static("DeleteAllMail", &NetSender::DeleteAllMail)
        .Static("SignInInfo", &NetSender::SignInInfo)
        .Static("Sign", &NetSender::Sign)
        .Static("CodeGift", &NetSender::CodeGift)
        .Static("CertificationReward", &NetSender::CertificationReward)
        .Static("BindPhoneReward", &NetSender::BindPhoneReward)
        .Static("SendLoginBenefit", &NetSender::SendLoginBenefit)
        .Static("RequestSubsidyLobby", &NetSender::RequestSubsidyLobby)
        .Static("SyncGuideStep", &NetSender::SyncGuideStep)
        .Static("ForceGuideFinish", &NetSender::ForceGuideFinish)
        .Static("SendGetAchievementInfo", &NetSender::SendGetAchievementInfo)
        .Static("SendGetAchievementReward", &NetSender::SendGetAchievementReward)
        .Static("SendShareInfo", &NetSender::SendShareInfo)
        .Static("SendShareReward", &NetSender::SendShareReward)
        .Static("RarevuvUpdateMap", &NetSender::RarevuvUpdateMap)
        .Static("RarevuvMove", &NetSender::RarevuvMove)
        .Static("RarevuvHuntingAttack", &NetSender::RarevuvHuntingAttack)
        .Static("RarevuvGetDailyReward", &NetSender::RarevuvGetDailyReward)
        .Static("RequestMonsterIntro", &NetSender::RequestMonsterIntro)
        .Static("RequestHistoryRankingInfo", &NetSender::RequestHistoryRankingInfo)
        .Static("RequestMonsterReward", &NetSender::RequestMonsterReward)
        .Static("SendMsgMatchList", &NetSender::SendMsgMatchList)
        .Static("MatchInfo", &NetSender::MatchInfo)
        .Static("ArenaFishFamous", &NetSender::ArenaFishFamous)
        .Static("ArenaFishRanking", &NetSender::ArenaFishRanking)
        .Static("ArenaRewardList", &NetSender::ArenaRewardList)
        .Static("GetArenaReward", &NetSender::GetArenaReward)
        .Static("GetGotoArena", &NetSender::GetGotoArena)
        .Static("ArenaQuickStart", &NetSender::ArenaQuickStart)
        .Static("SendCmtbMatchInfo", &NetSender::SendCmtbMatchInfo)
        .Static("SendWarcraftInfo", &NetSender::SendWarcraftInfo)
        .Static("SendWarcraftFreeLottery", &NetSender::SendWarcraftFreeLottery)
        .Static("SendWarcraftExtendCardTime", &NetSender::SendWarcraftExtendCardTime)
        .Static("SendWarcraftCardUpgrade", &NetSender::SendWarcraftCardUpgrade)
        .Static("SendWarcraftRankList", &NetSender::SendWarcraftRankList)
        .Static("SendWarcraftGetReward", &NetSender::SendWarcraftGetReward)
        .Static("SendFestivalCheckIn", &NetSender::SendFestivalCheckIn)
        .Static("SendFestivalCheckInReward", &NetSender::SendFestivalCheckInReward)
        .Static("MonopolyGetTaskInfo", &NetSender::MonopolyGetTaskInfo)
        .Static("MonopolyGetTaskReward", &NetSender::MonopolyGetTaskReward)
        .Static("HuntShark", &NetSender::HuntShark)
        .Static("LuckyStrikeDraw", &NetSender::LuckyStrikeDraw)
        .Static("UpdateLotteryTypes", &NetSender::UpdateLotteryTypes)
        .Static("FreeCoinInfo", &NetSender::FreeCoinInfo)
        .Static("FreeCoinGet", &NetSender::FreeCoinGet)
        .Static("GrowthGiftGet", &NetSender::GrowthGiftGet)
        .Static("GrowthBigGiftGet", &NetSender::GrowthBigGiftGet)
        .Static("GrowthBigGiftGetAll", &NetSender::GrowthBigGiftGetAll)
        .Static("FinishPearlTask", &NetSender::FinishPearlTask)
        .Static("FinishPearlBkrpFreeGift", &NetSender::FinishPearlBkrpFreeGift)
        .Static("LuckyWheelBuy", &NetSender::LuckyWheelBuy)
        .Static("LuckyWheelAbondon", &NetSender::LuckyWheelAbondon)
        .Static("LuckyWheelFinish", &NetSender::LuckyWheelFinish)
        .Static("RequestMagicInfo", &NetSender::RequestMagicInfo)
        .Static("RequestMagicRewardList", &NetSender::RequestMagicRewardList)
        .Static("RequestMagicSlotResult", &NetSender::RequestMagicSlotResult)
        .Static("NewbieRewardInfo", &NetSender::NewbieRewardInfo)
        .Static("NewbieRewardLottery", &NetSender::NewbieRewardLottery)
        .Static("NewbieRewardHuanqu", &NetSender::NewbieRewardHuanqu)
        .Static("DoleUpdate", &NetSender::DoleUpdate)
        .Static("DoleLottery", &NetSender::DoleLottery)
        .Static("SendBallInkoHeatInfo", &NetSender::SendBallInkoHeatInfo)
        .Static("SendBallInkoHeat", &NetSender::SendBallInkoHeat)
        .Static("SendBallInkoHeatProInfo", &NetSender::SendBallInkoHeatProInfo)
        .Static("SendBallInkoHeatPro", &NetSender::SendBallInkoHeatPro)
        .Static("SendBallInkoHeatProNoFree", &NetSender::SendBallInkoHeatProNoFree)
        .Static("GetHatchStaticInfo", &NetSender::GetHatchStaticInfo)
        .Static("GetHatchTotalInfo", &NetSender::GetHatchTotalInfo)
        .Static("GetHatchUnclockPosition", &NetSender::GetHatchUnclockPosition)
        .Static("GetStartHatch", &NetSender::GetStartHatch)
        .Static("GetHatchRewards", &NetSender::GetHatchRewards)
        .Static("GetDelHatchPosition", &NetSender::GetDelHatchPosition)
        .Static("GetHatchEggSynthesize", &NetSender::GetHatchEggSynthesize)
        .Static("GetHatchTaskRewards", &NetSender::GetHatchTaskRewards)
        .Static("GetHatchRewardsGame", &NetSender::GetHatchRewardsGame);
}

}  // namespace

void RegisterNet() {
    // NetMonitor declares its own Describe, so it needs no describing function in this file.
    Register<NetMonitor>();
    // Here the described type isn't named: it follows from the Class parameter of the function
    // passed in.
    RegisterWith(DescribeCenter);
    // The Wrap functions return this type to scripts and Send takes it back, so it has to be known
    // to the registry as well.
    RegisterWith(DescribeWrapper);
    RegisterWith(DescribeSender);
    // NetSender is a namespace in C++ and has no type to register, so the empty struct stands in
    // for it and is given the name scripts know. The struct is local to this file, which is why
    // the renaming has to happen here too.
    engine::RenameClass(typeid(SenderFunctions), "Fish.NetSender");
}

}  // namespace Fish
