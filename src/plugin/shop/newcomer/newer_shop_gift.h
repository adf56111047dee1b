#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/hook.h"
#include "plugin/core/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace Fish {

class NewerShopStateManager;

/// A step of the chain that the lobby's charge button runs for a newcomer.
class NewerShopState {
public:
    virtual ~NewerShopState() = default;
    virtual void ShowNextWindow(NewerShopStateManager& /*manager*/) {}
};

/// The first charge, until it is bought.
class NewerFirstChargeBuy : public NewerShopState {
public:
    void ShowNextWindow(NewerShopStateManager& manager) override;
};

/// The three recharge gifts while one is left, and then the newcomer shop.
class NewerGiftBuy : public NewerShopState {
public:
    void ShowNextWindow(NewerShopStateManager& manager) override;
};

/// Decides, at each press of the charge button, which of the newcomer's windows opens.
class NewerShopStateManager {
public:
    void SetState(std::shared_ptr<NewerShopState> next) { state = std::move(next); }
    void ShowNextWindow();
    /// A new manager from the first step: what the charge button does for a newcomer.
    static void RunChain();

    std::shared_ptr<NewerShopState> state;
    /// Opens the newcomer's first-charge window, whose close leads to the shop's gift page. The first-charge offers
    /// put their window here.
    static inline engine::Hook<void()> openFirstCharge{"NewerShopStateManager.openFirstCharge"};
};

/// The newcomer's three recharge gifts, each shown with its wing: the first click on a gift chooses it, the second
/// buys it.
class NewerShopGift : public Component {
public:
    static void Describe(Class<NewerShopGift>& c);

    /// "Ends in ..." of a number of seconds.
    static std::string FormatCountdown(int64_t seconds);

    void OnBtnItem(int idx);
    void OnBtnItemName(int idx);
    void DoOrderTransaction();
    void OnBtnClose();
    void Tick();
    void ShowWingEffect();
    void OnEvtPennySuccess();

    Ref<Node> sold_out1, sold_out2, sold_out3;
    Ref<Node> wing_root, wing;
    Ref<Node> node_wing1, node_wing2, node_wing3;
    Ref<Node> select1, select2, select3;
    Ref<Node> tuijian;
    std::string wingId1, wingId2, wingId3;
    Ref<Text> left_time;
    int curIndex = 0;
    int orderIndex = 0;
    std::vector<int> prices;  ///< In coupons, of gifts 1 to 3.

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Ticking();
    void ShowSoldOut();
    void ChooseFirstUnbought();
    bool IsBought(int idx) const;

    RoutineHandle ticking_;
};

}  // namespace Fish
