/*
 * Chooses between a first-charge offer, the newer shop and the classic shop window, and runs the
 * classic one. CheckShopVersion makes the choice and then presses a tab on the loaded window; the
 * tab handler calls InitScrollView, which fills the list with ShopItem rows or loads the gift
 * panel. A row sends an order, passes the purchase to StoreEx or sends the player to the coupon
 * tab, and it reaches the window through events rather than by a pointer. The window rebuilds its
 * current tab after a purchase, and shopType is the memory of which tab that is.
 */
#include "plugin/shop/windows/shop.h"

#include "engine/base/format.h"
#include "engine/scene/frame.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "plugin/activities/gifts/lucky_wheel/activity_lucky_wheel_model.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/player/certificate.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/sentence_line.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/vip/vip_view.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/shop/products/shop_gift_data.h"
#include "plugin/shop/products/store.h"
#include "plugin/shop/purchase/store_ex.h"
#include "plugin/shop/windows/black_market_view.h"
#include "plugin/shop/windows/first_charge.h"
#include "plugin/shop/windows/medal_shop.h"
#include "plugin/shop/windows/member.h"
#include "plugin/shop/windows/qr_pay_view.h"
#include "plugin/shop/windows/shop_gift.h"

namespace Fish {
namespace {

using Type = ShopData::ProductType;

constexpr const char* kBundle = "ui_shop";
constexpr const char* kIconAtlas = "atlas_icon";
constexpr const char* kTabAtlas = "atlas_shop_new";
// From this level on the window shows textHigh in place of the progress towards a next level.
constexpr int kTopVipLevel = 9;
constexpr int kAmountDigits = 7;
// Icon place for rows that show no extra amount; the others keep the place from their template.
constexpr Vec3 kPlainIconPosition{-2, 20, 0};
constexpr float kCouponPriceScale = 1.1f;
constexpr Vec3 kMoreChargePosition{-266.7f, -205.8f, 0};
constexpr Vec3 kVipPosition{-96.1f, -206.9f, 0};
// Seconds between opening the gift tab and building it a second time.
constexpr float kGiftRefreshDelay = 1;

// The tabs in their order, with the suffix of their title images.
constexpr const char* kTabSuffixes[] = {"coin", "diamond", "counting", "gift"};

// A coupon price is the number, a space and the configured word for coupons; any other buy type
// gets the yuan sign directly before the number, so 6 becomes ￥6.
std::string PriceText(const ShopData::CommonProduct& product) {
    if (product.buyType == ShopData::BuyType::ConchExChange) {
        return Format("{0} {1}", product.price, Config::Str("点券"));
    }
    return Format("￥{0}", product.price);
}

/// Whether the first free package of a period's list is still to be had.
bool FreeLeft(const std::vector<MsgNewGiftStore::Package>& packages) {
    // An empty value marks a package as free. The search ends at the first such package, so a
    // later free one has no influence, and a list without one, or an empty list, gives false.
    for (const MsgNewGiftStore::Package& package : packages) {
        if (package.value.empty()) return !package.soldOut;
    }
    return false;
}

}  // namespace

// Both loops last five seconds, which keeps the badges in step: from 2 to 2.5 s the bonus badge
// rises out to y 60 while the theme badge comes up to themeMiddle, and from 4.5 to 5 s the bonus
// badge returns to y 11 while the theme badge leaves for y 50. The moves of zero length put a
// badge back below, ready to rise again. A changed duration in one loop needs the same change in
// the other.
void RunBadgeCarousel(const Ref<Node>& bonus, const Ref<Node>& theme, float themeMiddle) {
    // Running loops are stopped first; a second call for the same row would otherwise leave two
    // loops moving one badge.
    StopAllActions(bonus);
    StopAllActions(theme);
    RunAction(bonus, GAction::RepeatForever(GAction::Sequence(GAction::DelayTime(2), GAction::MoveTo(0.5f, {0, 60, 0}),
                                                              GAction::MoveTo(0, {0, -50, 0}), GAction::DelayTime(2),
                                                              GAction::MoveTo(0.5f, {0, 11, 0}))));
    RunAction(theme,
              GAction::RepeatForever(GAction::Sequence(GAction::MoveTo(0, {-56, -70, 0}), GAction::DelayTime(2),
                                                       GAction::MoveTo(0.5f, {-56, themeMiddle, 0}),
                                                       GAction::DelayTime(2), GAction::MoveTo(0.5f, {-56, 50, 0}))));
}

// Rows

void ShopItem::Describe(Class<ShopItem>& c) {
    c.Field("btnItem", &ShopItem::btnItem)
        .Field("twiceImg", &ShopItem::twiceImg)
        .Field("textPrice", &ShopItem::textPrice)
        .Field("textName", &ShopItem::textName)
        .Field("productIcon", &ShopItem::productIcon)
        .Field("textGive", &ShopItem::textGive)
        .Field("artifactAddition", &ShopItem::artifactAddition)
        .Field("themeAddition", &ShopItem::themeAddition)
        .OptionalField("luckyWheelPanel", &ShopItem::luckyWheelPanel)
        .OptionalField("vipPoint", &ShopItem::vipPoint)
        .OptionalField("pointNumber", &ShopItem::pointNumber)
        .OptionalField("intro2", &ShopItem::intro2)
        .RuntimeField("id", &ShopItem::id)
        .RuntimeField("innerid", &ShopItem::innerid)
        .Method("OnBtnItem", &ShopItem::OnBtnItem)
        .Method("ShowConch", &ShopItem::ShowConch)
        .Method("DoOrderTransaction", &ShopItem::DoOrderTransaction)
        .Method("SetChipItemData", &ShopItem::SetChipItemData)
        .Method("SetDiamondItemData", &ShopItem::SetDiamondItemData)
        .Method("SetConchItemData", &ShopItem::SetConchItemData);
}

// Reads the product without a null check, so the setters that call it return early on null.
void ShopItem::FillCommon(const ShopData::Product& shown) {
    textPrice->text = PriceText(*shown);
    productIcon->sprite = Asset::LoadSprite(kIconAtlas, shown->icon);
    textGive->text = Utils::MoneyFormat(shown->number, kAmountDigits);
    textName->text = Config::Str(shown->name);
}

// Keeps the product as well as showing it, because OnBtnItem later takes the price, name and buy
// type from it. The product type comes from the product here, whereas the diamond and coupon
// setters fix it themselves.
void ShopItem::SetChipItemData(const ShopData::Product& shown) {
    if (!shown) return;
    product = shown;
    productType = shown->type;
    id = shown->productId;
    innerid = shown->innerId;
    twiceImg->Get<Text>()->text = Config::Str("string_zaizengjinbi");
    FillCommon(shown);
    // A ratio above zero turns on the badge and its caption together; at zero both are hidden and
    // the badge text is left unwritten.
    artifactAddition->SetActive(shown->addChipRation > 0);
    twiceImg->SetActive(shown->addChipRation > 0);  // It captions the bonus.
    if (shown->addChipRation > 0) artifactAddition->At("value")->Get<Text>()->text = Utils::AbbrWan(shown->ChipBonus());
    // The products that the lucky wheel may follow are marked while it runs.
    const std::vector<std::string>& wheel = ActivityLuckyWheelModel::shopList;
    // The mark needs both conditions: the activity is open and its list names this product.
    SetActive(luckyWheelPanel,
              ActivityLuckyWheelModel::isActivityOpen && std::ranges::find(wheel, shown->productId) != wheel.end());
}

// Only a first purchase shows the caption and the extra amount. FillCommon writes the amount in
// either case, so it is the hidden node that keeps it off the row.
void ShopItem::SetDiamondItemData(const ShopData::Product& shown) {
    if (!shown) return;
    product = shown;
    productType = Type::Diamond;
    id = shown->productId;
    innerid = shown->innerId;
    twiceImg->SetActive(shown->isFirstBuy);
    textGive->GetNode()->SetActive(shown->isFirstBuy);
    if (!shown->isFirstBuy) {
        // Without the amount the icon goes to its plain size and place; a first-buy row keeps what
        // its template has.
        productIcon->GetNode()->SetLocalScale({1, 1, 1});
        productIcon->GetNode()->SetLocalPosition(kPlainIconPosition);
    }
    twiceImg->Get<Text>()->text = Config::Str("string_zaizengzuanshi");
    FillCommon(shown);
    artifactAddition->SetActive(false);
    SetActive(luckyWheelPanel, false);
}

// Coupon rows show neither bonus nor amount, so the icon always takes the plain layout, and the
// price is enlarged by a tenth.
void ShopItem::SetConchItemData(const ShopData::Product& shown) {
    if (!shown) return;
    product = shown;
    productType = Type::Conch;
    id = shown->productId;
    twiceImg->SetActive(false);
    textGive->GetNode()->SetActive(false);
    productIcon->GetNode()->SetLocalScale({1, 1, 1});
    productIcon->GetNode()->SetLocalPosition(kPlainIconPosition);
    FillCommon(shown);
    textPrice->GetNode()->SetLocalScale({kCouponPriceScale, kCouponPriceScale, 1});
    artifactAddition->SetActive(false);
    SetActive(luckyWheelPanel, false);
}

// Decides how a press on the row is paid for. Direct purchases are ordered at once. For an
// exchange the coupon balance decides: with enough coupons the player confirms first; with too
// few, a verified player goes on to StoreEx and an unverified one gets a message whose button
// leads to ShowConch.
void ShopItem::OnBtnItem() {
    if (!product) return;
    // Coupon packs, and anything else sold for money, go straight to the order and the platform's payment.
    if (productType == Type::Conch || product->buyType == ShopData::BuyType::DirectBuy) {
        return NetSender::OrderTransaction(id);
    }
    const int price = product->price;
    // A balance equal to the price is enough: with a price of 100, 100 coupons lead to the
    // confirmation and 99 to the recharge branch.
    if (HandlerPlayerProperty::inst()->conch < price) {
        if (Certificate::isCertification) return StoreEx::inst().Buy(id, "", product->name, price);
        MessageBox::Inst()->Show({this, &ShopItem::ShowConch}, Config::Str("点券不足，请充值"));
        return;
    }
    // Nothing is ordered yet; the box is given DoOrderTransaction as its callback, and that sends
    // the order.
    MessageBox::Inst()->Show(
        {this, &ShopItem::DoOrderTransaction}, {},
        Format(Config::Str("string_xiaohaodianquanduihuan"), price, "", Config::Str(product->name)));
}

void ShopItem::ShowConch() {
    // The tab name is wrapped as std::string to match the parameter of Shop::OnChangeTab.
    // Switching tabs destroys the rows of the list, this one among them, so what follows the
    // trigger keeps to static state and uses no member of the row.
    EventCenter::Trigger(Events::EVT_SHOP_CHANGE_TAB, std::string("conch"));
    if (!Certificate::isCertification) EventCenter::Trigger(Events::EVT_CERTIFICATION_TIP, 2);
}

void ShopItem::DoOrderTransaction() { NetSender::OrderTransaction(id); }

// The window

void Shop::Describe(Class<Shop>& c) {
    c.Base<WindowBase>()
        .Field("scrollRect", &Shop::scrollRect)
        .Field("btnGold", &Shop::btnGold)
        .Field("btnDiamond", &Shop::btnDiamond)
        .Field("btnCoupon", &Shop::btnCoupon)
        .Field("btnGift", &Shop::btnGift)
        .Field("textGold", &Shop::textGold)
        .Field("textDiamond", &Shop::textDiamond)
        .Field("textCoupon", &Shop::textCoupon)
        .Field("textGift", &Shop::textGift)
        .Field("vipInfo", &Shop::vipInfo)
        .Field("slideVip", &Shop::slideVip)
        .Field("textCurVip", &Shop::textCurVip)
        .Field("textNextVip", &Shop::textNextVip)
        .Field("textMoreCharge", &Shop::textMoreCharge)
        .Field("textVip", &Shop::textVip)
        .Field("vipPro", &Shop::vipPro)
        .Field("textHigh", &Shop::textHigh)
        .Field("hw_node", &Shop::hw_node)
        .Field("fish_node", &Shop::fish_node)
        .Field("giftAnchor", &Shop::giftAnchor)
        .OptionalField("luckyWheelBtnIcon", &Shop::luckyWheelBtnIcon)
        .OptionalField("luckyWheelInfo", &Shop::luckyWheelInfo)
        .OptionalField("luckyWheelWheel", &Shop::luckyWheelWheel)
        .RuntimeField("shopType", &Shop::shopType)
        .StaticField("isNeedScrollGift", &isNeedScrollGift)
        .StaticField("productNames", &productNames)
        .Static("ShowWindow", &Shop::ShowWindow)
        .Static("ShowWindowWithScrollGift", &Shop::ShowWindowWithScrollGift)
        .Static("CheckShopVersion", &Shop::CheckShopVersion)
        .Static("GetDayGiftFree", &Shop::GetDayGiftFree)
        .Static("GetWeekGiftFree", &Shop::GetWeekGiftFree)
        .Static("GetMonthGiftFree", &Shop::GetMonthGiftFree)
        .Method("OnBtnGold", &Shop::OnBtnGold)
        .Method("OnBtnDiamond", &Shop::OnBtnDiamond)
        .Method("OnBtnConch", &Shop::OnBtnConch)
        .Method("OnBtnGift", &Shop::OnBtnGift)
        .Method("OnBtnClose", &Shop::OnBtnClose)
        .Method("OnBtnVip", &Shop::OnBtnVip)
        .Method("OnBtnQrPay", &Shop::OnBtnQrPay)
        .Method("OnClickLuckyWheelWheelBtn", &Shop::OnClickLuckyWheelWheelBtn)
        .Method("ShowLuckyWheelIntroduce", &Shop::ShowLuckyWheelIntroduce)
        .Method("InitScrollView", &Shop::InitScrollView)
        .Method("SetLuckyWheelIcon", &Shop::SetLuckyWheelIcon);
}

void Shop::ShowWindow(const std::string& type, bool isShowPenny) {
    NetSender::SendNewShopData();
    // The choice of window rests on what ShopData::inst holds at this moment, not on the answer to
    // the request just sent.
    CheckShopVersion(type, isShowPenny, false);
    NetSender::SendFishMsg("gunbox", "get_products");
}

void Shop::ShowWindowWithScrollGift(const std::string& type, bool isShowPenny, bool scrollToCrystal) {
    // Set before the window opens, because InitScrollView reads the flag while it builds the gift
    // tab and then clears it.
    isNeedScrollGift = scrollToCrystal;
    NetSender::SendNewShopData();
    CheckShopVersion(type, isShowPenny, scrollToCrystal);
}

// Tries the first-charge offers, then the newer shop, then the classic one, and stops at the first
// that applies. The offers are considered only with isShowPenny, and they are handed the tab name
// along with the call. A tab name outside chip, diamond, conch and gift opens neither shop.
void Shop::CheckShopVersion(const std::string& type, bool isShowPenny, bool scrollToCrystal) {
    ShopData& shop = ShopData::inst;
    // A one-time offer that was bought is known from the delivery as well as from the game data.
    const bool pennyOpen = Store::inst()->isPenny == 0 && shop.isPenny < 1;
    // Without the newcomer's offer, pennyType picks the window: 2 opens FirstChargeCtrl, 1 opens
    // FirstCharge, and any other value goes on to the shops.
    if (!shop.isNewerFirstCharge) {
        // The offer stops the road even when its window cannot open.
        if (shop.pennyType == 2 && isShowPenny && pennyOpen)
            return static_cast<void>(FirstChargeCtrl::Open(true, type));
        if (shop.pennyType == 1 && isShowPenny && pennyOpen) return static_cast<void>(FirstCharge::Open(true, type));
    } else if (isShowPenny && !shop.isBuyNewerFirstCharge) {
        // With the newcomer's offer active, pennyType is not consulted; only whether that offer
        // was bought counts.
        return static_cast<void>(FirstChargeNewer::Open(true, type));
    }
    if (shop.isNewStoreOpen) {
        NetSender::SendFishMsg("game", "get_new_gift_store_shelves");
        // Zero stands for an unknown tab name and ends the call without a window. As an example,
        // "gift" gives 1 with scrollToCrystal and 3 without.
        int tab = 0;
        if (type == "chip") tab = 4;
        if (type == "diamond") tab = 5;
        if (type == "conch") tab = 6;
        if (type == "gift") tab = scrollToCrystal ? 1 : 3;
        if (tab == 0) return;
        // Stored before the popup loads, since the static is how the window learns its tab.
        newerShopTab = tab;
        UIPopup::Load("ui_shop_newer", "newer_shop");
        return;
    }
    // Checked before loading, so that an unknown name does not leave a window open without a
    // chosen tab.
    if (type != "chip" && type != "diamond" && type != "conch" && type != "gift") return;
    const Ref<Shop> window = UIPopup::Load<Shop>(kBundle, "shop");
    // A window that gave way to the lucky wheel's offer as it showed opens no tab.
    if (!window || ActivityLuckyWheelModel::activityStep == ActivityLuckyWheelModel::kOffered) return;
    // The window chooses no tab in OnEnable; this press is what fills the list and lights the tab.
    if (type == "chip") window->OnBtnGold();
    if (type == "diamond") window->OnBtnDiamond();
    if (type == "conch") window->OnBtnConch();
    if (type == "gift") window->OnBtnGift();
}

bool Shop::GetDayGiftFree() { return FreeLeft(ShopData::inst.dayLists); }
bool Shop::GetWeekGiftFree() { return FreeLeft(ShopData::inst.weekLists); }
bool Shop::GetMonthGiftFree() { return FreeLeft(ShopData::inst.monthLists); }

void Shop::OnEnable() {
    // A lucky wheel on offer comes before the shop.
    if (ActivityLuckyWheelModel::activityStep == ActivityLuckyWheelModel::kOffered) {
        UIPopup::Load("ui_lucky_wheel", "lucky_wheel_start");
        Destroy(GetNode());
        return;
    }
    // The button depends on whether a package list is present, not on its length: an empty list
    // still shows the gift tab.
    btnGift->SetActive(ShopGiftData::inst().packages.has_value());
    EventCenter::Listen(Events::EVT_SHOP_CHARGE_SUCCESS, {this, &Shop::OnEvtBuySuccess});
    EventCenter::Listen(Events::EVT_SHOP_CHANGE_TAB, {this, &Shop::OnChangeTab});
    EventCenter::Listen(Events::EVT_SHOP_CLOSE, {this, &Shop::OnClose});
}

// Mirrors the three listeners of OnEnable. A listener added there needs its counterpart here, or
// the event would go on reaching a window that is disabled.
void Shop::OnDisable() {
    EventCenter::Ignore(Events::EVT_SHOP_CHARGE_SUCCESS, {this, &Shop::OnEvtBuySuccess});
    EventCenter::Ignore(Events::EVT_SHOP_CHANGE_TAB, {this, &Shop::OnChangeTab});
    EventCenter::Ignore(Events::EVT_SHOP_CLOSE, {this, &Shop::OnClose});
}

// Pressing the current tab again rebuilds it. This also holds for the diamond and coupon tabs,
// which follow the same steps with their own list and tab index.
void Shop::OnBtnGold() {
    BI::ReportBi(BIEvents::SHOP_TAB_GOLD);
    InitScrollView("chip");
    // InitScrollView leaves an open gift panel alone, so the tab removes it here. The exchange
    // empties the member before the node is destroyed, so gift never keeps a destroyed panel.
    if (gift) Destroy(std::exchange(gift, nullptr));
    SetTabImages(0);
    SetLuckyWheelIcon(true);
}

void Shop::OnBtnDiamond() {
    BI::ReportBi(BIEvents::SHOP_TAB_DIAMOND);
    InitScrollView("diamond");
    if (gift) Destroy(std::exchange(gift, nullptr));
    SetTabImages(1);
    SetLuckyWheelIcon(false);
}

void Shop::OnBtnConch() {
    BI::ReportBi(BIEvents::SHOP_TAB_COUPON);
    InitScrollView("conch");
    if (gift) Destroy(std::exchange(gift, nullptr));
    SetTabImages(2);
    SetLuckyWheelIcon(false);
}

void Shop::OnBtnGift() {
    BI::ReportBi(BIEvents::SHOP_TAB_GIFT);
    // Building the tab twice would load a second panel beside the first and lose the reference to
    // the first. The press is reported all the same, as the report comes before this check.
    if (shopType == "gift") return;
    InitScrollView("gift");
    SetTabImages(3);
    // The callback reads shopType when it fires, so if the player has moved to another tab within
    // that second, that tab is rebuilt instead.
    Schedule::After(kGiftRefreshDelay, {this, &Shop::OnEvtBuySuccess});
    SetLuckyWheelIcon(false);
}

// The index counts in the order of kTabSuffixes, and both arrays here have to keep that order.
// With chosen at 1, tab 1 gets shop_txt_white_diamond and tab 0 gets shop_txt_blue_coin.
void Shop::SetTabImages(int chosen) {
    const Ref<Image> titles[] = {textGold, textDiamond, textCoupon, textGift};
    const Ref<Node> buttons[] = {btnGold, btnDiamond, btnCoupon, btnGift};
    for (int tab = 0; tab < 4; ++tab) {
        const bool isChosen = tab == chosen;
        titles[tab]->sprite =
            Asset::LoadSprite(kTabAtlas, Format("shop_txt_{0}_{1}", isChosen ? "white" : "blue", kTabSuffixes[tab]));
        // Has to follow the change of sprite, because the size is taken from the picture now set.
        titles[tab]->SetNativeSize();
        buttons[tab]->Get<Image>()->sprite =
            Asset::LoadSprite(kTabAtlas, isChosen ? "shop_btn_blue_common" : "shop_btn_blue_press");
    }
}

// Rebuilds the whole tab: it records the type, empties the list, fills it again, and refreshes the
// VIP progress. It does not remove an old gift panel, so callers have to see to that.
void Shop::InitScrollView(const std::string& type) {
    shopType = type;
    const Ref<Node>& content = scrollRect->content;
    // Children leave the list at once, so counting down keeps the remaining indexes valid, and the
    // new rows do not mix with old ones.
    for (int i = content->ChildCount() - 1; i >= 0; --i) DestroyImmediate(content->Child(i));
    const ShopData& shop = ShopData::inst;
    // One loop serves the three product tabs; the member pointer says which setter fills the row.
    // A row whose prefab does not load is skipped and the rest still appear.
    const auto fill = [&](const ShopData::Products& products, void (ShopItem::*fillRow)(const ShopData::Product&)) {
        for (const ShopData::Product& product : products) {
            if (const Ref<ShopItem> row = Asset::LoadPrefab<ShopItem>(content, kBundle, "shop_item")) {
                ((*row).*fillRow)(product);
            }
        }
    };
    scrollRect->GetNode()->SetActive(type != "gift");
    if (type == "chip") fill(shop.chipList, &ShopItem::SetChipItemData);
    if (type == "diamond") fill(shop.diamondList, &ShopItem::SetDiamondItemData);
    if (type == "conch") fill(shop.conchList, &ShopItem::SetConchItemData);
    if (type == "gift") {
        gift = Asset::LoadPrefab(giftAnchor, kBundle, "shop_gift");
        if (gift && isNeedScrollGift) {
            // ShopGift::OnStart reads this flag, so it is set directly after the panel is loaded.
            if (const Ref<ShopGift> panel = gift->Get<ShopGift>()) panel->scrollToCrystal = true;
        }
        // The request is used up by one build of the gift tab, even if the panel failed to load.
        isNeedScrollGift = false;
    }
    scrollRect->SetNormalizedPosition({0, 1});
    NetSender::SendFishMsg("game", "get_privilege_add_ratio_info");
    // Since a purchase also leads through this method, the progress is refreshed after each one.
    ShowVip();
}

void Shop::ShowVip() {
    if (Me::vipLevel >= kTopVipLevel) {
        textHigh->SetActive(true);
        vipInfo->SetActive(false);
        return;
    }
    textHigh->SetActive(false);
    vipInfo->SetActive(true);
    textCurVip->text = Format(Config::Str("string_vipX"), Me::vipLevel);
    textNextVip->text = Format(Config::Str("string_vipX"), Me::vipLevel + 1);
    textVip->text = textNextVip->text;
    hw_node->SetActive(false);
    fish_node->SetActive(true);
    vipPro->text = Format("{0}/{1}", Me::vipExp / 10, Me::vipExpNext / 10);
    // A rank without a next step shows an empty bar.
    slideVip->SetValue(Me::vipExpNext > 0 ? static_cast<float>(Me::vipExp) / static_cast<float>(Me::vipExpNext) : 0);
    textMoreCharge->text = ToText((Me::vipExpNext - Me::vipExp) / 10);
    // Both texts have their content and go back to fixed places before CloseUpSentence gets the
    // four pieces in reading order, so each refresh begins from the same layout.
    textMoreCharge->GetNode()->SetLocalPosition(kMoreChargePosition);
    textVip->GetNode()->SetLocalPosition(kVipPosition);
    const Ref<Node> line = textMoreCharge->GetNode()->Parent();
    CloseUpSentence(line->Find("before")->Get<Text>(), textMoreCharge, line->Find("middle")->Get<Text>(), textVip);
}

// Serves the purchase event and the timer of the gift tab alike. The panel goes first, because
// InitScrollView would overwrite gift with a new panel and leave the old one on screen.
void Shop::OnEvtBuySuccess() {
    if (gift) Destroy(std::exchange(gift, nullptr));
    const std::string current = shopType;
    InitScrollView(current);
}

// An unknown name changes nothing, and "gift" while the gift tab is open ends in the early return
// of OnBtnGift.
void Shop::OnChangeTab(std::string tab) {
    if (tab == "chip") OnBtnGold();
    if (tab == "diamond") OnBtnDiamond();
    if (tab == "conch") OnBtnConch();
    if (tab == "gift") OnBtnGift();
}

// Both the close button and EVT_SHOP_CLOSE end here; listeners get the refresh event before the
// window is destroyed.
void Shop::OnClose() {
    EventCenter::Trigger(Events::MAGIC_UI_REFRESH);
    Destroy(GetNode());
}

void Shop::OnBtnClose() { OnClose(); }

void Shop::OnBtnQrPay() { QRPayView::Open(); }

void Shop::OnBtnVip() {
    Destroy(GetNode());
    // The VIP window is told the current tab as the one to return to, provided that it opened.
    if (const Ref<VipView> vip = VipView::Open()) vip->returnTab = shopType;
}

// While the wheel runs, its button and wheel stay as the template has them, and its note shows on the gold tab.
void Shop::SetLuckyWheelIcon(bool flag) {
    if (!ActivityLuckyWheelModel::isActivityOpen) {
        SetActive(luckyWheelBtnIcon, false);
        SetActive(luckyWheelInfo, false);
        SetActive(luckyWheelWheel, false);
        return;
    }
    SetActive(luckyWheelInfo, flag);
}

// Away from the gold tab the first press only switches there; the next press opens the
// explanation.
void Shop::OnClickLuckyWheelWheelBtn() {
    if (shopType == "chip") return ShowLuckyWheelIntroduce();
    OnBtnGold();
}

void Shop::ShowLuckyWheelIntroduce() {
    const Ref<Node> popup = UIPopup::Load("ui_lucky_wheel", "lucky_wheel_info");
    if (!popup) return;
    if (const Ref<Button> button = popup->GetInChildren<Button>()) {
        // The first button found in the popup becomes its close button; the handler holds its own
        // reference to the popup, so it does not depend on the shop.
        button->onClick.Add({popup, [popup] { Destroy(popup); }});
    }
}

}  // namespace Fish

namespace Fish {

// Names the component classes of all the shop's windows in one place, which is why this source
// includes the headers of the other windows.
void RegisterShop() {
    Register<Shop, ShopItem, ShopGift, ShopGiftItem, FirstCharge, FirstChargeCtrl, FirstChargeNewer, BtnCharge,
             BtnChargeCtrl, MemberMonth, MemberMonthBtn, MemberMonthReward, MemberWeek, MedalShop, MedalShopItem,
             QRPayView, BlackMarketView, BlackMarketItem>();
}

}  // namespace Fish
