#pragma once

#include <string>

#include "plugin/core/ui/window_base.h"
#include "plugin/messages/items.h"

namespace engine {
class Text;
}

namespace Fish {

struct MsgArtifactAddition;

/// The pearl gift's offer to a bankrupt player: a pack bought with coupons, and a free pack that its purchases
/// unlock. However it goes, its leaving clears the open flag and opens a discount wheel that waited for it.
class ActivityPearlBankruptGift : public WindowBase {
public:
    static void Describe(Class<ActivityPearlBankruptGift>& c);

    void OnBuyFunc();
    void OnFreeBuyFunc();
    void OnCloseFunc();
    void SetImageSprite(const Ref<Node>& slot, const std::string& name, int count);

    int remainTime = 0;
    Ref<Text> timeText;
    Ref<Node> gift1, gift2, img_lock, effect_guan, effect_kai;
    bool storeNeedCheckUnlock = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnGiftInfo();
    void OnBought(std::shared_ptr<MsgArtifactAddition> addition, std::vector<MsgGiftItem> items);
    void OnFreeReply();
    void OnRewardClosed();
    void Refresh();
    void ShowPack(const Ref<Node>& pack, size_t index);
    /// The window goes, with the bookkeeping of its close control.
    void Leave();
    Routine Clock();

    RoutineHandle clock_;
};

/// The table's button of the bankruptcy offer: it counts the offer's time down.
class PearlBankruptBtn : public Component {
public:
    static void Describe(Class<PearlBankruptBtn>& c);

    void OnBtnPearlGift();

    Ref<Text> timeText;
    int remainTime = 0;

private:
    void OnEnable() override;
    Routine Tick();
};

}  // namespace Fish
