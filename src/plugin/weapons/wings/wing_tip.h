#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Shows the queued captions above the local seat, one after another.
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
    void OnUpdate() override;

    static inline std::deque<Ref<Node>> queue_;
    std::vector<Ref<Node>> shown_;  // Some may have gone.
    float timer_ = 0;
    bool isCD_ = false;
};

}  // namespace Fish
