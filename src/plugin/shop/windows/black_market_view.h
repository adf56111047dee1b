#pragma once

#include "engine/base/json.h"
#include "plugin/core/ui/window_base.h"
#include "plugin/shop/windows/medal_shop.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace Fish {

/// One offer of the black market: what it is, what it costs and whether it is still on sale.
class BlackMarketItem : public Component {
public:
    static void Describe(Class<BlackMarketItem>& c);

    void SetData(const BlackMarketData& offer);
    /// The page takes no order: it tells the player so.
    void OnBtnItem();

    Ref<Image> icon;
    Ref<Text> goodsName, cost, state;
};

/// The black market's page of the activity window: the server's offers and how often, and for what, they are
/// refreshed. It asks for them whenever it is shown.
class BlackMarketView : public Component {
public:
    static void Describe(Class<BlackMarketView>& c);

    void Refresh();
    void OnMsgBlackMarket(const engine::Json& message);
    static void SendGetBlackMarket();

    Ref<ScrollView> list;
    Ref<Text> refreshTip;
    Ref<Node> empty;

private:
    void OnEnable() override;
    void OnDisable() override;

    BlackMarketInfo info_{0, 0, engine::Json::Array()};
};

}  // namespace Fish
