#pragma once

#include "engine/scene/component.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/subscriptions.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// The buttons that step the local player's stake down and up. Both wrap around, and the way up shows one locked stake.
class PlayerChangeMultiple : public Component {
public:
    static void Describe(Class<PlayerChangeMultiple>& c);

    void OnBtnSubMultiple();
    void OnBtnAddMultiple();
    /// Steps down to what the gold pays for, or up to the table's lowest stake.
    void OnEventGoldChanged();

    Ref<Node> tips;  ///< Says that the gold doesn't pay for a shot.
    Ref<Node> subBtn, addBtn;

private:
    void OnEnable() override;
    void OnStart() override { OnScreenSizeChanged(); }
    void OnDisable() override { events_.Clear(); }
    void OnEventBatteryMoveEnd();
    void OnEventMultipleChanged(int seatId, int multiple, bool locked);
    void OnScreenSizeChanged();
    void StepDownWithHint(const PlayerInfo& me);

    Subscriptions events_;
};

}  // namespace Fish
