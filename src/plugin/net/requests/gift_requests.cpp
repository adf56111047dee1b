// Gifts, draws, pinball and egg hatching.

#include "plugin/net/requests/gift_requests.h"

#include "plugin/core/player/table_state.h"
#include "plugin/core/prelude.h"
#include "plugin/net/requests/hatch_requests.h"
#include "plugin/net/requests/pinball_requests.h"

namespace Fish {
namespace {

// Goes with the weapon and reward type that pick the single reward.
constexpr int kDrawOneReward = 1;
// Goes alone: GrowthBigGiftGetAll names neither a weapon nor a reward type.
constexpr int kDrawAllRewards = 2;
// Part of each DoleUpdate; DoleLottery does not carry it.
constexpr int kDoleShowType = 6;
/// The one egg for which the server is told that it is hatched at a table.
constexpr int kTableEgg = 13732;

}  // namespace

void NetSender::FreeCoinInfo() { SendTableOrFishMsg("get_free_coin_info"); }

void NetSender::FreeCoinGet(int type) { SendTableOrFishMsg("get_free_coin_rewards", {{"type", type}}); }

// The command here is "growth_gift" with the action "get", not an action under "game".
void NetSender::GrowthGiftGet(int packageId, int levelId) {
    SendFishMsg("growth_gift", "get", {{"packageId", packageId}, {"levelId", levelId}});
}

void NetSender::GrowthBigGiftGet(int weaponId, int type) {
    // The weapon id travels as text, so 12 goes out as "12", while the two other values stay
    // numbers.
    SendTableOrFishMsg("grow_up_fund_get_reward",
                       {{"drawType", kDrawOneReward}, {"growRewardType", type}, {"wpId", std::to_string(weaponId)}});
}

void NetSender::GrowthBigGiftGetAll() {
    // Same action as GrowthBigGiftGet, but sent straight to "game" instead of through the helper
    // that chooses between table and game.
    SendFishMsg("game", "grow_up_fund_get_reward", {{"drawType", kDrawAllRewards}});
}

// Command and action both come from the caller, so one method serves several tasks. Only the
// task_id key is fixed here, and the two texts go out unchecked.
void NetSender::FinishPearlTask(const std::string& cmd, const std::string& action, const std::string& taskId) {
    SendFishMsg(cmd, action, {{"task_id", taskId}});
}

// Works like FinishPearlTask, but names a product, under product_id. All three arguments are
// strings, so a swapped pair still compiles.
void NetSender::FinishPearlBkrpFreeGift(const std::string& cmd, const std::string& action,
                                        const std::string& productId) {
    SendFishMsg(cmd, action, {{"product_id", productId}});
}

void NetSender::LuckyWheelBuy() { SendFishMsg("game", "luck_roulette_buy"); }

void NetSender::LuckyWheelAbondon() { SendFishMsg("game", "abandon_luck_roulette"); }

void NetSender::LuckyWheelFinish() { SendFishMsg("game", "close_luck_roulette_settle_tip"); }

void NetSender::RequestMagicInfo() { SendFishMsg("game", "get_magicbox_info"); }

void NetSender::RequestMagicRewardList() { SendFishMsg("game", "get_magicbox_rewards"); }

void NetSender::RequestMagicSlotResult() { SendFishMsg("game", "magicbox_slot"); }

// The three newcomer requests are addressed to the table through "table_call2", with no route by
// way of "game".
void NetSender::NewbieRewardInfo() { SendTableMsg("table_call2", "new_user_fowfmpqft_info"); }

void NetSender::NewbieRewardLottery() { SendTableMsg("table_call2", "new_user_fowfmpqft_lottery"); }

void NetSender::NewbieRewardHuanqu() { SendTableMsg("table_call2", "new_user_fowfmpqft_huanqu"); }

void NetSender::DoleUpdate() { SendTableOrFishMsg("discount_gift_bkrpt", {{"show_type", kDoleShowType}}); }

void NetSender::DoleLottery() { SendTableOrFishMsg("discount_gift_lottery"); }

void NetSender::SendBallInkoHeatInfo() { SendFishMsg("game", "get_pinball_info"); }

void NetSender::SendBallInkoHeat(int ball) { SendFishMsg("game", "get_pinball_path", {{"b_pos", ball}}); }

// isReconnect goes out as a JSON boolean, unlike the hatching flags below, which are turned into 1
// or 0.
void NetSender::SendBallInkoHeatProInfo(bool isReconnect) {
    SendFishMsg("game", "get_pinball_v1_info", {{"isReconnect", isReconnect}});
}

// Uses the same b_pos key as SendBallInkoHeat; only the v1 action tells the two games apart.
void NetSender::SendBallInkoHeatPro(int ball) { SendFishMsg("game", "get_pinball_v1_path", {{"b_pos", ball}}); }

void NetSender::SendBallInkoHeatProNoFree(const std::string& productId) {
    SendFishMsg("game", "pinball_v1_refresh_nofree_game", {{"productId", productId}});
}

void NetSender::GetHatchStaticInfo() { SendFishMsg("egg_collect", "get_static_info"); }

void NetSender::GetHatchTotalInfo() { SendFishMsg("egg_collect", "get_total_info"); }

void NetSender::GetHatchUnclockPosition() { SendFishMsg("egg_collect", "unlock_position"); }

void NetSender::GetStartHatch(int position, int itemId, bool /*isMystical*/) {
    // Both conditions must hold. Egg 13732 gives 1 during play and 0 outside it; egg 500 gives 0
    // even during play.
    const bool inTable = itemId == kTableEgg && TableState::playing;
    SendFishMsg("egg_collect", "start_hatch",
                {{"position", position}, {"item_id", itemId}, {"is_in_table", inTable ? 1 : 0}});
}

void NetSender::GetHatchRewards(int position, bool is_accelerate) {
    // The flag is sent as the number 1 or 0, not as true or false.
    SendFishMsg("egg_collect", "get_hatch_rewards", {{"position", position}, {"is_accelerate", is_accelerate ? 1 : 0}});
}

void NetSender::GetDelHatchPosition(int position) {
    SendFishMsg("egg_collect", "destroy_position", {{"position", position}});
}

void NetSender::GetHatchEggSynthesize(int itemId1, int itemId2) {
    SendFishMsg("egg_collect", "egg_synthesize", {{"item_id1", itemId1}, {"item_id2", itemId2}});
}

void NetSender::GetHatchTaskRewards(int taskId) {
    SendFishMsg("egg_collect", "get_task_reward", {{"task_id", taskId}});
}

// The reward request for use at a table: it goes through "table_call2" with an action of its own
// and has no acceleration flag.
void NetSender::GetHatchRewardsGame(int pos) {
    SendTableMsg("table_call2", "egg_collect_get_hatch_reward", {{"position", pos}});
}

}  // namespace Fish
