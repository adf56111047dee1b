#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "plugin/core/ui/window_base.h"
#include "plugin/messages/shop_data.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace Fish {

/// One offer of a black-market list.
struct BlackMarketData {
    BlackMarketData(std::string id, int state, int cost)
        : black_market_goods_id(std::move(id)), black_market_goods_state(state), black_market_goods_cost(cost) {}

    std::string black_market_goods_id;
    int black_market_goods_state = 0;
    int black_market_goods_cost = 0;
};

/// A black-market list: how often it refreshes, what a refresh costs, and its offers.
struct BlackMarketInfo {
    /// Each element of `list` gives an offer from "black_market_goods_id", "black_market_goods_state" and
    /// "black_market_goods_cost"; what is missing is empty or 0.
    BlackMarketInfo(int interval, int cost, const engine::Json& list);

    int black_market_refresh_interval = 0;
    int black_market_refresh_cost = 0;
    std::vector<BlackMarketData> black_market_list;
};

/// One good of the medal shop.
class MedalShopItem : public Component {
public:
    static void Describe(Class<MedalShopItem>& c);

    void SetItemData(const ShopData::Product& product);
    void OnBtnItem();

    Ref<Text> _name;
    Ref<Image> icon;
    Ref<Text> medalNum;
    std::string price, nameStr;
    ShopData::Product product;
    std::string _id;

private:
    void DoOrderTransaction();
};

/// The medal shop: the catalogue's medal goods, exchanged on the server.
class MedalShop : public WindowBase {
public:
    static void Describe(Class<MedalShop>& c);
    static Ref<MedalShop> Open();

    void InitScrollView();
    void OnBtnClose();

    Ref<ScrollView> scrollRect;
    Ref<Text> _medalNum;
    Ref<Node> _btnLeft, _btnRight, _labBtnLeft, _labBtnRight, _action1, _action2;
    Ref<Node> empty;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnExchanged(std::string prodId);
    void ShowMedals();
};

}  // namespace Fish
