#pragma once

#include "engine/scene/component.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/subscriptions.h"
#include "plugin/core/prelude.h"

namespace engine {
class Text;
}

namespace Fish {

/// A seat's gold and diamonds. The local player's gains pop up above them.
class PlayerProperties : public Component {
public:
    static void Describe(Class<PlayerProperties>& c);

    void Init(PlayerPtr player);
    void TipAddGold(int64_t add);
    void TipAddDiamond(int64_t add);

    Ref<Node> iconGold, iconDiamond;
    Ref<Text> Text_Gold, Text_Diamond;
    Ref<Text> addGold, addDiamond;

private:
    void OnEnable() override;
    void OnDisable() override { events_.Clear(); }
    void OnEventGoldChange(int64_t userId, int64_t gold, bool reset);
    void OnEventDiamondChange(int64_t userId, int64_t diamond, bool reset);
    void OnScreenSizeChanged();

    Subscriptions events_;
    PlayerPtr playerInfo_;
    int64_t prevGold_ = 0, prevDiamond_ = 0;  // What a gain is measured from.
};

}  // namespace Fish
