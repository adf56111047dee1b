/*
 * Describes how guild messages and the records nested in them are read, and registers the messages
 * by name. Much of a guild's data is packed into one '#'-joined text, so those members are marked
 * Unread and filled by a reader given to Then. Chat is packed too: ChatByTime parses each line
 * through UnionMsg::Parse and sorts the result, for both the guild's own info and the chat
 * message. Most answers about one guild build on MsgUnionReply and add at most one member of their
 * own.
 */
#include "plugin/messages/union_records.h"

#include <algorithm>

#include "engine/base/text.h"
#include "plugin/messages/record_table.h"

namespace Fish {

using namespace Wire;

namespace {

/// A guild is described by one text of these parts, joined by '#'.
enum BasePart { kId, kName, kChairManName, kChairManId, kMemberCount, kIcon, kPartCount };

// The parts are addressed by position, so BasePart must list them in the order of the text.
// "7#Reef#Chair#1001#9#3" gives id 7, name "Reef", chairman "Chair" with id 1001, 9 members and
// icon 3.
std::vector<std::string> BaseParts(const Json& in, std::string_view key) {
    return Split(MsgBase::String(in, key), '#');
}

// Serves UnionInfo and UnionInfoSearch alike, which works as long as both have these four members
// under the same names. The member count stays a text for display: "9" becomes "9/50". The highest
// part used is kMemberCount, so a text with fewer than five parts makes `at` throw; the icon may
// be missing.
template <class Guild>
void ReadListedGuild(Guild& guild, const Json& in) {
    const std::vector<std::string> parts = BaseParts(in, "base");
    guild.unionId = ParseInt(parts.at(kId));
    guild.unionName = parts.at(kName);
    guild.chairManName = parts.at(kChairManName);
    guild.memNum = parts.at(kMemberCount) + "/50";
}

// A search without a result is no error: with fewer than six parts the guild keeps its defaults,
// where ReadListedGuild alone would throw. The test asks for all parts, so a text of five, enough
// for a listed guild, is also skipped here.
void ReadFoundGuild(UnionInfoSearch& guild, const Json& in) {
    if (BaseParts(in, "base").size() >= kPartCount) ReadListedGuild(guild, in);
}

// Unlike the listed guilds, this one needs all six parts, and a shorter text throws. The member
// count becomes a number here, without "/50", and the chairman's id is parsed with 64 bits. The id
// part is left alone, as MsgUnionInfo reads unionId from a key of its own.
void ReadOwnGuild(MsgUnionInfo& guild, const Json& in) {
    const std::vector<std::string> parts = BaseParts(in, "unionBaseInfo");
    guild.unionName = parts.at(kName);
    guild.chairManName = parts.at(kChairManName);
    guild.chairManId = ParseInt64(parts.at(kChairManId));
    guild.memNum = ParseInt(parts.at(kMemberCount));
    guild.iconNum = ParseInt(parts.at(kIcon));
}

// Each element must be a text that itself holds JSON; an array put there directly makes TextOf
// throw.
std::vector<UnionMsg> ChatByTime(const Json& lines) {
    std::vector<UnionMsg> chat;
    for (const Json& line : Elements(lines)) chat.push_back(UnionMsg::Parse(TextOf(line)));
    // The sort is stable, so lines of the same second keep the order in which they were sent:
    // times 20, 10, 20 become 10, 20, 20 with the first 20 still ahead of the other.
    std::ranges::stable_sort(chat, {}, &UnionMsg::timeStamp);
    return chat;
}

}  // namespace

UnionInfo UnionInfo::From(const UnionInfoSearch& found) {
    // The values go by position and must follow the order of UnionInfo's members. Swapping the two
    // names would still compile. A search carries no isApplied, so the guild enters the list as
    // not applied for.
    return {false, found.signature, found.unionId, found.unionName, found.chairManName, found.memNum};
}

// The line is parsed as JSON first, then read by position: `[1700, "Ann", 42, "hi"]` gives the
// time 1700, the speaker "Ann" with id 42, and the content "hi".
UnionMsg UnionMsg::Parse(std::string_view line) { return ReadAs<UnionMsg>(Json::Parse(line)); }

void UnionInfoSearch::Describe(Fields<UnionInfoSearch>& f) {
    // Only the signature has a key of its own. The four Unread members come out of "base" through
    // ReadFoundGuild, which tolerates a short text.
    f.Field("signature", &UnionInfoSearch::signature, "sig")
        .Unread("unionId", &UnionInfoSearch::unionId)
        .Unread("unionName", &UnionInfoSearch::unionName)
        .Unread("chairManName", &UnionInfoSearch::chairManName)
        .Unread("memNum", &UnionInfoSearch::memNum)
        .Then(ReadFoundGuild)
        .Static("New", &ReadAs<UnionInfoSearch>);
}

void UnionInfo::Describe(Fields<UnionInfo>& f) {
    // The signature's key differs from that of a search, "unionSigContent" against "sig". A listed
    // guild must be complete, hence ReadListedGuild without the check for size.
    f.Field("isApplied", &UnionInfo::isApplied)
        .Field("signature", &UnionInfo::signature, "unionSigContent")
        .Unread("unionId", &UnionInfo::unionId)
        .Unread("unionName", &UnionInfo::unionName)
        .Unread("chairManName", &UnionInfo::chairManName)
        .Unread("memNum", &UnionInfo::memNum)
        .Then(ReadListedGuild<UnionInfo>)
        .Static("New", &ReadAs<UnionInfo>)
        .Static("From", &UnionInfo::From);
}

void UnionMemberInfo::Describe(Fields<UnionMemberInfo>& f) {
    f.Field("name", &UnionMemberInfo::name)
        .Wide("id", &UnionMemberInfo::id, "userId")
        .Field("icon", &UnionMemberInfo::icon)
        .Field("level", &UnionMemberInfo::level)
        .Field("vipLevel", &UnionMemberInfo::vipLevel, "vip_level")
        .Field("isOnline", &UnionMemberInfo::isOnline)
        .Field("unionRoomId", &UnionMemberInfo::unionRoomId)
        .Static("New", &ReadAs<UnionMemberInfo>);
}

void UnionMsg::Describe(Fields<UnionMsg>& f) {
    // The keys are positions in an array, so their order is the protocol's and must not follow a
    // reordering of the members.
    f.Direct("timeStamp", &UnionMsg::timeStamp, "[0]")
        .Direct("speakerName", &UnionMsg::speakerName, "[1]")
        .Direct("speakerId", &UnionMsg::speakerId, "[2]")
        .Direct("content", &UnionMsg::content, "[3]")
        .Static("New", &UnionMsg::Parse);
}

void MsgUnionReply::Describe(Fields<MsgUnionReply>& f) {
    // The types derived from this one pull in both fields with Base and then name "result" again
    // for what they add.
    f.In("result").Field("code", &MsgUnionReply::code).Field("unionId", &MsgUnionReply::unionId);
}

void MsgUnionList::Describe(Fields<MsgUnionList>& f) {
    f.In("result").Field("pageNum", &MsgUnionList::pageNum).Field("unionList", &MsgUnionList::unionList, "unionInfos");
}

void MsgUnionSearch::Describe(Fields<MsgUnionSearch>& f) {
    f.In("result").Field("info", &MsgUnionSearch::info, "unionInfo");
}

void MsgUnionApplyData::Describe(Fields<MsgUnionApplyData>& f) { f.Base<MsgUnionReply>(); }

void MsgUnionApply::Describe(Fields<MsgUnionApply>& f) { f.Base<MsgUnionReply>(); }

void MsgUnionApplyList::Describe(Fields<MsgUnionApplyList>& f) {
    f.Base<MsgUnionReply>().In("result").Field("applyList", &MsgUnionApplyList::applyList, "applyUsersInfo");
}

void MsgUnionApplyAccept::Describe(Fields<MsgUnionApplyAccept>& f) {
    f.Base<MsgUnionReply>().In("result").Wide("acUserId", &MsgUnionApplyAccept::acUserId);
}

void MsgUnionApplyRefuse::Describe(Fields<MsgUnionApplyRefuse>& f) {
    f.Base<MsgUnionReply>().In("result").Wide("rfUserId", &MsgUnionApplyRefuse::rfUserId);
}

void MsgUnionApplyAccepted::Describe(Fields<MsgUnionApplyAccepted>& f) {
    // Only unionId is read from this message. The code is Unread and nothing here fills it, so it
    // keeps its default of 0.
    f.In("result").Unread("code", &MsgUnionApplyAccepted::code).Field("unionId", &MsgUnionApplyAccepted::unionId);
}

void MsgUnionCreate::Describe(Fields<MsgUnionCreate>& f) { f.Base<MsgUnionReply>(); }

void MsgUnionQuit::Describe(Fields<MsgUnionQuit>& f) { f.Base<MsgUnionReply>(); }

void MsgUnionDismiss::Describe(Fields<MsgUnionDismiss>& f) {
    f.Base<MsgUnionReply>().In("result").Wide("dismissUserId", &MsgUnionDismiss::dismissUserId);
}

void MsgUnionTransfer::Describe(Fields<MsgUnionTransfer>& f) {
    f.Base<MsgUnionReply>().In("result").Wide("desUserId", &MsgUnionTransfer::desUserId);
}

void MsgUnionSetSignature::Describe(Fields<MsgUnionSetSignature>& f) { f.Base<MsgUnionReply>(); }

void MsgUnionEnterRoom::Describe(Fields<MsgUnionEnterRoom>& f) { f.Base<MsgUnionReply>(); }

void MsgUnionRoomList::Describe(Fields<MsgUnionRoomList>& f) {
    f.Base<MsgUnionReply>().In("result").Field("rooms", &MsgUnionRoomList::rooms, "unionRooms");
}

void MsgUnionInfo::Describe(Fields<MsgUnionInfo>& f) {
    // ReadOwnGuild fills the five Unread members from "unionBaseInfo", which lies beside unionId
    // under "result".
    f.In("result")
        .Field("unionId", &MsgUnionInfo::unionId)
        .Unread("unionName", &MsgUnionInfo::unionName)
        .Unread("chairManName", &MsgUnionInfo::chairManName)
        .Unread("chairManId", &MsgUnionInfo::chairManId)
        .Unread("memNum", &MsgUnionInfo::memNum)
        .Unread("iconNum", &MsgUnionInfo::iconNum)
        .Then(ReadOwnGuild)
        .Field("membersInfo", &MsgUnionInfo::membersInfo)
        .Field("unionMsgs", &MsgUnionInfo::unionMsgs, "msgs", ChatByTime)
        .Field("chatCount", &MsgUnionInfo::chatCount)
        .Field("unionSig", &MsgUnionInfo::unionSig)
        .Field("applyStat", &MsgUnionInfo::applyStat)
        .Field("hasBankPwd", &MsgUnionInfo::hasBankPwd)
        .Field("ownBank", &MsgUnionInfo::ownBank);
}

void MsgUnionChat::Describe(Fields<MsgUnionChat>& f) {
    // The order matters: StopUnlessZero tests the code, so the code has to be read before it. With
    // a code other than 0, chatCountLeft is still read, but "allMsg" is not touched and unionMsgs
    // stays empty.
    f.In("result")
        .Field("code", &MsgUnionChat::code)
        .Field("chatCountLeft", &MsgUnionChat::chatCountLeft)
        .StopUnlessZero(&MsgUnionChat::code)
        .Field("unionMsgs", &MsgUnionChat::unionMsgs, "allMsg", ChatByTime);
}

void AddUnionRecords(RecordTable& table) {
    // MsgUnionReply is only a base for other records, so it is added without a message name.
    table.Add<MsgUnionReply>();
    table.Add<MsgUnionList>({"fish_union_list"});
    table.Add<MsgUnionSearch>({"fish_union_search"});
    table.Add<MsgUnionApplyData>({"fish_union_unionCanApply"});
    table.Add<MsgUnionApply>({"fish_union_apply"});
    table.Add<MsgUnionApplyList>({"fish_union_applyList"});
    table.Add<MsgUnionApplyAccept>({"fish_union_applyAccept"});
    table.Add<MsgUnionApplyRefuse>({"fish_union_applyRefused"});
    table.Add<MsgUnionApplyAccepted>({"fish_union_unionApplyAccepted"});
    table.Add<MsgUnionCreate>({"fish_union_create"});
    table.Add<MsgUnionQuit>({"fish_union_quit"});
    table.Add<MsgUnionDismiss>({"fish_union_dismiss"});
    table.Add<MsgUnionDismissed>({"fish_union_unionDismissed"});
    table.Add<MsgUnionTransfer>({"fish_union_unionTransfer"});
    table.Add<MsgUnionSetSignature>({"fish_union_setUnionSignature"});
    table.Add<MsgUnionEnterRoom>({"fish_union_enterUnionRoom"});
    table.Add<MsgUnionRoomList>({"fish_union_listUnionRoom"});
    table.Add<MsgUnionInfo>({"fish_union_unionInfo"});
    table.Add<MsgUnionChat>({"fish_union_chat"});
}

}  // namespace Fish
