/*
 * Tells the message reader how the JSON of the account messages fills their records.
 * AddAccountRecords registers the types in a RecordTable, and each Describe lists the wire keys
 * with the members that receive them. The order within a chain matters, since a step such as In or
 * InOptional changes where the later keys are looked up. Nested structs describe themselves and
 * are reached through the member that holds them. Reading is not free of side effects: the client
 * verification also writes level and experience into the shared state of Me.
 */
#include "plugin/messages/account_records.h"

#include "plugin/core/player/me.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

// Serves as the reader for memberInfo in UData, while weekMemberInfo is read without it. Both
// cards share one struct and differ only here: a month card that arrives with isDiscount true is
// still stored as false.
MsgUserInfo::UData::MemberInfo MonthMemberInfo(const Json& in) {
    auto info = ReadAs<MsgUserInfo::UData::MemberInfo>(in);
    info.isDiscount = false;  // Only the weekly card is ever discounted.
    return info;
}

// Runs as the last step of MsgVerifyClient's description. The record parameter has no name because
// nothing goes into the record: all four values land in the statics of Me, where each verification
// overwrites the earlier ones.
void StoreLevel(MsgVerifyClient&, const Json& in) {
    Me::isNewLevel = MsgBase::Bool(in, "is_new_user_level");
    Me::newTotalExp = MsgBase::Long(in, "new_total_exp");
    Me::newLevel = MsgBase::Int(in, "new_level");
    // Uses the total stored two lines above, so that assignment must stay ahead of this one, or
    // the difference would be taken from the previous total. What is kept is this difference, not
    // the new_exp that was sent.
    Me::newExp = CheckedDifference(Me::newTotalExp, MsgBase::Long(in, "new_exp"));
}

}  // namespace

// The position in the chain decides the source: reason is taken from the message itself, code and
// info from its "error" object. Moved above InOptional, those two would be looked for beside
// reason. An answer without "error" is allowed for. The two flags are declared but not filled from
// the JSON, so they keep their false defaults here.
void MsgLogout::Describe(Fields<MsgLogout>& f) {
    f.Field("reason", &MsgLogout::reason)
        .Unread("isForce", &MsgLogout::isForce)
        .Unread("isReload", &MsgLogout::isReload)
        .InOptional("error")
        .Field("code", &MsgLogout::code)
        .Field("info", &MsgLogout::info);
}

void MsgUserInfo::UData::VipInfo::Describe(Fields<VipInfo>& f) {
    f.Field("level", &VipInfo::level)
        .Field("name", &VipInfo::name)
        .Field("exp", &VipInfo::exp)
        .Field("expCurrent", &VipInfo::expCurrent)
        .Field("expNext", &VipInfo::expNext);
}

// Shared by the month and the week card, so a key changed here changes for both.
void MsgUserInfo::UData::MemberInfo::Describe(Fields<MemberInfo>& f) {
    f.Field("isMember", &MemberInfo::isMember)
        .Field("remainDays", &MemberInfo::remainDays)
        .Field("canCheckin", &MemberInfo::canCheckin)
        .Field("isDiscount", &MemberInfo::isDiscount);
}

void MsgUserInfo::UData::Assistance::Describe(Fields<Assistance>& f) {
    f.Field("count", &Assistance::count).Field("limit", &Assistance::limit);
}

// The last members are objects with descriptions of their own. Of all the members, assistance
// alone is declared optional, and its count and limit start at 0. A new member of UData needs a
// line here too, or it keeps its default.
void MsgUserInfo::UData::Describe(Fields<UData>& f) {
    f.Field("email", &UData::email)
        .Field("pdevid", &UData::pdevid)
        .Field("mdevid", &UData::mdevid)
        .Field("isbind", &UData::isbind)
        .Field("snsId", &UData::snsId)
        .Field("name", &UData::name)
        .Field("source", &UData::source)
        .Field("diamond", &UData::diamond)
        .Field("address", &UData::address)
        .Field("sex", &UData::sex)
        .Field("state", &UData::state)
        .Field("payCount", &UData::payCount)
        .Field("snsinfo", &UData::snsinfo)
        .Field("vip", &UData::vip)
        .Field("super_vip", &UData::super_vip)
        .Field("dayang", &UData::dayang)
        .Field("idcardno", &UData::idcardno)
        .Field("phonenumber", &UData::phonenumber)
        .Field("truename", &UData::truename)
        .Field("detect_phonenumber", &UData::detect_phonenumber)
        .Field("lang", &UData::lang)
        .Field("country", &UData::country)
        .Field("signature", &UData::signature)
        .Field("set_name_sum", &UData::set_name_sum)
        .Field("medal", &UData::medal)
        .Field("coupon", &UData::coupon)
        .Field("purl", &UData::purl)
        .Field("beauty", &UData::beauty)
        .Field("charm", &UData::charm)
        .Field("password", &UData::password)
        .Field("myRealName", &UData::myRealName)
        .Field("myCardNo", &UData::myCardNo)
        .Field("wxmpappid", &UData::wxmpappid)
        .Field("conch", &UData::conch)
        .Field("coin", &UData::coin)
        .Field("chip", &UData::chip)
        .Field("isBeauty", &UData::isBeauty)
        .Field("vipInfo", &UData::vipInfo)
        .Field("memberInfo", &UData::memberInfo, MonthMemberInfo)
        .Field("weekMemberInfo", &UData::weekMemberInfo)
        .Optional("assistance", &UData::assistance);
}

// The ids and loc sit directly in "result", next to the "udata" object that holds the account
// itself.
void MsgUserInfo::Describe(Fields<MsgUserInfo>& f) {
    f.In("result")
        .Field("gameId", &MsgUserInfo::gameId)
        .Wide("userId", &MsgUserInfo::userId)
        .Field("loc", &MsgUserInfo::loc)
        .Field("udata", &MsgUserInfo::udata);
}

// Since -1 marks an unchanged currency, 0 is a real total: a diamond of 0 means that none are
// left. Code that uses these values has to test for -1, not for zero.
void MsgChg::Ud::Describe(Fields<Ud>& f) {
    f.Field("chip", &Ud::chip)
        .Field("diamond", &Ud::diamond)
        .Field("coupon", &Ud::coupon)
        .Field("charm", &Ud::charm)
        .Field("conch", &Ud::conch);
}

void MsgChg::Gd::Describe(Fields<Gd>& f) { f.Field("exp", &Gd::exp).Field("level", &Gd::level); }

// Absence has two levels. The optionals ud and gd can be empty as a whole, and a group that is
// there can still hold -1 in single members, so check the optional first and the member after it.
// Item counts go through ItemMembers into a map keyed by item id.
void MsgChg::Describe(Fields<MsgChg>& f) {
    f.In("result")
        .Field("gameId", &MsgChg::gameId)
        .Field("userId", &MsgChg::userId)
        .Field("fish_catch", &MsgChg::fish_catch)
        .Field("ud", &MsgChg::ud)
        .Field("gd", &MsgChg::gd)
        .Optional("itm", &MsgChg::itm, ItemMembers);
}

void MsgUserSetName::Describe(Fields<MsgUserSetName>& f) {
    f.In("result")
        .Field("code", &MsgUserSetName::code)
        .Field("isFree", &MsgUserSetName::isFree)
        .Field("name", &MsgUserSetName::name);
}

void MsgUserSetPurl::Describe(Fields<MsgUserSetPurl>& f) {
    f.In("result")
        .Field("code", &MsgUserSetPurl::code)
        .Field("isUpload", &MsgUserSetPurl::isUpload)
        .Field("purl", &MsgUserSetPurl::purl);
}

void MsgUserSex::Describe(Fields<MsgUserSex>& f) {
    f.In("result").Field("sex", &MsgUserSex::sex).Field("code", &MsgUserSex::code);
}

void MsgUserFreeSetName::Describe(Fields<MsgUserFreeSetName>& f) {
    f.In("result").Field("code", &MsgUserFreeSetName::code);
}

// Base takes over the parent's whole description, including the step into "result". A key added to
// MsgUserSetName is therefore read for this record as well, and the three Personal records below
// work the same way.
void MsgPersonalSetName::Describe(Fields<MsgPersonalSetName>& f) { f.Base<MsgUserSetName>(); }

void MsgPersonalSetHead::Describe(Fields<MsgPersonalSetHead>& f) { f.Base<MsgUserSetPurl>(); }

void MsgPersonalSex::Describe(Fields<MsgPersonalSex>& f) { f.Base<MsgUserSex>(); }

void MsgPersonalFreeSetName::Describe(Fields<MsgPersonalFreeSetName>& f) { f.Base<MsgUserFreeSetName>(); }

void MsgRealNameCert::Describe(Fields<MsgRealNameCert>& f) { f.In("result").Field("code", &MsgRealNameCert::code); }

// StoreLevel is hooked in with Then, so Me changes while the message is being read, before a
// handler can see the finished record.
void MsgVerifyClient::Describe(Fields<MsgVerifyClient>& f) {
    f.In("result").Field("gameId", &MsgVerifyClient::gameId).Wide("userId", &MsgVerifyClient::userId).Then(StoreLevel);
}

// There is no In step, so these keys are expected at the top level of the JSON and not under
// "result" as in most answers above.
void MsgCheckIdentify::Describe(Fields<MsgCheckIdentify>& f) {
    f.Field("verified", &MsgCheckIdentify::verified)
        .Field("is_adult", &MsgCheckIdentify::is_adult)
        .Field("is_holiday", &MsgCheckIdentify::is_holiday)
        .Field("is_limited", &MsgCheckIdentify::is_limited)
        .Field("allow_charge", &MsgCheckIdentify::allow_charge)
        .Field("citizen_id", &MsgCheckIdentify::citizen_id)
        .Field("sex", &MsgCheckIdentify::sex)
        .Field("login_limited_msg", &MsgCheckIdentify::login_limited_msg)
        .Field("charge_limited_msg", &MsgCheckIdentify::charge_limited_msg)
        .Field("age", &MsgCheckIdentify::age)
        .Field("birthday", &MsgCheckIdentify::birthday)
        .Field("online_time", &MsgCheckIdentify::online_time)
        .Field("nextCheckTime", &MsgCheckIdentify::nextCheckTime)
        .Field("pay_limit", &MsgCheckIdentify::pay_limit)
        .Field("month_pay_limit", &MsgCheckIdentify::month_pay_limit)
        .Field("day_amount", &MsgCheckIdentify::day_amount)
        .Field("month_amount", &MsgCheckIdentify::month_amount)
        .Field("remaining_charge", &MsgCheckIdentify::remaining_charge)
        .Field("expires_in", &MsgCheckIdentify::expires_in)
        .Field("login_limited_code", &MsgCheckIdentify::login_limited_code)
        .Field("charge_limited_code", &MsgCheckIdentify::charge_limited_code)
        .Field("limit_time", &MsgCheckIdentify::limit_time)
        .Field("remaining_time", &MsgCheckIdentify::remaining_time)
        .Optional("tips", &MsgCheckIdentify::tips);
}

// The braces hold the wire name under which a record arrives. A record that is described but not
// added here is not known to the table through this function.
void AddAccountRecords(RecordTable& table) {
    // Has no members and no description of its own; that the message arrives is all it says.
    table.Add<MsgBindUser>({"bind_user"});
    table.Add<MsgLogout>({"logout"});
    table.Add<MsgUserInfo>({"user_info"});
    table.Add<MsgChg>({"chg"});
    table.Add<MsgUserSetName>({"user_setName"});
    table.Add<MsgUserSetPurl>({"user_setPurl"});
    table.Add<MsgUserSex>({"user_setSex"});
    table.Add<MsgUserFreeSetName>({"user_freeSetName"});
    // From here on the records are added by type alone, without a wire name. The Personal ones
    // have the same layout as their user_ counterparts above but remain distinct types.
    table.Add<MsgPersonalSetName>();
    table.Add<MsgPersonalSetHead>();
    table.Add<MsgPersonalSex>();
    table.Add<MsgPersonalFreeSetName>();
    table.Add<MsgRealNameCert>();
    table.Add<MsgVerifyClient>();
    table.Add<MsgCheckIdentify>();
}

}  // namespace Fish
