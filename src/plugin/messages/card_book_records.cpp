#include "plugin/messages/card_book_records.h"

#include "plugin/messages/record_table.h"

namespace Fish {

using namespace Wire;

void MsgSendCardInfo::Describe(Fields<MsgSendCardInfo>& f) {
    f.In("result")
        .Field("gameId", &MsgSendCardInfo::gameId)
        .Wide("userId", &MsgSendCardInfo::userId)
        .Field("code", &MsgSendCardInfo::code)
        .Field("cardIds", &MsgSendCardInfo::cardIds, "cards");
}

void AddCardBookRecords(RecordTable& table) { table.Add<MsgSendCardInfo>({"card_book_send_extra_card"}); }

}  // namespace Fish
