/*
 * Runs the windows for a player's first purchase and the lobby button that leads to them. The
 * flags in ShopData::inst decide which offer applies, and the windows, the button's picture and
 * its visibility all read them afresh when they need them. An order goes out through NetSender or
 * the store, and its success comes back as EVT_PENNY_CHARGE_SUCCESS. That one event makes a
 * purchase window switch weapon, the button redraw itself and its controller decide whether the
 * button stays. Each Open hands its window the shop page to go to on closing.
 */
#include "plugin/shop/windows/first_charge.h"

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/player/certificate.h"
#include "plugin/core/player/game_sound.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/shop_data.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/net/requests/weapon_requests.h"
#include "plugin/shop/purchase/store_ex.h"
#include "plugin/shop/windows/shop.h"

namespace Fish {
namespace {

constexpr int kPennyCannon = 100;
constexpr int kNewerPrice = 10;

// Both purchase windows share the playFirstChargeSound flag, so the voice is not repeated once
// either has played it. With audio off the flag stays unset, and a later window can still play it.
// The handle is written only when the voice starts here.
void PlayChargeVoice(Audio::Emitter* handle) {
    if (!Game::isQvdAudioOpen || GameSound::playFirstChargeSound) return;
    GameSound::playFirstChargeSound = true;
    const Audio::Emitter played = Audio::PlayEffect("tessaly_activity_charge");
    if (handle) *handle = played;
}

/// Whether the newcomer's recharge gifts are still on sale. Their end is in Unix seconds.
bool NewerGiftsLeft() {
    const ShopData& shop = ShopData::inst;
    const auto& gifts = shop.newRechargeGiftInfos;
    // The loop below reads gifts 0 to 2, so a shorter list must be turned away first. An end time
    // equal to the current second already counts as over.
    if (shop.giftEndTime <= Utils::GetTimeStamp() || gifts.size() < 3) return false;
    for (int i = 0; i < 3; ++i) {
        // One gift not yet bought is enough: counts of 1, 1, 0 give true, and 1, 1, 1 give false.
        if (gifts[i].buy_count < 1) return true;
    }
    return false;
}

}  // namespace

// The penny window

void FirstCharge::Describe(Class<FirstCharge>& c) {
    // The optional fields ani, buy and bought may be absent from a template, which is why each use
    // of them checks for null.
    c.Base<WindowBase>()
        .OptionalField("ani", &FirstCharge::ani)
        .OptionalField("buy", &FirstCharge::buy)
        .OptionalField("bought", &FirstCharge::bought)
        .RuntimeField("pennyStr2", &FirstCharge::pennyStr2)
        .RuntimeField("isShowShop", &FirstCharge::isShowShop)
        .RuntimeField("shopType", &FirstCharge::shopType)
        .Method("SetShopInfo", &FirstCharge::SetShopInfo)
        .Method("OnBtnBuy", &FirstCharge::OnBtnBuy)
        .Method("DoOrderTransaction", &FirstCharge::DoOrderTransaction)
        .Method("OnBtnClose", &FirstCharge::OnBtnClose);
}

// The result is null when the window cannot be loaded. OnStart uses neither of the two values set
// here, so it does not matter which of the two runs first.
Ref<FirstCharge> FirstCharge::Open(bool isShow, const std::string& type) {
    const Ref<FirstCharge> window = UIPopup::Load<FirstCharge>("ui_shop", "charge");
    if (window) window->SetShopInfo(isShow, type);
    return window;
}

void FirstCharge::SetShopInfo(bool isShow, const std::string& type) {
    isShowShop = isShow;
    shopType = type;
}

void FirstCharge::OnStart() {
    const ShopData::Products& pennies = ShopData::inst.penneyList;
    // Only the first penny product is offered. With an empty list pennyStr2 stays empty, and
    // OnBtnBuy then orders nothing.
    if (!pennies.empty()) pennyStr2 = pennies.front()->productId;
    if (ani) ani->Play("charge");
    PlayChargeVoice(nullptr);
    // A window opened after the purchase gets no success event for it, so the bought state is also
    // taken from the shop data here.
    if (ShopData::inst.isPenny >= 1) ShowBought();
}

void FirstCharge::OnEnable() {
    EventCenter::Listen(Events::EVT_PENNY_CHARGE_SUCCESS, {this, &FirstCharge::OnPennyCharged});
}

void FirstCharge::OnDisable() {
    EventCenter::Ignore(Events::EVT_PENNY_CHARGE_SUCCESS, {this, &FirstCharge::OnPennyCharged});
}

// Without a penny product in the catalogue there is nothing to buy, and it is bought once.
void FirstCharge::OnBtnBuy() {
    if (!pennyStr2.empty() && ShopData::inst.isPenny < 1) NetSender::OrderTransaction(pennyStr2);
}

// Going through OnBtnBuy keeps its checks in force for this entry too.
void FirstCharge::DoOrderTransaction() { OnBtnBuy(); }

// The reward popup shows what came; the window stays for the player to close, now marked as bought.
void FirstCharge::OnPennyCharged() {
    NetSender::ChangeWeapon(kPennyCannon);
    ShowBought();
}

void FirstCharge::ShowBought() {
    if (buy) buy->SetActive(false);
    if (bought) bought->SetActive(true);
}

void FirstCharge::OnBtnClose() {
    if (isShowShop) Shop::ShowWindow(shopType, false);
    Destroy(GetNode());
}

// The first-recharge window

void FirstChargeCtrl::Describe(Class<FirstChargeCtrl>& c) {
    c.RuntimeField("isShowShop", &FirstChargeCtrl::isShowShop)
        .RuntimeField("shopType", &FirstChargeCtrl::shopType)
        .Method("SetShopInfo", &FirstChargeCtrl::SetShopInfo)
        .Method("OnBtnClose", &FirstChargeCtrl::OnBtnClose);
}

Ref<FirstChargeCtrl> FirstChargeCtrl::Open(bool isShow, const std::string& type) {
    const Ref<Node> window = UIPopup::Load("ui_first_rechange", "main");
    // The component is looked up on the loaded node, so the result is also null when the window
    // did open but its node has no FirstChargeCtrl.
    const Ref<FirstChargeCtrl> offer = window ? window->Get<FirstChargeCtrl>() : nullptr;
    if (offer) offer->SetShopInfo(isShow, type);
    return offer;
}

void FirstChargeCtrl::SetShopInfo(bool isShow, const std::string& type) {
    isShowShop = isShow;
    shopType = type;
}

void FirstChargeCtrl::OnBtnClose() {
    // isShowShop and shopType are read after this call, so the order relies on the component
    // outliving Destroy. An immediate removal here would have to come last.
    Destroy(GetNode());
    if (isShowShop) Shop::ShowWindow(shopType, false);
}

// The newcomer's first charge

void FirstChargeNewer::Describe(Class<FirstChargeNewer>& c) {
    c.Base<WindowBase>()
        .OptionalField("ani", &FirstChargeNewer::ani)
        .RuntimeField("pennyStr2", &FirstChargeNewer::pennyStr2)
        .RuntimeField("isShowShop", &FirstChargeNewer::isShowShop)
        .RuntimeField("shopType", &FirstChargeNewer::shopType)
        .Method("SetShopInfo", &FirstChargeNewer::SetShopInfo)
        .Method("OnBtnBuy", &FirstChargeNewer::OnBtnBuy)
        .Method("DoOrderTransaction", &FirstChargeNewer::DoOrderTransaction)
        .Method("OnBtnClose", &FirstChargeNewer::OnBtnClose);
}

Ref<FirstChargeNewer> FirstChargeNewer::Open(bool isShow, const std::string& type) {
    const Ref<FirstChargeNewer> window = UIPopup::Load<FirstChargeNewer>("ui_shop_newer", "charge");
    if (window) window->SetShopInfo(isShow, type);
    return window;
}

void FirstChargeNewer::SetShopInfo(bool isShow, const std::string& type) {
    isShowShop = isShow;
    shopType = type;
}

void FirstChargeNewer::OnStart() {
    // The product is fixed and does not come from the penny list. A value put into pennyStr2
    // before the start is overwritten here.
    pennyStr2 = kProduct;
    if (ani) ani->Play("charge");
    // The emitter is kept so that OnDisable can cut the voice off with the window; FirstCharge
    // passes null and keeps no hold on it.
    PlayChargeVoice(&soundHandler);
}

void FirstChargeNewer::OnEnable() {
    EventCenter::Listen(Events::EVT_PENNY_CHARGE_SUCCESS, {this, &FirstChargeNewer::OnPennyCharged});
}

void FirstChargeNewer::OnDisable() {
    EventCenter::Ignore(Events::EVT_PENNY_CHARGE_SUCCESS, {this, &FirstChargeNewer::OnPennyCharged});
    // The handle is empty when the voice did not start in this window, for example because
    // FirstCharge had already played it.
    if (soundHandler) soundHandler->Stop();
}

void FirstChargeNewer::OnBtnBuy() {
    // For whole balances this means at least kNewerPrice: a conch of 10 leads to the confirmation
    // box and an order, while 9 goes on to the store or the certification tip.
    if (HandlerPlayerProperty::inst()->conch > kNewerPrice - 1) {
        MessageBox::Inst()->Show(
            {this, &FirstChargeNewer::DoOrderTransaction}, {},
            Format(Config::Str("string_xiaohaodianquanduihuan"), kNewerPrice, "", Config::Str("首充礼包")));
        return;
    }
    // The store is reached only when the balance is too small and the player is certified.
    if (Certificate::isCertification) return StoreEx::inst().Buy(pennyStr2, "", "首充礼包", kNewerPrice);
    // Without certification no purchase starts: the tip is triggered and the window closes.
    EventCenter::Trigger(Events::EVT_CERTIFICATION_TIP, 2);
    Destroy(GetNode());
}

void FirstChargeNewer::DoOrderTransaction() { NetSender::OrderTransaction(pennyStr2); }

void FirstChargeNewer::OnPennyCharged() {
    NetSender::ChangeWeapon(kPennyCannon);
    // This window has no bought state to switch to, unlike FirstCharge, so success closes it
    // without opening the shop, even when isShowShop is set.
    Destroy(GetNode());
}

void FirstChargeNewer::OnBtnClose() {
    if (isShowShop) Shop::ShowWindow(shopType, false);
    Destroy(GetNode());
}

// The charge button

void BtnCharge::Describe(Class<BtnCharge>& c) {
    c.Field("btnCharge", &BtnCharge::btnCharge)
        .OptionalField("animator", &BtnCharge::animator)
        .Field("btnImg", &BtnCharge::btnImg)
        .Method("OnBtnCharge", &BtnCharge::OnBtnCharge);
}

void BtnCharge::OnStart() {
    ShowPicture();
    // The listener lasts from OnStart to OnDestroy and not just while the button is enabled, so
    // the picture does not depend on the button being visible when the charge succeeds.
    EventCenter::Listen(Events::EVT_PENNY_CHARGE_SUCCESS, {this, &BtnCharge::ShowPicture});
}

void BtnCharge::OnDestroy() { EventCenter::Ignore(Events::EVT_PENNY_CHARGE_SUCCESS, {this, &BtnCharge::ShowPicture}); }

// The newcomer flag is tested first, so pennyType counts only for other players. A newcomer sees
// the charge icon before the first charge and the gift pack after it; others see the charge icon
// when pennyType is 1 and the first-recharge icon otherwise. The flags must be up to date before
// the success event is triggered, or the old picture is drawn again.
void BtnCharge::ShowPicture() {
    const ShopData& shop = ShopData::inst;
    const char* sprite = "lobby_icon_first_recharge";
    if (shop.isNewerFirstCharge) {
        sprite = shop.isBuyNewerFirstCharge ? "lobby_icon_gift_pack" : "lobby_icon_charge";
    } else if (shop.pennyType == 1) {
        sprite = "lobby_icon_charge";
    }
    btnImg->sprite = Asset::LoadSprite("atlas_lobby", sprite);
}

// The button stands only while the penny offer is open, so it leads there first; closing the offer shows the gift
// packs.
void BtnCharge::OnBtnCharge() {
    const ShopData& shop = ShopData::inst;
    // The flags are tested in the same order as in ShowPicture, so the picture matches what a
    // press opens.
    if (shop.isNewerFirstCharge) return startNewerChain();
    if (shop.pennyType == 1) return Shop::ShowWindow("gift", true);
    FirstChargeCtrl::Open(true, "gift");
}

// Its visibility

void BtnChargeCtrl::Describe(Class<BtnChargeCtrl>& c) {
    c.Field("btn", &BtnChargeCtrl::btn).Method("Show", &BtnChargeCtrl::Show).Method("Hide", &BtnChargeCtrl::Hide);
}

void BtnChargeCtrl::OnStart() {
    // Both listeners are registered before the checks below, which return early, and OnDestroy
    // removes them whichever branch was taken.
    EventCenter::Listen(Events::EVT_PENNY_CHARGE_SUCCESS, {this, &BtnChargeCtrl::OnPennyCharged});
    EventCenter::Listen(Events::EVT_HIDE_NEW_GIFT_BTN, {this, &BtnChargeCtrl::Hide});
    const ShopData& shop = ShopData::inst;
    // For players outside the newcomer offer only the penny purchase counts. A newcomer keeps the
    // button until the first charge is bought, and after that only while gifts are left.
    if (!shop.isNewerFirstCharge) return shop.isPenny < 1 ? Show() : Hide();
    if (!shop.isBuyNewerFirstCharge) return Show();
    NewerGiftsLeft() ? Show() : Hide();
}

void BtnChargeCtrl::OnDestroy() {
    EventCenter::Ignore(Events::EVT_PENNY_CHARGE_SUCCESS, {this, &BtnChargeCtrl::OnPennyCharged});
    EventCenter::Ignore(Events::EVT_HIDE_NEW_GIFT_BTN, {this, &BtnChargeCtrl::Hide});
}

void BtnChargeCtrl::OnPennyCharged() {
    const ShopData& shop = ShopData::inst;
    // A newcomer's first charge leads on to the gifts, so with gift counts of 0, 0, 0 and time
    // remaining the button stays. In the other cases a successful charge ends the offer and
    // removes it.
    if (shop.isNewerFirstCharge && shop.isBuyNewerFirstCharge && NewerGiftsLeft()) return;
    Hide();
}

void BtnChargeCtrl::Show() {
    btn->SetActive(true);
    EventCenter::Trigger(Events::EVT_SHOW_RECHARGE_BTN);
}

void BtnChargeCtrl::Hide() {
    // The controller's own node is destroyed, not just btn switched off, so a later Show has no
    // component to run on.
    Destroy(GetNode());
    EventCenter::Trigger(Events::EVT_HIDE_RECHARGE_BTN);
}

}  // namespace Fish
