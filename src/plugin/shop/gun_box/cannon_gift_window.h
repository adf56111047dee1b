#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/items.h"
#include "plugin/shop/gun_box/cannon_gift.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Fish {

class EquipmentCombine;
class GameRewardView;

/// A gun box in the newcomer shop's list, with the days left of its sale.
class CannonGiftItem : public Component {
public:
    static void Describe(Class<CannonGiftItem>& c);

    void SetData(const CannonGift::Product& product);
    void OnBtn();

    Ref<Text> title, time;
    Ref<Image> icon;
    Ref<Text> oldPrice, price;
    CannonGift::Product data;

private:
    Routine CountDown();

    RoutineHandle countDown_;
};

/// Buys gun boxes: the cannon and its wings turning on show, what a box holds, and how many to buy.
class CannonGiftWindow : public Component {
public:
    static void Describe(Class<CannonGiftWindow>& c);

    void SetData(const CannonGift::Product& product);
    /// The highest number of boxes one purchase may take: never below 1.
    int BuyMax() const;

    void OnBtnClose();
    void OnClickWing();
    void OnBtnPrevWing();
    void OnBtnNextWing();
    void OnClickGiftBox();
    void OnClickPreview();
    void OnBtnSub();
    void OnBtnAdd();
    void OnBtnSub10();
    void OnBtnAdd10();
    void OnBtnMax();
    void OnBtnBuy();
    void OnSliderChanged(float value);
    void OnSliderUp();

    Ref<EquipmentCombine> eqpt;
    Ref<Text> wingName;
    std::vector<Ref<Image>> icons;
    std::vector<Ref<Text>> counts;
    Ref<Text> desc;
    Ref<Node> descContent;
    Ref<Text> count;
    Ref<Slider> slider;
    Ref<Text> price;
    Ref<Node> preview;
    Ref<Text> previewTitle, previewRewards, previewOdds, previewnote;
    CannonGift::Product data;
    int buyCount = 1;
    int wingIndex = 0;
    int64_t tickOpenWindow = 0, tickOpenPreview = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine ShowFirstWing();
    Routine TurnWings();
    void InitEquipment();
    void ShowWing(int index);
    void ChangeCount(int newCount, int eventId);
    void ShowCount();
    void OnBought();
    void OnSaleEnded(std::string prodId);
    void Report(int eventId, const Json& more = {}) const;
    int64_t SinceOpened() const;
};

/// Flies the rewards of a purchase down to the corner of the screen, then takes the view away.
class CannonGiftCollect : public Component {
public:
    static void Describe(Class<CannonGiftCollect>& c);

    /// Takes the reward view's own behaviour off the object. Those who wait for the end of the reward pages hear of it,
    /// or the rest of the list opens, when the object has gone.
    void TakeOver(const Ref<GameRewardView>& view);
    void Play(int count);

private:
    void OnDestroy() override;
    Routine Run(int count);

    bool tookOver_ = false;
    std::optional<std::vector<MsgGiftItem>> rest_;
};

void RegisterGunBox();

}  // namespace Fish
