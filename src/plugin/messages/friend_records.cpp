#include "plugin/messages/friend_records.h"

#include "plugin/messages/record_table.h"

namespace Fish {

using namespace Wire;

namespace {

using Friends = MsgFriendsReadFriends::Friends;
using Notices = std::vector<MsgFriendsReadInfo::Info>;

constexpr const char* kSides[] = {"new", "old"};

Friends Applicant(const Json& in) {
    auto applicant = ReadAs<Friends>(in);
    applicant.isPraised = applicant.hasNewMsg = 0;
    return applicant;
}

std::map<std::string, std::vector<Friends>> Applicants(const Json& in) {
    std::map<std::string, std::vector<Friends>> applicants;
    for (const char* side : kSides) ReadValue(At(in, side), applicants[side], Applicant);
    return applicants;
}

std::map<std::string, Notices> NoticesIfAny(const Json& in) {
    std::map<std::string, Notices> notices;
    for (const char* side : kSides) {
        if (!Elements(in, side).empty()) ReadValue(in[side], notices[side]);
    }
    return notices;
}

}  // namespace

void MsgFriendsReply::Describe(Fields<MsgFriendsReply>& f) {
    f.In("result")
        .Field("action", &MsgFriendsReply::action)
        .Field("gameId", &MsgFriendsReply::gameId)
        .Wide("userId", &MsgFriendsReply::userId)
        .Field("code", &MsgFriendsReply::code);
}

void MsgFriendsOpen::Describe(Fields<MsgFriendsOpen>& f) {
    f.Base<MsgFriendsReply>()
        .In("result")
        .Field("newApplicants", &MsgFriendsOpen::newApplicants)
        .Field("newInfo", &MsgFriendsOpen::newInfo);
}

void MsgFriendsReadFriends::Friends::Describe(Fields<Friends>& f) {
    f.Field("name", &Friends::name)
        .Field("icon", &Friends::icon)
        .Field("exp", &Friends::exp)
        .Field("vip_level", &Friends::vip_level)
        .Field("is_member", &Friends::is_member)
        .Field("isOnline", &Friends::isOnline)
        .Wide("userId", &Friends::userId)
        .Field("isPraised", &Friends::isPraised)
        .Field("hasNewMsg", &Friends::hasNewMsg)
        .Field("applyMsg", &Friends::applyMsg);
}

void MsgFriendsReadFriends::Describe(Fields<MsgFriendsReadFriends>& f) {
    f.Base<MsgFriendsReply>()
        .In("result")
        .Field("maxCount", &MsgFriendsReadFriends::maxCount)
        .Field("maxPraiseCount", &MsgFriendsReadFriends::maxPraiseCount)
        .Field("praiseLeftCount", &MsgFriendsReadFriends::praiseLeftCount)
        .Field("declineApply", &MsgFriendsReadFriends::declineApply)
        .Field("friends", &MsgFriendsReadFriends::friends);
}

void MsgFriendsReadApplicants::Describe(Fields<MsgFriendsReadApplicants>& f) {
    f.Base<MsgFriendsReply>()
        .In("result")
        .Field("declineApply", &MsgFriendsReadApplicants::declineApply)
        .Field("applicants", &MsgFriendsReadApplicants::applicants, Applicants);
}

void MsgFriendsReadInfo::Info::Gifts::Describe(Fields<Gifts>& f) {
    f.Field("count", &Gifts::count).Field("name", &Gifts::name);
}

void MsgFriendsReadInfo::Info::Describe(Fields<Info>& f) {
    f.Field("name", &Info::name)
        .Field("icon", &Info::icon)
        .Field("exp", &Info::exp)
        .Field("vip_level", &Info::vip_level)
        .Field("is_membei", &Info::is_membei)
        .Field("isOnline", &Info::isOnline)
        .Wide("userId", &Info::userId)
        .Field("ts", &Info::ts)
        .Field("infoId", &Info::infoId)
        .Field("isGiftsGot", &Info::isGiftsGot)
        .Optional("gifts", &Info::gifts);
}

void MsgFriendsReadInfo::Describe(Fields<MsgFriendsReadInfo>& f) {
    f.Base<MsgFriendsReply>()
        .In("result")
        .Field("declineApply", &MsgFriendsReadInfo::declineApply)
        .Field("info", &MsgFriendsReadInfo::info, NoticesIfAny);
}

void MsgFriendsPraise::Rewards::Describe(Fields<Rewards>& f) {
    f.Field("name", &Rewards::name).Field("count", &Rewards::count);
}

void MsgFriendsPraise::Describe(Fields<MsgFriendsPraise>& f) {
    f.Base<MsgFriendsReply>()
        .In("result")
        .Field("praiseLeftCount", &MsgFriendsPraise::praiseLeftCount)
        .Field("rewards", &MsgFriendsPraise::rewards)
        .Field("objectUsers", &MsgFriendsPraise::objectUsers);
}

void MsgFriendsGetAllMsg::Msgs::Describe(Fields<Msgs>& f) {
    f.Wide("src", &Msgs::src)
        .Wide("dest", &Msgs::dest)
        .Field("msg", &Msgs::msg)
        .Field("timestamp", &Msgs::timestamp)
        .Field("isFace", &Msgs::isFace);
}

void MsgFriendsGetAllMsg::Describe(Fields<MsgFriendsGetAllMsg>& f) {
    f.Base<MsgFriendsReply>()
        .In("result")
        .Wide("desUserId", &MsgFriendsGetAllMsg::desUserId)
        .Field("msgs", &MsgFriendsGetAllMsg::msgs);
}

void MsgFriendsSendMsg::Msg::Describe(Fields<Msg>& f) {
    f.Wide("src", &Msg::src)
        .Wide("dest", &Msg::dest)
        .Field("msg", &Msg::msg)
        .Field("timestamp", &Msg::timestamp)
        .Field("isFace", &Msg::isFace)
        .Field("rmTimestamp", &Msg::rmTimestamp);
}

void MsgFriendsSendMsg::Describe(Fields<MsgFriendsSendMsg>& f) {
    f.Base<MsgFriendsReply>()
        .In("result")
        .Wide("desUserId", &MsgFriendsSendMsg::desUserId)
        .Field("msg", &MsgFriendsSendMsg::msg);
}

void MsgFriendsNotifyNewmsg::Describe(Fields<MsgFriendsNotifyNewmsg>& f) {
    f.Base<MsgFriendsReply>()
        .In("result")
        .Wide("fromUserId", &MsgFriendsNotifyNewmsg::fromUserId)
        .Field("msg", &MsgFriendsNotifyNewmsg::msg);
}

void MsgFriendsReadMsg::Describe(Fields<MsgFriendsReadMsg>& f) {
    f.Base<MsgFriendsReply>().In("result").Wide("desUserId", &MsgFriendsReadMsg::desUserId);
}

void MsgInviteRewardInfo::Describe(Fields<MsgInviteRewardInfo>& f) {
    f.In("result")
        .Field("gameId", &MsgInviteRewardInfo::gameId)
        .Field("code", &MsgInviteRewardInfo::code)
        .Field("giftId", &MsgInviteRewardInfo::giftId)
        .Field("inviteesNum", &MsgInviteRewardInfo::inviteesNum)
        .Field("seatId", &MsgInviteRewardInfo::seatId)
        .Field("fromUserName", &MsgInviteRewardInfo::fromUserName)
        .Field("rewardType", &MsgInviteRewardInfo::rewardType);
}

void AddFriendRecords(RecordTable& table) {
    table.Add<MsgFriendsReply>();
    table.Add<MsgFriendsOpen>({"friends_open"});
    table.Add<MsgFriendsReadFriends>({"friends_read_friends"});
    table.Add<MsgFriendsReadApplicants>({"friends_read_applicants"});
    table.Add<MsgFriendsReadInfo>({"friends_read_info"});
    table.Add<MsgFriendsPraise>({"friends_praise"});
    table.Add<MsgFriendsGetAllMsg>({"friends_get_allmsg"});
    table.Add<MsgFriendsSendMsg>({"friends_send_msg"});
    table.Add<MsgFriendsNotifyNewmsg>({"friends_notify_newmsg"});
    table.Add<MsgFriendsReadMsg>();
    table.Add<MsgInviteRewardInfo>({"friends_inviteReward"});
}

}  // namespace Fish
