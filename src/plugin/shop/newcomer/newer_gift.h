#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/gift_store_records.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Fish {

class UIScrollView;
struct MsgShopThemeAddition;

/// A package of the newcomer shop's gift tabs.
class NewerShopGiftItem : public Component {
public:
    using Package = MsgNewGiftStore::Package;

    static void Describe(Class<NewerShopGiftItem>& c);
    /// "{0:D2}:{1:D2}:{2:D2}" of the refresh text, for the package's own countdown.
    static std::string FormatSeconds(int64_t seconds);

    void SetData(const Package& package);
    void CheckArtifactAddtin(int addition);
    void SetIcon(const std::string& iconName);
    void SetTips(const std::string& tipsKey, int tipsType);
    void SetItems(const std::vector<MsgGiftStore::Item>& items);
    void OnBtn();
    void OnSoldOut();
    void ShowConch();
    void DoOrderTransaction();
    void OnEvtShopThemeAddition(std::shared_ptr<MsgShopThemeAddition> record);
    void ShiftAddition();
    void SetCountdown(int seconds);

    Ref<Node> redDot;
    std::string prodId;
    Ref<Text> title;
    Ref<Image> icon;
    Ref<Node> artifactAddition, themeAddition, descBg;
    Ref<Text> desc;
    Ref<Node> tips;
    Ref<Text> tipsTxt;
    Ref<Node> arrow1, arrow2;
    Ref<Node> item1;
    Ref<Image> itemIcon1;
    Ref<Text> itemCount1;
    Ref<Node> item2;
    Ref<Image> itemIcon2;
    Ref<Text> itemCount2;
    Ref<Node> item3;
    Ref<Image> itemIcon3;
    Ref<Text> itemCount3;
    Ref<Image> label, value;
    Ref<Text> countdown, price;
    Ref<Node> soldOut;
    Ref<Node> vipPoint, pointNumber;
    int seconds = 0;
    int nPrice = 0;
    std::string limit_type;
    Package package;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine CountDown();
};

/// The content of a gift tab of the newcomer shop: its packages, and the time to their next refresh.
class NewerGift : public Component {
public:
    static void Describe(Class<NewerGift>& c);
    /// "New packs in ..." of a number of seconds.
    static std::string FormatSeconds(int64_t seconds);

    void InitDailyGift(bool scroll);
    void InitWeeklyGift();
    void InitMonthGift();
    void InitList(const std::vector<MsgNewGiftStore::Package>& packages, bool insertGunGifts);
    void SetCountdown();
    void ScrollToCrystal();

    Ref<UIScrollView> scrollView;
    std::string giftType;
    Ref<Text> countdown;
    int64_t seconds = 0;
    int64_t endTime = 0;
    Audio::Emitter soundHandler;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitTab(const std::vector<MsgNewGiftStore::Package>& packages, bool insertGunGifts);
    Routine CountDown();
    Routine ScrollLater();
    void OnNewGiftStore();

    RoutineHandle countDown_;
};

/// A red dot that shows while a free package of the gift store waits.
class NewerShopClientNotice : public Component {
public:
    static void Describe(Class<NewerShopClientNotice>& c);

    static bool GetDayGiftFree();
    static bool GetWeekGiftFree();
    static bool GetMonthGiftFree();

    std::string giftType;
    Ref<Node> dot;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Evaluate();
};

}  // namespace Fish
