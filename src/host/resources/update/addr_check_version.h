#pragma once

#include <string>

#include "engine/base/json.h"
#include "engine/net/http_message.h"
#include "host/foundation/core/singleton.h"

namespace Host {

/// Asks the configuration service how this build is to be treated, and looks up the player's city once. The last good
/// answer serves when the service cannot be reached.
class AddrCheckVersion final : public MonoSingleton<AddrCheckVersion> {
public:
    enum Status {
        kPublished = 1,  ///< An update may follow.
        kUnpublished,    ///< Newer than what is published, or unknown to the service: no update.
    };
    /// The status and the channel; 0 is the main one.
    using Done = Callback<int, int>;

    /// `callback` runs once, whatever fails.
    void getUpdate(Done callback);
    /// The saved answer; absent when there is none.
    static Json getLocalVersion();

    std::string city;

private:
    void OnAnswer(const HttpResponse& response);
    void Judge(const Json& node, bool isFresh);
    void getCity();
    void OnCity(const HttpResponse& response);

    Done callback_;
};

}  // namespace Host
