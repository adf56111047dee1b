/*
 * Sells and renews the month card and hands out its daily reward. MemberMonth takes its product
 * from the catalogue and its texts from the membership state in Me, then either orders against the
 * player's conch balance or goes to the store. A purchase comes back as NOBLE_GIFT_BUY, which
 * closes the window. MemberMonthReward is separate: it claims the reward, hides itself and, after
 * a delay, passes control to the lobby's next popup.
 */
#include "plugin/shop/windows/member.h"

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/scene/frame.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/messages/shop_data.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/shop/purchase/store_ex.h"

namespace Fish {
namespace {

constexpr double kCloseDelay = 2;

}  // namespace

void MemberMonth::Describe(Class<MemberMonth>& c) {
    c.Base<WindowBase>()
        .Field("artifactAddition", &MemberMonth::artifactAddition)
        .Field("btnText", &MemberMonth::btnText)
        .Field("textDes", &MemberMonth::textDes)
        .OptionalField("ani", &MemberMonth::ani)
        .OptionalField("obj1", &MemberMonth::obj1)
        .OptionalField("obj2", &MemberMonth::obj2)
        .RuntimeField("memberStr", &MemberMonth::memberStr)
        .Static("Open", &MemberMonth::Open)
        .Method("OnBtnBuy", &MemberMonth::OnBtnBuy)
        .Method("DoOrderTransaction", &MemberMonth::DoOrderTransaction)
        .Method("OnBtnWeek", &MemberMonth::OnBtnWeek);
}

Ref<MemberMonth> MemberMonth::Open() { return UIPopup::Load<MemberMonth>("ui_shop", "member"); }

void MemberMonth::OnStart() {
    const ShopData::Products& members = ShopData::inst.memberList;
    // Only the first member product is sold here; an empty list leaves memberStr empty.
    if (!members.empty()) memberStr = members.front()->productId;
    // For a player without the card textDes keeps its template's text; only a member has remaining
    // days to show.
    if (!Me::isMonthMember) {
        btnText->text = Config::Str("string_mashanggoumai");
    } else {
        textDes->text = Format(Config::Str("string_guizuyuekashengyu1"), Me::monthMemRemainDays);
        btnText->text = Config::Str("string_xufei");
    }
    // The animator gets the same flag that chose the texts, so the two agree.
    if (ani) ani->SetBool("isMember", Me::isMonthMember);
}

void MemberMonth::OnEnable() {
    NetSender::SendFishMsg("game", "get_privilege_add_ratio_info");
    EventCenter::Listen(Events::NOBLE_GIFT_BUY, {this, &MemberMonth::OnBought});
    EventCenter::Listen(Events::EVT_BUY_GOLD_ADDITION, {this, &MemberMonth::OnGoldAddition});
}

void MemberMonth::OnDisable() {
    EventCenter::Ignore(Events::NOBLE_GIFT_BUY, {this, &MemberMonth::OnBought});
    EventCenter::Ignore(Events::EVT_BUY_GOLD_ADDITION, {this, &MemberMonth::OnGoldAddition});
}

// Without a member product in the catalogue there is nothing to order.
void MemberMonth::OnBtnBuy() {
    if (memberStr.empty()) return;
    // The balance must cover the whole price: 299 goes to the store, while 300 opens the
    // confirmation box.
    if (HandlerPlayerProperty::inst()->conch < kPrice) return StoreEx::inst().Buy(memberStr, "30", "天月卡", kPrice);
    MessageBox::Inst()->Show({this, &MemberMonth::DoOrderTransaction}, {},
                             Format(Config::Str("string_goumaiyuekalibao"), kPrice));
}

void MemberMonth::DoOrderTransaction() { NetSender::OrderTransaction(memberStr); }

// The month card's window is not closed here, so it is still there behind the week card.
void MemberMonth::OnBtnWeek() { UIPopup::Load("ui_lobby", "member_week", false); }

// The texts are set only in OnStart, so the window closes after a purchase and shows the new state
// when it is opened again.
void MemberMonth::OnBought() { Destroy(GetNode()); }

void MemberMonth::OnGoldAddition(int ratio) {
    // A ratio of 0 or less leaves artifactAddition as it is.
    if (ratio < 1) return;
    artifactAddition->SetActive(true);
    // The label is expected on the first child. If there is no child, or it has no Text, the node
    // is still shown but without a number; otherwise a ratio of 20 reads "20%".
    if (artifactAddition->ChildCount() > 0) {
        if (const Ref<Text> label = artifactAddition->Child(0)->Get<Text>()) label->text = Format("{0}%", ratio);
    }
}

void MemberMonthBtn::Describe(Class<MemberMonthBtn>& c) {
    c.Method("OnBtnMemberMonth", &MemberMonthBtn::OnBtnMemberMonth);
}

void MemberMonthBtn::OnBtnMemberMonth() { MemberMonth::Open(); }

void MemberMonthReward::Describe(Class<MemberMonthReward>& c) {
    c.Base<WindowBase>()
        .Field("textDes", &MemberMonthReward::textDes)
        .Method("OnBtnReceive", &MemberMonthReward::OnBtnReceive)
        .Method("DelayShowNext", &MemberMonthReward::DelayShowNext);
}

void MemberMonthReward::OnStart() {
    // The remaining days are read once, at the start, and are not updated while the popup is open.
    textDes->text = Format(Config::Str("string_guizuyuekashengyu3"), Me::monthMemRemainDays);
}

void MemberMonthReward::OnBtnReceive() {
    NetSender::GetMemberReward();
    // The popup is only hidden, because the scheduled DelayShowNext is called on this component
    // and needs it to exist until then.
    GetNode()->SetActive(false);
    Schedule::After(kCloseDelay, {this, &MemberMonthReward::DelayShowNext});
}

void MemberMonthReward::DelayShowNext() {
    // This popup is given up before the next one is asked for. ShowNotice is called on the class,
    // so it needs nothing from this window.
    Destroy(GetNode());
    LobbyPopNotice::ShowNotice();
}

}  // namespace Fish
