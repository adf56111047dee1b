#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

struct PlayerInfo;

/// Loads the wing of that server id, and lets it beat. Empty when there is no such wing.
Ref<Node> LoadWingFigure(const Ref<Node>& parent, int serverWingId);

/// Lies on a wing's template.
class WingProperty : public Component {
public:
    static void Describe(Class<WingProperty>& c);

    /// The seconds for which a preview shows the wing alone.
    float showTime = 2;
};

/// The wing behind a seat's cannon.
class PlayerWing : public Component {
public:
    void Init(const PlayerInfo& player);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEventWingDress(int64_t userId, int wingId);

    int64_t userId_ = 0;
    Ref<Node> wing_;
};

/// Chooses a fish for the lock skill while the auto-lock wing works.
class PlayerWingAutoLock : public Component {
public:
    static void Describe(Class<PlayerWingAutoLock>& c);

    /// Fish 0 means that the lock waits for a choice.
    void OnEventAutoLock(int fishId);

    // Kinds of fish to prefer, the best first. The second list counts only while the first is empty.
    std::vector<int> treasureTarget, matchTarget;
    int seatId = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    Routine Search();
    int ChooseFish() const;

    RoutineHandle search_;
};

}  // namespace Fish
