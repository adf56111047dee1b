/*
 * Lists the catalogue's medal goods and exchanges them for medals, and also turns the server's
 * black-market JSON into BlackMarketInfo. The shop window builds one row per entry of
 * ShopData::inst.medalList, and a row asks for confirmation before it sends its order. The result
 * does not return to the row: it arrives at the window as EVT_MEDAL_HUANQU_SUCCESS with the
 * product's id. Separate events redraw the goods and the medal balance, so either can change
 * without the other.
 */
#include "plugin/shop/windows/medal_shop.h"

#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/shop_requests.h"

namespace Fish {
namespace {

constexpr int kBalanceDigits = 10;

}  // namespace

BlackMarketInfo::BlackMarketInfo(int interval, int cost, const engine::Json& list)
    : black_market_refresh_interval(interval), black_market_refresh_cost(cost) {
    for (const engine::Json& offer : list.Items()) {
        // The order must match BlackMarketData's constructor: id, state, cost. State and cost are
        // both int, so swapping them would still compile. Offers keep the order of the list, and
        // an empty array gives no offers.
        black_market_list.emplace_back(offer.GetString("black_market_goods_id"),
                                       offer.GetInt("black_market_goods_state"),
                                       offer.GetInt("black_market_goods_cost"));
    }
}

void MedalShopItem::Describe(Class<MedalShopItem>& c) {
    c.Field("_name", &MedalShopItem::_name)
        .Field("icon", &MedalShopItem::icon)
        .Field("medalNum", &MedalShopItem::medalNum)
        .RuntimeField("price", &MedalShopItem::price)
        .RuntimeField("nameStr", &MedalShopItem::nameStr)
        .RuntimeField("_id", &MedalShopItem::_id)
        .Method("SetItemData", &MedalShopItem::SetItemData)
        .Method("OnBtnItem", &MedalShopItem::OnBtnItem);
}

void MedalShopItem::SetItemData(const ShopData::Product& shown) {
    // A null product leaves the row as its template has it, and the product field stays null, so
    // OnBtnItem ignores presses.
    if (!shown) return;
    product = shown;
    _name->text = Config::Str(shown->name);
    // The price is kept as text because the label and the confirmation message both use it.
    price = ToText(shown->price);
    medalNum->text = price;
    _id = shown->productId;
    // This keeps the name as the catalogue gives it; OnBtnItem passes it through Config::Str when
    // it builds its message.
    nameStr = shown->name;
    icon->sprite = Asset::LoadSprite("atlas_icon", shown->icon);
}

// The server refuses an exchange that the medals do not cover.
void MedalShopItem::OnBtnItem() {
    if (!product) return;
    MessageBox::Inst()->Show({this, &MedalShopItem::DoOrderTransaction}, {},
                             Format(Config::Str("string_xunzhanghuanqu"), price, Config::Str(nameStr)));
}

// Called from the message box that OnBtnItem opens. No medals are taken here; that waits for the
// success event in MedalShop::OnExchanged.
void MedalShopItem::DoOrderTransaction() { NetSender::OrderTransaction(_id); }

void MedalShop::Describe(Class<MedalShop>& c) {
    c.Base<WindowBase>()
        .Field("scrollRect", &MedalShop::scrollRect)
        .Field("_medalNum", &MedalShop::_medalNum)
        .OptionalField("empty", &MedalShop::empty)
        .OptionalField("_btnLeft", &MedalShop::_btnLeft)
        .OptionalField("_btnRight", &MedalShop::_btnRight)
        .OptionalField("_labBtnLeft", &MedalShop::_labBtnLeft)
        .OptionalField("_labBtnRight", &MedalShop::_labBtnRight)
        .OptionalField("_action1", &MedalShop::_action1)
        .OptionalField("_action2", &MedalShop::_action2)
        .Static("Open", &MedalShop::Open)
        .Method("InitScrollView", &MedalShop::InitScrollView)
        .Method("OnBtnClose", &MedalShop::OnBtnClose);
}

Ref<MedalShop> MedalShop::Open() {
    // The click is reported before loading, so it counts even when the window cannot be loaded and
    // the result is null.
    BI::ReportBi(BIEvents::CLICK_LOBBY_UI_MEDAL);
    return UIPopup::Load<MedalShop>("ui_huanqu_shop", "huanqu_shop", false);
}

void MedalShop::OnStart() {
    // Both draw from data already held on the client, without sending a request; later changes
    // come through the events registered in OnEnable.
    ShowMedals();
    InitScrollView();
}

void MedalShop::OnEnable() {
    EventCenter::Listen(Events::EVT_MEDAL_HUANQU_SUCCESS, {this, &MedalShop::OnExchanged});
    EventCenter::Listen(Events::EVT_MEDAL_SHOP_DATA_CHG, {this, &MedalShop::InitScrollView});
    EventCenter::Listen(Events::EVT_MEDAL_INFO_CHG, {this, &MedalShop::ShowMedals});
}

void MedalShop::OnDisable() {
    EventCenter::Ignore(Events::EVT_MEDAL_HUANQU_SUCCESS, {this, &MedalShop::OnExchanged});
    EventCenter::Ignore(Events::EVT_MEDAL_SHOP_DATA_CHG, {this, &MedalShop::InitScrollView});
    EventCenter::Ignore(Events::EVT_MEDAL_INFO_CHG, {this, &MedalShop::ShowMedals});
}

void MedalShop::ShowMedals() {
    _medalNum->text = Utils::MoneyFormat(HandlerPlayerProperty::inst()->medal, kBalanceDigits);
}

void MedalShop::InitScrollView() {
    const Ref<Node>& content = scrollRect->content;
    // The old rows must be gone before new ones are added, since this runs again on each
    // EVT_MEDAL_SHOP_DATA_CHG and would otherwise append a second set. Going from the last child
    // down keeps the remaining indexes valid.
    for (int i = content->ChildCount() - 1; i >= 0; --i) DestroyImmediate(content->Child(i));
    const ShopData::Products& goods = ShopData::inst.medalList;
    for (const ShopData::Product& product : goods) {
        if (const Ref<MedalShopItem> row = Asset::LoadPrefab<MedalShopItem>(content, "ui_huanqu_shop", "medal_item")) {
            row->SetItemData(product);
        }
    }
    // The notice depends on the goods and not on the rows, so goods whose prefab fails to load do
    // not count as an empty shop.
    if (empty) empty->SetActive(goods.empty());
}

void MedalShop::OnExchanged(std::string prodId) {
    const ShopData::Product product = ShopData::inst.GetProduct(prodId);
    // An id that the catalogue does not know changes no balance and shows no message.
    if (!product) return;
    HandlerPlayerProperty& shown = *HandlerPlayerProperty::inst();
    // The check keeps the client's balance from going below zero: at a price of 80, 100 medals
    // become 20, while 50 stay 50. The success message appears in both cases.
    if (shown.medal >= product->price) shown.SubStractMedal(product->price);
    MessageBox::Inst()->Show(Config::Str("兑换成功，获得") + Config::Str(product->name));
}

void MedalShop::OnBtnClose() { Destroy(GetNode()); }

}  // namespace Fish
