/*
 * Maps the card book structs to the JSON they are read from. Each Describe lists a struct's
 * members with their keys, starting at the reply's "result" object for the messages, while a
 * nested struct lists keys relative to its own object. AddCardBookRecords then enters the three
 * messages in the record table.
 */
#include "plugin/messages/card_book_records.h"

#include "plugin/messages/record_table.h"

namespace Fish {

using namespace Wire;

void MsgSendCardInfo::Describe(Fields<MsgSendCardInfo>& f) {
    // The first string matches the member, and a further string gives the key when it differs:
    // cardIds is filled from "cards".
    f.In("result")
        .Field("gameId", &MsgSendCardInfo::gameId)
        .Wide("userId", &MsgSendCardInfo::userId)
        .Field("code", &MsgSendCardInfo::code)
        .Field("cardIds", &MsgSendCardInfo::cardIds, "cards");
}

void MsgCardBookInfo::Info::GeneralCardInfo::Describe(Fields<GeneralCardInfo>& f) {
    f.Field("interval", &GeneralCardInfo::interval)
        .Field("flag", &GeneralCardInfo::flag)
        .Field("count", &GeneralCardInfo::count);
}

void MsgCardBookInfo::Info::Describe(Fields<Info>& f) {
    // ParsedInt lets a count sent as the text "3" become the int 3. general_card_info needs no
    // such reader, as it has a Describe of its own.
    f.Field("user_card_info", &Info::user_card_info, ParsedInt)
        .Field("flash_card_lottery_info", &Info::flash_card_lottery_info, ParsedInt)
        .Field("has_collected", &Info::has_collected, ParsedInt)
        .Field("general_card_info", &Info::general_card_info);
}

void MsgCardBookInfo::Describe(Fields<MsgCardBookInfo>& f) {
    f.In("result")
        .Field("action", &MsgCardBookInfo::action)
        .Field("gameId", &MsgCardBookInfo::gameId)
        .Wide("userId", &MsgCardBookInfo::userId)
        .Field("season_ver", &MsgCardBookInfo::season_ver)
        .Field("info", &MsgCardBookInfo::info);
}

void MsgCardBookMainInfo::MainInfo::Describe(Fields<MainInfo>& f) {
    f.Field("season_ver", &MainInfo::season_ver)
        .Field("own_count", &MainInfo::own_count)
        .Field("total_count", &MainInfo::total_count)
        .Field("is_current_season", &MainInfo::is_current_season);
}

void MsgCardBookMainInfo::Describe(Fields<MsgCardBookMainInfo>& f) {
    f.In("result")
        .Field("action", &MsgCardBookMainInfo::action)
        .Field("gameId", &MsgCardBookMainInfo::gameId)
        .Wide("userId", &MsgCardBookMainInfo::userId)
        .Field("info", &MsgCardBookMainInfo::info);
}

void AddCardBookRecords(RecordTable& table) {
    table.Add<MsgSendCardInfo>({"card_book_send_extra_card"});
    // With no key given, no message name leads to this type or the next.
    table.Add<MsgCardBookInfo>();
    table.Add<MsgCardBookMainInfo>();
}

}  // namespace Fish
