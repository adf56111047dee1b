#pragma once

#include <vector>

#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/subscriptions.h"
#include "plugin/core/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Fish {

class TouchListener;

/// Another player's card.
class PlayerInfoPanel : public Component {
public:
    static void Describe(Class<PlayerInfoPanel>& c);

    void Set(const PlayerInfo& player);

    Ref<Image> head;
    Ref<Text> vip, name, level, weapon, uid;
};

/// Opens the card of the player whose seat is tapped, and lets the expressions that players throw fly over the table.
class PlayerInfoDock : public Component {
public:
    static void Describe(Class<PlayerInfoDock>& c);

    void OnBtn(int relativeSeat);
    /// Throws an expression at the player whose card is open.
    void OnBtnDrop(int id);

    std::vector<Ref<Node>> btns;  ///< By relative seat.
    Ref<PlayerInfoPanel> panel;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool HidePanel(Vec2 point);
    void OnEventPlayerEnter(const PlayerPtr& player);
    void OnEventPlayerLeave(int64_t userId, int seatId);
    void OnEventInteractive(int seatId, int toSeatId, int id);
    void OnVipLevelUP(const Json& message);
    /// Empty for the local seat.
    const Ref<Node>& ButtonOf(int seatId) const;

    Subscriptions events_;
    std::shared_ptr<TouchListener> listener_;
    int panelSeat_ = 0;  // Relative; 0 for none.
};

}  // namespace Fish
