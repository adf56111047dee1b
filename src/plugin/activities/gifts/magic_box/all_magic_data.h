#pragma once

#include <memory>

#include "plugin/messages/magic_box_records.h"

namespace Fish {

/// The magic box's state: the last reply of each kind, each replaced whole by the next.
class AllMagicData {
public:
    static const std::shared_ptr<AllMagicData>& inst() {
        static const auto data = std::make_shared<AllMagicData>();
        return data;
    }
    /// The server has sent the box's state at least once.
    static bool Exists() { return inst()->msgMagicBoxInfo != nullptr; }

    std::shared_ptr<const MsgMagicBoxInfo> msgMagicBoxInfo;
    std::shared_ptr<const MsgMagicRewardList> msgMagicRewardList;
    std::shared_ptr<const MsgMagicSlotResult> msgMagicSlotResult;
};

void InitMagicBoxHandlers();

}  // namespace Fish
