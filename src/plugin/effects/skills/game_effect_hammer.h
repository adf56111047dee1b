#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// The hammer crab: once caught it is carried to the middle of the table, calls down a hammer and strikes the fish
/// around it. On the offline table the strike pays a fixed amount without a server.
class GameEffectHammer : public Component {
public:
    static void Describe(Class<GameEffectHammer>& c);

    /// The gold of an offline strike.
    static constexpr int64_t kOfflineGain = 3000;

    void Init(int seatId, int fishId, int fishResId);
    void InitSkillId();

    int seatId = 0;
    int relativeSeat = 0;
    int fishResId = 0;
    int skillId = 0;
    Ref<Node> crab_go;
    int64_t gain = 0;
    int evtId = 0;
    Ref<Node> titlePanel;
    Ref<Node> turntableGo;

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine Run();
    void _SendHammerFire();
    void OnHammerBurst(int seat, int64_t gain);
    void OnResult(int64_t gain);
    Routine Pay();
    void _TurntableEffect();
    Routine OnTurntableOverBIEvent();
    void OnPlayerLeave(int64_t userId, int seat);

    /// Once its seat has emptied, a strike that has had no answer never gets one.
    void EndIfUnanswered();

    bool hasResult_ = false;
    bool hasStruck_ = false;
    bool seatLeft_ = false;
};

}  // namespace Fish
