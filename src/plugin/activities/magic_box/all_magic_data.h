#pragma once

#include <memory>

#include "plugin/messages/magic_box_records.h"

namespace Fish {

/// The magic box's state, as the server last sent it.
class AllMagicData {
public:
    static const std::shared_ptr<AllMagicData>& inst() {
        static const auto data = std::make_shared<AllMagicData>();
        return data;
    }

    /// None until the server has answered.
    std::shared_ptr<const MsgMagicBoxInfo> msgMagicBoxInfo;
};

}  // namespace Fish
