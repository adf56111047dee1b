#pragma once

#include "engine/base/log.h"
#include "host/foundation/configs.h"

namespace Host {

/// The hot update's trace: written only while the console switch is on.
template <class... Args>
void TraceUpdate(std::string_view pattern, const Args&... args) {
    if (Configs::IsOutputConsole) Log::Info(pattern, args...);
}

}  // namespace Host
