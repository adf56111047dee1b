#pragma once

#include <string>

#include "engine/scene/hook.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine

namespace Fish {

/// The penny offer: the first entry of the penny list, bought with money at once.
class FirstCharge : public WindowBase {
public:
    static void Describe(Class<FirstCharge>& c);
    /// Closing it opens the shop on `type` when `isShow`.
    static Ref<FirstCharge> Open(bool isShow, const std::string& type);

    void SetShopInfo(bool isShow, const std::string& type);
    void OnBtnBuy();
    void DoOrderTransaction();
    void OnBtnClose();

    Ref<Animator> ani;
    /// The price button, and what stands in its place once the offer is bought.
    Ref<Node> buy, bought;
    std::string pennyStr2;
    bool isShowShop = false;
    std::string shopType;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPennyCharged();
    void ShowBought();
};

/// The first-recharge offer's window; its content is its template's.
class FirstChargeCtrl : public Component {
public:
    static void Describe(Class<FirstChargeCtrl>& c);
    static Ref<FirstChargeCtrl> Open(bool isShow, const std::string& type);

    void SetShopInfo(bool isShow, const std::string& type);
    void OnBtnClose();

    bool isShowShop = false;
    std::string shopType;
};

/// The newcomer's first charge: ten coupons, or a coupon top-up first.
class FirstChargeNewer : public WindowBase {
public:
    static constexpr const char* kProduct = "VK28P000110102";

    static void Describe(Class<FirstChargeNewer>& c);
    static Ref<FirstChargeNewer> Open(bool isShow, const std::string& type);

    void SetShopInfo(bool isShow, const std::string& type);
    void OnBtnBuy();
    void DoOrderTransaction();
    void OnBtnClose();

    Ref<Animator> ani;
    std::string pennyStr2 = kProduct;
    bool isShowShop = false;
    std::string shopType;
    Audio::Emitter soundHandler;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPennyCharged();
};

/// The lobby's charge button: its picture follows the offers, and a press opens the offer that is due.
class BtnCharge : public Component {
public:
    static void Describe(Class<BtnCharge>& c);

    void OnBtnCharge();

    /// Runs the newcomer chain from its first-charge state; the newcomer shop puts its own chain in place.
    static inline engine::Hook<void()> startNewerChain{"BtnCharge.startNewerChain"};

    Ref<Button> btnCharge;
    Ref<Animator> animator;
    Ref<Image> btnImg;

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowPicture();
};

/// Shows the charge button while an offer is open, and removes it for good afterwards.
class BtnChargeCtrl : public Component {
public:
    static void Describe(Class<BtnChargeCtrl>& c);

    void Show();
    void Hide();

    Ref<Node> btn;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnPennyCharged();
};

}  // namespace Fish
