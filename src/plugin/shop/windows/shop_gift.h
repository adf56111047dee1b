#pragma once

#include <string>

#include "plugin/core/audio/audio.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/gift_store_records.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Fish {

class GameRedDot;
class UIScrollView;
struct MsgShopThemeAddition;

/// One package of the gift store: its contents, limit, countdown and price, and the rules of buying it.
class ShopGiftItem : public Component {
public:
    static void Describe(Class<ShopGiftItem>& c);

    void SetData(const MsgGiftStore::Package& package);
    void OnBtn();
    void OnSoldOut();
    void ShowConch();
    void DoOrderTransaction();

    Ref<GameRedDot> redDot;
    Ref<Text> title;
    Ref<Image> icon;
    Ref<Node> artifactAddition, themeAddition, descBg;
    Ref<Text> desc;
    Ref<Node> tips;
    Ref<Text> tipsTxt;
    Ref<Node> arrow1, arrow2;
    Ref<Node> item1, item2, item3;
    Ref<Image> itemIcon1, itemIcon2, itemIcon3;
    Ref<Text> itemCount1, itemCount2, itemCount3;
    Ref<Image> label, value;
    Ref<Text> countdown, price;
    Ref<Node> soldOut;
    Ref<Node> vipPoint, pointNumber;
    std::string prodId;
    int seconds = 0;
    int nPrice = 0;
    std::string limit_type;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTick();
    void ShowTime();
    void OnThemeAddition(std::shared_ptr<MsgShopThemeAddition> addition);
};

/// The gift-pack tab of the shop: a strip of the packages that the server configures.
class ShopGift : public Component {
public:
    static void Describe(Class<ShopGift>& c);

    void OnEvtGiftStore();
    void ScrollToCrystal();

    Ref<UIScrollView> scrollView;
    bool scrollToCrystal = false;
    Audio::Emitter soundHandler;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Fish
