#pragma once

#include "standin/server.h"

namespace standin {

/// An account's privilege gift: off unless a test or an operator puts it on.
struct PrivilegeGift {
    bool running = false;
    /// When it began to run, on the servers' clock; below 0 before.
    double startedAt = -1;
};

}  // namespace standin
