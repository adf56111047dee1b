#pragma once

#include <map>
#include <string>
#include <vector>

#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// "message_list", "message_read": the mailbox.
struct MsgMail : MsgBase {
    /// A mail.
    struct Msgs {
        /// What a mail carries.
        struct Attachment {
            /// An attached reward.
            struct Assets {
                std::string itemId;  ///< A reward name.
                int64_t count = 0;

                static void Describe(Fields<Assets>& f);
            };

            std::string typeId;
            std::string eventid;
            int eventparam = 0;
            int create_time = 0;
            bool is_present = false;
            std::vector<Assets> assets;

            static void Describe(Fields<Attachment>& f);
        };

        int gameid = 0;
        std::string time;
        std::string text;
        std::string from;
        int isRead = -1;
        int id = 0;
        int isReceived = -1;
        std::map<std::string, Attachment> attachment;  ///< Under "attachment", if any.

        static void Describe(Fields<Msgs>& f);
    };

    std::string action;
    int typeId = 0;
    int recvCnt = 0;
    int msgCnt = 0;
    int readid = 0;
    int code = -1;
    std::vector<Msgs> msgs;

    static void Describe(Fields<MsgMail>& f);
};

/// "message_receive": the answer to claiming an attachment.
struct MsgMailReceive : MsgBase {
    int code = 0;
    std::string action;
    std::vector<MsgGiftItem> msgGiftItems;

    static void Describe(Fields<MsgMailReceive>& f);
};

}  // namespace Fish
