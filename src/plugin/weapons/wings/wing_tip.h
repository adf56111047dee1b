#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/events/subscriptions.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Shows the queued captions above the local seat, one after another. While a level-up window stands over the table
/// they wait, since they would cross it.
class WingTip : public Component {
public:
    enum class Types { speedUp, proLong, autoLock, furyUp };

    static void Describe(Class<WingTip>& c);

    static void Show(Types type);
    /// A sprite of "atlas_fish".
    static void Show(std::string_view spriteName);
    /// Tips still queued when a table's view goes wait for the next table; a program starts with none.
    static void Restart() { queue_.clear(); }

private:
    void OnEnable() override;
    void OnDisable() override { events_.Clear(); }
    void OnUpdate() override;
    void OnLevelUp();

    static inline std::deque<Ref<Node>> queue_;
    std::vector<Ref<Node>> shown_;  // Some may have gone.
    float timer_ = 0;
    bool isCD_ = false;
    /// Level-ups whose window is open or still to come.
    int levelUps_ = 0;
    Subscriptions events_;
};

}  // namespace Fish
