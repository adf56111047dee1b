/*
 * Maps the "result" object of the relief replies onto records, and puts each record in the table
 * under its dispatch key.
 */
#include "plugin/messages/relief_records.h"

#include "plugin/messages/record_table.h"

namespace Fish {

// The last strings are the server's spelling and must stay as they are, or cdLeftTime and
// gainChips would no longer be found.
void MsgBenefitsCountDown::Describe(Fields<MsgBenefitsCountDown>& f) {
    f.In("result")
        .Field("cdLeftTime", &MsgBenefitsCountDown::cdLeftTime, "senconds")
        .Field("gainChips", &MsgBenefitsCountDown::gainChips, "sendChips")
        .Field("leftTimes", &MsgBenefitsCountDown::leftTimes)
        .Wide("userId", &MsgBenefitsCountDown::userId);
}

void MsgBenefitsYesterday::Describe(Fields<MsgBenefitsYesterday>& f) {
    f.In("result").Wide("userId", &MsgBenefitsYesterday::userId).Field("chip", &MsgBenefitsYesterday::chip);
}

void MsgBenefitsGet::Describe(Fields<MsgBenefitsGet>& f) {
    f.In("result")
        .Field("reason", &MsgBenefitsGet::reason)
        .Wide("userId", &MsgBenefitsGet::userId)
        .Field("chip", &MsgBenefitsGet::chip);
}

void MsgBenefitsLeftTime::Describe(Fields<MsgBenefitsLeftTime>& f) {
    f.In("result").Field("left", &MsgBenefitsLeftTime::left);
}

// MsgBenefitsUseUp has no members and no Describe of its own: the arrival of its key is the whole
// message.
void AddReliefRecords(RecordTable& table) {
    table.Add<MsgBenefitsUseUp>({"fish_benefits_useup"});
    table.Add<MsgBenefitsCountDown>({"fish_benefits_countdown"});
    table.Add<MsgBenefitsYesterday>({"fish_benefits_yesterday_send"});
    table.Add<MsgBenefitsGet>({"fish_benefits_get"});
    table.Add<MsgBenefitsLeftTime>({"fish_benefits_timesLeft"});
}

}  // namespace Fish
