/*
 * Receives the server's mail replies, keeps the latest record in one shared Mail object and
 * announces it through events. List and read replies share a handler and are told apart by their
 * action. A collect reply isn't stored; it shows the reward and requests a new list, which then
 * comes back through SetMailData.
 */
#include "plugin/lobby/mail/mail.h"

#include "engine/scene/registry.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/mail_requests.h"

namespace Fish {
namespace {

void OnMsgMailMessage(std::shared_ptr<const MsgMail> message) { Mail::Inst()->SetMailData(std::move(message)); }

// The popup credits the items as the player sees them; the next list shows the mail as collected.
void OnMsgMailMessageReceive(const MsgMailReceive& message) {
    if (!message.msgGiftItems.empty()) GameReward::Inst().ShowReward(message.msgGiftItems, std::nullopt, false);
    NetSender::RequestMailInfo();
}

}  // namespace

void Mail::Describe(Class<Mail>& c) {
    c.StaticProperty("Inst", &Inst).RuntimeField("isShowMailView", &Mail::isShowMailView);
}

const std::shared_ptr<Mail>& Mail::Inst() {
    static const auto inst = std::make_shared<Mail>();
    return inst;
}

// The record is stored before any event goes out, because the listeners read it back from mailData
// rather than from the event.
void Mail::SetMailData(std::shared_ptr<const MsgMail> message) {
    mailData = std::move(message);
    if (mailData->action == "list") {
        if (!isShowMailView) {
            EventCenter::Trigger(Events::EVT_POPUP_MAIL_VIEW);
        } else {
            EventCenter::Trigger(Events::EVT_MAIL_LIST, mailData->readid);
        }
    } else if (mailData->action == "read") {
        EventCenter::Trigger(Events::EVT_READ_MAIL, mailData->readid);
    }
}

// Returns a copy, so the result stays valid when a later reply replaces the record.
std::optional<MsgMail::Msgs> Mail::GetMailInfo(int mailId) const {
    if (!mailData) return std::nullopt;
    for (const MsgMail::Msgs& mail : mailData->msgs) {
        if (mail.id == mailId) return mail;
    }
    return std::nullopt;
}

void InitMailHandlers() {
    NetCenter::Listen(Messages::message_list, OnMsgMailMessage);
    NetCenter::Listen(Messages::message_read, OnMsgMailMessage);
    NetCenter::Listen(Messages::message_receive, OnMsgMailMessageReceive);
}

}  // namespace Fish
