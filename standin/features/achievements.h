#pragma once

#include "standin/server.h"

namespace standin {

/// A share of the player's has been completed: the daily quest of sharing counts it.
void CountShare(Request& request);

}  // namespace standin
