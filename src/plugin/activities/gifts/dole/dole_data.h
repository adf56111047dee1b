#pragma once

#include <memory>
#include <optional>

#include "engine/scene/node.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/dole_records.h"

namespace Fish {

/// The bankruptcy discount wheel's state, as the server last sent it.
class DoleData {
public:
    /// The wheel type whose wheels come drawn, one for each highest multiple.
    static constexpr int kDrawnWheels = 1;

    static const std::shared_ptr<DoleData>& inst() {
        static const auto data = std::make_shared<DoleData>();
        return data;
    }

    /// Builds the wheel of an offer under `parent`: a drawn one by its highest multiple, or the labelled one.
    static Ref<Node> SetReel(const Ref<Node>& parent, const MsgDoleUpdate::GiftInfo& gift);

    /// None until the server has answered.
    std::shared_ptr<const MsgDoleUpdate> info;
    /// Which of the two offers the last delivery was for.
    std::optional<MsgDoleUpdate::GiftInfo> buyGift;
    /// The last draw; none when the server refused it.
    std::shared_ptr<const MsgDoleLottery> win;
    /// The slots' labels, by charge level.
    std::shared_ptr<const MsgDoleReel> reels;
    /// The lobby is to show the offer when it next can; 0 when not.
    int showType = 0;
};

}  // namespace Fish
