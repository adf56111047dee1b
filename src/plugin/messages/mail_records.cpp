#include "plugin/messages/mail_records.h"

#include <limits>

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

std::vector<MsgGiftItem> MailRewards(const Json& rewards) {
    std::vector<MsgGiftItem> gifts;
    for (const auto& [name, count] : Members(rewards)) {
        const int64_t capped = std::min<int64_t>(ToLong(count), std::numeric_limits<int>::max());
        gifts.emplace_back(RewardId::ColonOneOrConfig(name), static_cast<int>(capped));
    }
    return gifts;
}

}  // namespace

void MsgMail::Msgs::Attachment::Assets::Describe(Fields<Assets>& f) {
    f.Field("itemId", &Assets::itemId).Field("count", &Assets::count);
}

void MsgMail::Msgs::Attachment::Describe(Fields<Attachment>& f) {
    f.Field("typeid", &Attachment::typeId)
        .Field("eventid", &Attachment::eventid)
        .Field("eventparam", &Attachment::eventparam)
        .Field("create_time", &Attachment::create_time)
        .Field("is_present", &Attachment::is_present)
        .Field("assets", &Attachment::assets);
}

void MsgMail::Msgs::Describe(Fields<Msgs>& f) {
    f.Field("gameid", &Msgs::gameid)
        .Field("time", &Msgs::time)
        .Field("text", &Msgs::text)
        .Field("from", &Msgs::from)
        .Field("isRead", &Msgs::isRead)
        .Field("id", &Msgs::id)
        .Field("isReceived", &Msgs::isReceived)
        .Computed("attachment", &Msgs::attachment,
                  [](const Json& in) { return SoleEntryIfAny<Attachment>(in, "attachment"); });
}

void MsgMail::Describe(Fields<MsgMail>& f) {
    f.In("result")
        .Field("action", &MsgMail::action)
        .Field("typeid", &MsgMail::typeId)
        .Field("recvCnt", &MsgMail::recvCnt)
        .Field("msgCnt", &MsgMail::msgCnt)
        .Field("readid", &MsgMail::readid)
        .Field("code", &MsgMail::code)
        .Field("msgs", &MsgMail::msgs);
}

void MsgMailReceive::Describe(Fields<MsgMailReceive>& f) {
    f.In("result")
        .Field("code", &MsgMailReceive::code)
        .Field("action", &MsgMailReceive::action)
        .Optional("msgGiftItems", &MsgMailReceive::msgGiftItems, "rewards", MailRewards);
}

void AddMailRecords(RecordTable& table) {
    table.Add<MsgMail>({"message_list", "message_read"});
    table.Add<MsgMailReceive>({"message_receive"});
}

}  // namespace Fish
