#pragma once

#include <map>
#include <string>
#include <vector>

#include "plugin/messages/msg_base.h"

namespace Fish {

/// What the replies about friends have in common.
struct MsgFriendsReply : MsgBase {
    std::string action;
    int gameId = 0;
    int64_t userId = 0;
    int code = 0;

    static void Describe(Fields<MsgFriendsReply>& f);
};

/// "friends_open": what is new among the friends.
struct MsgFriendsOpen : MsgFriendsReply {
    int newApplicants = 0;
    int newInfo = 0;

    static void Describe(Fields<MsgFriendsOpen>& f);
};

/// "friends_read_friends": the friends.
struct MsgFriendsReadFriends : MsgFriendsReply {
    /// A friend or an applicant.
    struct Friends {
        std::string name;
        std::string icon;
        int exp = 0;
        int vip_level = 0;
        int is_member = 0;
        int isOnline = 0;
        int64_t userId = 0;
        int isPraised = 0;
        int hasNewMsg = 0;
        std::string applyMsg;

        static void Describe(Fields<Friends>& f);
    };

    int maxCount = 0;
    int maxPraiseCount = 0;
    int praiseLeftCount = 0;
    int declineApply = 0;
    std::vector<Friends> friends;

    static void Describe(Fields<MsgFriendsReadFriends>& f);
};

/// "friends_read_applicants": who wants to be a friend.
struct MsgFriendsReadApplicants : MsgFriendsReply {
    bool declineApply = false;
    std::map<std::string, std::vector<MsgFriendsReadFriends::Friends>> applicants;  ///< "new" and "old", always both.

    static void Describe(Fields<MsgFriendsReadApplicants>& f);
};

/// "friends_read_info": the notices from friends.
struct MsgFriendsReadInfo : MsgFriendsReply {
    /// A notice.
    struct Info {
        /// A gift that comes with it.
        struct Gifts {
            int count = 0;
            std::string name;

            static void Describe(Fields<Gifts>& f);
        };

        std::string name;
        std::string icon;
        int exp = 0;
        int vip_level = 0;
        int is_membei = 0;
        int isOnline = 0;
        int64_t userId = 0;
        int ts = 0;
        std::string infoId;
        int isGiftsGot = 1;
        std::vector<Gifts> gifts;

        static void Describe(Fields<Info>& f);
    };

    bool declineApply = false;
    std::map<std::string, std::vector<Info>> info;  ///< "new" and "old", each only when it has notices.

    static void Describe(Fields<MsgFriendsReadInfo>& f);
};

/// "friends_praise": the answer to praising friends.
struct MsgFriendsPraise : MsgFriendsReply {
    /// A reward for it.
    struct Rewards {
        std::string name;
        int count = 0;

        static void Describe(Fields<Rewards>& f);
    };

    int praiseLeftCount = 0;
    std::vector<Rewards> rewards;
    std::vector<int64_t> objectUsers;

    static void Describe(Fields<MsgFriendsPraise>& f);
};

/// "friends_get_allmsg": the conversation with a friend.
struct MsgFriendsGetAllMsg : MsgFriendsReply {
    /// A private message.
    struct Msgs {
        int64_t src = 0;
        int64_t dest = 0;
        std::string msg;
        int timestamp = 0;
        int isFace = 0;

        static void Describe(Fields<Msgs>& f);
    };

    int64_t desUserId = 0;
    std::vector<Msgs> msgs;

    static void Describe(Fields<MsgFriendsGetAllMsg>& f);
};

/// "friends_send_msg": the answer to a private message.
struct MsgFriendsSendMsg : MsgFriendsReply {
    /// The message as it was stored.
    struct Msg {
        int64_t src = 0;
        int64_t dest = 0;
        std::string msg;
        int timestamp = 0;
        int isFace = 0;
        int rmTimestamp = 0;

        static void Describe(Fields<Msg>& f);
    };

    int64_t desUserId = 0;
    Msg msg;

    static void Describe(Fields<MsgFriendsSendMsg>& f);
};

/// "friends_notify_newmsg": a private message arrives.
struct MsgFriendsNotifyNewmsg : MsgFriendsReply {
    using Msg = MsgFriendsGetAllMsg::Msgs;

    int64_t fromUserId = 0;
    Msg msg;

    static void Describe(Fields<MsgFriendsNotifyNewmsg>& f);
};

/// A conversation is marked as read.
struct MsgFriendsReadMsg : MsgFriendsReply {
    int64_t desUserId = 0;

    static void Describe(Fields<MsgFriendsReadMsg>& f);
};

/// "friends_inviteReward": the reward for an invitation.
struct MsgInviteRewardInfo : MsgBase {
    int gameId = 0;
    int code = 0;
    int giftId = 0;
    int inviteesNum = 0;
    int seatId = 0;
    std::string fromUserName;
    std::string rewardType;

    static void Describe(Fields<MsgInviteRewardInfo>& f);
};

}  // namespace Fish
