/*
 * Fills and runs the newcomer's shop window and its product cells. Opening the window, a tab press
 * or a change-tab event ends in OnBtnTab, which notes the tab, has InitScrollView clear the old
 * contents and build the new ones from ShopData::inst, and then restyles the tab buttons. Chip,
 * diamond and coupon products get one NewerShopItem cell each, which hands a press to
 * NewerPurchase; the first three tabs get a single NewerGift page instead. Charge and gun box
 * events call InitScrollView directly, because OnBtnTab ignores the tab already shown. The tab
 * kind and the second counter are static, so every instance shares them.
 */
#include "plugin/shop/newcomer/newer_shop.h"

#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/sentence_line.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/messages/store_records.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/shop/newcomer/newer_gift.h"
#include "plugin/shop/newcomer/newer_purchase.h"
#include "plugin/shop/newcomer/newer_shop_gift.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_shop_newer";
constexpr int kTopVip = 9;
// VIP experience is divided by this wherever the window prints it; the slider works from the
// undivided values.
constexpr int kVipExpUnit = 10;
constexpr int kDigits = 7;
// Where the icon sits in a cell whose bonus texts are hidden: coupons, and diamonds that are not a
// first buy.
constexpr Vec3 kIconAlone{-2, 20, 0};
constexpr float kCouponPriceScale = 1.1f;

/// A tab's button and label, and the label's sprites when it is chosen and when not.
struct TabLook {
    Ref<Button> NewerShop::*button;
    Ref<Image> NewerShop::*label;
    const char* white;
    const char* blue;
    const char* atlas;
};
// The order must follow ShopType, because StyleTab reads row tab - 1: tab 4 (Chip) takes the
// fourth row, btnGold. A new tab needs its row at the matching place.
constexpr TabLook kTabs[] = {
    {&NewerShop::btnDayGift, &NewerShop::textDayGift, "shop_txt_white_day", "shop_txt_blue_day", "atlas_shop_newer"},
    {&NewerShop::btnWeekGift, &NewerShop::textWeekGift, "shop_txt_white_week", "shop_txt_blue_week",
     "atlas_shop_newer"},
    {&NewerShop::btnMonthGift, &NewerShop::textMonthGift, "shop_txt_white_mont", "shop_txt_blue_month",
     "atlas_shop_newer"},
    {&NewerShop::btnGold, &NewerShop::textGold, "shop_txt_white_coin", "shop_txt_blue_coin", "atlas_shop_new"},
    {&NewerShop::btnDiamond, &NewerShop::textDiamond, "shop_txt_white_diamond", "shop_txt_blue_diamond",
     "atlas_shop_new"},
    {&NewerShop::btnCoupon, &NewerShop::textCoupon, "shop_txt_white_counting", "shop_txt_blue_counting",
     "atlas_shop_new"},
};

}  // namespace

// Products

void NewerShopItem::Describe(Class<NewerShopItem>& c) {
    // The strings are separate from the C++ names, so renaming a member leaves its described name
    // as it was until the string is changed too.
    c.Field("btnItem", &NewerShopItem::btnItem)
        .Field("twiceImg", &NewerShopItem::twiceImg)
        .Field("textPrice", &NewerShopItem::textPrice)
        .Field("textName", &NewerShopItem::textName)
        .Field("productIcon", &NewerShopItem::productIcon)
        .Field("textGive", &NewerShopItem::textGive)
        .Field("artifactAddition", &NewerShopItem::artifactAddition)
        .Field("themeAddition", &NewerShopItem::themeAddition)
        .OptionalField("vipPoint", &NewerShopItem::vipPoint)
        .OptionalField("pointNumber", &NewerShopItem::pointNumber)
        .OptionalField("intro2", &NewerShopItem::intro2)
        .OptionalField("luckyWheelPanel", &NewerShopItem::luckyWheelPanel)
        .RuntimeField("id", &NewerShopItem::id)
        .RuntimeField("innerid", &NewerShopItem::innerid)
        .Method("OnBtnItem", &NewerShopItem::OnBtnItem)
        .Method("ShowConch", &NewerShopItem::ShowConch)
        .Method("DoOrderTransaction", &NewerShopItem::DoOrderTransaction);
}

// OnDisable has to name the same event and method to undo this, so change the two together.
void NewerShopItem::OnEnable() {
    EventCenter::Listen(Events::EVT_SHOP_THEME_ADDITION, {this, &NewerShopItem::OnEvtShopThemeAddition});
}

void NewerShopItem::OnDisable() {
    EventCenter::Ignore(Events::EVT_SHOP_THEME_ADDITION, {this, &NewerShopItem::OnEvtShopThemeAddition});
}

// Fills what the three kinds share and hides both bonus nodes, so a caller may show its own bonus
// only after this returns. A null product changes nothing and makes the caller stop as well,
// leaving the cell as it was.
bool NewerShopItem::SetCommon(const ShopData::Product& item) {
    if (!item) return false;
    product = item;
    id = item->productId;
    innerid = item->innerId;
    const bool coupons = item->buyType == ShopData::BuyType::ConchExChange;
    // A price of 6 reads as 6 and the coupon word for a coupon exchange, and as ￥6 for every other
    // buy type.
    textPrice->text = coupons ? Format("{0} {1}", item->price, Config::Str("点券")) : "￥" + ToText(item->price);
    productIcon->sprite = Asset::LoadSprite("atlas_icon", item->icon);
    textGive->text = Utils::MoneyFormat(item->number, kDigits);
    textName->text = Config::Str(item->name);
    artifactAddition->SetActive(false);
    themeAddition->SetActive(false);
    return true;
}

void NewerShopItem::PlaceIconAlone() {
    productIcon->GetNode()->SetLocalScale({1, 1, 1});
    productIcon->GetNode()->SetLocalPosition(kIconAlone);
}

void NewerShopItem::SetChipItemData(const ShopData::Product& item) {
    if (!SetCommon(item)) return;
    // Taken from the product, whereas the diamond and coupon cells set a fixed type.
    productType = item->type;
    twiceImg->text = Config::Str("string_zaizengjinbi");
    // Without a positive ratio the artifact bonus stays hidden, as SetCommon left it.
    if (item->addChipRation <= 0) return;
    artifactAddition->SetActive(true);
    artifactAddition->At("value")->Get<Text>()->text = Utils::AbbrWan(item->ChipBonus());
}

void NewerShopItem::SetDiamondItemData(const ShopData::Product& item) {
    if (!SetCommon(item)) return;
    productType = ShopData::ProductType::Diamond;
    twiceImg->text = Config::Str("string_zaizengzuanshi");
    // The bonus line and its amount show for a first buy only; otherwise both go and the icon
    // takes the place it has when alone.
    twiceImg->GetNode()->SetActive(item->isFirstBuy);
    textGive->GetNode()->SetActive(item->isFirstBuy);
    if (!item->isFirstBuy) PlaceIconAlone();
}

void NewerShopItem::SetConchItemData(const ShopData::Product& item) {
    if (!SetCommon(item)) return;
    productType = ShopData::ProductType::Conch;
    twiceImg->GetNode()->SetActive(false);
    textGive->GetNode()->SetActive(false);
    PlaceIconAlone();
    textPrice->GetNode()->SetLocalScale({kCouponPriceScale, kCouponPriceScale, 1});
}

void NewerShopItem::OnBtnItem() {
    // product stays null until one of the Set...ItemData calls succeeds, so a press on an unfilled
    // cell does nothing.
    if (product) NewerPurchase::BuyProduct(*product);
}

void NewerShopItem::ShowConch() { NewerPurchase::ShowConch(); }

void NewerShopItem::DoOrderTransaction() { NetSender::OrderTransaction(id); }

// Returns before touching either node when the record lacks the product, so the cell keeps its
// look. Otherwise both nodes are active throughout: they take turns by position, not by being
// switched on and off. The theme node needs children named icon and count.
bool ShowThemeAddition(const MsgShopThemeAddition& record, const std::string& productId, const Ref<Node>& theme,
                       const Ref<Node>& artifact) {
    const auto found = record.items.find(productId);
    if (found == record.items.end()) return false;
    theme->At("icon")->Get<Image>()->sprite = Asset::LoadSprite("atlas_icon", found->second.itemIcon);
    theme->At("count")->Get<Text>()->text = found->second.itemCount;
    artifact->SetActive(true);
    theme->SetActive(true);
    ShiftAdditions(artifact, theme);
    return true;
}

// Each loop lasts 5 seconds (2 + 0.5 + 2 + 0.5), which keeps the two in step; a changed duration
// in one needs the same change in the other. After 2 seconds the artifact slides up to 60 while
// the theme comes from -70 to -8. The artifact then jumps down to -50, and at 4.5 seconds it rises
// to 11 while the theme leaves for 50.
void ShiftAdditions(const Ref<Node>& artifact, const Ref<Node>& theme) {
    // An earlier record may have left loops running on these nodes, and a second pair would move
    // them against the first.
    StopAllActions(artifact);
    StopAllActions(theme);
    RunAction(artifact, GAction::RepeatForever(GAction::Sequence(
                            GAction::DelayTime(2), GAction::MoveTo(0.5f, {0, 60, 0}), GAction::MoveTo(0, {0, -50, 0}),
                            GAction::DelayTime(2), GAction::MoveTo(0.5f, {0, 11, 0}))));
    RunAction(theme, GAction::RepeatForever(GAction::Sequence(
                         GAction::MoveTo(0, {-56, -70, 0}), GAction::DelayTime(2), GAction::MoveTo(0.5f, {-56, -8, 0}),
                         GAction::DelayTime(2), GAction::MoveTo(0.5f, {-56, 50, 0}))));
}

// Each cell gets the whole record and looks up its own id, so a cell whose product is not in it
// stays as it is.
void NewerShopItem::OnEvtShopThemeAddition(std::shared_ptr<MsgShopThemeAddition> record) {
    if (record) ShowThemeAddition(*record, id, themeAddition, artifactAddition);
}

void NewerShopItem::ShiftAddition() { ShiftAdditions(artifactAddition, themeAddition); }

// The window

void NewerShop::Describe(Class<NewerShop>& c) {
    c.Base<WindowBase>()
        .Field("scrollRect", &NewerShop::scrollRect)
        .Field("btnGold", &NewerShop::btnGold)
        .Field("btnDiamond", &NewerShop::btnDiamond)
        .Field("btnCoupon", &NewerShop::btnCoupon)
        .Field("btnDayGift", &NewerShop::btnDayGift)
        .Field("btnWeekGift", &NewerShop::btnWeekGift)
        .Field("btnMonthGift", &NewerShop::btnMonthGift)
        .Field("textGold", &NewerShop::textGold)
        .Field("textDiamond", &NewerShop::textDiamond)
        .Field("textCoupon", &NewerShop::textCoupon)
        .Field("textDayGift", &NewerShop::textDayGift)
        .Field("textWeekGift", &NewerShop::textWeekGift)
        .Field("textMonthGift", &NewerShop::textMonthGift)
        .Field("slideVip", &NewerShop::slideVip)
        .Field("textCurVip", &NewerShop::textCurVip)
        .Field("textNextVip", &NewerShop::textNextVip)
        .Field("textMoreCharge", &NewerShop::textMoreCharge)
        .Field("textVip", &NewerShop::textVip)
        .Field("textHigh", &NewerShop::textHigh)
        .Field("vipInfo", &NewerShop::vipInfo)
        .Field("vipPro", &NewerShop::vipPro)
        .Field("giftAnchor", &NewerShop::giftAnchor)
        .RuntimeField("preIndex", &NewerShop::preIndex)
        .RuntimeField("curIndex", &NewerShop::curIndex)
        .Method("OnBtnTab", static_cast<void (NewerShop::*)(int)>(&NewerShop::OnBtnTab))
        .Method("OnBtnVip", &NewerShop::OnBtnVip)
        .Method("OnBtnClose", &NewerShop::OnBtnClose)
        .Static("ShowWindow", &NewerShop::ShowWindow);
}

// Open fills the window from ShopData::inst as it stands at that moment, and always asks for the
// scroll to the crystal.
void NewerShop::ShowWindow(int tab, bool showFirstCharge) {
    NetSender::SendNewShopData();
    if (showFirstCharge && !ShopData::inst.isBuyNewerFirstCharge) return NewerShopStateManager::openFirstCharge();
    Open(tab, true);
}

// A null window from Load is handed on with no tab chosen, so a caller that uses the result must
// allow for null.
Ref<NewerShop> NewerShop::Open(int tab, bool scrollToCrystal) {
    const Ref<NewerShop> window = UIPopup::Load<NewerShop>(kBundle, "newer_shop");
    if (window) window->OnBtnTab(tab, scrollToCrystal);
    return window;
}

// Open picks its tab itself, so a nonzero curIndex means that the contents are built and the hook
// need not be asked. The scroll flag is true for DayGift only, the one page whose Init call takes
// it.
void NewerShop::OnStart() {
    // A window that the shop's entry opened by name starts on the tab that the entry chose.
    if (curIndex != 0) return;
    if (const int tab = takeOpeningTab(); tab != 0) OnBtnTab(tab, tab == static_cast<int>(ShopType::DayGift));
}

// The counter restarts at each enabling. The four listeners added here are the four that OnDisable
// removes; a new one belongs in both.
void NewerShop::OnEnable() {
    shopTick = 0;
    ticking_ = StartRoutine(Ticking());
    EventCenter::Listen(Events::EVT_SHOP_CHARGE_SUCCESS, {this, &NewerShop::OnChargeSuccess});
    EventCenter::Listen(Events::EVT_SHOP_CLOSE, {this, &NewerShop::OnShopClose});
    EventCenter::Listen(Events::EVT_SHOP_CHANGE_TAB, {this, &NewerShop::OnChangeTab});
    EventCenter::Listen(Events::EVT_GUNBOX_END, {this, &NewerShop::OnGunBoxEnd});
}

void NewerShop::OnDisable() {
    shopTick = 0;
    EventCenter::Ignore(Events::EVT_SHOP_CHARGE_SUCCESS, {this, &NewerShop::OnChargeSuccess});
    EventCenter::Ignore(Events::EVT_SHOP_CLOSE, {this, &NewerShop::OnShopClose});
    EventCenter::Ignore(Events::EVT_SHOP_CHANGE_TAB, {this, &NewerShop::OnChangeTab});
    EventCenter::Ignore(Events::EVT_GUNBOX_END, {this, &NewerShop::OnGunBoxEnd});
}

Routine NewerShop::Ticking() {
    while (true) {
        // The wait comes first, so the counter reads 0 for the first second.
        co_await Seconds(1);
        ShopTick();
    }
}

void NewerShop::ShopTick() { ++shopTick; }

void NewerShop::OnBtnTab(int tab) { OnBtnTab(tab, true); }

// curIndex is set before ChangeTabImg, which compares it with preIndex to find the button to
// reset. Going from day gifts to chips, curIndex becomes 4, the chip cells are built, button 4 is
// styled as chosen and button 1 as not chosen, and preIndex becomes 4.
void NewerShop::OnBtnTab(int tab, bool scrollToCrystal) {
    if (tab == curIndex) return;
    curIndex = tab;
    InitScrollView(tab, scrollToCrystal);
    StyleTab(tab, true);
    ChangeTabImg();
}

void NewerShop::ChangeTabImg() {
    // At the first choice preIndex is 0, which StyleTab ignores, so no button is reset.
    if (preIndex != curIndex) StyleTab(preIndex, false);
    preIndex = curIndex;
}

void NewerShop::StyleTab(int tab, bool chosen) {
    // Tabs count from 1 and 0 means none yet; a value outside 1 to 6 would read beyond the table.
    if (tab < 1 || tab > static_cast<int>(std::size(kTabs))) return;
    const TabLook& look = kTabs[tab - 1];
    const Ref<Image> button = (this->*look.button)->Get<Image>();
    button->sprite = Asset::LoadSprite("atlas_shop_new", chosen ? "shop_btn_blue_common" : "shop_btn_blue_press");
    const Ref<Image>& label = this->*look.label;
    label->sprite = Asset::LoadSprite(look.atlas, chosen ? look.white : look.blue);
    // The two labels are different sprites, so the image has to be sized after the swap, not
    // before.
    label->SetNativeSize();
}

// Rebuilds a tab from nothing, even the one already shown, and leaves curIndex and the buttons
// alone, so the refresh events can use it. It ends with the VIP bar whatever the tab, so a charge
// refreshes both.
void NewerShop::InitScrollView(int tab, bool scrollToCrystal) {
    shopType = static_cast<ShopType>(tab);
    const Ref<Node>& content = scrollRect->content;
    // Counts down because removing a child at once shifts the indices of those after it.
    for (int i = content->ChildCount() - 1; i >= 0; --i) DestroyImmediate(content->Child(i));
    if (gift) Destroy(gift->GetNode());
    // Cleared so that a tab without a gift page, or a failed load below, keeps no reference to the
    // destroyed one.
    gift = nullptr;
    // Relies on the enum's order: the list serves tabs 4 to 6, while tabs 1 to 3 put their page
    // under giftAnchor.
    scrollRect->GetNode()->SetActive(tab >= static_cast<int>(ShopType::Chip));
    ShopData& shop = ShopData::inst;
    switch (shopType) {
        case ShopType::DayGift:
        case ShopType::WeekGift:
        case ShopType::MonthGift:
            gift = Asset::LoadPrefab<NewerGift>(giftAnchor, kBundle, "newer_shop_gift");
            // Leaves the switch rather than the method, so that ShowVip still runs.
            if (!gift) break;
            if (shopType == ShopType::DayGift) gift->InitDailyGift(scrollToCrystal);
            if (shopType == ShopType::WeekGift) gift->InitWeeklyGift();
            if (shopType == ShopType::MonthGift) gift->InitMonthGift();
            break;
        case ShopType::Chip:
            // A cell that fails to load is skipped, and the rest of the list still appears.
            for (const auto& item : shop.chipList)
                if (auto cell = Asset::LoadPrefab<NewerShopItem>(content, kBundle, "newer_shop_item"))
                    cell->SetChipItemData(item);
            break;
        case ShopType::Diamond:
            for (const auto& item : shop.diamondList)
                if (auto cell = Asset::LoadPrefab<NewerShopItem>(content, kBundle, "newer_shop_item"))
                    cell->SetDiamondItemData(item);
            break;
        case ShopType::Conch:
            for (const auto& item : shop.conchList)
                if (auto cell = Asset::LoadPrefab<NewerShopItem>(content, kBundle, "newer_shop_item"))
                    cell->SetConchItemData(item);
            break;
        case ShopType::None: break;
    }
    ShowVip();
}

// From kTopVip upwards only textHigh shows, and the method stops there because no next level is
// left to print. Below it, level 3 with vipExp 250 and vipExpNext 1000 prints 25/100, sets the
// slider to 0.25 and gives 75 as the amount still to charge.
void NewerShop::ShowVip() {
    const bool top = Me::vipLevel >= kTopVip;
    textHigh->GetNode()->SetActive(top);
    vipInfo->SetActive(!top);
    if (top) return;
    textCurVip->text = Config::StrFormat("string_vipX", Me::vipLevel);
    textNextVip->text = textVip->text = Config::StrFormat("string_vipX", Me::vipLevel + 1);
    vipPro->text = Format("{0}/{1}", Me::vipExp / kVipExpUnit, Me::vipExpNext / kVipExpUnit);
    // Progress towards a next level of no experience is none.
    slideVip->SetValueSilently(Me::vipExpNext > 0 ? static_cast<float>(Me::vipExp) / Me::vipExpNext : 0);
    // The max keeps the amount at 0 when the experience has already passed the mark for the next
    // level.
    textMoreCharge->text = ToText(std::max(0, Me::vipExpNext - Me::vipExp) / kVipExpUnit);
    // Both texts return to fixed places first, so CloseUpSentence starts from the same layout at
    // each refresh, whatever an earlier call left.
    textMoreCharge->GetNode()->SetLocalPosition({-266.7f, -205.8f, 0});
    textVip->GetNode()->SetLocalPosition({-96.1f, -206.9f, 0});
    const Ref<Node> line = textMoreCharge->GetNode()->Parent();
    CloseUpSentence(line->Find("top_up")->Get<Text>(), textMoreCharge, line->Find("more_for")->Get<Text>(), textVip);
}

// Triggers no CLOSE_SHOP, unlike OnBtnClose, so listeners for that event hear nothing when the
// player goes on to the VIP popup.
void NewerShop::OnBtnVip() {
    Destroy(GetNode());
    UIPopup::Load("ui_lobby", "vip");
}

void NewerShop::OnBtnClose() {
    Destroy(GetNode());
    EventCenter::Trigger(Events::CLOSE_SHOP);
}

// Works from shopType, and passes false so that a rebuilt daily page is not asked to scroll to the
// crystal again.
void NewerShop::OnChargeSuccess() {
    if (gift) Destroy(gift->GetNode());
    gift = nullptr;
    InitScrollView(static_cast<int>(shopType), false);
}

void NewerShop::OnShopClose() {
    EventCenter::Trigger(Events::MAGIC_UI_REFRESH);
    Destroy(GetNode());
}

// A name outside the map is ignored. The name gift leads to the daily page; the weekly and monthly
// pages have no name here.
void NewerShop::OnChangeTab(std::string tab) {
    static const std::map<std::string, ShopType> kByName{{"chip", ShopType::Chip},
                                                         {"diamond", ShopType::Diamond},
                                                         {"conch", ShopType::Conch},
                                                         {"gift", ShopType::DayGift}};
    const auto found = kByName.find(tab);
    if (found != kByName.end()) OnBtnTab(static_cast<int>(found->second), true);
}

// The event's text plays no part: the whole current tab is rebuilt whatever it says.
void NewerShop::OnGunBoxEnd(std::string) { InitScrollView(static_cast<int>(shopType), false); }

}  // namespace Fish

namespace Fish {

// Takes in the recharge gift window's component as well as the shop's own, so one call registers
// them together.
void RegisterNewcomer() {
    Register<NewerShop, NewerShopItem, NewerGift, NewerShopGiftItem, NewerShopClientNotice, NewerShopGift>();
}

}  // namespace Fish
