/*
 * Carries a purchase from the server's order reply to the goods on the screen. A successful reply
 * is noted in the OrderBook and then leads to the platform's payment or, for ConchExChange
 * products, straight to a buy request. The answer or delivery that comes back must match an open
 * order before OnProductHandleContent acts on the product's type. An order therefore has to be in
 * the book before its payment starts, or its goods would be turned away. Gift store replies take a
 * separate path that updates the shelves and shows free rewards.
 */
#include "plugin/shop/purchase/purchase_handlers.h"

#include <array>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "plugin/activities/gifts/dole/dole_data.h"
#include "plugin/activities/gifts/lucky_wheel/activity_lucky_wheel_model.h"
#include "plugin/activities/gifts/lucky_wheel/lucky_wheel_views.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/global.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/gift_store_records.h"
#include "plugin/messages/rewards.h"
#include "plugin/messages/shop_data.h"
#include "plugin/messages/store_records.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/sdk/sdk_interface.h"
#include "plugin/shop/products/shop_gift_data.h"
#include "plugin/shop/purchase/order_book.h"
#include "plugin/shop/purchase/store_ex.h"

namespace Fish::PurchaseHandlers {
namespace {

using Type = ShopData::ProductType;
using Content = engine::OrderedMap<std::string, int>;

constexpr int kLeftOutItem = 3089;
constexpr int kMonthCardDays = 30;
constexpr const char* kMinorsLimit =
    "根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》要求，您未满18周岁，无法进行充值";
constexpr const char* kChargeLimit =
    "根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》要求，您的充值金额已达上限，无法继续充值";
constexpr const char* kCancelled = "哎～～充值未能成功！渔场里又少了一个高富帅了！";

// The gold packs that the platform sells as coins; every other product is paid as diamonds.
constexpr std::array<std::string_view, 14> kCoinProducts{
    "VK28C000610101", "VK28C000611101", "VK28C001210102", "VK28C001211102", "VK28C003010103",
    "VK28C003011103", "VK28C009810104", "VK28C009811104", "VK28C019810105", "VK28C019811105",
    "VK28C032810106", "VK28C032811106", "VK28C064810107", "VK28C064811107"};

enum OrderFailure { kVerify = 30300, kMinor = 30301, kLimitReached = 30302, kLimitReachedToday = 30303 };

void Box(const std::string& text) { MessageBox::Inst()->Show(text); }

int CountOf(const Content& content, const std::string& name) {
    const auto found = content.find(name);
    return found == content.end() ? 0 : found->second;
}

// The server reports the balances right after the goods. They wait until the goods' gold and diamonds have reached
// the screen, which they do as the popup's lines go or as their quick credits land, and so show once.
void HoldUntilShown(const std::vector<MsgGiftItem>& goods) { HandlerPlayerProperty::inst()->HoldUntilCredited(goods); }

void ShowRewards(const Content& rewards, const std::optional<MsgArtifactAddition>& addition = std::nullopt) {
    std::vector<MsgGiftItem> goods = GetRewardDict(rewards);
    // The hold reads the goods, so it has to come before they are moved into the popup.
    HoldUntilShown(goods);
    GameReward::Inst().ShowReward(std::move(goods), addition, true);
}

void RefreshShelves() {
    if (ShopData::inst.isNewStoreOpen) return NetSender::RequestNewGiftStoreConfig();
    NetSender::SendFishMsg("game", "get_gift_store_shelves");
}

// Without a platform nothing is paid, and the order stays open in the book. The two payment calls
// take the description and the count \"1\" in opposite order, so arguments cannot be copied from
// one to the other.
void SdkBuy(const std::string& prodId, const std::string& orderId, const ShopData::CommonProduct& product) {
    if (!Global::sdkInterface) return Log::Warning("No platform to pay {0} with", prodId);
    const std::string price = std::to_string(product.price);
    if (std::ranges::find(kCoinProducts, prodId) != kCoinProducts.end()) {
        return Global::sdkInterface->buyCoinDirect(prodId, product.des, "1", price, "", orderId, "0", Me::userId);
    }
    Global::sdkInterface->payDiamond(prodId, "1", product.des, price, "", orderId, "0", Me::userId);
}

/// Hands an ordered product to the platform's payment.
void ReqSdkBuy(const std::string& prodId, const std::string& orderId) {
    const ShopData::Product product = ShopData::inst.GetProduct(prodId);
    if (!product) return Log::Warning("No product {0} to pay for", prodId);
    SdkBuy(prodId, orderId, *product);
}

void DealBuyFailed(const MsgStoreFishOrderTransaction& record) {
    // Codes 30302 and 30303 share one message. A code not listed here shows the text that came
    // with the reply, and nothing at all when the reply has none for it.
    switch (record.code) {
        case kVerify: return EventCenter::Trigger(Events::EVT_CERTIFICATION_TIP, 2);
        case kMinor: return Box(Config::Str(kMinorsLimit));
        case kLimitReached:
        case kLimitReachedToday: return Box(Config::Str(kChargeLimit));
        default:
            if (const auto text = record.errorInfo.find(record.code); text != record.errorInfo.end()) Box(text->second);
    }
}

void DealDirectBuyProduct(const MsgStoreFishOrderTransaction& record) {
    if (record.code != 0) return DealBuyFailed(record);
    ShopData::inst.SetOrderId(record.prodId, record.orderId);
    ReqSdkBuy(record.prodId, record.orderId);
}

void DealHuanquProduct(const MsgStoreFishOrderTransaction& record) {
    // No platform payment is involved here: the buy request goes out at once, and its answer
    // arrives in OnGetMsgStoreFishBuy, which looks for the order noted just before this call.
    if (record.code == 0) return NetSender::StoreFishBuy(record.prodId, record.orderId);
    if (const auto text = record.errorInfo.find(record.code); text != record.errorInfo.end()) Box(text->second);
}

void DeliverMember(int chip) {
    // The limit itself still counts as a first purchase: 30 remaining days pick string_yueka, 31
    // pick string_yuekaxufei.
    const char* key = Me::monthMemRemainDays <= kMonthCardDays ? "string_yueka" : "string_yuekaxufei";
    EventCenter::Post(Events::NOBLE_GIFT_BUY);
    // AddGold runs before the hold, because its result is part of the line that the hold is given.
    HoldUntilShown({MsgGiftItem(ItemId::kGold, chip, HandlerPlayerProperty::inst()->AddGold(chip))});
    MessageBox::Inst()->Show({kNoOwner,
                              [] {
                                  // Both conditions are read when the callback runs, not when the
                                  // box opens, so a player who has entered a room by then gets no
                                  // check-in window.
                                  if (Me::monthMemCanCheckin && Game::roomId < 1)
                                      UIPopup::Load("ui_shop", "member_reward");
                              }},
                             Format(Config::Str(key), Utils::GetGainNumberString(chip)));
}

void DeliverPenny(const Content& rewards, const std::optional<MsgArtifactAddition>& addition) {
    // The flags here are set before the event, so that its listeners already see the first charge
    // as done.
    ShopData::inst.isPenny = 1;
    ShowRewards(rewards, addition);
    if (ShopData::inst.isNewerFirstCharge) ShopData::inst.isBuyNewerFirstCharge = true;
    EventCenter::Trigger(Events::EVT_PENNY_CHARGE_SUCCESS);
}

// Without the wheel's offer there is nothing to say which one was bought, so nothing is announced.
void DeliverDoleGift(const std::string& prodId) {
    DoleData& dole = *DoleData::inst();
    if (!dole.info) return Log::Warning("The relief wheel's offer {0} came before the wheel's offers", prodId);
    // Only gift1 is compared; any other id is taken as gift2. The choice is stored before the
    // event, so listeners can read it from buyGift.
    dole.buyGift = prodId == dole.info->gift1.prodId ? dole.info->gift1 : dole.info->gift2;
    EventCenter::Trigger(Events::EVT_DOLE_BUY, prodId);
}

void OnGetMsgPordList() { EventCenter::Trigger(Events::EVT_SHOP_CHARGE_SUCCESS); }

void OnMsgGiftStore(std::shared_ptr<const MsgGiftStore> record) {
    ShopGiftData::inst().packages = record->packages;
    EventCenter::Trigger(Events::EVT_GET_GIFT_STORE);
}

void OnMsgNewGiftStore(const MsgNewGiftStore& record) {
    // All three lists are replaced before the one event, so a listener never sees new daily offers
    // beside old monthly ones.
    ShopData::inst.dayLists = record.dayLists;
    ShopData::inst.weekLists = record.weekLists;
    ShopData::inst.monthLists = record.monthLists;
    EventCenter::Trigger(Events::EVT_GET_NEW_GIFT_STORE);
}

void OnMsgGiftStoreFreeGet(const MsgGiftStoreReward& record) {
    // A failed claim ends here, without a new request for the shelves.
    if (record.code != 0) return Box(Config::Str("string_lingqushibai"));
    // A free package that holds nothing has nothing to show.
    HoldUntilShown(record.rewards);
    if (!record.rewards.empty()) GameReward::Inst().ShowReward(record.rewards, std::nullopt, true);
    RefreshShelves();
}

// The orders are the player's: a login reads back those kept for them.
void TakePlayersOrders() { OrderBook::inst().SetPlayer(Me::userId); }

/// Goods that the client did not ask for, or that are not what the product sells, are not shown: the balances that
/// the server sends after them show what it paid.
bool Refused(const ShopData::CommonProduct& product, const Content& content, std::string_view road) {
    if (DeliversWhatItSells(product, content)) return false;
    Log::Warning("The goods of {0} on {1} are not what it sells", product.productId, road);
    return true;
}

}  // namespace

// Lines keep the order of the reward map. The id is translated first and then compared, so the
// left-out item is recognised by its client id, whatever name the server used.
std::vector<MsgGiftItem> GetRewardDict(const Content& rewards) {
    std::vector<MsgGiftItem> items;
    for (const auto& [name, count] : rewards) {
        const int id = RewardId::GetItemIdInClient(name);
        if (id != kLeftOutItem) items.emplace_back(id, count);
    }
    return items;
}

void OnGetMsgOrderTransaction(const MsgStoreFishOrderTransaction& record) {
    const ShopData::Product product = ShopData::inst.GetProduct(record.prodId);
    // A product that the catalogue lacks is dropped before the book is touched, so a later
    // delivery for that order would find nothing open.
    if (!product) return;
    if (record.code == 0) {
        // This has to precede both branches below, because they start the exchange or the payment
        // whose answer is checked against the book. A reply with a failure code opens nothing.
        OrderBook::inst().Opened(record.orderId, record.prodId, product->buyType == ShopData::BuyType::ConchExChange);
    }
    if (product->buyType == ShopData::BuyType::ConchExChange) return DealHuanquProduct(record);
    if (product->buyType == ShopData::BuyType::DirectBuy) DealDirectBuyProduct(record);
}

void OnGetMsgStoreFishBuy(const MsgStoreFishBuy& record) {
    const ShopData::Product product = ShopData::inst.GetProduct(record.prodId);
    if (!product) return;
    // The order is taken before the code is looked at, so a failed exchange closes its entry too.
    // With two exchanges of one product open, the first answer closes the older, the second the
    // newer, and a third is only logged.
    if (!OrderBook::inst().TakeExchange(record.prodId)) {
        return Log::Info("An answer to an exchange of {0} that was not asked for, or has been answered", record.prodId);
    }
    if (product->type == Type::HuanQu) {
        // A HuanQu answer ends in this branch: success raises the event alone, and neither the
        // comparison of goods nor OnProductHandleContent is reached.
        if (record.code == 0) return EventCenter::Trigger(Events::EVT_MEDAL_HUANQU_SUCCESS, record.prodId);
        if (const auto text = record.errorInfo.find(record.code); text != record.errorInfo.end()) {
            Box(Config::Str(text->second));
        }
        return;
    }
    if (record.code != 0 || Refused(*product, record.content2, "an exchange")) return;
    OnProductHandleContent(record.content2, record.prodId, record.chip, record.artifactAddition);
}

void OnMsgProductDelivery(const MsgProductDelivery& record) {
    if (record.isError) return Log::Warning("OnProductDelivery Error");
    // Absent content becomes an empty map, which counts as 0 of everything. A diamond product with
    // number 60 is then refused, while a type without a fixed amount passes.
    const Content content = record.content2.value_or(Content());
    const ShopData::Product product = ShopData::inst.GetProduct(record.prodId);
    // A product the catalogue lacks came from the server; it is refused without a fault.
    if (!product) return Log::Warning("Can not find the product: {0}", record.prodId);
    // This only looks and closes nothing, so the entry can survive a mismatch further down. Once
    // TakeDelivery has erased it, a repeat of the same delivery stops here, before the top-up and
    // the payment report.
    if (!OrderBook::inst().IsOpen(record.orderId, record.prodId)) {
        return Log::Info("A delivery of {0} for the order \"{1}\", which was not opened here or has been shown",
                         record.prodId, record.orderId);
    }
    // An order of ours goes on whatever the server paid for it (a promotion, a rounding): the top-up buys what it was
    // for. Goods that are not what the product sells are not shown, and their order stays open; the balances that
    // follow show what was paid.
    if (!Refused(*product, content, "a delivery") && OrderBook::inst().TakeDelivery(record.orderId, record.prodId)) {
        OnProductHandleContent(content, record.prodId, record.chip, record.artifactAddition);
    }
    // If this product is the coupon pack that StoreEx waits for, this call orders the thing the
    // coupons were meant for. It comes after the goods are handled, so the pack's own message is
    // requested before the next order starts.
    StoreEx::inst().OnDelivery(record.prodId);
    EventCenter::Trigger(Events::EVT_CONCH_SUCCESS);
    if (Global::sdkInterface) Global::sdkInterface->ReportPay(record.prodId, static_cast<float>(product->price));
}

// Both the exchange answer and the delivery end here, after their checks against the book. `chip`
// is read only for Type::Member; the other types take their amounts from `rewards`. An artifact
// addition is passed on only for Pnnney, PrarlGift and the default case.
void OnProductHandleContent(const Content& rewards, const std::string& prodId, int chip,
                            const std::optional<MsgArtifactAddition>& artifactAddition) {
    const ShopData::Product product = ShopData::inst.GetProduct(prodId);
    // A delivery that names a product the catalogue lacks came from the server; it is refused without a fault.
    if (!product) return Log::Warning("Can not find the product: {0}", prodId);
    switch (product->type) {
        case Type::Chip:
        case Type::Diamond:
            DeliveryChipDiamond(rewards);
            NetSender::RequestStoreConfig();
            // Only what was paid in coupons comes off them.
            if (product->buyType == ShopData::BuyType::ConchExChange) {
                // A gold pack priced at 50 coupons takes 50 off the counter here; the same pack
                // paid through the platform skips this step.
                HandlerPlayerProperty::inst()->SubStractConch(product->price);
            }
            break;
        case Type::Conch:
            NetSender::RequestStoreConfig();
            DeliveryChipDiamond(rewards);
            // DeliveryChipDiamond names the coupons in its message but credits just gold and
            // diamonds, so the coupons are added here.
            HandlerPlayerProperty::inst()->AddConch(CountOf(rewards, "conch"));
            break;
        case Type::Member: DeliverMember(chip); break;
        case Type::Pnnney: DeliverPenny(rewards, artifactAddition); break;
        case Type::GrowthFund:
            Box(Config::Str("string_chengzhangjijingoumaiwancheng"));
            if (Game::playing) {
                NetSender::SendTableMsg("table_call2", "grow_up_fund_list");
            } else {
                NetSender::SendFishMsg("game", "grow_up_fund_list");
            }
            EventCenter::Trigger(Events::EVT_BUY_GROW_UP_SUCESS);
            break;
        case Type::ShopGift:
            ShowRewards(rewards);
            RefreshShelves();
            break;
        case Type::BruptGift: DeliverDoleGift(prodId); break;
        case Type::GunGift: EventCenter::Trigger(Events::EVT_WEAPON_GIFT_BUY, prodId); break;
        case Type::PrarlGift:
            // Listeners get a null pointer when the delivery carries no addition.
            EventCenter::Trigger(Events::ZHENZHU_BANKRUPT_BUY_SUCCESS,
                                 artifactAddition ? std::make_shared<MsgArtifactAddition>(*artifactAddition) : nullptr,
                                 GetRewardDict(rewards));
            break;
        case Type::AmassFortunes: Box(Config::Str("string_zhaocaijinbaogoumaichenggong")); break;
        case Type::HuanQu: EventCenter::Trigger(Events::EVT_MEDAL_HUANQU_SUCCESS, prodId); break;
        // Nothing is shown for this type, but the sound and the event after the switch still
        // follow.
        case Type::BallinkoBall: break;
        case Type::Caishen: ShowRewards(rewards); break;
        case Type::DailyGift:
        case Type::WeeklyGift:
        case Type::MonthGift:
            ShowRewards(rewards);
            NetSender::RequestNewGiftStoreConfig();
            break;
        default: ShowRewards(rewards, artifactAddition); EventCenter::Trigger(Events::EVT_ON_PRODUCTDELIVERY, prodId);
    }
    if (Game::isQvdAudioOpen) Audio::PlayEffect("tessaly_activity_charge");
    // Raised for each type handled above; a product missing from the catalogue has returned before
    // this.
    EventCenter::Trigger(Events::EVT_VIP_INFO_CHANGE);
}

void DeliveryChipDiamond(const Content& content) {
    const int chip = CountOf(content, "chip");
    const int diamond = CountOf(content, "diamond");
    const int conch = CountOf(content, "conch");
    std::string text;
    // Amounts are grouped by thousands, as the shop's cards write them.
    const auto grouped = [](int amount) { return ToText(amount, "N0"); };
    // The message follows from which amounts are zero. With chip 60000 and diamond 0 the last
    // branch writes 60,000 into string_jinbihaoqi; with both present, gold fills the first place
    // and diamonds the second.
    if (chip == 0 && diamond == 0 && conch == 0) {
        text = Config::Str("string_chongzhihaoqi");
    } else if (chip == 0) {
        text = Format(Config::Str("string_zuanshihaoqi"), grouped(diamond));
    } else if (diamond != 0) {
        text = Format(Config::Str("string_zuanshijinbihaoqi"), grouped(chip), grouped(diamond));
    } else {
        text = Format(Config::Str("string_jinbihaoqi"), grouped(chip));
    }
    // Coupons override whatever was chosen above. For coupons alone the diamond text was first
    // built with 0, and this line replaces it; for gold with coupons, only the coupons are named.
    if (conch != 0) text = Format(Config::Str("string_dianquanhaoqi"), grouped(conch));
    HandlerPlayerProperty& counters = *HandlerPlayerProperty::inst();
    // Each counter's credit starts while its line is being built, and the result becomes part of
    // that line. The hold is thus placed on credits that already exist.
    HoldUntilShown({MsgGiftItem(ItemId::kGold, chip, counters.AddGold(chip)),
                    MsgGiftItem(ItemId::kDiamond, diamond, counters.AddDiamond(diamond))});
    // Gold alone may be raised on the lucky wheel that the server has just offered.
    const bool onWheel = chip != 0 && diamond == 0 && conch == 0 && ActivityLuckyWheelModel::isActivityOpen &&
                         ActivityLuckyWheelModel::activityStep != ActivityLuckyWheelModel::kNoOffer;
    // The reference stays empty when the wheel does not apply, and an empty one falls through to
    // the plain box, so the message appears either way.
    const Ref<LuckyWheelMessageBox> wheelBox = onWheel ? LuckyWheelMessageBox::Inst() : Ref<LuckyWheelMessageBox>();
    if (wheelBox) {
        wheelBox->Show(text);
        EventCenter::Trigger(Events::EVT_SHOP_CLOSE);
    } else {
        Box(text);
    }
    // A delivery of a single kind is told by the message alone. The size is taken before item 3089
    // is filtered out, so gold plus that item still opens the popup, with one line in it.
    if (content.size() <= 1) return;
    // The one-second credits above pay the gold and diamonds; the popup only shows them.
    std::vector<MsgGiftItem> shown;
    for (const auto& [name, count] : content) {
        const int id = RewardId::GetItemIdInClient(name);
        // GetRewardDict is not used here, since its lines carry a credit of their own and the gold
        // would be counted twice.
        if (id != kLeftOutItem) shown.emplace_back(id, count, MsgGiftItem::kNoCredit);
    }
    GameReward::Inst().ShowReward(shown, std::nullopt, true);
}

void OnBuyCancel() { Box(Config::Str(kCancelled)); }

}  // namespace Fish::PurchaseHandlers

namespace Fish {

void InitPurchaseHandlers() {
    using namespace PurchaseHandlers;
    NetCenter::Listen(Messages::game_prod_list, OnGetMsgPordList);
    NetCenter::Listen(Messages::store_fish_order_transaction, OnGetMsgOrderTransaction);
    NetCenter::Listen(Messages::store_fish_buy, OnGetMsgStoreFishBuy);
    NetCenter::Listen(Messages::prod_delivery, OnMsgProductDelivery);
    NetCenter::Listen(Messages::game_get_gift_store, OnMsgGiftStore);
    NetCenter::Listen(Messages::game_get_new_gift_store, OnMsgNewGiftStore);
    NetCenter::Listen(Messages::game_gift_store_free_get, OnMsgGiftStoreFreeGet);
    // The function itself, so that a second start of the game listens once.
    EventCenter::Listen(Events::MSG_BUY_CANCEL, &OnBuyCancel);
    // Until this has run, the book works under user id 0, and orders opened then would be stored
    // under that key rather than the player's.
    EventCenter::Listen(Events::LOGIN_FINISH, &TakePlayersOrders);
}

void RegisterPurchase() {
    Register<StoreEx>();
    InitPurchaseHandlers();
}

}  // namespace Fish
