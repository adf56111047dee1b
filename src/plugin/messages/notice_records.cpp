/*
 * Reads red-dot notices and marquee messages into their records. The two notification records
 * share one routine, Notices, which turns the module list into a map by name and differs only in
 * the test that decides whether a module must be reported. MsgModuleTipUpdate instead keeps the
 * modules as a list, so repeated names survive there. Marquee text comes in two shapes under one
 * key, and ReadMarqueeText picks between them by `ts`.
 */
#include "plugin/messages/notice_records.h"

#include "plugin/messages/record_table.h"

namespace Fish {

using namespace Wire;

namespace {

std::map<std::string, NotifyBase> Notices(const Json& modules, bool (*needsReport)(const Json& module)) {
    std::map<std::string, NotifyBase> notices;
    for (const Json& in : Elements(modules)) {
        auto notice = ReadAs<NotifyBase>(in);
        // Set by hand after ReadAs, because NotifyBase lists _report as unread: the two messages
        // carry it under different keys.
        notice._report = needsReport(in);
        notices.insert_or_assign(notice._name, notice);  // The merge takes notices in order: a later one wins.
    }
    return notices;
}

std::map<std::string, NotifyBase> UpdatedNotices(const Json& modules) {
    // Here the flag is a number and only 1 counts, while the report message below sends a boolean
    // under another key.
    return Notices(modules, [](const Json& in) { return MsgBase::Int(in, "needReport") == 1; });
}

std::map<std::string, NotifyBase> ReportedNotices(const Json& modules) {
    return Notices(modules, [](const Json& in) { return MsgBase::Bool(in, "report"); });
}

void ReadMarqueeText(MsgLedData& record, const Json& in) {
    // With a `ts` the text is one string and `text` stays empty; without one it is a list of
    // pieces, and a message lacking the key leaves both empty.
    if (!record.ts.empty()) {
        record.text_shuihu = MsgBase::String(in, "text");
    } else if (Has(in, "text")) {
        ReadValue(in["text"], record.text);
    }
}

}  // namespace

void NotifyBase::Describe(Fields<NotifyBase>& f) {
    f.Field("_name", &NotifyBase::_name, "name")
        .Field("_type", &NotifyBase::_type, "type")
        .Field("_count", &NotifyBase::_count, "count")
        .Unread("_report", &NotifyBase::_report);
}

void MsgGameNotify::Describe(Fields<MsgGameNotify>& f) {
    f.In("result").Field("notifyList", &MsgGameNotify::notifyList, "modules", UpdatedNotices);
}

void MsgGameNotifyReport::Describe(Fields<MsgGameNotifyReport>& f) {
    f.In("result").Field("notifyList", &MsgGameNotifyReport::notifyList, "modules", ReportedNotices);
}

void MsgModuleTipUpdate::Module::Describe(Fields<Module>& f) {
    f.Field("name", &Module::name)
        .Field("type", &Module::type)
        .Field("count", &Module::count)
        .Field("needReport", &Module::needReport);
}

void MsgModuleTipUpdate::Describe(Fields<MsgModuleTipUpdate>& f) {
    f.In("result").Field("action", &MsgModuleTipUpdate::action).Field("modules", &MsgModuleTipUpdate::modules);
}

// Both text members are unread because they share the key "text". `ts` must stay ahead of the Then
// step, which tests it.
void MsgLedData::Describe(Fields<MsgLedData>& f) {
    f.In("result")
        .Field("action", &MsgLedData::action)
        .Field("scope", &MsgLedData::scope)
        .Field("ts", &MsgLedData::ts)
        .Unread("text_shuihu", &MsgLedData::text_shuihu)
        .Field("gameId", &MsgLedData::gameId)
        .Unread("text", &MsgLedData::text)
        .Then(ReadMarqueeText)
        .Optional("param_s", &MsgLedData::param_s, "params");
}

void AddNoticeRecords(RecordTable& table) {
    table.Add<MsgGameNotify>({"module_tip_update"});
    table.Add<MsgGameNotifyReport>({"module_tip_report"});
    // Added without a message name, as "module_tip_update" already belongs to MsgGameNotify.
    table.Add<MsgModuleTipUpdate>();
    table.Add<MsgLedData>({"led", "led_chineseNewYear", "led_cmTbMatchAdvNotice", "led_fortune_king_led",
                           "led_grabingEvlp", "led_killboss", "led_killPhonefareBoss", "led_phonefareBossStart",
                           "led_prepareGrabEvlp", "led_severRestart", "led_shuihuReward", "led_smallNianComing",
                           "led_zhounianLed"});
}

}  // namespace Fish
