#pragma once

#include "plugin/messages/msg_base.h"

namespace Fish {

/// "fish_benefits_useup": no bankruptcy relief is left.
struct MsgBenefitsUseUp : MsgBase {};

/// "fish_benefits_countdown": the wait for the next relief.
struct MsgBenefitsCountDown : MsgBase {
    int cdLeftTime = 0;  ///< Seconds; the key is misspelt on the wire.
    int gainChips = 0;
    int leftTimes = 0;
    int64_t userId = 0;

    static void Describe(Fields<MsgBenefitsCountDown>& f);
};

/// "fish_benefits_yesterday_send": the compensation for yesterday's reliefs.
struct MsgBenefitsYesterday : MsgBase {
    int64_t userId = 0;
    int chip = 0;

    static void Describe(Fields<MsgBenefitsYesterday>& f);
};

/// "fish_benefits_get": the answer to a claim of relief.
struct MsgBenefitsGet : MsgBase {
    int reason = 0;
    int64_t userId = 0;
    int chip = 0;

    static void Describe(Fields<MsgBenefitsGet>& f);
};

/// "fish_benefits_timesLeft": how many reliefs are left.
struct MsgBenefitsLeftTime : MsgBase {
    int left = 0;

    static void Describe(Fields<MsgBenefitsLeftTime>& f);
};

}  // namespace Fish
