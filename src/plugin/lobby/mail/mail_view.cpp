/*
 * Draws the mailbox window from the record in Mail and sends the player's choices to the server. A
 * press on a row triggers EVT_CLICK_MAIL_ITEM, which restyles the rows and makes the window
 * request that mail; the panel is redrawn when the read reply arrives. A list reply rebuilds the
 * rows as well. curSelectMailId ties the steps together, and 0 means that no mail is selected.
 */
#include "plugin/lobby/mail/mail_view.h"

#include <array>

#include "engine/base/format.h"
#include "engine/base/regex.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "plugin/config/item_id.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/lobby/mail/mail.h"
#include "plugin/net/requests/mail_requests.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_lobby";
constexpr const char* kMailAtlas = "atlas_mail";
constexpr const char* kIconAtlas = "atlas_icon";
constexpr const char* kSystemSender = "System";
constexpr int kAttachmentSlots = 5;
// Counts below this are written out: 999999 shows all its digits, 1000000 is abbreviated.
constexpr int64_t kShownInFull = 1000000;
constexpr Color kSelectedTimeColor = Color::Bytes(206, 78, 34);
constexpr Color kTimeColor = Color::Bytes(33, 82, 180);
constexpr const char* kIndent = "\u3000\u3000";

/// A sentence that the server writes in Chinese, and the display text that replaces it.
struct MailForm {
    const char* pattern;
    const char* key;
    bool translateSecond;  ///< The second group is itself a display-text key.
};

// TranslateMail takes the first pattern that matches, so the order counts. The groups fill the
// key's placeholders by position: the first group goes to {0}, the second to {1}.
const std::array<MailForm, 10> kMailForms{{
    {"恭喜您在昨日狩猎大白鲨活动中，伤害爆炸，获得了第(\\d+)名，奖励(\\d+)个激光(\\d+)，请尽快领取！",
     "恭喜您在昨日狩猎大白鲨活动中，伤害爆炸，获得了第{0}名，奖励{1}个激光{2}，请尽快领取！", false},
    {"狩猎大白鲨活动圆满结束，恭喜您获得了英雄榜第(\\d+)名，奖励(\\d+)个激光(\\d+)，请尽快领取！",
     "狩猎大白鲨活动圆满结束，恭喜您获得了英雄榜第{0}名，奖励{1}个激光{2}，请尽快领取！", false},
    {"购买月会员，获得(\\d+)天会员卡,(\\d+)个金币", "购买月会员，获得{0}天会员卡,{1}个金币", false},
    {"购买0.99美元优惠大礼包，获得(\\d+)颗钻石,(\\d+)个锁定,(\\d+)个金币",
     "购买0.99美元优惠大礼包，获得{0}颗钻石,{1}个锁定,{2}个金币", false},
    {"购买(\\d+)点券，获得(\\d+)张点券", "购买{0}点券，获得{1}张点券", false},
    {"您购买了有效期(\\d+)天的(.*)，已激活该翅膀技能，有效期结束后，翅膀技能将失效。",
     "您购买了有效期{0}天的{1}，已激活该翅膀技能，有效期结束后，翅膀技能将失效。", true},
    {"购买(.*)美元超值大转盘，获得(\\d+)金币", "购买{0}美元超值大转盘，获得{1}金币", false},
    {"财神来敲门！(.*)捕获金猪后抽中奖池大奖，瓜分了奖池(\\d+)金币",
     "财神来敲门！{0}捕获金猪后抽中奖池大奖，瓜分了奖池{1}金币", false},
    {"【恭喜您在鸿运当头活动中排名(\\d+)，奖励(.*)，请注意查收，祝您游戏愉快！】",
     "【恭喜您在鸿运当头活动中排名{0}，奖励{1}，请注意查收，祝您游戏愉快！】", true},
    {"购买月会员，获得(\\d+)个金币,(\\d+)天会员卡", "购买月会员，获得{0}个金币,{1}天会员卡", true},
}};

// Compiled once, on first use, and in the order of kMailForms: TranslateMail uses one index for
// both.
const std::vector<Regex>& MailPatterns() {
    static const std::vector<Regex> patterns = [] {
        std::vector<Regex> made;
        for (const MailForm& form : kMailForms) made.emplace_back(form.pattern);
        return made;
    }();
    return patterns;
}

// Chips and diamonds have fixed icons. For other names the part after the first colon, or the
// whole name without one, must be a number; subtracting kServerOffset turns it into the id of the
// config row. The result is null when the number or the row is missing.
std::shared_ptr<Sprite> AttachmentIcon(const std::string& itemName) {
    if (itemName == "user:chip") return Asset::LoadSprite(kIconAtlas, "icon_gold4");
    if (itemName == "user:diamond") return Asset::LoadSprite(kIconAtlas, "icon_diamond4");
    const size_t colon = itemName.find(':');
    const std::optional<int> serverId = TryParseInt(colon == std::string::npos ? itemName : itemName.substr(colon + 1));
    if (!serverId) return nullptr;
    const Config::Row<Config::Item> row = Config::GetItem(*serverId - ItemId::kServerOffset);
    return row ? Asset::LoadSprite(kIconAtlas, row->icon) : nullptr;
}

}  // namespace

// Rows

void MailItem::Describe(Class<MailItem>& c) {
    c.Field("btnItem", &MailItem::btnItem)
        .Field("attachment", &MailItem::attachment)
        .Field("icon", &MailItem::icon)
        .Field("labMailName", &MailItem::labMailName)
        .Field("labMailTime", &MailItem::labMailTime)
        .RuntimeField("mailId", &MailItem::mailId)
        .Method("OnBtnItem", &MailItem::OnBtnItem);
}

// Rows listen only while enabled; OnDisable drops the subscription, so a disabled row gets no more
// selection events.
void MailItem::OnEnable() { events_.Listen(Events::EVT_CLICK_MAIL_ITEM, {this, &MailItem::OnMailSelected}); }

void MailItem::OnDisable() { events_.Clear(); }

void MailItem::SetData(const MsgMail::Msgs& mail, int selectedMailId) {
    mailId = mail.id;
    labMailTime->text = MailView::ShortTime(mail.time);
    // The attachment mark shows only while there is something left to collect.
    attachment->SetActive(mail.isReceived != 1 && !mail.attachment.empty());
    icon->sprite = Asset::LoadSprite(kMailAtlas, mail.isRead == 1 ? "mail_icon_open" : "mail_icon_close");
    labMailName->text = Config::Str(mail.from == kSystemSender ? "string_xitong" : "string_wanjia");
    // Has to follow the icon line above, because a selected row shows the open icon even if the
    // record still says unread.
    SetSelected(mailId == selectedMailId);
}

// The row doesn't restyle itself here. The event reaches all listening rows, so the one selected
// before loses its highlight in the same pass.
void MailItem::OnBtnItem() { EventCenter::Trigger(Events::EVT_CLICK_MAIL_ITEM, mailId); }

void MailItem::OnMailSelected(int selectedMailId) { SetSelected(mailId == selectedMailId); }

// Deselecting leaves the icon alone: a mail that was opened by selection keeps its open icon when
// another is chosen.
void MailItem::SetSelected(bool selected) {
    if (selected) icon->sprite = Asset::LoadSprite(kMailAtlas, "mail_icon_open");
    labMailName->font = Asset::LoadFnt(selected ? "fnt_btn_yellow" : "fnt_tab_blue", "fnt");
    const Ref<Image> back = btnItem->Get<Image>();
    back->sprite = Asset::LoadSprite("atlas_common", selected ? "common_tab_btn_yellow" : "common_tab_btn_blue");
    back->SetNativeSize();
    labMailTime->color = selected ? kSelectedTimeColor : kTimeColor;
}

// The window

void MailView::Describe(Class<MailView>& c) {
    c.Base<WindowBase>()
        .Field("scrollRect", &MailView::scrollRect)
        .Field("no_email", &MailView::no_email)
        .Field("have_email", &MailView::have_email)
        .Field("mailNum", &MailView::mailNum)
        .Field("mailText", &MailView::mailText)
        .Field("mailTime", &MailView::mailTime)
        .Field("nodeAttach", &MailView::nodeAttach)
        .Field("btnReceive", &MailView::btnReceive)
        .Field("btnDelOne", &MailView::btnDelOne)
        .Field("mailItem1", &MailView::mailItem1)
        .Field("mailItem2", &MailView::mailItem2)
        .Field("mailItem3", &MailView::mailItem3)
        .Field("mailItem4", &MailView::mailItem4)
        .Field("mailItem5", &MailView::mailItem5)
        .RuntimeField("curSelectMailId", &MailView::curSelectMailId)
        .Method("OnBtnReceive", &MailView::OnBtnReceive)
        .Method("OnBtnDelete", &MailView::OnBtnDelete)
        .Method("OnBtnDeleteAll", &MailView::OnBtnDeleteAll)
        .Static("Open", &MailView::Open)
        .Static("TranslateMail", &MailView::TranslateMail);
}

Ref<MailView> MailView::Open() { return UIPopup::Load<MailView>(kBundle, "mail"); }

// "购买100点券，获得5张点券" yields the groups "100" and "5", which fill {0} and {1} of the display text. A
// text that matches no pattern is itself looked up as a display-text key.
std::string MailView::TranslateMail(const std::string& text) {
    const std::vector<Regex>& patterns = MailPatterns();
    for (size_t i = 0; i < patterns.size(); ++i) {
        const std::optional<RegexMatch> match = patterns[i].Find(text);
        if (!match) continue;
        // Group 0 is the whole match, so the arguments start at group 1.
        std::vector<std::string> groups(match->groups.begin() + 1, match->groups.end());
        if (kMailForms[i].translateSecond && groups.size() > 1) groups[1] = Config::Str(groups[1]);
        const std::vector<FormatArg> args(groups.begin(), groups.end());
        return FormatList(Config::Str(kMailForms[i].key), args);
    }
    return Config::Str(text);
}

// Only a time that ends in seconds loses them; anything shorter shows as it came.
std::string MailView::ShortTime(const std::string& time) {
    static const Regex withSeconds(R"(:\d\d$)");
    return withSeconds.IsMatch(time) ? Substring(time, 0, TextLength(time) - 3) : time;
}

void MailView::OnEnable() {
    events_.Listen(Events::EVT_MAIL_LIST, {this, &MailView::OnMailList});
    events_.Listen(Events::EVT_READ_MAIL, {this, &MailView::OnMailRead});
    events_.Listen(Events::EVT_CLICK_MAIL_ITEM, {this, &MailView::OnMailSelected});
}

// Clearing the flag lets the next list reply open the window again instead of refreshing a closed
// one.
void MailView::OnDisable() {
    Mail::Inst()->isShowMailView = false;
    events_.Clear();
}

// Builds only the list. With nothing selected yet, BuildList triggers a click on the first mail,
// and the read reply to that fills the panel.
void MailView::OnStart() {
    // From here on a list reply refreshes this window instead of asking for the popup.
    Mail::Inst()->isShowMailView = true;
    mailItems = {mailItem1, mailItem2, mailItem3, mailItem4, mailItem5};
    const bool hasMail = HasMail();
    no_email->SetActive(!hasMail);
    have_email->SetActive(hasMail);
    if (hasMail) BuildList();
}

bool MailView::HasMail() const {
    const std::shared_ptr<const MsgMail>& record = Mail::Inst()->mailData;
    return record && !record->msgs.empty();
}

void MailView::BuildList() {
    const Ref<Node>& content = scrollRect->content;
    // Goes from the last child to the first, so a removal can't shift the children still to be
    // visited.
    for (int i = content->ChildCount() - 1; i >= 0; --i) Destroy(content->Child(i));
    // Holds its own reference, so the record outlives a reply that replaces mailData meanwhile.
    const std::shared_ptr<const MsgMail> record = Mail::Inst()->mailData;
    if (!record) return;
    mailNum->text = Format("{0}/{1}", record->recvCnt, record->msgCnt);
    for (const MsgMail::Msgs& mail : record->msgs) {
        if (const Ref<MailItem> row = Asset::LoadPrefab<MailItem>(content, kBundle, "mail_item")) {
            row->SetData(mail, curSelectMailId);
        }
    }
    if (record->msgs.empty()) return;
    // Runs after the rows exist, so that they receive the event and the first one is highlighted.
    if (curSelectMailId == 0) EventCenter::Trigger(Events::EVT_CLICK_MAIL_ITEM, record->msgs.front().id);
    if (record->msgs.front().id == curSelectMailId) scrollRect->SetNormalizedPosition({0, 1});
}

// Only notes the choice and asks the server; the panel keeps showing the earlier mail until the
// read reply comes.
void MailView::OnMailSelected(int mailId) {
    curSelectMailId = mailId;
    NetSender::ReadMailInfo(mailId);
}

// The id in the reply is ignored: the panel follows curSelectMailId, so a late reply for an
// earlier mail doesn't switch the view back. The list isn't rebuilt; only the selected row's icon
// changes.
void MailView::OnMailRead(int /*readId*/) {
    RedrawPanel();
    const Ref<Node>& content = scrollRect->content;
    for (int i = content->ChildCount() - 1; i >= 0; --i) {
        const Ref<MailItem> row = content->Child(i)->Get<MailItem>();
        if (row && row->mailId == curSelectMailId) {
            row->icon->sprite = Asset::LoadSprite(kMailAtlas, "mail_icon_open");
            break;
        }
    }
}

// After a delete nothing is selected: the list's first mail then becomes the selected one, and is read as a press on
// it would read it.
void MailView::OnMailList(int /*readId*/) {
    // Must be noted before RedrawPanel, which puts the first mail's id into an empty selection.
    // BuildList then finds an id and triggers no click, so the one at the end is the only one.
    const bool choosesFirst = curSelectMailId == 0;
    RedrawPanel();
    BuildList();
    if (choosesFirst && HasMail()) EventCenter::Trigger(Events::EVT_CLICK_MAIL_ITEM, curSelectMailId);
}

// Fills the panel for curSelectMailId and moves the selection to the first mail when that id isn't
// in the record, as after a delete. With an empty mailbox it only switches to the empty notice and
// leaves the selection as it is.
void MailView::RedrawPanel() {
    const bool hasMail = HasMail();
    no_email->SetActive(!hasMail);
    have_email->SetActive(hasMail);
    if (!hasMail) return;
    const std::shared_ptr<const MsgMail> record = Mail::Inst()->mailData;
    mailNum->text = Format("{0}/{1}", record->recvCnt, record->msgCnt);

    std::optional<MsgMail::Msgs> mail = Mail::Inst()->GetMailInfo(curSelectMailId);
    if (!mail) {
        mail = record->msgs.front();
        curSelectMailId = mail->id;
    }
    mailText->text = kIndent + TranslateMail(mail->text);
    mailTime->text = mail->time;

    // Decides whether the delete button shows. Without an attachment, reading is enough; with one,
    // it must be collected. A mail with isRead 1 and isReceived 0 therefore has no delete button
    // while its attachment waits.
    int stateFlag = mail->isRead;
    const auto found = mail->attachment.find("attachment");
    if (found == mail->attachment.end()) {
        btnReceive->GetNode()->SetActive(false);
        nodeAttach->SetActive(false);
    } else {
        ShowAttachment(found->second, mail->isReceived);
        stateFlag = mail->isReceived;
    }
    btnDelOne->GetNode()->SetActive(stateFlag > 0);
}

void MailView::ShowAttachment(const MsgMail::Msgs::Attachment& attachment, int isReceived) {
    nodeAttach->SetActive(true);
    // The five slots are reused from mail to mail, so all are hidden before the needed ones are
    // shown. With 2 assets, three stay hidden; with 7, the first 5 are shown.
    for (const Ref<Node>& slot : mailItems) slot->SetActive(false);
    const int shown = std::min<int>(kAttachmentSlots, static_cast<int>(attachment.assets.size()));
    for (int i = 0; i < shown; ++i) {
        const MsgMail::Msgs::Attachment::Assets& asset = attachment.assets[i];
        const Ref<Node>& slot = mailItems[i];
        slot->SetActive(true);
        slot->At("icon")->Get<Image>()->sprite = AttachmentIcon(asset.itemId);
        const Ref<Node> num = slot->At("num");
        num->Get<Text>()->text = asset.count < kShownInFull ? ToText(asset.count) : Utils::AbbrWan(asset.count);
        // A slot shows either its count or, once collected, the "Text" label in its place.
        num->SetActive(isReceived <= 0);
        slot->At("Text")->SetActive(isReceived > 0);
    }
    btnReceive->GetNode()->SetActive(isReceived <= 0);
}

void MailView::OnBtnReceive() { NetSender::ReceiveAttach(curSelectMailId); }

// The id is sent before it is reset. The 0 tells OnMailList to select and read the first mail of
// the next list.
void MailView::OnBtnDelete() {
    const std::shared_ptr<const MsgMail>& record = Mail::Inst()->mailData;
    NetSender::DeleteMail(curSelectMailId, record ? record->typeId : 1);
    curSelectMailId = 0;
}

// Keeps the selection; if that mail is gone from the next list, RedrawPanel falls back to the
// first one left.
void MailView::OnBtnDeleteAll() { NetSender::DeleteAllMail(); }

// Also connects the network handlers, so it has to run before the first mail reply is expected.
void RegisterMail() {
    Register<Mail, MailView, MailItem>();
    InitMailHandlers();
}

}  // namespace Fish
