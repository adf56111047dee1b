#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// The guild that a search found; all but empty when it found none.
struct UnionInfoSearch {
    std::string signature;
    int unionId = 0;
    std::string unionName;
    std::string chairManName;
    std::string memNum;  ///< "9/50".

    static void Describe(Fields<UnionInfoSearch>& f);
};

/// A guild of a list.
struct UnionInfo {
    bool isApplied = false;
    std::string signature;
    int unionId = 0;
    std::string unionName;
    std::string chairManName;
    std::string memNum;  ///< "9/50".

    /// Lets a found guild join a list.
    static UnionInfo From(const UnionInfoSearch& found);

    static void Describe(Fields<UnionInfo>& f);
};

/// A member or an applicant.
struct UnionMemberInfo {
    std::string name;
    int64_t id = 0;
    std::string icon;
    int level = 0;
    int vipLevel = 0;
    int isOnline = 0;
    int64_t unionRoomId = 0;

    static void Describe(Fields<UnionMemberInfo>& f);
};

/// A line of the guild's chat.
struct UnionMsg {
    int timeStamp = 0;
    std::string speakerName;
    int64_t speakerId = 0;
    std::string content;

    /// A line travels as a text that holds a JSON array.
    static UnionMsg Parse(std::string_view line);

    static void Describe(Fields<UnionMsg>& f);
};

/// What the replies about one guild have in common.
struct MsgUnionReply : MsgBase {
    int code = 0;
    int unionId = 0;

    static void Describe(Fields<MsgUnionReply>& f);
};

/// "fish_union_list": a page of guilds.
struct MsgUnionList : MsgBase {
    int pageNum = 0;
    std::vector<UnionInfo> unionList;

    static void Describe(Fields<MsgUnionList>& f);
};

/// "fish_union_search": the answer to a search.
struct MsgUnionSearch : MsgBase {
    UnionInfoSearch info;

    static void Describe(Fields<MsgUnionSearch>& f);
};

/// "fish_union_unionCanApply": whether the guild takes applications.
struct MsgUnionApplyData : MsgUnionReply {
    static void Describe(Fields<MsgUnionApplyData>& f);
};

/// "fish_union_apply": the answer to an application.
struct MsgUnionApply : MsgUnionReply {
    static void Describe(Fields<MsgUnionApply>& f);
};

/// "fish_union_applyList": the guild's applicants.
struct MsgUnionApplyList : MsgUnionReply {
    std::vector<UnionMemberInfo> applyList;

    static void Describe(Fields<MsgUnionApplyList>& f);
};

/// "fish_union_applyAccept": the answer to accepting an applicant.
struct MsgUnionApplyAccept : MsgUnionReply {
    int64_t acUserId = 0;

    static void Describe(Fields<MsgUnionApplyAccept>& f);
};

/// "fish_union_applyRefused": the answer to refusing an applicant.
struct MsgUnionApplyRefuse : MsgUnionReply {
    int64_t rfUserId = 0;

    static void Describe(Fields<MsgUnionApplyRefuse>& f);
};

/// "fish_union_unionApplyAccepted": the player's application is accepted.
struct MsgUnionApplyAccepted : MsgBase {
    int code = 0;
    int unionId = 0;

    static void Describe(Fields<MsgUnionApplyAccepted>& f);
};

/// "fish_union_create": the answer to founding a guild.
struct MsgUnionCreate : MsgUnionReply {
    static void Describe(Fields<MsgUnionCreate>& f);
};

/// "fish_union_quit": the answer to leaving the guild.
struct MsgUnionQuit : MsgUnionReply {
    static void Describe(Fields<MsgUnionQuit>& f);
};

/// "fish_union_dismiss": the answer to dismissing a member.
struct MsgUnionDismiss : MsgUnionReply {
    int64_t dismissUserId = 0;

    static void Describe(Fields<MsgUnionDismiss>& f);
};

/// "fish_union_unionDismissed": the player is dismissed.
struct MsgUnionDismissed : MsgBase {};

/// "fish_union_unionTransfer": the answer to handing the guild over.
struct MsgUnionTransfer : MsgUnionReply {
    int64_t desUserId = 0;

    static void Describe(Fields<MsgUnionTransfer>& f);
};

/// "fish_union_setUnionSignature": the answer to changing the motto.
struct MsgUnionSetSignature : MsgUnionReply {
    static void Describe(Fields<MsgUnionSetSignature>& f);
};

/// "fish_union_enterUnionRoom": the answer to entering a guild room.
struct MsgUnionEnterRoom : MsgUnionReply {
    static void Describe(Fields<MsgUnionEnterRoom>& f);
};

/// "fish_union_listUnionRoom": the guild's rooms.
struct MsgUnionRoomList : MsgUnionReply {
    engine::OrderedMap<std::string, std::vector<std::string>> rooms;

    static void Describe(Fields<MsgUnionRoomList>& f);
};

/// "fish_union_unionInfo": the player's own guild.
struct MsgUnionInfo : MsgBase {
    int unionId = 0;
    std::string unionName;
    std::string chairManName;
    int64_t chairManId = 0;
    int memNum = 0;
    int iconNum = 0;
    std::vector<UnionMemberInfo> membersInfo;
    std::vector<UnionMsg> unionMsgs;  ///< Oldest first.
    int chatCount = 0;
    std::string unionSig;
    int applyStat = 0;
    bool hasBankPwd = false;
    bool ownBank = false;

    static void Describe(Fields<MsgUnionInfo>& f);
};

/// "fish_union_chat": the guild's chat.
struct MsgUnionChat : MsgBase {
    int code = 0;
    int chatCountLeft = 0;
    std::vector<UnionMsg> unionMsgs;  ///< Oldest first.

    static void Describe(Fields<MsgUnionChat>& f);
};

/// "fish_union_bankInfo": the guild's bank.
struct MsgUnionBankInfo : MsgBase {
    int code = 0;
    engine::OrderedMap<int, int> items;  ///< Count by item id.
    int leftStoreCount = 0;
    int leftConsumeCount = 0;
    bool hasBankPwd = false;

    static void Describe(Fields<MsgUnionBankInfo>& f);
};

/// "fish_union_bankStore": the answer to a deposit.
struct MsgUnionBankStore : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgUnionBankStore>& f);
};

/// "fish_union_bankStoreWithoutPwd": the answer to a deposit without a password.
struct MsgUnionBankStoreNoPwd : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgUnionBankStoreNoPwd>& f);
};

/// "fish_union_bankConsume": the answer to a withdrawal.
struct MsgUnionBankConsume : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgUnionBankConsume>& f);
};

/// "fish_union_bankConsumeWithoutPwd": the answer to a withdrawal without a password.
struct MsgUnionBankConsumeNoPwd : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgUnionBankConsumeNoPwd>& f);
};

/// "fish_union_setBankPwd": the answer to setting the bank's password.
struct MsgUnionSetBankPwd : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgUnionSetBankPwd>& f);
};

/// "fish_union_reSetBankPwd": the answer to changing the bank's password.
struct MsgUnionReSetBankPwd : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgUnionReSetBankPwd>& f);
};

/// "fish_union_closeBankPwd": the answer to removing the bank's password.
struct MsgUnionClosePwd : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgUnionClosePwd>& f);
};

/// "fish_union_verifyPwd": whether the bank's password was right.
struct MsgUnionVerifyPwd : MsgBase {
    int code = 0;

    static void Describe(Fields<MsgUnionVerifyPwd>& f);
};

}  // namespace Fish
