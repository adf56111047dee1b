#pragma once

namespace Fish::LocalShot {

/// Queues one shot of the local cannon, at the fish `fishId` or, with 0, at the last touch point, unless a shot of the
/// local seat waits in its queue already. Returns whether it queued one.
bool Queue(int fishId, bool isFury);

}  // namespace Fish::LocalShot
