#pragma once

#include <memory>
#include <optional>

#include "plugin/core/prelude.h"
#include "plugin/messages/mail_records.h"

namespace engine {
template <class T>
class Class;
}

namespace Fish {

/// The player's mailbox as the server last sent it. The client keeps no mail of its own: each list or read reply
/// replaces the whole record.
class Mail {
public:
    static void Describe(Class<Mail>& c);
    static const std::shared_ptr<Mail>& Inst();

    /// A list reply opens the window when it is closed, and refreshes it when it is open.
    void SetMailData(std::shared_ptr<const MsgMail> message);
    /// None when no record is stored or it has no such mail.
    std::optional<MsgMail::Msgs> GetMailInfo(int mailId) const;

    std::shared_ptr<const MsgMail> mailData;
    bool isShowMailView = false;
};

/// Connects the mail replies to the model and the reward popup.
void InitMailHandlers();

}  // namespace Fish
