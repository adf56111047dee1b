/*
 * Shows the black market's offers and asks the server for a new list each time the page is
 * enabled. The answer reaches OnMsgBlackMarket, which replaces info_ and calls Refresh to build
 * one row per offer. Refresh reads info_ alone, so it can run before an answer has come and then
 * draws whatever info_ already holds. A row fills itself from its offer and keeps no link to it,
 * and pressing a row only shows a tip.
 */
#include "plugin/shop/windows/black_market_view.h"

#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/util/utils.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/envelope.h"

namespace Fish {
namespace {

constexpr int kOnSale = 0;
constexpr int kSecondsPerMinute = 60;
constexpr float kTipSeconds = 2;

}  // namespace

void BlackMarketItem::Describe(Class<BlackMarketItem>& c) {
    c.Field("icon", &BlackMarketItem::icon)
        .Field("goodsName", &BlackMarketItem::goodsName)
        .Field("cost", &BlackMarketItem::cost)
        .Field("state", &BlackMarketItem::state)
        .Method("OnBtnItem", &BlackMarketItem::OnBtnItem);
}

void BlackMarketItem::OnBtnItem() {
    MessageTip::Inst()->Show(Config::Str("string_black_market_for_show"), kTipSeconds);
}

void BlackMarketItem::SetData(const BlackMarketData& offer) {
    // An offer names an item by its id; anything else is shown as the server wrote it.
    const auto row = Config::GetItem(TryParseInt(offer.black_market_goods_id).value_or(0));
    // A text that is not a number is looked up as id 0, and the server's text is shown when that
    // lookup finds no row.
    goodsName->text = row ? Config::Str(row->itemName) : Config::Str(offer.black_market_goods_id);
    if (row) icon->sprite = Asset::LoadSprite("atlas_icon", row->icon);
    icon->GetNode()->SetActive(row != nullptr);
    cost->text = Utils::GetGainNumberString(offer.black_market_goods_cost);
    // Only state 0 reads as on sale; 1, 2 or a negative state all read as sold.
    state->text = Config::Str(offer.black_market_goods_state == kOnSale ? "string_black_market_on_sale"
                                                                        : "string_black_market_sold");
}

void BlackMarketView::Describe(Class<BlackMarketView>& c) {
    c.Field("list", &BlackMarketView::list)
        .Field("refreshTip", &BlackMarketView::refreshTip)
        .Field("empty", &BlackMarketView::empty)
        .Static("SendGetBlackMarket", &BlackMarketView::SendGetBlackMarket)
        .Method("Refresh", &BlackMarketView::Refresh);
}

void BlackMarketView::OnEnable() {
    // Listening starts before the request goes out, so its answer finds a listener. The Refresh in
    // between shows the offers of the last answer while the new one is awaited.
    NetCenter::Listen(Messages::game_treasure_hunter_black_market_refresh, {this, &BlackMarketView::OnMsgBlackMarket});
    Refresh();
    SendGetBlackMarket();
}

void BlackMarketView::OnDisable() {
    NetCenter::Ignore(Messages::game_treasure_hunter_black_market_refresh, {this, &BlackMarketView::OnMsgBlackMarket});
}

void BlackMarketView::SendGetBlackMarket() { NetSender::SendFishMsg("game", "treasure_hunter_black_market_refresh"); }

void BlackMarketView::OnMsgBlackMarket(const engine::Json& message) {
    const engine::Json& result = message["result"];
    // A refused request leaves info_ and the rows on screen as they were.
    if (result.GetInt("code") != 0) return;
    const engine::Json& res = result["res"];
    info_ = BlackMarketInfo(res.GetInt("black_market_refresh_interval"), res.GetInt("black_market_refresh_cost"),
                            res["black_market_list"]);
    Refresh();
}

void BlackMarketView::Refresh() {
    const Ref<Node>& content = list->content;
    // Counting down keeps the indexes still to be visited valid while children are removed. They
    // must be gone at once, because the new rows go into the same node.
    for (int i = content->ChildCount() - 1; i >= 0; --i) DestroyImmediate(content->Child(i));
    for (const BlackMarketData& offer : info_.black_market_list) {
        if (const Ref<BlackMarketItem> row =
                Asset::LoadPrefab<BlackMarketItem>(content, "ui_black_market", "black_market_item")) {
            row->SetData(offer);
        }
    }
    // This follows the offers and not the rows built, so a row prefab that fails to load does not
    // bring up the empty notice.
    empty->SetActive(info_.black_market_list.empty());
    refreshTip->GetNode()->SetActive(info_.black_market_refresh_interval > 0);
    // The interval is in seconds and the division drops the remainder: 5400 gives 90 minutes, 90
    // gives 1, and anything from 1 to 59 gives 0 with the tip still visible.
    refreshTip->text = Format(Config::Str("string_black_market_refresh"),
                              info_.black_market_refresh_interval / kSecondsPerMinute, info_.black_market_refresh_cost);
}

}  // namespace Fish
