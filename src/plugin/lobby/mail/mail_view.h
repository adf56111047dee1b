#pragma once

#include <string>
#include <vector>

#include "plugin/core/events/subscriptions.h"
#include "plugin/core/ui/window_base.h"
#include "plugin/messages/mail_records.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace Fish {

/// One row of the mail list. Rows restyle themselves when any mail is chosen.
class MailItem : public Component {
public:
    static void Describe(Class<MailItem>& c);

    void SetData(const MsgMail::Msgs& mail, int selectedMailId);
    void OnBtnItem();

    Ref<Button> btnItem;
    Ref<Node> attachment;
    Ref<Image> icon;
    Ref<Text> labMailName, labMailTime;
    int mailId = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMailSelected(int selectedMailId);
    void SetSelected(bool selected);

    Subscriptions events_;
};

/// The mailbox window: the list on the left, the chosen mail with its attachments on the right. Choosing a mail is
/// what marks it read; every reply redraws the panel.
class MailView : public WindowBase {
public:
    static void Describe(Class<MailView>& c);
    /// Opens the window, unless it is open.
    static Ref<MailView> Open();
    /// Puts one of the server's known sentences into the player's language, with its numbers and names.
    static std::string TranslateMail(const std::string& text);
    /// The time without its seconds, as the rows show it.
    static std::string ShortTime(const std::string& time);

    void OnBtnReceive();
    void OnBtnDelete();
    void OnBtnDeleteAll();

    Ref<ScrollView> scrollRect;
    Ref<Node> no_email, have_email;
    Ref<Text> mailNum, mailText, mailTime;
    Ref<Node> nodeAttach;
    Ref<Button> btnReceive, btnDelOne;
    Ref<Node> mailItem1, mailItem2, mailItem3, mailItem4, mailItem5;
    std::vector<Ref<Node>> mailItems;
    int curSelectMailId = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnMailSelected(int mailId);
    void OnMailRead(int readId);
    void OnMailList(int readId);
    void BuildList();
    void RedrawPanel();
    void ShowAttachment(const MsgMail::Msgs::Attachment& attachment, int isReceived);
    bool HasMail() const;

    Subscriptions events_;
};

void RegisterMail();

}  // namespace Fish
