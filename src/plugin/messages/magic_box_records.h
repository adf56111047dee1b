#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plugin/messages/msg_base.h"

namespace Fish {

/// "game_get_magicbox_info": the state of the magic box.
struct MsgMagicBoxInfo : MsgBase {
    static constexpr int kPositions = 30;

    bool isOpen = false;  ///< While it is closed, nothing else is sent.
    std::optional<std::vector<int>> usedPositions;
    std::optional<std::vector<int>> canUsePos;
    bool isRoundEnd = false;
    int slotTimes = 0;
    bool hasGotSlotTime = false;
    int dayLeftSeconds = 0;

    static void Describe(Fields<MsgMagicBoxInfo>& f);
};

/// The pearl gift's box, which is sent like the magic box.
struct MsgPearlGift : MsgMagicBoxInfo {
    static void Describe(Fields<MsgPearlGift>& f);
};

/// A reward of the magic box.
struct magicRewardItem {
    int count = 0;
    std::string name;  ///< A reward name.

    static void Describe(Fields<magicRewardItem>& f);
};

/// A position of the magic box.
struct rewardItem {
    int pos = 0;
    int unlockday = 0;
    magicRewardItem reward;

    static void Describe(Fields<rewardItem>& f);
};

/// "game_get_magicbox_rewards": what the magic box holds.
struct MsgMagicRewardList : MsgBase {
    std::vector<rewardItem> rewardArr;

    static void Describe(Fields<MsgMagicRewardList>& f);
};

/// Where a draw stops.
struct magicSlotResult {
    int pos = 0;
    bool isRoundEnd = false;
    magicRewardItem reward;

    static void Describe(Fields<magicSlotResult>& f);
};

/// "game_magicbox_slot": a draw from the magic box. A refusal has a code other than 0 and no "res".
struct MsgMagicSlotResult : MsgBase {
    int code = 0;
    bool drawn = false;
    magicSlotResult slotResult;

    static void Describe(Fields<MsgMagicSlotResult>& f);
};

}  // namespace Fish
