#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/events/subscriptions.h"
#include "plugin/core/player/me.h"
#include "plugin/core/prelude.h"

namespace engine {
class Text;
}

namespace Fish {

struct MsgBenefitsUseUp;
struct MsgBenefitsCountDown;
struct MsgBenefitsYesterday;
struct MsgBenefitsGet;
struct MsgBenefitsLeftTime;
struct PlayerInfo;

/// The relief gold for a player whose gold has run out: a limited number of grants a day, each after a countdown.
class Benefit {
public:
    enum class BankRuptType { USEUP = 0, RECEIVED = 1, WAITING = 2 };

    static const std::shared_ptr<Benefit>& inst();

    /// The local player is bankrupt. The lottery and the docks read it here, the fire gate in `Me`.
    static inline bool& isBankrupt = Me::isBankrupt;
    static inline BankRuptType bankRuptType = BankRuptType::USEUP;

    void HandleBenefitUseUpMsg(const MsgBenefitsUseUp& msg);
    void HandleBenefitCountDownMsg(const MsgBenefitsCountDown& msg);
    void HandleBenefitYestodayMsg(const MsgBenefitsYesterday& msg);
    void HandleBenefitGetMsg(const MsgBenefitsGet& msg);
    void HandleBenefitTimesLeftMsg(const MsgBenefitsLeftTime& msg);
    void SetGoldInfoChange();
    /// A quick game from the lobby's congratulation.
    static void QuickStart();

    /// Seconds until the relief may be claimed.
    int getAlmsLeftTime = 0;
    /// When the countdown ends, in `Utils::Tick` milliseconds.
    int64_t endTick = 0;

private:
    void CountDownTime();
    static void OnCountDownTick();
};

/// The relief above the local cannon: the countdown, then the claim. A tap while it counts opens the gift shop.
class BenefitGame : public Component {
public:
    static void Describe(Class<BenefitGame>& c);

    void OnBtnReceive();

    Ref<Text> textTime, tip;
    Ref<Node> gold;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    /// Places the widget above the local cannon, clear of what stands out over that place.
    void StandClear();
    void CountDown();
    void Bob();
    Routine Tick();

    RoutineHandle tick_;
};

/// The relief's button in the lobby.
class BenefitLobby : public Component {
public:
    static void Describe(Class<BenefitLobby>& c);

    void OnBtnGetBenefit();

    Ref<Text> textTime;

private:
    void OnStart() override;
    void CountDown();
    void Bob();
    Routine Tick();

    RoutineHandle tick_;
};

/// What the table's and the lobby's relief views share: while enabled, each answers the offer of relief, the local
/// player's gold and a claim that was paid.
class ReliefView : public Component {
protected:
    virtual void OnShowAlms() = 0;
    virtual void OnGoldChange(int64_t userId, int64_t gold, bool reset) = 0;
    virtual void OnAlmsTaken(int64_t userId, int gold) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    Subscriptions events_;
};

/// The table's relief: the widget over the local cannon and the bankruptcy stamps over every seat.
class BenefitView : public ReliefView {
public:
    static void Describe(Class<BenefitView>& c);

    Ref<BenefitGame> benefitGame;

private:
    void OnStart() override;
    void OnShowAlms() override;
    void OnGoldChange(int64_t userId, int64_t gold, bool reset) override;
    void OnAlmsTaken(int64_t userId, int gold) override;
    void Load();
};

/// The lobby's relief, where the dock does not place it.
class BenefitViewLobby : public ReliefView {
public:
    static void Describe(Class<BenefitViewLobby>& c);

    Ref<BenefitLobby> benefitLobby;

private:
    void OnStart() override;
    void OnShowAlms() override;
    void OnGoldChange(int64_t userId, int64_t gold, bool reset) override;
    void OnAlmsTaken(int64_t userId, int gold) override;
    void Load();
};

/// The bankruptcy stamps, one over each seat's cannon; entry n - 1 stands for the relative seat n.
class Bankrupt : public Component {
public:
    static void Describe(Class<Bankrupt>& c);

    Ref<Node> bp1, bp2, bp3, bp4;
    std::vector<Ref<Node>> bps;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBankrupt(int seatId);
    void OnPlayerEnter(std::shared_ptr<PlayerInfo> player);
    void OnPlayerLeave(int64_t userId, int seatId);
    void OnGoldChange(int64_t userId, int64_t gold, bool reset);
    /// The stamp of a seat id, or none for a seat outside 1 to 4.
    Ref<Node> StampOf(int seatId) const;
    void Stamp(int seatId);

    Subscriptions events_;
};

/// The relief's classes, and its handlers of the server's messages.
void RegisterRelief();

}  // namespace Fish
