#pragma once

#include <map>
#include <memory>
#include <string>

#include "plugin/core/ui/window_base.h"
#include "plugin/messages/shop_data.h"

namespace engine {
class Image;
class Slider;
class Text;
class ScrollView;
}  // namespace engine

namespace Fish {

struct MsgShopThemeAddition;

/// Runs the badge carousel of a row: the bonus badge and the theme badge take turns. `themeMiddle` is the theme
/// badge's middle stop.
void RunBadgeCarousel(const Ref<Node>& bonus, const Ref<Node>& theme, float themeMiddle);

/// One product of the gold, diamond and coupon tabs, and the rules of buying it.
class ShopItem : public Component {
public:
    static void Describe(Class<ShopItem>& c);

    void SetChipItemData(const ShopData::Product& product);
    void SetDiamondItemData(const ShopData::Product& product);
    void SetConchItemData(const ShopData::Product& product);
    void OnBtnItem();
    /// The player lacks coupons: to the coupon tab, with the verification tip for an unverified player.
    void ShowConch();
    void DoOrderTransaction();

    Ref<Node> btnItem, twiceImg;
    Ref<Text> textPrice, textName, textGive;
    Ref<Image> productIcon;
    Ref<Node> artifactAddition, themeAddition, luckyWheelPanel;
    Ref<Node> vipPoint, pointNumber, intro2;
    ShopData::ProductType productType = ShopData::ProductType::Chip;
    std::string id;
    int innerid = 0;
    ShopData::Product product;

private:
    /// Price, icon, amount and name, alike for every tab.
    void FillCommon(const ShopData::Product& product);
};

/// The classic shop: gold, diamonds, coupons and gift packs, with the VIP progress. `ShowWindow` is the one way into
/// every shop of the game.
class Shop : public WindowBase {
public:
    static void Describe(Class<Shop>& c);

    /// Asks for the products, opens a pending first-charge offer or the shop on that tab, and asks for the gun boxes.
    static void ShowWindow(const std::string& type, bool isShowPenny);
    /// The same without the gun boxes; `scrollToCrystal` has the gift tab scroll to the forging crystal.
    static void ShowWindowWithScrollGift(const std::string& type, bool isShowPenny, bool scrollToCrystal);
    static void CheckShopVersion(const std::string& type, bool isShowPenny, bool scrollToCrystal);
    // Whether the new gift store holds a free package of that period that is not sold out.
    static bool GetDayGiftFree();
    static bool GetWeekGiftFree();
    static bool GetMonthGiftFree();

    void OnBtnGold();
    void OnBtnDiamond();
    void OnBtnConch();
    void OnBtnGift();
    void OnBtnClose();
    void OnBtnVip();
    /// The payment link as a QR code, to pay from a phone.
    void OnBtnQrPay();
    void OnClickLuckyWheelWheelBtn();
    void ShowLuckyWheelIntroduce();
    void InitScrollView(const std::string& type);
    void SetLuckyWheelIcon(bool flag);

    Ref<ScrollView> scrollRect;
    Ref<Node> btnGold, btnDiamond, btnCoupon, btnGift;
    Ref<Image> textGold, textDiamond, textCoupon, textGift;
    Ref<Node> vipInfo;
    Ref<Slider> slideVip;
    Ref<Text> textCurVip, textNextVip, textMoreCharge, textVip, vipPro;
    Ref<Node> textHigh, hw_node, fish_node;
    Ref<Node> luckyWheelBtnIcon, luckyWheelInfo, luckyWheelWheel;
    /// Where the gift panel goes.
    Ref<Node> giftAnchor;
    Ref<Node> gift;
    std::string shopType = "chip";

    static inline bool isNeedScrollGift = false;
    /// The tab that the newcomer's shop opens on: 1 the crystal, 3 gifts, 4 gold, 5 diamonds, 6 coupons.
    static inline int newerShopTab = 0;
    static inline std::map<int, std::string> productNames{
        {1, "string_jinbi"}, {2, "string_zuanshi"}, {4, "string_dianquan"}};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEvtBuySuccess();
    void OnChangeTab(std::string tab);
    void OnClose();
    void SetTabImages(int chosen);
    void ShowVip();
};

void RegisterShop();

}  // namespace Fish
