/*
 * Turns elapsed seconds into the progress that `Update` receives, and restarts that clock whenever
 * the action is started.
 */
#include "plugin/core/actions/g_action_interval.h"

#include <limits>
#include <utility>

namespace Fish {

void GActionInterval::InitWithDuration(float seconds) {
    duration = seconds == 0 ? std::numeric_limits<float>::epsilon() : seconds;
}

void GActionInterval::StartWithTarget(const Ref<Node>& node) {
    GAction::StartWithTarget(node);
    elapsed = 0;
    firstTick = true;
}

void GActionInterval::Step(float dt) {
    elapsed = std::exchange(firstTick, false) ? 0 : elapsed + dt;
    // The clamp makes a late last step land on exactly 1, which `GActionMoveTo` tests for.
    Update(duration > 0 ? Clamp01(elapsed / duration) : 1);
}

}  // namespace Fish
