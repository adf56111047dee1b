/*
 * Decides when the buttons tied to gifts, activities, shop offers and mini-games appear. The usual
 * path is that a start or enable hook registers listeners, asks the server for the state and shows
 * the button at once if local data already allows it; later events then call Show() or Hide().
 * Shared state lives in singletons such as PearlGiftData, Lottery and ShopData, which the handlers
 * read afresh. Docks used both in the lobby and at a table look at Game::playing and set pos
 * before showing. Each Listen needs an Ignore with the same object and method in the matching
 * hook.
 */
#include "plugin/hud/docks/feature_docks.h"

#include "engine/scene/running_routine.h"
#include "plugin/activities/gifts/dole/dole_data.h"
#include "plugin/activities/gifts/magic_box/all_magic_data.h"
#include "plugin/activities/gifts/pearl/pearl_gift_data.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/actions/timers.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/events/minigame_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/hall.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/hud/lottery/lottery.h"
#include "plugin/hud/relief/benefit.h"
#include "plugin/lobby/signin/sign.h"
#include "plugin/messages/monopoly_records.h"
#include "plugin/messages/shop_data.h"
#include "plugin/minigames/card_games/card_views.h"
#include "plugin/minigames/card_games/mini_game.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/event_requests.h"
#include "plugin/net/requests/gift_requests.h"
#include "plugin/shop/bag/bag.h"
#include "plugin/tutorial/achievements/achievement.h"
#include "plugin/tutorial/gifts/three_day_gift_model.h"

namespace Fish {
namespace {

// Both ends belong to the range: the test in DockGameUILottery::OnEnable uses >= and <=.
constexpr int kFirstTableId = 280010000, kLastStakeTableId = 280099999;
constexpr int kThirdRoomFirstTableId = 280030000;
constexpr int kFirstArenaRoomId = 280100000;
// The lowest weapon multiple that gets the lobby's monopoly button: 3000 passes, 2999 does not.
constexpr int kMonopolyMultiple = 3000;
// Must stay at one second, because Tick() takes one off a countdown for each call.
constexpr float kTickSeconds = 1;
// Owning at least one of any of these is enough for the artifact button.
constexpr int kArtifactItems[] = {3554, 3555, 3556};

// Renews both the lottery types and the activity list, since the end of an activity can change
// either.
void AskForActivities() {
    NetSender::UpdateLotteryTypes();
    NetSender::SendFishMsg("game", "new_activity");
}

}  // namespace

void Dock3DayGift::OnStart() {
    EventCenter::Listen(Events::EVT_REFRESH_THREE_DAY_UI, {this, &Dock3DayGift::Refresh});
    // The model may have been filled before this dock started, in which case no refresh event
    // needs to come; later changes go through Refresh.
    if (ThreeDayGiftModel::inst()->canShow) Show();
}

void Dock3DayGift::OnDestroy() {
    EventCenter::Ignore(Events::EVT_REFRESH_THREE_DAY_UI, {this, &Dock3DayGift::Refresh});
}

void Dock3DayGift::Refresh() { ThreeDayGiftModel::inst()->canShow ? Show() : Hide(); }

void DockFestivalCheckIn::OnStart() {
    // Looked at once, with no listener, so the flag has to be set before the dock starts.
    if (Sign::festivalCheckIn) Show();
}

void DockGrowthGift::OnStart() {
    // Registered before the request goes out, so the answer cannot arrive unheard.
    EventCenter::Listen(Events::EVT_GROWTH_GIFT_INFO, {this, &DockGrowthGift::OnInfo});
    NetSender::SendFishMsg("growth_gift", "info");
}

void DockGrowthGift::OnDestroy() { EventCenter::Ignore(Events::EVT_GROWTH_GIFT_INFO, {this, &DockGrowthGift::OnInfo}); }

void DockGrowthGift::OnInfo() {
    if (!GrowthGiftData::inst()->finished) Show();
}

void DockBenefit::OnStart() {
    if (Benefit::isBankrupt && Benefit::bankRuptType != Benefit::BankRuptType::USEUP) Show();
}

void DockBenefit::OnEnable() {
    EventCenter::Listen(Events::EVT_SHOW_ALMS, {this, &DockBenefit::OnShowAlms});
    EventCenter::Listen(Events::EVT_GET_ALMS_SUCCESS, {this, &DockBenefit::OnAlmsTaken});
}

void DockBenefit::OnDisable() {
    EventCenter::Ignore(Events::EVT_SHOW_ALMS, {this, &DockBenefit::OnShowAlms});
    EventCenter::Ignore(Events::EVT_GET_ALMS_SUCCESS, {this, &DockBenefit::OnAlmsTaken});
}

void DockBenefit::OnShowAlms() {
    // Wider than the test in OnStart: the event also shows the button while isBankrupt is false.
    // It is held back only when the player is bankrupt and the type is USEUP.
    if (!(Benefit::isBankrupt && Benefit::bankRuptType == Benefit::BankRuptType::USEUP)) Show();
}

void DockBenefit::OnAlmsTaken(int64_t userId, int) {
    // The event carries the id of whoever took the alms, and another player's must not remove the
    // local button.
    if (userId == Me::userId) Hide();
}

void DockDole::OnStart() {
    EventCenter::Listen(Events::EVT_DOLE_UPDATE, {this, &DockDole::OnDoleUpdate});
    EventCenter::Listen(Events::EVT_DOLE_END, {this, &Dock::Hide});
    NetSender::DoleUpdate();
    NetSender::SendFishMsg("game", "dgb_get_lottery_indexs");
    // Both managers add this dock, so its side is chosen here, before the Show() below makes use
    // of it.
    pos = Game::playing ? Position::LeftNext : Position::Left;
    if (Offered()) Show();
}

void DockDole::OnDestroy() {
    EventCenter::Ignore(Events::EVT_DOLE_UPDATE, {this, &DockDole::OnDoleUpdate});
    EventCenter::Ignore(Events::EVT_DOLE_END, {this, &Dock::Hide});
}

bool DockDole::Offered() const {
    // Without info there is no offer, and the null test must come first. The end is exclusive:
    // with endTime 1000, time 999 still counts and 1000 does not.
    const auto& info = DoleData::inst()->info;
    return info && Utils::GetTimeStamp() < info->endTime;
}

void DockDole::OnDoleUpdate() { Offered() ? Show() : Hide(); }

void DockMagicBox::OnStart() {
    EventCenter::Listen(Events::MAGIC_BASE_INFO, {this, &DockMagicBox::OnInfo});
    NetSender::RequestMagicInfo();
}

void DockMagicBox::OnDestroy() { EventCenter::Ignore(Events::MAGIC_BASE_INFO, {this, &DockMagicBox::OnInfo}); }

void DockMagicBox::OnInfo() {
    const auto& info = AllMagicData::inst()->msgMagicBoxInfo;
    // The && binds before the ?:, so missing info and a closed box both lead to Hide().
    info && info->isOpen ? Show() : Hide();
}

void DockPearlGift::OnStart() { ShowTest(); }

void DockPearlGift::OnEnable() {
    EventCenter::Listen(Events::EVT_NEW_ACTIVITY_UPDATE, {this, &DockPearlGift::ShowTest});
    EventCenter::Listen(Events::ZHENZHU_LOBBY_TIME, {this, &DockPearlGift::OnLobbyTime});
}

void DockPearlGift::OnDisable() {
    EventCenter::Ignore(Events::EVT_NEW_ACTIVITY_UPDATE, {this, &DockPearlGift::ShowTest});
    EventCenter::Ignore(Events::ZHENZHU_LOBBY_TIME, {this, &DockPearlGift::OnLobbyTime});
}

void DockPearlGift::ShowTest() {
    // At a table this only clears isLobbyScene, which makes Tick() idle; neither the button nor
    // the notice request follows.
    if (Game::playing) {
        isLobbyScene = false;
        return;
    }
    pos = Position::Left;
    if (Hall::HasActivity("peal_present_gift")) {
        Show();
        NetSender::SendFishMsg("game", "peal_present_notice");
    }
    // Set even when the activity is absent, so a timer already running resumes its count in the
    // lobby.
    isLobbyScene = true;
}

// The countdown goes on while the dock is hidden with the lobby's menu, so it runs on a timer of its own.
void DockPearlGift::OnLobbyTime() {
    // A second time event would otherwise add a second timer, and the countdown would run at
    // double speed.
    Timers::inst().Remove({this, &DockPearlGift::OnTick});
    // The first tick is taken at once, and the timer is added only if that tick did not already
    // end the countdown.
    if (Tick()) Timers::inst().Add(kTickSeconds, 0, {this, &DockPearlGift::OnTick});
}

void DockPearlGift::OnTick(Value) {
    if (!Tick()) Timers::inst().Remove({this, &DockPearlGift::OnTick});
}

// Returns whether the timer should go on. With lobbyCountDown at 2 in the lobby and the button
// visible, the first call leaves 1, the second leaves 0, and the third hides the button, asks for
// the activities and returns false. As the first call is immediate, that is about two seconds
// after the time event.
bool DockPearlGift::Tick() {
    PearlGiftData& pearl = *PearlGiftData::inst();
    if (!isLobbyScene) return true;
    // A hidden button does not end the countdown, so the value can go below zero; the test is < 1
    // and not == 0 for that reason.
    if (visible && pearl.lobbyCountDown < 1) {
        Hide();
        AskForActivities();
        EventCenter::Trigger(Events::EVT_PEARL_CD_ZERO);
        return false;
    }
    --pearl.lobbyCountDown;
    return true;
}

void DockPearlBankrupt::OnEnable() {
    if (!Game::playing) return;
    pos = Position::LeftNext;
    // Remembers that the listeners were added, because Game::playing may have changed by the time
    // OnDisable runs.
    hasListen = true;
    EventCenter::Listen(Events::ZHENZHU_BANKRUPT_GIFTINFO, {this, &DockPearlBankrupt::OnGiftInfo});
    EventCenter::Listen(Events::EVT_BANKRUPT, {this, &DockPearlBankrupt::OnBankrupt});
    EventCenter::Listen(Events::ZHENZHU_BANKRUPT_FINISH_GIFT, {this, &Dock::Hide});
    EventCenter::Listen(Events::ZHENZHU_ACTIVITY_OVER, {this, &Dock::Hide});
    EventCenter::Listen(Events::ZHENZHU_SHOW_ROLEMAIN, {this, &DockPearlBankrupt::ShowRoleMain});
    // This first request carries "mark_start"; the one sent from OnBankrupt does not.
    NetSender::SendTableMsg("table_call2", "peal_present_discount_gift_info", Json{{"mark_start", "1"}});
}

void DockPearlBankrupt::OnDisable() {
    // Reads and clears the flag in one step, so a disable without listeners, or a repeated one,
    // does nothing.
    if (!std::exchange(hasListen, false)) return;
    EventCenter::Ignore(Events::ZHENZHU_BANKRUPT_GIFTINFO, {this, &DockPearlBankrupt::OnGiftInfo});
    EventCenter::Ignore(Events::EVT_BANKRUPT, {this, &DockPearlBankrupt::OnBankrupt});
    EventCenter::Ignore(Events::ZHENZHU_BANKRUPT_FINISH_GIFT, {this, &Dock::Hide});
    EventCenter::Ignore(Events::ZHENZHU_ACTIVITY_OVER, {this, &Dock::Hide});
    EventCenter::Ignore(Events::ZHENZHU_SHOW_ROLEMAIN, {this, &DockPearlBankrupt::ShowRoleMain});
}

void DockPearlBankrupt::OnGiftInfo() {
    PearlGiftData& pearl = *PearlGiftData::inst();
    const auto& offer = pearl.msgPearBankruptGift;
    const bool open = offer && offer->isOpen;
    // The button needs time left and a gift to offer, while the popup below needs only an open
    // offer. An open offer with countdown 0 can thus still open the popup without showing the
    // button.
    if (open && offer->countdown > 0 && !offer->giftList.empty()) Show();
    // A reply that finds the offer closed leaves the request standing for the next one.
    if (!needOpenBankruptGiftBox || !open) return;
    // Cleared before the popup loads, so one bankruptcy opens it once even if further replies
    // follow.
    needOpenBankruptGiftBox = false;
    UIPopup::Load("ui_activity_pearlgift", "activity_pearlgift_bankrupt", false);
    pearl.isOpenBankruptGift = true;
}

// Only the local player's bankruptcy, while the pearl gift still runs, asks for the offer.
void DockPearlBankrupt::OnBankrupt(int seatId) {
    if (seatId != Game::seatId || PearlGiftData::inst()->CountdownSec() <= 0) return;
    NetSender::SendTableMsg("table_call2", "peal_present_discount_gift_info");
    // Tells a reply after a bankruptcy from the one asked for in OnEnable, which may show the
    // button but must not open the popup.
    needOpenBankruptGiftBox = true;
}

void DockPearlBankrupt::ShowRoleMain() {
    PearlGiftData& pearl = *PearlGiftData::inst();
    if (pearl.CountdownSec() < 1) {
        UIPopup::Load("ui_dole", "dole_main");
        return;
    }
    // While the pearl gift has at least a second left, only this mark is set and the dole window
    // is not opened here.
    pearl.isNeedShowRoleMain = true;
}

void DockArtifact::OnStart() {
    if (Hall::HasActivity("artifact")) {
        Show();
    } else {
        // Needed only when the activity is not open yet. From here either the activity list or an
        // artifact item in the bag can bring the button.
        EventCenter::Listen(Events::EVT_NEW_ACTIVITY_UPDATE, {this, &DockArtifact::OnActivities});
        EventCenter::Listen(Events::EVT_ITEM_LIST_RECIVE, {this, &DockArtifact::OnBag});
        EventCenter::Listen(Events::EVT_BAG_ITEM_CHANGE, {this, &DockArtifact::OnBag});
        NetSender::SendFishMsg("game", "new_activity");
    }
    // Sent in both cases, whether the button is already up or still waiting.
    NetSender::SendFishMsg("game", "get_artifact_upgrade_conf");
    NetSender::SendFishMsg("game", "get_artifact_info");
}

void DockArtifact::OnDestroy() {
    // Runs even if OnStart found the activity open and added no listeners, so it relies on Ignore
    // accepting a handler that was never registered.
    EventCenter::Ignore(Events::EVT_NEW_ACTIVITY_UPDATE, {this, &DockArtifact::OnActivities});
    EventCenter::Ignore(Events::EVT_ITEM_LIST_RECIVE, {this, &DockArtifact::OnBag});
    EventCenter::Ignore(Events::EVT_BAG_ITEM_CHANGE, {this, &DockArtifact::OnBag});
}

void DockArtifact::OnActivities() {
    if (Hall::HasActivity("artifact")) Show();
}

void DockArtifact::OnBag() {
    for (int itemId : kArtifactItems) {
        // Stops at the first item found, so owning several does not call Show() several times.
        if (Bag::GetItemCount(itemId) > 0) return Show();
    }
}

void DockMonopolyLobby::OnEnable() {
    EventCenter::Listen(Events::EVT_NEW_ACTIVITY_UPDATE, {this, &DockMonopolyLobby::ShowTest});
    EventCenter::Listen(Events::EVT_MONOPOLY_ACTIVITY_OVER, {this, &DockMonopolyLobby::OnOver});
}

void DockMonopolyLobby::OnDisable() {
    EventCenter::Ignore(Events::EVT_NEW_ACTIVITY_UPDATE, {this, &DockMonopolyLobby::ShowTest});
    EventCenter::Ignore(Events::EVT_MONOPOLY_ACTIVITY_OVER, {this, &DockMonopolyLobby::OnOver});
}

void DockMonopolyLobby::ShowTest() {
    const auto weapon = Config::GetWeapon(Me::weaponId);
    // The null test on weapon must stand before the read of multiple. This runs on an activity
    // update and not at start, so the weapon is the one held when the update arrives.
    if (Game::playing || !weapon || weapon->multiple < kMonopolyMultiple) return;
    pos = Position::Left;
    if (Hall::HasActivity("monopoly")) Show();
}

void DockMonopolyLobby::OnOver() {
    Hide();
    AskForActivities();
}

void DockCharge::OnStart() {
    const ShopData& shop = ShopData::inst;
    // Three cases show the button. With isNewerFirstCharge false, isPenny 0 shows it and isPenny 1
    // does not, since GiftsLeft() is then false too. With it true, an unbought first charge shows
    // it, and once that is bought GiftsLeft() decides.
    if ((!shop.isNewerFirstCharge && shop.isPenny <= 0) || (shop.isNewerFirstCharge && !shop.isBuyNewerFirstCharge) ||
        GiftsLeft()) {
        Show();
    }
    EventCenter::Listen(Events::EVT_PENNY_CHARGE_SUCCESS, {this, &DockCharge::OnPennyCharged});
    EventCenter::Listen(Events::EVT_HIDE_NEW_GIFT_BTN, {this, &Dock::Hide});
}

void DockCharge::OnDestroy() {
    EventCenter::Ignore(Events::EVT_PENNY_CHARGE_SUCCESS, {this, &DockCharge::OnPennyCharged});
    EventCenter::Ignore(Events::EVT_HIDE_NEW_GIFT_BTN, {this, &Dock::Hide});
}

// The newcomer's first charge is bought, and one of the three recharge gifts after it is still to be had.
bool DockCharge::GiftsLeft() {
    const ShopData& shop = ShopData::inst;
    // The end time is exclusive here as well: a giftEndTime equal to the present time counts as
    // over.
    if (!shop.isNewerFirstCharge || !shop.isBuyNewerFirstCharge || shop.giftEndTime <= Utils::GetTimeStamp()) {
        return false;
    }
    const auto& gifts = shop.newRechargeGiftInfos;
    // Guards begin() + 3 below, which needs three entries. Just the first three are looked at: buy
    // counts 1, 1, 0 give true, while 1, 1, 1, 0 give false.
    if (gifts.size() <= 2) return false;
    return std::any_of(gifts.begin(), gifts.begin() + 3, [](const auto& gift) { return gift.buy_count < 1; });
}

void DockCharge::OnPennyCharged() {
    // A successful charge may open the follow-up gifts, so the button stays while one of them is
    // still to be bought.
    if (!GiftsLeft()) Hide();
}

void DockGameUIMiniGame::OnStart() {
    // The achievement buttons stand at Position::Right, so the mini-game steps one column further
    // when one of them is due. The || binds before the ?:, so either condition is enough.
    pos = Achievement::inst()->isShowAchievement || Game::isNewbiePlayer ? Position::RightNext : Position::Right;
    if (MiniGame::Inst()->cardNum > 0) Show();
    EventCenter::Listen(Events::GET_MINI_GAME_DATA, {this, &DockGameUIMiniGame::OnMiniGameData});
    EventCenter::Listen(Events::HIDE_MINI_GAME_BTN, {this, &Dock::Hide});
    EventCenter::Listen(Events::EVT_SHOW_ACHIEVEMENT_BTN, {this, &DockGameUIMiniGame::OnShowAchievement});
}

void DockGameUIMiniGame::Show(const Ref<Node>& parent) {
    // Must run first, since go is read right after it. If there is no object, or it has no
    // MiniGameCard, the pose is skipped.
    Dock::Show(parent);
    if (const Ref<MiniGameCard> card = go ? go->Get<MiniGameCard>() : nullptr) card->SetCardAnimate(kCardInSlot);
}

void DockGameUIMiniGame::OnDestroy() {
    EventCenter::Ignore(Events::GET_MINI_GAME_DATA, {this, &DockGameUIMiniGame::OnMiniGameData});
    EventCenter::Ignore(Events::HIDE_MINI_GAME_BTN, {this, &Dock::Hide});
    EventCenter::Ignore(Events::EVT_SHOW_ACHIEVEMENT_BTN, {this, &DockGameUIMiniGame::OnShowAchievement});
}

void DockGameUIMiniGame::OnMiniGameData(bool refresh) {
    const MiniGame& game = *MiniGame::Inst();
    // A refresh can only show the button, and does not look at the room. With two cards but no
    // entry for the room in cardDic, a refresh shows it and any other update hides it.
    if (refresh) {
        if (game.cardNum >= 1) Show();
        return;
    }
    game.cardDic.contains(game.roomId) && game.cardNum >= 1 ? Show() : Hide();
}

void DockGameUILottery::OnStart() {
    // In an arena room nothing is chosen at start, and the button waits for OnLotteryTypes.
    if (Game::roomId < kFirstArenaRoomId) ChooseTemplate();
}

void DockGameUILottery::OnEnable() {
    EventCenter::Listen(Events::ZHENZHU_ACTIVITY_OVER, {this, &DockGameUILottery::OnOver});
    EventCenter::Listen(Events::REFRESH_GAME_DOCK, {this, &DockGameUILottery::OnOver});
    EventCenter::Listen(Events::MINI_GAME_REFRESH, {this, &DockGameUILottery::OnLotteryTypes});
    // Worked out anew on each enable from the room and the lottery type known at that moment.
    listensToMonopoly_ = Game::roomId >= kFirstTableId && Game::roomId <= kLastStakeTableId &&
                         Lottery::inst()->lotteryType == "monopoly";
    if (listensToMonopoly_) EventCenter::Listen(Events::EVT_MONOPOLY_ACTIVITY_OVER, {this, &DockGameUILottery::OnOver});
    NetSender::UpdateLotteryTypes();
}

void DockGameUILottery::OnDisable() {
    EventCenter::Ignore(Events::ZHENZHU_ACTIVITY_OVER, {this, &DockGameUILottery::OnOver});
    EventCenter::Ignore(Events::REFRESH_GAME_DOCK, {this, &DockGameUILottery::OnOver});
    EventCenter::Ignore(Events::MINI_GAME_REFRESH, {this, &DockGameUILottery::OnLotteryTypes});
    // Done whether or not OnEnable registered this one, so it needs no look at listensToMonopoly_.
    EventCenter::Ignore(Events::EVT_MONOPOLY_ACTIVITY_OVER, {this, &DockGameUILottery::OnOver});
}

void DockGameUILottery::OnOver() {
    Hide();
    // The old type is no longer of use, so new ones are requested, and the next MINI_GAME_REFRESH
    // chooses the template from them.
    NetSender::UpdateLotteryTypes();
}

void DockGameUILottery::OnLotteryTypes() {
    if (Game::roomId >= kFirstTableId && Lottery::inst()->lotteryType == "peal_present") {
        NetSender::SendFishMsg("game", "notify_peal_task_info");
    }
    ChooseTemplate();
}

// Turns the lottery type and the room into a template, then puts the button up again. In room
// 280020001 the type "pirate" still gives the plain lottery button, because rooms below the third
// know only lottery and pearl; in room 280030001 it gives "game_ui_rarevuv". From the third room
// on, a type without a branch keeps the names set before.
void DockGameUILottery::ChooseTemplate() {
    const std::string& type = Lottery::inst()->lotteryType;
    const auto use = [this](const char* bundle, const char* prefab) {
        bundleName = bundle;
        prefabName = prefab;
    };
    const bool pearl = type == "peal_present" && !PearlGiftData::isLeft;
    // Monopoly has a dock of its own, so this one steps back before any template is chosen. The
    // return also comes ahead of the newbie test, so it hides the button for newbies too.
    if (type == "monopoly") return Hide();
    if (Game::roomId < kThirdRoomFirstTableId) {
        use("ui_lottery", "game_ui_lottery");
        if (pearl) use("ui_lobby", "btnPearlGift");
    } else if (type == "pirate") {
        use("ui_game_ui", "game_ui_rarevuv");
    } else if (type == "competition") {
        use("ui_dock", "btnCompetition");
    } else if (pearl) {
        use("ui_lobby", "btnPearlGift");
    } else if (type == "lottery") {
        use("ui_lottery", "game_ui_lottery");
    }
    // For newbies the template is chosen but the button is neither hidden nor shown here.
    if (Game::isNewbiePlayer) return;
    // Hidden first, so that Show() starts from a hidden dock and works with the names just chosen.
    Hide();
    Show();
}

void DockMonopoly::OnEnable() {
    EventCenter::Listen(Events::EVT_MONOPOLY_INFO, {this, &DockMonopoly::OnInfo});
    EventCenter::Listen(Events::EVT_MONOPOLY_ACTIVITY_OVER, {this, &DockMonopoly::OnOver});
}

void DockMonopoly::OnDisable() {
    EventCenter::Ignore(Events::EVT_MONOPOLY_INFO, {this, &DockMonopoly::OnInfo});
    EventCenter::Ignore(Events::EVT_MONOPOLY_ACTIVITY_OVER, {this, &DockMonopoly::OnOver});
}

void DockMonopoly::OnInfo() {
    // The info event can come again while the button is up, and the test keeps it from being shown
    // twice.
    if (!visible) Show();
}

}  // namespace Fish
