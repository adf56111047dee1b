#pragma once

#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Shows its dot while the server has a notice for its name, or for any of several names joined by "|".
class GameRedDot : public Component {
public:
    static void Describe(Class<GameRedDot>& c);

    void SetDotName(std::string name);
    /// Shows the dot by the notices again.
    void SetDotVisibleDefault();
    /// Overrides the notices until the next refresh.
    void SetDotVisible(bool visible);
    /// Refreshes on "game_notify" even while disabled.
    void ListenNotify();
    void IgnoreNotify();

    Ref<Node> dot;
    std::string dotName;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Fish
