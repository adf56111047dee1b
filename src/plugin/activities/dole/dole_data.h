#pragma once

#include <memory>
#include <optional>

#include "plugin/messages/dole_records.h"

namespace Fish {

/// The bankruptcy discount wheel's state, as the server last sent it.
class DoleData {
public:
    static const std::shared_ptr<DoleData>& inst() {
        static const auto data = std::make_shared<DoleData>();
        return data;
    }

    /// None until the server has answered.
    std::shared_ptr<const MsgDoleUpdate> info;
    /// Which of the two offers the last delivery was for.
    std::optional<MsgDoleUpdate::GiftInfo> buyGift;
};

}  // namespace Fish
