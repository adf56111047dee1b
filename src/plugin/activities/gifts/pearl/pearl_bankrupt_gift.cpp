/*
 * Runs a timed two-pack offer: a table button counts it down, and a window sells the paid pack and
 * hands out the free one. Both work on the single offer kept in PearlGiftData, where the button's
 * Tick lowers the countdown and the window's Clock reads it. Offer events redraw the packs and
 * restart Clock, while purchase events lead to reward popups. Buying the paid pack up to its limit
 * unlocks the free one, but the unlock effect waits until the reward popup has closed. The
 * isOpenBankruptGift flag settles which side ends an expired offer, so each way out of the window
 * must clear it.
 */
#include "plugin/activities/gifts/pearl/pearl_bankrupt_gift.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/scene/running_routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/common/activity_tips.h"
#include "plugin/activities/gifts/pearl/pearl_gift_btn.h"
#include "plugin/activities/gifts/pearl/pearl_gift_data.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/input/back_key.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/net/requests/gift_requests.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/shop/purchase/store_ex.h"

namespace Fish {
namespace {

constexpr const char* kGiftName = "遗迹礼包";
constexpr float kClockSeconds = 0.5f;
constexpr float kLockShakeSeconds = 0.1f;
constexpr int kSlots = 3;
// Places in the offer's giftList, so the order of that list decides which pack costs something and
// which is free.
constexpr size_t kPaid = 0;
constexpr size_t kFree = 1;

PearlGiftData& Data() { return *PearlGiftData::inst(); }

Ref<Text> TextAt(const Ref<Node>& root, std::string_view path) {
    const Ref<Node> node = root ? root->Find(path) : Ref<Node>();
    return node ? node->Get<Text>() : Ref<Text>();
}

/// The pack of the stored offer at that place; none, with a warning, when the server sent fewer.
const MsgPearBankruptGiftInfo* Pack(size_t index) {
    const auto& offer = Data().msgPearBankruptGift;
    // An absent or closed offer is an ordinary state and gives none silently; only a list that is
    // too short is logged.
    if (!offer || !offer->isOpen) return nullptr;
    if (index >= offer->giftList.size()) {
        Log::Warning("The pearl gift's offer has no pack {0}", index);
        return nullptr;
    }
    // The pointer leads into the offer's own list, so it must not be kept past a change of the
    // offer. The methods here fetch it again on each call.
    return &offer->giftList[index];
}

// Reaching the limit is enough: with a limit of 3, the third purchase sells the pack out. The paid
// pack's result also decides whether the free pack is unlocked.
bool SoldOut(const MsgPearBankruptGiftInfo& pack) { return pack.buy_count >= pack.buy_limit; }

}  // namespace

void ActivityPearlBankruptGift::Describe(Class<ActivityPearlBankruptGift>& c) {
    c.Base<WindowBase>()
        .Field("timeText", &ActivityPearlBankruptGift::timeText)
        .Field("gift1", &ActivityPearlBankruptGift::gift1)
        .Field("gift2", &ActivityPearlBankruptGift::gift2)
        .Field("img_lock", &ActivityPearlBankruptGift::img_lock)
        .Field("effect_guan", &ActivityPearlBankruptGift::effect_guan)
        .Field("effect_kai", &ActivityPearlBankruptGift::effect_kai)
        .RuntimeField("remainTime", &ActivityPearlBankruptGift::remainTime)
        .RuntimeField("storeNeedCheckUnlock", &ActivityPearlBankruptGift::storeNeedCheckUnlock)
        .Method("OnBuyFunc", &ActivityPearlBankruptGift::OnBuyFunc)
        .Method("OnFreeBuyFunc", &ActivityPearlBankruptGift::OnFreeBuyFunc)
        .Method("OnCloseFunc", &ActivityPearlBankruptGift::OnCloseFunc);
}

// The back key leaves as the close control does.
void ActivityPearlBankruptGift::OnCreate() {
    DelBackKey();
    BackKey::RegisterBackKey({this, &ActivityPearlBankruptGift::OnCloseFunc});
}

void ActivityPearlBankruptGift::OnEnable() {
    EventCenter::Listen(Events::ZHENZHU_BANKRUPT_GIFTINFO, {this, &ActivityPearlBankruptGift::OnGiftInfo});
    EventCenter::Listen(Events::ZHENZHU_BANKRUPT_BUY_SUCCESS, {this, &ActivityPearlBankruptGift::OnBought});
    EventCenter::Listen(Events::ZHENZHU_BANKRUPT_FREE_SUCCESS, {this, &ActivityPearlBankruptGift::OnFreeReply});
    EventCenter::Listen(Events::LOTTERY_REWARD_ANI_FINISH, {this, &ActivityPearlBankruptGift::OnRewardClosed});
    const auto& offer = Data().msgPearBankruptGift;
    // The offer may have been stored before the window began to listen, so it is drawn at once
    // instead of waiting for the next event.
    if (offer && !offer->giftList.empty()) OnGiftInfo();
}

void ActivityPearlBankruptGift::OnDisable() {
    EventCenter::Ignore(Events::ZHENZHU_BANKRUPT_GIFTINFO, {this, &ActivityPearlBankruptGift::OnGiftInfo});
    EventCenter::Ignore(Events::ZHENZHU_BANKRUPT_BUY_SUCCESS, {this, &ActivityPearlBankruptGift::OnBought});
    EventCenter::Ignore(Events::ZHENZHU_BANKRUPT_FREE_SUCCESS, {this, &ActivityPearlBankruptGift::OnFreeReply});
    EventCenter::Ignore(Events::LOTTERY_REWARD_ANI_FINISH, {this, &ActivityPearlBankruptGift::OnRewardClosed});
    // No clock exists if no offer was ever drawn, hence the test.
    if (clock_) clock_->Stop();
}

void ActivityPearlBankruptGift::OnDestroy() {
    BackKey::DelBackKey({this, &ActivityPearlBankruptGift::OnCloseFunc});
    // Leave clears this too, but a window destroyed by another route must not leave it set, or the
    // button's Tick would hold the offer at zero and not finish it.
    Data().isOpenBankruptGift = false;
}

void ActivityPearlBankruptGift::OnGiftInfo() {
    Refresh();
    // A repeated offer event would otherwise leave two clocks running, and both would call Leave
    // at zero.
    if (clock_) clock_->Stop();
    clock_ = StartRoutine(Clock());
}

void ActivityPearlBankruptGift::Refresh() {
    ShowPack(gift1, kPaid);
    ShowPack(gift2, kFree);
    const MsgPearBankruptGiftInfo* paid = Pack(kPaid);
    // ShowPack copes with a missing pack or node by itself, but the steps below dereference both.
    if (!paid || !gift1) return;
    if (const Ref<Text> price = TextAt(gift1, "btn_buy/txt_price")) price->text = std::to_string(paid->exchange_count);
    if (!SoldOut(*paid)) return;
    // The button, its image and its price each carry their own graphic, so each is greyed
    // separately.
    for (const char* path : {"btn_buy", "btn_buy/Image", "btn_buy/txt_price"}) {
        if (const Ref<Node> part = gift1->Find(path)) Utils::SetGray(part->Get<Graphic>());
    }
    SetActive(img_lock, false);
}

// Fills the slots from the front and hides the rest: a pack of two items shows reward1 and reward2
// and hides reward3. Items past the third have no slot.
void ActivityPearlBankruptGift::ShowPack(const Ref<Node>& pack, size_t index) {
    const MsgPearBankruptGiftInfo* gift = Pack(index);
    if (!gift || !pack) return;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Ref<Node> node = pack->Find(Format("reward{0}", slot + 1));
        if (!node) continue;
        const bool has = static_cast<size_t>(slot) < gift->list.size();
        node->SetActive(has);
        if (has) SetImageSprite(node, gift->list[slot].name, gift->list[slot].count);
    }
    if (const Ref<Text> left = TextAt(pack, "txt_timeUse")) {
        // Shows what is left of the limit: one purchase out of 3 reads "2/3".
        left->text = Format("{0}/{1}", gift->buy_limit - gift->buy_count, gift->buy_limit);
    }
}

// Takes icon, title and description from the item configuration first and then overrides them for
// particular items, so the order of the steps matters. An item without a row keeps an empty title
// and description.
void ActivityPearlBankruptGift::SetImageSprite(const Ref<Node>& slot, const std::string& name, int count) {
    std::string sprite = Config::GetItemIcon(name);
    std::string title, desc;
    if (const Config::Row<Config::Item> item = Utils::GetItem(name)) {
        const bool crystals = name == "item:13511";
        title = Config::Str(crystals ? "string_yijilibao_siseshuijing" : item->itemName);
        desc = Config::Str(crystals ? "string_yijilibao_siseshuijingmiaoshu" : item->itemDesc);
    }
    // Only the icon and title are replaced here; the description from the row stays. Gold and
    // diamonds below replace the icon alone.
    if (name == "item:13104") {
        sprite = "icon_fury_none";
        title = Config::Str("string_kuangbao");
    } else if (Config::GetItemId(name) == ItemId::kGold) {
        sprite = "icon_gold3";
    } else if (Config::GetItemId(name) == ItemId::kDiamond) {
        sprite = "icon_diamond3";
    }
    if (const Ref<Node> icon = slot->Find("icon")) {
        if (const Ref<Image> image = icon->Get<Image>()) image->sprite = Asset::LoadSprite("atlas_icon", sprite);
    }
    // A single item shows no number, and the text is still written so that a count from an earlier
    // draw disappears.
    if (const Ref<Text> number = TextAt(slot, "txt_num")) number->text = count > 1 ? Utils::AbbrWan(count) : "";
    if (const Ref<ActivityTipsPointer> tip = slot->GetInChildren<ActivityTipsPointer>(Search::All)) {
        tip->title = title;
        tip->desc = desc;
    }
}

// The window only reads the countdown, which the dock's button counts.
Routine ActivityPearlBankruptGift::Clock() {
    for (;;) {
        const auto& offer = Data().msgPearBankruptGift;
        // A missing offer reads as 0 and therefore closes the window, just as an expired one does.
        remainTime = offer ? offer->countdown : 0;
        if (remainTime < 1) {
            Leave();
            co_return;
        }
        if (timeText) timeText->text = Utils::FormatCountdown(remainTime);
        // Looking twice a second keeps the text close behind the button's one-second steps without
        // sharing a timer.
        co_await Seconds(kClockSeconds);
    }
}

void ActivityPearlBankruptGift::OnBuyFunc() {
    const MsgPearBankruptGiftInfo* paid = Pack(kPaid);
    if (!paid || SoldOut(*paid)) return;
    // The price is compared with the player's conch balance. With a price of 60, a balance of 59
    // goes to the store purchase, while 60 asks for confirmation and then orders by exchange.
    if (HandlerPlayerProperty::inst()->conch < paid->exchange_count) {
        return StoreEx::inst().Buy(paid->product_id, "", kGiftName, paid->exchange_count);
    }
    // The product id is copied into the callback because the pack pointer may no longer hold when
    // the player answers.
    MessageBox::Inst()->Show({kNoOwner, [id = paid->product_id] { NetSender::OrderTransaction(id); }}, {},
                             Format(Config::Str("string_goumaiyijilibao"), paid->exchange_count));
}

void ActivityPearlBankruptGift::OnBought(std::shared_ptr<MsgArtifactAddition> addition,
                                         std::vector<MsgGiftItem> items) {
    // Marks the coming popup as one that follows a purchase; OnRewardClosed checks the lock only
    // then.
    storeNeedCheckUnlock = true;
    GameReward::Inst().ShowReward(std::move(items), addition ? std::optional(*addition) : std::nullopt, true);
}

void ActivityPearlBankruptGift::OnRewardClosed() {
    // The closing event is not particular to this window's purchases, so the flag filters it.
    // Exchanging it to false allows one check per purchase.
    if (!std::exchange(storeNeedCheckUnlock, false)) return;
    const MsgPearBankruptGiftInfo* paid = Pack(kPaid);
    // Purchases short of the limit end here. With a limit of 3, the unlock effect needs the stored
    // count to have reached 3.
    if (!paid || !SoldOut(*paid)) return;
    Audio::PlayEffect("activity_pearlgift_freegift_unlock");
    SetActive(img_lock, false);
    SetActive(effect_kai, true);
}

// While the paid pack still has purchases left, a tap only replays the locked effect. After that
// it sends the claim, and OnFreeReply handles the answer.
void ActivityPearlBankruptGift::OnFreeBuyFunc() {
    const MsgPearBankruptGiftInfo* paid = Pack(kPaid);
    const MsgPearBankruptGiftInfo* free = Pack(kFree);
    if (!paid || !free) return;
    if (!SoldOut(*paid)) {
        // Cancels the delayed return of the lock from an earlier tap, so quick taps do not
        // overlap.
        StopAllActions(GetNode());
        Audio::PlayEffect("activity_pearlgift_freegift_lock");
        SetActive(img_lock, false);
        // Switching the effect off and on again restarts it even if it is already showing.
        SetActive(effect_guan, false);
        SetActive(effect_guan, true);
        RunAction(GetNode(), GAction::Sequence(GAction::DelayTime(kLockShakeSeconds),
                                               GAction::CallFunc({this, [this] { SetActive(img_lock, true); }})));
        return;
    }
    NetSender::FinishPearlBkrpFreeGift("game", "peal_present_free_discount_rewards", free->product_id);
}

// The popup shows the pack as the offer lists it.
void ActivityPearlBankruptGift::OnFreeReply() {
    const auto& reply = Data().msgPearlBankruptFreeGift;
    // A refused claim changes nothing, and the window stays open for another try.
    if (!reply || !reply->success) return;
    const MsgPearBankruptGiftInfo* free = Pack(kFree);
    if (!free) return;
    std::vector<MsgGiftItem> items;
    for (const MsgGrowUpRewardItemData& item : free->list) items.emplace_back(Config::GetItemId(item.name), item.count);
    HandlerPlayerProperty::inst()->HoldUntilCredited(items);  // The server's next balance holds the pack already.
    GameReward::Inst().ShowReward(items, std::nullopt, true);
    // The claim ends the offer with the same event that the button raises when time runs out.
    EventCenter::Trigger(Events::ZHENZHU_BANKRUPT_FINISH_GIFT);
    Leave();
}

void ActivityPearlBankruptGift::OnCloseFunc() { Leave(); }

void ActivityPearlBankruptGift::Leave() {
    CloseWindow();
    PearlGiftData& data = Data();
    data.isOpenBankruptGift = false;
    // The exchange lets the waiting popup open once, even if the clock and the close control both
    // come through here.
    if (std::exchange(data.isNeedShowRoleMain, false)) UIPopup::Load("ui_dole", "dole_main");
}

void PearlBankruptBtn::Describe(Class<PearlBankruptBtn>& c) {
    c.Field("timeText", &PearlBankruptBtn::timeText)
        .RuntimeField("remainTime", &PearlBankruptBtn::remainTime)
        .Method("OnBtnPearlGift", &PearlBankruptBtn::OnBtnPearlGift);
}

void PearlBankruptBtn::OnEnable() { StartRoutine(Tick()); }

Routine PearlBankruptBtn::Tick() {
    // The wait stands in the loop header, so each continue below also pauses a second before
    // looking again.
    for (;; co_await Seconds(1)) {
        const auto& offer = Data().msgPearBankruptGift;
        if (!offer) continue;
        const int left = offer->countdown;
        if (left < 1) {
            // While the window is open it is the window that ends the offer.
            if (Data().isOpenBankruptGift) {
                // Holding zero lets the window's Clock notice the end and call Leave, which clears
                // the flag. The next pass then finishes the offer and hides the button.
                offer->countdown = 0;
                continue;
            }
            EventCenter::Trigger(Events::ZHENZHU_BANKRUPT_FINISH_GIFT);
            GetNode()->SetActive(false);
            co_return;
        }
        // The lowered value is both stored and shown: a countdown of 10 becomes 9 for the button
        // and for the window.
        remainTime = left - 1;
        offer->countdown = remainTime;
        if (timeText) timeText->text = Utils::FormatCountdown(remainTime);
    }
}

void PearlBankruptBtn::OnBtnPearlGift() {
    if (!Game::playing) return;
    UIPopup::Load("ui_activity_pearlgift", "activity_pearlgift_bankrupt", false);
    // From here the window is responsible for the end of the offer, until Leave or OnDestroy
    // clears the flag.
    Data().isOpenBankruptGift = true;
}

void RegisterPearlGift() {
    Register<PearlAddNum, PearlGiftBtn, ActivityPearlGiftBoxGame, ActivityPearlGiftBox, PearlFlyEffect,
             ActivityPearlBankruptGift, PearlBankruptBtn>();
    InitPearlHandlers();
}

}  // namespace Fish
