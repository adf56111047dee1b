#pragma once

#include <functional>
#include <string>

#include "engine/scene/callback.h"
#include "host/foundation/prelude.h"

namespace engine {
class Node;
}

namespace Host {

/// What the foundation asks of the layers above it. Each of them fills in its own entries as it starts.
struct HostContext {
    static HostContext inst;

    // The hall's scripts, which interpret everything that the hall socket receives.
    Callback<std::string> receiveDate;
    Callback<std::string, double> createTip;  ///< The text, and for how many seconds.
    Callback<> socketClose;

    // The account; 0 before the login.
    std::function<int64_t()> userId = [] { return 0; };
    std::function<int()> gameId = [] { return 0; };

    /// The installed hot update's version record, as JSON text.
    std::function<std::string()> udVersion = [] { return ""; };
    std::function<std::string()> fishClientId = [] { return ""; };

    /// Reports an analytics event: its name and its time.
    Callback<std::string, std::string> addBiLog;
    /// Opens a hall window by name, with one parameter.
    Callback<std::string, int> openUIAsyn;
    /// Loads the template at an asset path and hands over an active copy. One that cannot be loaded never arrives.
    Callback<std::string, Callback<Ref<Node>>> createModel;
    /// Asks the native side to vibrate once.
    Callback<> vibrate;
    /// Starts the native payment: price, count, product id, product name and the application's own data.
    Callback<std::string, std::string, std::string, std::string, std::string> buy;
};

inline HostContext HostContext::inst;

}  // namespace Host
