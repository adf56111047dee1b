/*
 * Runs the dialogs that open from the bag to buy, sell or give a number of items and to use a
 * phone card. SetData(itemId) has to come first: it looks the item up, sets the limits and the
 * starting count, and shows them. Taps and holds go through QuantityDialog, which changes the
 * count by way of the CountStepper from Counts() and then calls ShowCount(). That stepper holds
 * references, so even a temporary one changes the dialog's own fields. OK sends a request to the
 * server; the giving dialog also listens for two events, one to check the receiver and one to
 * close.
 */
#include "plugin/shop/bag/views/item_dialogs.h"

#include <algorithm>
#include <limits>

#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "plugin/config/item_id.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/bag_requests.h"
#include "plugin/shop/bag/bag.h"

namespace Fish {
namespace {

constexpr double kFirstRepeat = 0.1, kRepeatEvery = 0.2;
constexpr float kCardTipSeconds = 2;
/// The crystals, whose worth in gold the sell dialog doesn't show.
constexpr int kFirstCrystal = 3111, kLastCrystal = 3115;

/// 0 for a text that is not a whole number.
int NumberIn(const std::string& text) { return TryParseInt(text).value_or(0); }

}  // namespace

// Counting

void CountStepper::Add() {
    // With least 1 and most 5, a count of 4 goes to 5, and 5 goes back to 1.
    count = count < most ? count + 1 : least;
    Keep();
}

// The mirror of Add(): the least wraps to most. If least is 1 and most is 0, that wrap gives 0 and
// Keep() lifts it back to 1.
void CountStepper::Sub() {
    count = count > least ? count - 1 : most;
    Keep();
}

// The step grows before it is added, so a hold from 1 with most 10 shows 2, 4, 7. The next step of
// 4 gives 11, which wraps to 1 and starts the steps over. Reaching most exactly wraps as well.
void CountStepper::RepeatAdd() {
    step += 1;
    count += step;
    if (count >= most) {
        count = least;
        step = 0;
    }
    Keep();
}

// From 10 with least 1, a hold shows 9, 7, 4. The next step of 4 gives 0, which wraps to most - 1,
// here 9. The step is left at 1, so the following one takes off 2 and shows 7.
void CountStepper::RepeatSub() {
    step += 1;
    count -= step;
    if (count <= least) {
        count = most - 1;
        step = 1;
    }
    Keep();
}

// Clamps against Top() and not most, because std::clamp needs a lower bound that doesn't exceed
// the upper one. With least 10 and most 3, Top() is 10 and the count becomes 10;
// BagSendItem::OnBtnOK() turns that case away.
void CountStepper::Keep() { count = std::clamp(count, least, Top()); }

// The press handlers are listed once here, and the three dialogs take them over through
// c.Base<QuantityDialog>().
void QuantityDialog::Describe(Class<QuantityDialog>& c) {
    c.Base<WindowBase>()
        .Method("OnBtnAdd", &QuantityDialog::OnBtnAdd)
        .Method("OnBtnSub", &QuantityDialog::OnBtnSub)
        .Method("OnBtnPress", &QuantityDialog::OnBtnPress)
        .Method("OnBtnPressCancel", &QuantityDialog::OnBtnPressCancel)
        .Method("OnBtnPressUp", &QuantityDialog::OnBtnPressUp)
        .Method("OnBtnSubPress", &QuantityDialog::OnBtnSubPress)
        .Method("OnBtnSubPressCancel", &QuantityDialog::OnBtnSubPressCancel)
        .Method("OnBtnSubPressUp", &QuantityDialog::OnBtnSubPressUp);
}

void QuantityDialog::OnBtnAdd() {
    Counts().Add();
    ShowCount();
}

void QuantityDialog::OnBtnSub() {
    Counts().Sub();
    ShowCount();
}

// Ends a repeat that may still be running before starting another, so that a single routine moves
// the count.
void QuantityDialog::OnBtnPress() {
    StopRepeat();
    repeat_ = StartRoutine(Repeat(&QuantityDialog::RepeatedAdd));
}

void QuantityDialog::OnBtnSubPress() {
    StopRepeat();
    repeat_ = StartRoutine(Repeat(&QuantityDialog::RepeatedSub));
}

void QuantityDialog::OnBtnPressCancel() { StopRepeat(); }
void QuantityDialog::OnBtnPressUp() { StopRepeat(); }
void QuantityDialog::OnBtnSubPressCancel() { StopRepeat(); }
void QuantityDialog::OnBtnSubPressUp() { StopRepeat(); }

void QuantityDialog::StepUp() {
    Counts().RepeatAdd();
    ShowCount();
}

void QuantityDialog::StepDown() {
    Counts().RepeatSub();
    ShowCount();
}

Routine QuantityDialog::Repeat(void (QuantityDialog::*step)()) {
    co_await Seconds(kFirstRepeat);
    while (true) {
        (this->*step)();
        co_await Seconds(kRepeatEvery);
    }
}

// Also clears the step; otherwise the next hold would go on from the last stride instead of from
// 1.
void QuantityDialog::StopRepeat() {
    StopRoutine(repeat_);
    Counts().Release();
}

// Buying

void BagBuyItem::Describe(Class<BagBuyItem>& c) {
    c.Base<QuantityDialog>()
        .Field("_diamondNum", &BagBuyItem::_diamondNum)
        .Field("_buyNum", &BagBuyItem::_buyNum)
        .RuntimeField("_srvItemId", &BagBuyItem::_srvItemId)
        .RuntimeField("_buyItemPrice", &BagBuyItem::_buyItemPrice)
        .RuntimeField("buyStep", &BagBuyItem::buyStep)
        .RuntimeField("minBuyCount", &BagBuyItem::minBuyCount)
        .RuntimeField("maxBuyCount", &BagBuyItem::maxBuyCount)
        .RuntimeField("buyCount", &BagBuyItem::buyCount)
        .Method("SetData", &BagBuyItem::SetData)
        .Method("OnBtnOK", &BagBuyItem::OnBtnOK)
        .Method("OnBtnCancel", &BagBuyItem::OnBtnCancel)
        .Method("AutoBuyAdd", &BagBuyItem::AutoBuyAdd)
        .Method("AutoSendSub", &BagBuyItem::AutoSendSub);
}

void BagBuyItem::SetData(int itemId) {
    const auto row = Config::GetItem(itemId);
    if (!row) return;
    _srvItemId = row->serve_id;
    _buyItemPrice = row->price;
    // A free item is limited only by how many a player may hold.
    const int64_t affordable =
        _buyItemPrice > 0 ? HandlerPlayerProperty::inst()->diamond / _buyItemPrice : std::numeric_limits<int>::max();
    // The lower of the two limits counts: 100 diamonds at a price of 30 allow 3, but with 8 held
    // out of at most 10 there is room for 2, so maxBuyCount is 2. The result is never above room,
    // so narrowing it from 64 bits can't overflow upwards.
    const int room = row->maxNumber - Bag::GetItemCount(itemId);
    minBuyCount = 1;
    maxBuyCount = static_cast<int>(std::min<int64_t>(affordable, room));
    buyCount = 1;
    ShowCount();
}

void BagBuyItem::ShowCount() {
    _buyNum->text = ToText(buyCount);
    // Widened before the multiplication: 100000 pieces at 50000 come to 5000000000, which an int
    // can't hold.
    _diamondNum->text = Utils::GetGainNumberString(int64_t{buyCount} * _buyItemPrice);
}

// Closes without waiting for an answer; UserBag::OnBagItemBuy() shows the result code.
void BagBuyItem::OnBtnOK() {
    NetSender::BagBuyItem(buyCount, _srvItemId);
    Destroy(GetNode());
}

void BagBuyItem::OnBtnCancel() { Destroy(GetNode()); }

// Selling

void BagSellItem::Describe(Class<BagSellItem>& c) {
    c.Base<QuantityDialog>()
        .Field("_chipNum", &BagSellItem::_chipNum)
        .Field("_sellNum", &BagSellItem::_sellNum)
        .Field("sellObject", &BagSellItem::sellObject)
        .RuntimeField("_srvItemId", &BagSellItem::_srvItemId)
        .RuntimeField("_sellItemPrice", &BagSellItem::_sellItemPrice)
        .RuntimeField("sellStep", &BagSellItem::sellStep)
        .RuntimeField("minsellCount", &BagSellItem::minsellCount)
        .RuntimeField("maxsellCount", &BagSellItem::maxsellCount)
        .RuntimeField("sellCount", &BagSellItem::sellCount)
        .Method("SetData", &BagSellItem::SetData)
        .Method("OnBtnOK", &BagSellItem::OnBtnOK)
        .Method("OnBtnCancel", &BagSellItem::OnBtnCancel)
        .Method("AutosellAdd", &BagSellItem::AutosellAdd)
        .Method("AutoSendSub", &BagSellItem::AutoSendSub);
}

void BagSellItem::SetData(int itemId) {
    const auto row = Config::GetItem(itemId);
    if (!row) return;
    _srvItemId = row->serve_id;
    _sellItemPrice = row->value;
    minsellCount = 1;
    // The dialog opens with the whole stack chosen. Keep() then raises a count of 0 to the least,
    // 1.
    maxsellCount = sellCount = Bag::GetItemCount(itemId);
    Counts().Keep();
    sellObject->SetActive(itemId < kFirstCrystal || itemId > kLastCrystal);
    ShowCount();
}

void BagSellItem::ShowCount() {
    _sellNum->text = ToText(sellCount);
    _chipNum->text = Utils::GetGainNumberString(int64_t{sellCount} * _sellItemPrice);
}

void BagSellItem::OnBtnOK() {
    NetSender::BagItemRecycle(sellCount, _srvItemId);
    Destroy(GetNode());
}

void BagSellItem::OnBtnCancel() { Destroy(GetNode()); }

// Giving

void BagSendItem::Describe(Class<BagSendItem>& c) {
    c.Base<QuantityDialog>()
        .Field("icon", &BagSendItem::icon)
        .Field("itemName", &BagSendItem::itemName)
        .Field("sendName", &BagSendItem::sendName)
        .Field("sendId", &BagSendItem::sendId)
        .Field("nameTip", &BagSendItem::nameTip)
        .Field("nobody", &BagSendItem::nobody)
        .Field("textMinSend", &BagSendItem::textMinSend)
        .Field("userId", &BagSendItem::userId)
        .Field("itemNum", &BagSendItem::itemNum)
        .Field("btnConfirm", &BagSendItem::btnConfirm)
        .RuntimeField("toUserId", &BagSendItem::toUserId)
        .RuntimeField("maxCount", &BagSendItem::maxCount)
        .RuntimeField("sendCount", &BagSendItem::sendCount)
        .RuntimeField("itemId", &BagSendItem::itemId)
        .RuntimeField("minSendCount", &BagSendItem::minSendCount)
        .RuntimeField("sendStep", &BagSendItem::sendStep)
        .Method("SetData", &BagSendItem::SetData)
        .Method("OnBtnOK", &BagSendItem::OnBtnOK)
        .Method("OnBtnCancel", &BagSendItem::OnBtnCancel)
        .Method("OnUserIdTextChanged", &BagSendItem::OnUserIdTextChanged)
        .Method("OnValueChanged", &BagSendItem::OnValueChanged)
        .Method("AutoSendAdd", &BagSendItem::AutoSendAdd)
        .Method("AutoSendSub", &BagSendItem::AutoSendSub);
}

// Hides the outcome of a check, as none has been made yet, and starts listening. OnDisable() has
// to drop the same two handlers.
void BagSendItem::OnEnable() {
    nobody->GetNode()->SetActive(false);
    nameTip->GetNode()->SetActive(false);
    sendName->GetNode()->SetActive(false);
    EventCenter::Listen(Events::EVT_VERIFY_CALL_BACK, {this, &BagSendItem::OnEvtVerifyUserId});
    EventCenter::Listen(Events::EVT_PRESENT_CALL_BACK, {this, &BagSendItem::OnEventPresentCallBack});
}

void BagSendItem::OnDisable() {
    EventCenter::Ignore(Events::EVT_VERIFY_CALL_BACK, {this, &BagSendItem::OnEvtVerifyUserId});
    EventCenter::Ignore(Events::EVT_PRESENT_CALL_BACK, {this, &BagSendItem::OnEventPresentCallBack});
}

void BagSendItem::SetData(int id) {
    const auto row = Config::GetItem(id);
    if (!row) return;
    itemId = id;
    maxCount = Bag::GetItemCount(id);
    icon->sprite = Asset::LoadSprite("atlas_icon", row->icon);
    itemName->text = Config::Str(row->itemName);
    // A trade_limit of 0 still asks for at least 1. With a limit of 10 and 3 held, the count opens
    // at 3 while textMinSend shows 10, and OnBtnOK() refuses to send.
    minSendCount = std::max(1, row->trade_limit);
    sendCount = std::min(minSendCount, maxCount);
    ShowCount();
    textMinSend->text = ToText(minSendCount);
    ShowConfirm(false);
}

// OnValueChanged() calls this while an edit is being handled, hence the silent setter for writing
// the corrected number back.
void BagSendItem::ShowCount() { itemNum->SetTextSilently(ToText(sendCount)); }

void BagSendItem::ShowConfirm(bool shown) { btnConfirm->GetNode()->SetActive(shown); }

// Whatever was confirmed before belonged to another id: the button comes back only with the answer for this one.
void BagSendItem::OnUserIdTextChanged(const std::string& text) {
    // A text that is not a number gives 0, which clears the receiver and sends no request. The
    // player's own id isn't asked about either.
    toUserId = NumberIn(text);
    checkedUserId_ = 0;
    ShowConfirm(false);
    if (toUserId != 0 && toUserId != Me::userId) NetSender::BagVerifyUserId(toUserId);
}

// An answer may come after the text has changed: if 12 and then 123 were typed, the answer for 12
// no longer matches toUserId and is dropped. A reason below 1 means that the id was found.
void BagSendItem::OnEvtVerifyUserId(int reason, int checkedId, std::string userName) {
    if (checkedId != toUserId || toUserId == Me::userId) return;
    const bool found = reason < 1;
    checkedUserId_ = found ? checkedId : 0;
    nobody->GetNode()->SetActive(!found);
    nameTip->GetNode()->SetActive(found);
    sendName->GetNode()->SetActive(found);
    // Escaped so that markup characters in a player's name show as plain text.
    if (found) sendName->text = EscapeRichText(userName);
    ShowConfirm(found);
}

// With a minimum of 5 and 20 held, 3 becomes 5, 50 becomes 20, and a text that is not a number
// becomes 5. The minimum is applied last, so it wins when fewer than that are held.
void BagSendItem::OnValueChanged(const std::string& text) {
    sendCount = std::max(minSendCount, std::min(NumberIn(text), maxCount));
    ShowCount();
}

void BagSendItem::OnBtnOK() {
    if (toUserId == 0) return MessageBox::Inst()->Show(Config::Str("string_shuruwanjiaID"));
    if (checkedUserId_ != toUserId) return;
    if (maxCount < minSendCount) return MessageBox::Inst()->Show(Config::Str("string_daojushuliangbuzu"));
    // Sent once: the button comes back only with another check.
    checkedUserId_ = 0;
    ShowConfirm(false);
    NetSender::BagItemGive(sendCount, itemId + ItemId::kServerOffset, toUserId);
}

// Takes no result code: the event itself closes the dialog, which OnBtnOK() leaves open after
// sending.
void BagSendItem::OnEventPresentCallBack() {
    sendId->text = Config::Str("string_shuruwanjiaID");
    maxCount = Bag::GetItemCount(itemId);
    sendCount = std::min(minSendCount, maxCount);
    Destroy(GetNode());
}

void BagSendItem::OnBtnCancel() { Destroy(GetNode()); }

// Phone cards

void BagUseCard::Describe(Class<BagUseCard>& c) {
    c.Base<WindowBase>()
        .Field("phoneNum", &BagUseCard::phoneNum)
        .RuntimeField("numStr", &BagUseCard::numStr)
        .RuntimeField("itemId", &BagUseCard::itemId)
        .Method("SetData", &BagUseCard::SetData)
        .Method("OnTextChanged", &BagUseCard::OnTextChanged)
        .Method("OnBtnOK", &BagUseCard::OnBtnOK)
        .Method("OnBtnCancel", &BagUseCard::OnBtnCancel);
}

// Keeps numStr in step with the field, since OnBtnOK() reads numStr and not the field.
void BagUseCard::OnCreate() { phoneNum->onValueChanged.Add({this, &BagUseCard::OnTextChanged}); }

void BagUseCard::SetData(int cardItemId) {
    // An item that the bag doesn't hold, or one without stack ids, gives 0. Otherwise the first
    // stack is the one used.
    const Bag::Entry entry = Bag::GetItemInfoById(cardItemId);
    itemId = entry && !entry->idArray.empty() ? entry->idArray.front() : 0;
}

void BagUseCard::OnTextChanged(const std::string& text) { numStr = text; }

void BagUseCard::OnBtnOK() {
    if (!Utils::CheckPhoneNumberFormat(numStr)) {
        return MessageTip::Inst()->Show(Config::Str("请输入正确的电话号码"), kCardTipSeconds);
    }
    // A card that a change put in the bag has no stack id until the list comes again.
    if (itemId == 0) {
        NetSender::BagInfo();
    } else {
        NetSender::BagItemUseCard(itemId, numStr);
    }
    // Closes in both cases, so after a mere list request the player has to open the card again.
    Destroy(GetNode());
}

void BagUseCard::OnBtnCancel() { Destroy(GetNode()); }

void RegisterItemDialogs() { Register<QuantityDialog, BagBuyItem, BagSellItem, BagSendItem, BagUseCard>(); }

}  // namespace Fish
