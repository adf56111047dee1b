#pragma once

#include <string>

#include "engine/scene/callback.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Finds the fish game's socket.
class SDK {
public:
    /// Asks for the current login. The callback gets 0 and the reply, {"code", "ip", "port"}, or -1 and the error.
    static void GetConn(Callback<int, std::string> callback);
};

}  // namespace Fish
