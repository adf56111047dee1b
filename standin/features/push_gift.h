#pragma once

#include "standin/server.h"

namespace standin {

/// Tells the player, unasked, the reminders that the device should raise, as the answer to the list's request gives
/// them: the hatching pits' follow each egg that starts or ends.
void TellNotices(Request& request);

}  // namespace standin
