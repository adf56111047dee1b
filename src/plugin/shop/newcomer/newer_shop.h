#pragma once

#include <functional>
#include <string>

#include "engine/scene/hook.h"
#include "plugin/core/ui/window_base.h"
#include "plugin/messages/shop_data.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Slider;
class Text;
}  // namespace engine

namespace Fish {

class NewerGift;
struct MsgShopThemeAddition;

/// A gold, diamond or coupon product of the newcomer shop.
/// Shows a product's bonus from the theme (if the record names the product) beside its artifact bonus, the two taking
/// turns in one place; whether it did.
bool ShowThemeAddition(const MsgShopThemeAddition& record, const std::string& productId, const Ref<Node>& theme,
                       const Ref<Node>& artifact);
/// Starts the two bonuses taking turns: two seconds each, sliding up.
void ShiftAdditions(const Ref<Node>& artifact, const Ref<Node>& theme);

class NewerShopItem : public Component {
public:
    static void Describe(Class<NewerShopItem>& c);

    void SetChipItemData(const ShopData::Product& item);
    void SetDiamondItemData(const ShopData::Product& item);
    void SetConchItemData(const ShopData::Product& item);
    void OnBtnItem();
    void ShowConch();
    void DoOrderTransaction();
    void OnEvtShopThemeAddition(std::shared_ptr<MsgShopThemeAddition> record);
    void ShiftAddition();

    Ref<Button> btnItem;
    Ref<Text> twiceImg, textPrice, textName;
    Ref<Image> productIcon;
    Ref<Text> textGive;
    ShopData::ProductType productType = ShopData::ProductType::Chip;
    std::string id;
    int innerid = 0;
    Ref<Node> artifactAddition, themeAddition;
    Ref<Node> vipPoint, pointNumber, intro2, luckyWheelPanel;
    ShopData::Product product;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// What every kind shares; false for no product.
    bool SetCommon(const ShopData::Product& item);
    void PlaceIconAlone();
};

/// The shop that a newcomer sees: daily, weekly and monthly gift packages, gold, diamonds and coupons, and the VIP
/// progress.
class NewerShop : public WindowBase {
public:
    enum class ShopType { None = 0, DayGift = 1, WeekGift = 2, MonthGift = 3, Chip = 4, Diamond = 5, Conch = 6 };

    static void Describe(Class<NewerShop>& c);
    /// Asks for the products, then opens the first charge if it is asked for and not bought, or else the shop on
    /// that tab.
    static void ShowWindow(int tab, bool showFirstCharge);
    /// Opens the window on that tab, unless it is open.
    static Ref<NewerShop> Open(int tab, bool scrollToCrystal);

    void OnBtnTab(int tab);
    void OnBtnTab(int tab, bool scrollToCrystal);
    void InitScrollView(int tab, bool scrollToCrystal);
    void ChangeTabImg();
    void OnBtnVip();
    void OnBtnClose();
    void ShopTick();

    Ref<ScrollView> scrollRect;
    Ref<Button> btnGold, btnDiamond, btnCoupon, btnDayGift, btnWeekGift, btnMonthGift;
    Ref<Image> textGold, textDiamond, textCoupon, textDayGift, textWeekGift, textMonthGift;
    int preIndex = 0;
    int curIndex = 0;
    Ref<Slider> slideVip;
    Ref<Text> textCurVip, textNextVip, textMoreCharge, textVip, textHigh;
    Ref<Node> vipInfo;
    Ref<Text> vipPro;
    Ref<NewerGift> gift;
    /// Where the gift tabs go.
    Ref<Node> giftAnchor;

    static inline ShopType shopType = ShopType::None;
    static inline int64_t shopTick = 0;
    /// The tab, and whether to scroll to the forging crystal, that a window opened by name starts on; 0 for none.
    /// The shop's entry puts its choice here.
    static inline engine::Hook<int()> takeOpeningTab{"NewerShop.takeOpeningTab", [] { return 0; }};

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Ticking();
    void StyleTab(int tab, bool chosen);
    void ShowVip();
    void OnChargeSuccess();
    void OnShopClose();
    void OnChangeTab(std::string tab);
    void OnGunBoxEnd(std::string prodId);

    RoutineHandle ticking_;
};

void RegisterNewcomer();

}  // namespace Fish
