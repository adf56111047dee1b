#pragma once

#include "engine/scene/component.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/subscriptions.h"
#include "plugin/core/prelude.h"

namespace Fish {

class PlayerBattery;

/// The parent of one seat's views. It builds them when a player sits down, and shows a waiting panel after the leave.
class SeatRoot : public Component {
public:
    static void Describe(Class<SeatRoot>& c);
    SeatRoot();

    int seatId = 0;  ///< In the table's frame.
    Ref<PlayerBattery> battery;

protected:
    void InitWaitingPanel();
    void OnEventPlayerEnter(const PlayerPtr& player);

    Subscriptions events_;

private:
    /// The cannon and the currency panel are there.
    virtual void OnSeated(const PlayerInfo& /*player*/) {}

    void Subscribe();
    void Unsubscribe() { events_.Clear(); }
    void OnEventPlayerLeave(int64_t userId, int leftSeatId);
    void OnScreenSizeChanged();
    void Vacate();

    Ref<Node> waitingPanel_;
    int64_t userId_ = 0;
};

/// A seat of a networked table. The local player also gets the multiple buttons and the skill weapons.
class Player : public SeatRoot {
public:
    static void Describe(Class<Player>& c);

private:
    void OnStart() override;
    void OnSeated(const PlayerInfo& player) override;
};

/// A seat of the offline table. Its cannon stays hidden until the tutorial presents it.
class PlayerSingleMode : public SeatRoot {
public:
    static void Describe(Class<PlayerSingleMode>& c);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnSeated(const PlayerInfo& player) override;
    void OnShowMyBattery(int shown);
};

}  // namespace Fish
