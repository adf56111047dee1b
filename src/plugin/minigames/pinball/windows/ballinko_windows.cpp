/*
 * Runs the windows of the pinball game: the free and the paid window, the reward panels and the
 * offer of a paid game. They hold little state of their own; the shared Ballinko model carries
 * prizes, counts and mode, and events carry control between them. BallinkoView loads a window on
 * the show event, a reward panel's button triggers the paid effect, and the window answers by
 * loading the tip or, in the paid window with no purchases left, by closing. Gold held in the
 * model is kept waiting by a repeating timer and released by the reward window or, at the latest,
 * when the game window is disabled. RegisterPinball makes all of this known to the engine.
 */
#include "plugin/minigames/pinball/windows/ballinko_windows.h"

#include "engine/anim/animator.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/minigame_events.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/minigames/pinball/board/ballinko_board.h"
#include "plugin/minigames/pinball/board/ballinko_parts.h"
#include "plugin/minigames/pinball/model/ballinko.h"
#include "plugin/minigames/pinball/test_scene.h"
#include "plugin/net/requests/pinball_requests.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/shop/purchase/store_ex.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_ballinko_heat";
// Shared by the items' property events and the release of the gold in BallinkoProReward, so both
// are given the same delay.
constexpr float kCreditSeconds = 0.2f;
constexpr float kViewSeconds = 0.25f;
// Well inside the longest time that a credit waits.
constexpr double kKeepGoldSeconds = 20;

// The instance is dereferenced without a test, so the Ballinko component has to exist before any
// of these windows runs.
Ballinko& Model() { return *Ballinko::inst(); }

void PlayVoice() {
    if (Game::isQvdAudioOpen) Audio::PlayEffect("tessaly_activity_ballinkoheat");
}

// Diamonds and gold have sprites of their own and are matched before the item table is asked. An
// item that the table doesn't know leaves the icon's present sprite in place, and an unassigned
// icon is skipped.
void SetItemIcon(const Ref<Image>& icon, int itemId) {
    if (!icon) return;
    if (itemId == ItemId::kDiamond) {
        icon->sprite = Asset::LoadSprite("atlas_icon", "icon_diamond4");
    } else if (itemId == ItemId::kGold) {
        icon->sprite = Asset::LoadSprite("atlas_icon", "icon_gold4");
    } else if (Config::GetItem(itemId)) {
        icon->sprite = Asset::LoadSprite("atlas_icon", Config::GetItemIcon(itemId));
    }
}

}  // namespace

// The show listener

void BallinkoView::Describe(Class<BallinkoView>&) {}

void BallinkoView::OnEnable() { EventCenter::Listen(Events::EVT_BALLINKO_SHOW, {this, &BallinkoView::OnShow}); }

void BallinkoView::OnDisable() { EventCenter::Ignore(Events::EVT_BALLINKO_SHOW, {this, &BallinkoView::OnShow}); }

void BallinkoView::OnShow(std::string type) {
    // Only the exact text "Pro" selects the paid window; any other type, an empty one included,
    // opens the free one.
    UIPopup::Load(kBundle, type == "Pro" ? "ballinko_heat_pro" : "ballinko_heat", false);
}

// The free window

void BallinkoMain::Describe(Class<BallinkoMain>& c) {
    // ballinkoTip is a RuntimeField because OpenTip fills it while the window runs, whereas ani is
    // used by OnStart without a test and so has to be assigned beforehand.
    c.Base<WindowBase>().Field("ani", &BallinkoMain::ani).RuntimeField("ballinkoTip", &BallinkoMain::ballinkoTip);
}

void BallinkoMain::OnCreate() { PlayVoice(); }

void BallinkoMain::OnStart() { ani->Play(Model().gameType == 1 ? "a_ballinko_heat_pro" : "a_ballinko_heat"); }

void BallinkoMain::OnEnable() {
    // Each Listen here has an Ignore with the same event and handler in OnDisable, and the timer
    // has its Cancel. A new subscription needs both halves, or its handler stays registered after
    // the window is disabled.
    EventCenter::Listen(Events::EVT_BALLINKO_SHOW_REAWRD, {this, &BallinkoMain::OnShowReward});
    EventCenter::Listen(Events::EVT_BALLINKO_SHOW_PAID_EFFECT, {this, &BallinkoMain::OnShowPaidEffect});
    EventCenter::Listen(Events::EVT_BALLINKO_SHOW_PRO, {this, &BallinkoMain::OnShowPro});
    EventCenter::Listen(Events::EVT_BALLINKO_BUY_RESULT, {this, &BallinkoMain::OnBought});
    EventCenter::Listen(Events::EVT_BALLINKO_CLOSE, {this, &BallinkoMain::OnClose});
    Schedule::Every(kKeepGoldSeconds, kKeepGoldSeconds, {this, &BallinkoMain::KeepGold});
}

// However long the player waits between balls, their gold waits for the reward.
void BallinkoMain::KeepGold() { Model().KeepGold(); }

void BallinkoMain::OnDisable() {
    EventCenter::Ignore(Events::EVT_BALLINKO_SHOW_REAWRD, {this, &BallinkoMain::OnShowReward});
    EventCenter::Ignore(Events::EVT_BALLINKO_SHOW_PAID_EFFECT, {this, &BallinkoMain::OnShowPaidEffect});
    EventCenter::Ignore(Events::EVT_BALLINKO_SHOW_PRO, {this, &BallinkoMain::OnShowPro});
    EventCenter::Ignore(Events::EVT_BALLINKO_BUY_RESULT, {this, &BallinkoMain::OnBought});
    EventCenter::Ignore(Events::EVT_BALLINKO_CLOSE, {this, &BallinkoMain::OnClose});
    // The timer stops before the gold is released, so KeepGold is not called again for a window
    // that is gone. Releasing here also covers a window that closes before a reward panel has
    // credited the gold.
    Schedule::Cancel({this, &BallinkoMain::KeepGold});
    Audio::StopEffect("activity_free_coin_effect");
    Model().ReleaseGold();
    Model().Release();
    // The free game is a popup of the lobby's series, which goes on when it closes.
    LobbyPopNotice::ShowNotice();
}

void BallinkoMain::OnShowReward() { Asset::LoadPrefab(GetNode(), kBundle, "ballinko_pro_reward"); }

void BallinkoMain::OnShowPaidEffect() {
    ani->Play("a_ballinko_jinjie");
    // The tip is loaded 4 seconds after the animation is started, not together with it. OnShowPro
    // later removes it through the reference that OpenTip stores.
    Schedule::After(4, {this, &BallinkoMain::OpenTip});
}

void BallinkoMain::OpenTip() { ballinkoTip = Asset::LoadPrefab(GetNode(), kBundle, "ballinko_tip"); }

void BallinkoMain::OnShowPro() {
    ani->Play("a_ballinko_jinjie");
    if (ballinkoTip) Destroy(ballinkoTip);
}

// The lucky board bought from its offer here is played in its own window, which the paid game's information opens.
void BallinkoMain::OnBought() {
    // The request goes out before the window is destroyed. Its reply cannot rely on this window,
    // which no longer listens by then.
    NetSender::SendBallInkoHeatProInfo(false);
    Destroy(GetNode());
}

void BallinkoMain::OnClose() { Destroy(GetNode()); }

// The paid window

void BallinkoProMain::Describe(Class<BallinkoProMain>& c) {
    c.Base<WindowBase>()
        .Field("ani", &BallinkoProMain::ani)
        .Field("normal", &BallinkoProMain::normal)
        .Field("pro", &BallinkoProMain::pro)
        .RuntimeField("ballinkoTip", &BallinkoProMain::ballinkoTip);
}

void BallinkoProMain::OnCreate() { PlayVoice(); }

// Only the board that the animator's state enables replays the balls; it shows after this start.
void BallinkoProMain::OnStart() {
    // gameTypePro decides which of the two boards is initialised; the other one is left alone
    // until OnPaidMode or OnShowNoFree initialises the paid board.
    const Ballinko& model = Model();
    if (model.gameTypePro != 0) {
        ani->Play("a_ballinko_heat_pro");
        Audio::PlayEffect("activity_ballinkoheat_pro_inter");
        pro->InitView();
    } else {
        ani->Play("a_ballinko_heat_normal");
        normal->InitView();
    }
    // The flag is set by the offer's OK button and cleared when an offer is created or left. A
    // window that starts while it is still set loads the tip at once, without waiting for a paid
    // effect.
    if (model.isSocketReconnect) OpenTip();
    Audio::PlayEffect("activity_free_coin_effect");
    Audio::PlayEffect("activity_ballinkoheatt_inter");
}

void BallinkoProMain::OnEnable() {
    EventCenter::Listen(Events::EVT_BALLINKO_SHOW_REAWRD, {this, &BallinkoProMain::OnShowReward});
    // Showing the paid board and the result of a purchase share one handler, since both put the
    // window into paid mode.
    EventCenter::Listen(Events::EVT_BALLINKO_SHOW_PRO, {this, &BallinkoProMain::OnPaidMode});
    EventCenter::Listen(Events::EVT_BALLINKO_BUY_RESULT, {this, &BallinkoProMain::OnPaidMode});
    EventCenter::Listen(Events::EVT_BALLINKO_SHOW_NOFREE, {this, &BallinkoProMain::OnShowNoFree});
    EventCenter::Listen(Events::EVT_BALLINKO_SHOW_PAID_EFFECT, {this, &BallinkoProMain::OnShowPaidEffect});
    EventCenter::Listen(Events::EVT_BALLINKO_CLOSE, {this, &BallinkoProMain::OnClose});
    // A reconnection closes the window whether it succeeds or fails. The model's isSocketReconnect
    // outlives the window and tells the next one to load the tip.
    EventCenter::Listen(Events::SOCKET_CONNECT_SUCCESS, {this, &BallinkoProMain::OnClose});
    EventCenter::Listen(Events::SOCKET_CONNECT_FAILED, {this, &BallinkoProMain::OnClose});
    Schedule::Every(kKeepGoldSeconds, kKeepGoldSeconds, {this, &BallinkoProMain::KeepGold});
}

void BallinkoProMain::KeepGold() { Model().KeepGold(); }

void BallinkoProMain::OnDisable() {
    EventCenter::Ignore(Events::EVT_BALLINKO_SHOW_REAWRD, {this, &BallinkoProMain::OnShowReward});
    EventCenter::Ignore(Events::EVT_BALLINKO_SHOW_PRO, {this, &BallinkoProMain::OnPaidMode});
    EventCenter::Ignore(Events::EVT_BALLINKO_BUY_RESULT, {this, &BallinkoProMain::OnPaidMode});
    EventCenter::Ignore(Events::EVT_BALLINKO_SHOW_NOFREE, {this, &BallinkoProMain::OnShowNoFree});
    EventCenter::Ignore(Events::EVT_BALLINKO_SHOW_PAID_EFFECT, {this, &BallinkoProMain::OnShowPaidEffect});
    EventCenter::Ignore(Events::EVT_BALLINKO_CLOSE, {this, &BallinkoProMain::OnClose});
    EventCenter::Ignore(Events::SOCKET_CONNECT_SUCCESS, {this, &BallinkoProMain::OnClose});
    EventCenter::Ignore(Events::SOCKET_CONNECT_FAILED, {this, &BallinkoProMain::OnClose});
    Schedule::Cancel({this, &BallinkoProMain::KeepGold});
    // Purchases are counted for one stay in the window: the offer shows its third tip only while
    // buyCount is above 0, so the next window starts without it.
    Model().buyCount = 0;
    Model().ReleaseGold();
    Audio::StopEffect("activity_free_coin_effect");
    LobbyPopNotice::ShowNotice();
}

void BallinkoProMain::OnShowReward() { Asset::LoadPrefab(GetNode(), kBundle, "ballinko_pro_reward"); }

void BallinkoProMain::OnPaidMode() {
    // The mode is stored in the model before the board is initialised, and it stays there, so a
    // later paid effect takes the shorter of the two paths in OnShowPaidEffect.
    Model().gameTypePro = 1;
    ani->Play("a_ballinko_heat_pro");
    Audio::PlayEffect("activity_ballinkoheat_pro_inter");
    if (ballinkoTip) Destroy(ballinkoTip);
    pro->InitView();
}

void BallinkoProMain::OnShowNoFree() {
    // Unlike OnPaidMode, this refreshes the paid board without changing the mode or the animation.
    if (pro) pro->InitView();
}

void BallinkoProMain::OnShowPaidEffect() {
    const Ballinko& model = Model();
    // With remain_buy_count at 0 there is nothing more to offer, so the reward panel's OK button
    // ends in closing the window. The return keeps the rest from animating a destroyed node or
    // scheduling a tip on it.
    if (model.remain_buy_count < 1) return Destroy(GetNode());
    // A window already in paid mode passes 0.75 to Restart and loads the tip after 3 seconds; the
    // first change from the free board uses Restart's default and waits 4.
    if (model.gameTypePro != 0) {
        ani->Restart("a_ballinko_heat_jinjie", 0.75f);
        Audio::PlayEffect("activity_ballinkoheat_pro_inter");
        Schedule::After(3, {this, &BallinkoProMain::OpenTip});
    } else {
        ani->Restart("a_ballinko_heat_jinjie");
        Audio::PlayEffect("activity_ballinkoheat_change_topro");
        Schedule::After(4, {this, &BallinkoProMain::OpenTip});
    }
    // The gold text is set from the model's chipNumPro in either mode, as the paid board can be
    // present before it is played.
    if (pro) pro->textGold->text = BallinkoPro::AbbrWan(model.chipNumPro);
}

void BallinkoProMain::OpenTip() { ballinkoTip = Asset::LoadPrefab(GetNode(), kBundle, "ballinko_tip"); }

void BallinkoProMain::OnClose() { Destroy(GetNode()); }

// The reward window

void BallinkoProReward::Describe(Class<BallinkoProReward>& c) {
    c.Field("text", &BallinkoProReward::text)
        .Field("re1", &BallinkoProReward::re1)
        .Field("re2", &BallinkoProReward::re2)
        .Field("re3", &BallinkoProReward::re3)
        .Field("reward1", &BallinkoProReward::reward1)
        .Field("reward2", &BallinkoProReward::reward2)
        .Field("reward3", &BallinkoProReward::reward3)
        .Field("num1", &BallinkoProReward::num1)
        .Field("num2", &BallinkoProReward::num2)
        .Field("num3", &BallinkoProReward::num3)
        .Method("OnBtnOK", &BallinkoProReward::OnBtnOK);
}

void BallinkoProReward::OnCreate() {
    Audio::PlayEffect("reward");
    const Ballinko& model = Model();
    // Fills one slot from the first item of a list and registers the credit for that same item, so
    // further items in the list are neither shown nor credited here. An empty list returns early
    // and leaves its slot hidden.
    const auto show = [](const Ref<Node>& slot, const Ref<Image>& icon, const Ref<Text>& count,
                         const std::vector<MsgCommonItem>& items) {
        if (items.empty()) return;
        const MsgCommonItem& item = items.front();
        slot->SetActive(true);
        count->text = ToText(item.itemCount);
        SetItemIcon(icon, item.itemId);
        HandlerPlayerProperty::inst()->RegisterPropertyEvent(kCreditSeconds, item.itemCount, item.itemId);
    };
    // Hiding all three slots first makes the result independent of how the prefab was saved. Two
    // rewards use slots 1 and 2, a single one uses slot 3, and without a reward none appears.
    for (const Ref<Node>& slot : {re1, re2, re3}) slot->SetActive(false);
    if (model.isRewardA && model.isRewardB) {
        show(re1, reward1, num1, model.itemListA);
        show(re2, reward2, num2, model.itemListB);
    } else if (model.isRewardA) {
        show(re3, reward3, num3, model.itemListA);
    } else if (model.isRewardB) {
        show(re3, reward3, num3, model.itemListB);
    }
    // The request for the next game is sent as soon as the panel opens, not when its button is
    // pressed, and only while a purchase remains.
    if (model.remain_buy_count > 0) NetSender::SendBallInkoHeatProNoFree(model.proProductId);
    // The total comes from the game that was just played: chipNumPro for a paid one, chipNum
    // otherwise. It is only displayed; the gold itself is credited through ReleaseGold.
    const int64_t total = model.ballinkoType == Ballinko::BallinkoType::Pro ? model.chipNumPro : model.chipNum;
    text->text = Utils::GetGainNumberString(total);
    // The balls' gold has waited for this window since each ball's reply.
    Schedule::After(kCreditSeconds, {this, &BallinkoProReward::CreditGold});
}

void BallinkoProReward::CreditGold() { Model().ReleaseGold(); }

// A panel destroyed before the 0.2 seconds are over still releases the gold. After a normal stay
// this is a repeated call, so ReleaseGold has to accept one with nothing left to release.
void BallinkoProReward::OnDestroy() { CreditGold(); }

void BallinkoProReward::OnBtnOK() {
    // The game window that listens to this event either prepares the next offer or closes itself;
    // the panel then removes its own node in both cases.
    EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_PAID_EFFECT);
    Destroy(GetNode());
}

// The unlock offer

void BallinkoProUnlock::Describe(Class<BallinkoProUnlock>& c) {
    c.Field("reward1", &BallinkoProUnlock::reward1)
        .Field("reward2", &BallinkoProUnlock::reward2)
        .Field("price", &BallinkoProUnlock::price)
        .Field("ballinkoBall1", &BallinkoProUnlock::ballinkoBall1)
        .Field("ballinkoBall2", &BallinkoProUnlock::ballinkoBall2)
        .Field("ballinkoBall3", &BallinkoProUnlock::ballinkoBall3)
        .Field("tip1", &BallinkoProUnlock::tip1)
        .Field("tip2", &BallinkoProUnlock::tip2)
        .Field("tip3", &BallinkoProUnlock::tip3)
        .Method("OnBtnOK", &BallinkoProUnlock::OnBtnOK)
        .Method("OnBtnCancel", &BallinkoProUnlock::OnBtnCancel);
}

void BallinkoProUnlock::OnCreate() {
    Ballinko& model = Model();
    // Opening the offer does what the flag asked for, so it is cleared here; OnBtnOK sets it again
    // once the player goes on to buy.
    model.isSocketReconnect = false;
    price->text = ToText(model.proPrice);
    tip3->GetNode()->SetActive(false);
    // Outside a paid game only the price is filled in. The reward icons, the balls and the first
    // two tips keep what the prefab gives them, and the third tip stays hidden.
    if (model.ballinkoType != Ballinko::BallinkoType::Pro) return;
    if (model.rewardA) SetItemIcon(reward1, model.rewardA->itemId);
    if (model.rewardB) SetItemIcon(reward2, model.rewardB->itemId);
    ballinkoBall1->ShowPro(model.ballAHit, kViewSeconds);
    ballinkoBall2->ShowPro(model.ballBHit, kViewSeconds);
    ballinkoBall3->ShowPro(model.ballCHit, kViewSeconds);
    // A ball below its maximum is marked as preserved, one that has reached it as refreshed: with
    // a maximum of 5, a last count of 3 gives "ballinko_preservation" and 5 gives
    // "ballinko_refresh".
    const auto mark = [](const Ref<Image>& tip, bool keeps) {
        tip->sprite = Asset::LoadSprite("atlas_ballinko_heat", keeps ? "ballinko_preservation" : "ballinko_refresh");
    };
    mark(tip1, model.lastAHit < model.ballAMaxHit);
    mark(tip2, model.lastBHit < model.ballBMaxHit);
    if (model.buyCount > 0) {
        tip3->GetNode()->SetActive(true);
        tip3->sprite = Asset::LoadSprite("atlas_ballinko_heat", "ballinko_preservation");
        // The native size is taken from the sprite, so it is set after the sprite has been
        // replaced.
        tip3->SetNativeSize();
    }
}

void BallinkoProUnlock::OnBtnOK() {
    Ballinko& model = Model();
    // Set before the store or the message box opens, so that a window started again in the
    // meantime finds the flag and loads the tip.
    model.isSocketReconnect = true;
    // A balance equal to the price is enough: with a price of 100, a conch of 100 leads to the
    // confirmation and 99 to the store. In the first case the order is sent only from Order, once
    // the box calls it.
    if (HandlerPlayerProperty::inst()->conch < model.proPrice) {
        StoreEx::inst().Buy(model.proProductId, "", "zeze", model.proPrice);
    } else {
        MessageBox::Inst()->Show({this, &BallinkoProUnlock::Order}, {},
                                 Config::StrFormat("string_xiaohaodianquanxingyuntanqiu", model.proPrice));
    }
    ++model.buyCount;
    EventCenter::Trigger(Events::EVT_BALLINKO_PRO_START);
}

// The product is read from the model when the player confirms, not when the box is shown.
void BallinkoProUnlock::Order() { NetSender::OrderTransaction(Model().proProductId); }

void BallinkoProUnlock::OnBtnCancel() {
    MessageBox::Inst()->Show({this, &BallinkoProUnlock::Leave}, {}, Config::Str("string_gangzhuguanbi"));
}

void BallinkoProUnlock::Leave() {
    // Either game window listens to this event and destroys itself. Clearing the flag keeps the
    // next paid window from loading the tip for an offer that the player has declined.
    EventCenter::Trigger(Events::EVT_BALLINKO_CLOSE);
    Model().isSocketReconnect = false;
    Destroy(GetNode());
}

// The plain reward panel

void BallinkoReward::Describe(Class<BallinkoReward>& c) {
    c.Field("textChip", &BallinkoReward::textChip).Method("OnBtnReceive", &BallinkoReward::OnBtnReceive);
}

void BallinkoReward::OnCreate() {
    Audio::PlayEffect("reward");
    textChip->text = "x" + Utils::GetGainNumberString(Model().chipNum);
    // This panel adds the gold itself, at once and in full, where BallinkoProReward releases gold
    // that the model has held back. Each creation of the panel credits chipNum once, so it must be
    // opened once for a game.
    HandlerPlayerProperty::inst()->AddGold(Model().chipNum);
}

void BallinkoReward::OnBtnReceive() {
    EventCenter::Trigger(Events::EVT_BALLINKO_SHOW_PAID_EFFECT);
    Destroy(GetNode());
}

void BallinkoReward::OnDestroy() {
    // The check for further notices is asked for only while no table game is being played.
    if (!Game::playing) EventCenter::Trigger(Events::EVT_CHECK_POP_NOTICE);
}

// The whole game

void RegisterPinball() {
    // Each component type of the game belongs in one of these lists. The script bindings and the
    // event listeners are set up after them, when the types are already registered.
    Register<Ballinko, BallinkoButton, BallinkoProCenter, BallinkoBallView, BallinkoBall1, BallinkoBall2, BallinkoBall3,
             BallinkoBall1Unclock, BallinkoBall2Unclock, BallinkoBall3Unclock, BallinkoBoard, BallinkoNormal,
             BallinkoPro>();
    Register<BallinkoView, BallinkoMain, BallinkoProMain, BallinkoProReward, BallinkoProUnlock, BallinkoReward>();
    Register<BalinkoSceneTest>();
    RegisterBallTrackForScripts();
    ListenToPinball();
}

}  // namespace Fish
