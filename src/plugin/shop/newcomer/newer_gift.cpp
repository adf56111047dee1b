/*
 * Fills the newcomer shop's gift tabs from the package lists in ShopData::inst and counts down to
 * their next refresh. An Init method of NewerGift sets giftType, rebuilds the strip through
 * InitList and works out endTime; OnNewGiftStore later reads giftType to rebuild the same tab from
 * new data. A package entry takes its whole state from SetData, and a tap on it goes on to
 * NewerPurchase. The red dot reads the same lists by itself, on start and on the store events, so
 * it depends on no tab.
 */
#include "plugin/shop/newcomer/newer_gift.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/wall_clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/player/game_sound.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/util/utils.h"
#include "plugin/core/widgets/list_widgets.h"
#include "plugin/lobby/notices/game_notify.h"
#include "plugin/messages/shop_data.h"
#include "plugin/messages/store_records.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/shop/gun_box/cannon_gift.h"
#include "plugin/shop/gun_box/cannon_gift_window.h"
#include "plugin/shop/newcomer/newer_purchase.h"
#include "plugin/shop/newcomer/newer_shop.h"
#include "plugin/shop/products/shop_gift_data.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_shop_newer";
constexpr const char* kCrystalPackage = "VK28GIFTSTORE12001";
constexpr const char* kFramedPackage = "VK28GIFTSTORE12209";
// BuyPackage works with a rate of its own in newer_purchase.cpp. The two must stay equal, or an
// entry shows another price than the confirmation names.
constexpr int kCouponsAYuan = 10;
constexpr float kScrollDelay = 0.2f;
constexpr int kArrowTips = 2;
constexpr int kDigits = 7;

/// Whether the first free package of the list waits unsold.
bool FreeWaits(const std::vector<MsgNewGiftStore::Package>& list) {
    // An empty value marks a package as free, the same test that SetData uses. The search stops at
    // the first one, so a list with no free package and a list whose first free package is sold
    // out both give false.
    const auto free = std::ranges::find_if(list, [](const auto& package) { return package.value.empty(); });
    return free != list.end() && !free->soldOut;
}

// Fills one item slot, or hides it when item is null. Without a position the slot stays where it
// is, which SetItems relies on for the middle slot.
void ShowItem(const Ref<Node>& slot, const Ref<Image>& icon, const Ref<Text>& count, const MsgGiftStore::Item* item,
              std::optional<Vec3> at = {}) {
    slot->SetActive(item != nullptr);
    if (!item) return;
    if (at) slot->SetLocalPosition(*at);
    icon->sprite = Asset::LoadSprite("atlas_icon", item->icon);
    count->text = ShopGiftData::CountText(item->count);
}

}  // namespace

// A package

void NewerShopGiftItem::Describe(Class<NewerShopGiftItem>& c) {
    c.Field("redDot", &NewerShopGiftItem::redDot)
        .Field("title", &NewerShopGiftItem::title)
        .Field("icon", &NewerShopGiftItem::icon)
        .Field("artifactAddition", &NewerShopGiftItem::artifactAddition)
        .Field("themeAddition", &NewerShopGiftItem::themeAddition)
        .Field("descBg", &NewerShopGiftItem::descBg)
        .Field("desc", &NewerShopGiftItem::desc)
        .Field("tips", &NewerShopGiftItem::tips)
        .Field("tipsTxt", &NewerShopGiftItem::tipsTxt)
        .Field("arrow1", &NewerShopGiftItem::arrow1)
        .Field("arrow2", &NewerShopGiftItem::arrow2)
        .Field("item1", &NewerShopGiftItem::item1)
        .Field("itemIcon1", &NewerShopGiftItem::itemIcon1)
        .Field("itemCount1", &NewerShopGiftItem::itemCount1)
        .Field("item2", &NewerShopGiftItem::item2)
        .Field("itemIcon2", &NewerShopGiftItem::itemIcon2)
        .Field("itemCount2", &NewerShopGiftItem::itemCount2)
        .Field("item3", &NewerShopGiftItem::item3)
        .Field("itemIcon3", &NewerShopGiftItem::itemIcon3)
        .Field("itemCount3", &NewerShopGiftItem::itemCount3)
        .Field("label", &NewerShopGiftItem::label)
        .Field("value", &NewerShopGiftItem::value)
        .Field("countdown", &NewerShopGiftItem::countdown)
        .Field("price", &NewerShopGiftItem::price)
        .Field("soldOut", &NewerShopGiftItem::soldOut)
        .OptionalField("vipPoint", &NewerShopGiftItem::vipPoint)
        .OptionalField("pointNumber", &NewerShopGiftItem::pointNumber)
        .RuntimeField("prodId", &NewerShopGiftItem::prodId)
        .RuntimeField("seconds", &NewerShopGiftItem::seconds)
        .RuntimeField("nPrice", &NewerShopGiftItem::nPrice)
        .RuntimeField("limit_type", &NewerShopGiftItem::limit_type)
        .Method("OnBtn", &NewerShopGiftItem::OnBtn)
        .Method("OnSoldOut", &NewerShopGiftItem::OnSoldOut)
        .Method("ShowConch", &NewerShopGiftItem::ShowConch)
        .Method("DoOrderTransaction", &NewerShopGiftItem::DoOrderTransaction);
}

void NewerShopGiftItem::OnEnable() {
    EventCenter::Listen(Events::EVT_SHOP_THEME_ADDITION, {this, &NewerShopGiftItem::OnEvtShopThemeAddition});
}

void NewerShopGiftItem::OnDisable() {
    EventCenter::Ignore(Events::EVT_SHOP_THEME_ADDITION, {this, &NewerShopGiftItem::OnEvtShopThemeAddition});
}

// Puts a package on show and keeps a copy for OnBtn. It hides the countdown, so SetCountdown has
// to come after this call to have its text seen.
void NewerShopGiftItem::SetData(const Package& data) {
    package = data;
    prodId = data.prodId;
    if (prodId == kFramedPackage && !data.soldOut) Asset::LoadPrefab(GetNode(), "ui_effect", "shop_item_biankuang");
    static const std::map<std::string, const char*> kLimits{{"life", "string_zhongshenxiangouXci"},
                                                            {"perDay", "string_meirixiangouXci"},
                                                            {"perWeek", "string_meizhouxiangouXci"},
                                                            {"perMonth", "string_meiyuexiangouXci"}};
    // The title is an argument of the limit's text. A limit type outside the map leaves the title
    // text untouched.
    if (const auto limit = kLimits.find(data.limit_type); limit != kLimits.end())
        title->text = Config::StrFormat(limit->second, data.title);
    limit_type = data.limit_type;
    CheckArtifactAddtin(data.addition);
    SetIcon(data.icon);
    descBg->SetActive(!data.desc.empty());
    desc->text = Config::Str(data.desc);
    SetTips(data.tips, data.tipsType);
    SetItems(data.items);
    const bool free = data.value.empty();
    label->sprite =
        Asset::LoadSprite(free ? "atlas_gift" : "atlas_shop_newer", free ? "gift_txt_free" : "shop_txt_low");
    // A free package hides value, so its label stands alone at x 0; otherwise the label sits 39
    // units to the left and value is shown as well.
    label->GetNode()->SetAnchoredPosition(free ? Vec2{0, -84} : Vec2{-39, -84});
    // The native size is that of the current sprite, so this has to follow the assignment above.
    label->SetNativeSize();
    value->GetNode()->SetActive(!free);
    if (!free) {
        value->sprite = Asset::LoadSprite("atlas_shop_newer", data.value);
        value->SetNativeSize();
    }
    redDot->SetActive(free && !data.soldOut);
    countdown->GetNode()->SetActive(false);
    // From here on the price is in coupons: a data.price of 30 gives an nPrice of 300. BuyPackage
    // works the sum out again from the package and does not read nPrice.
    nPrice = data.price * kCouponsAYuan;
    price->text = ShopGiftData::PriceText(nPrice);
    soldOut->SetActive(data.soldOut);
}

void NewerShopGiftItem::CheckArtifactAddtin(int addition) {
    // An addition below 1 hides the badge and leaves its text alone. From 1 on, the badge needs a
    // child named "value" that carries a Text.
    artifactAddition->SetActive(addition >= 1);
    if (addition >= 1) artifactAddition->At("value")->Get<Text>()->text = Utils::MoneyFormat(addition, kDigits);
}

void NewerShopGiftItem::SetIcon(const std::string& iconName) {
    // The icon may lie in either atlas: atlas_gift is tried only when atlas_icon gives no sprite.
    // If both fail, the icon is left with a null sprite.
    std::shared_ptr<Sprite> sprite = Asset::LoadSprite("atlas_icon", iconName);
    if (!sprite) sprite = Asset::LoadSprite("atlas_gift", iconName);
    icon->sprite = sprite;
    icon->SetNativeSize();
}

// An empty key hides the tip and skips the rest. The two arrows appear together, for a tipsType of
// 2 and for no other value.
void NewerShopGiftItem::SetTips(const std::string& tipsKey, int tipsType) {
    tips->SetActive(!tipsKey.empty());
    if (tipsKey.empty()) return;
    tipsTxt->text = Config::Str(tipsKey);
    arrow1->SetActive(tipsType == kArrowTips);
    arrow2->SetActive(tipsType == kArrowTips);
}

// Spreads the items around the middle: a single one takes the middle slot, two take the outer
// slots at x -30 and 30, and three stand at -60, the middle and 60. From a fourth item on, nothing
// more is shown.
void NewerShopGiftItem::SetItems(const std::vector<MsgGiftStore::Item>& items) {
    // Gives null past the end, which ShowItem takes as the order to hide the slot. The pointers
    // lead into items and are used only during this call.
    const auto at = [&](size_t i) { return i < items.size() ? &items[i] : nullptr; };
    switch (items.size()) {
        case 0:
            ShowItem(item1, itemIcon1, itemCount1, nullptr);
            ShowItem(item2, itemIcon2, itemCount2, nullptr);
            ShowItem(item3, itemIcon3, itemCount3, nullptr);
            break;
        case 1:
            ShowItem(item1, itemIcon1, itemCount1, nullptr);
            ShowItem(item2, itemIcon2, itemCount2, at(0));
            ShowItem(item3, itemIcon3, itemCount3, nullptr);
            break;
        case 2:
            // Both layouts that use the outer slots set their positions, so an entry filled again
            // with another number of items does not keep the old spacing.
            ShowItem(item1, itemIcon1, itemCount1, at(0), Vec3{-30, 0, 0});
            ShowItem(item2, itemIcon2, itemCount2, nullptr);
            ShowItem(item3, itemIcon3, itemCount3, at(1), Vec3{30, 0, 0});
            break;
        default:
            ShowItem(item1, itemIcon1, itemCount1, at(0), Vec3{-60, 0, 0});
            ShowItem(item2, itemIcon2, itemCount2, at(1));
            ShowItem(item3, itemIcon3, itemCount3, at(2), Vec3{60, 0, 0});
    }
}

void NewerShopGiftItem::OnBtn() { NewerPurchase::BuyPackage(package); }

// Tells a package that can be bought once for life apart from those with another limit, which
// share the second message.
void NewerShopGiftItem::OnSoldOut() {
    MessageTip::Inst()->Show(Config::Str(limit_type == "life" ? "string_libaoshouqin1" : "string_libaoshouqin2"));
}

void NewerShopGiftItem::ShowConch() { EventCenter::Trigger(Events::EVT_SHOP_CHANGE_TAB, std::string("conch")); }

// Orders at once, without the price check and the confirmation that OnBtn reaches through
// BuyPackage.
void NewerShopGiftItem::DoOrderTransaction() { NetSender::OrderTransaction(prodId); }

void NewerShopGiftItem::OnEvtShopThemeAddition(std::shared_ptr<MsgShopThemeAddition> record) {
    // A null record leaves both additions as they are.
    if (record) ShowThemeAddition(*record, prodId, themeAddition, artifactAddition);
}

void NewerShopGiftItem::ShiftAddition() { ShiftAdditions(artifactAddition, themeAddition); }

// Hours are not cut off at a day: 90061 seconds become 25, 1 and 1.
std::string NewerShopGiftItem::FormatSeconds(int64_t left) {
    return Config::StrFormat("string_libaoshuaxin", left / kSecondsPerHour, left % kSecondsPerHour / kSecondsPerMinute,
                             left % kSecondsPerMinute);
}

void NewerShopGiftItem::SetCountdown(int left) {
    // With no time left, soldOut stays as SetData left it; only a countdown that runs to its end
    // turns it on.
    if (left < 1) return countdown->GetNode()->SetActive(false);
    seconds = left;
    countdown->GetNode()->SetActive(true);
    countdown->text = FormatSeconds(seconds);
    StartRoutine(CountDown());
}

// SetCountdown has already shown the first value, so this waits before it counts. From 2, the text
// turns to 1 after a second and to 0 after another; then it hides and the entry shows as sold out.
Routine NewerShopGiftItem::CountDown() {
    while (seconds > 0) {
        co_await Seconds(1);
        --seconds;
        countdown->text = FormatSeconds(seconds);
    }
    countdown->GetNode()->SetActive(false);
    soldOut->SetActive(true);
}

// A gift tab

void NewerGift::Describe(Class<NewerGift>& c) {
    c.Field("scrollView", &NewerGift::scrollView)
        .Field("countdown", &NewerGift::countdown)
        .RuntimeField("giftType", &NewerGift::giftType)
        .RuntimeField("seconds", &NewerGift::seconds)
        .RuntimeField("endTime", &NewerGift::endTime)
        .Method("InitDailyGift", &NewerGift::InitDailyGift)
        .Method("InitWeeklyGift", &NewerGift::InitWeeklyGift)
        .Method("InitMonthGift", &NewerGift::InitMonthGift)
        .Method("ScrollToCrystal", &NewerGift::ScrollToCrystal)
        .Static("FormatSeconds", &NewerGift::FormatSeconds);
}

void NewerGift::OnStart() {
    // playGiftSound is shared and outlives the tab, so once it is set, another gift tab starts
    // silently. soundHandler then stays empty, and OnDisable uses that to leave alone a sound
    // which this tab did not start.
    if (!Game::isQvdAudioOpen || GameSound::playGiftSound) return;
    GameSound::playGiftSound = true;
    soundHandler = Audio::PlayEffect("tessaly_activity_libao");
}

void NewerGift::OnEnable() { EventCenter::Listen(Events::EVT_GET_NEW_GIFT_STORE, {this, &NewerGift::OnNewGiftStore}); }

void NewerGift::OnDisable() {
    if (soundHandler) Audio::StopEffect("tessaly_activity_libao");
    // OnEnable does not start the countdown again. That takes another SetCountdown, which the Init
    // methods reach through InitTab.
    StopRoutine(countDown_);
    EventCenter::Ignore(Events::EVT_GET_NEW_GIFT_STORE, {this, &NewerGift::OnNewGiftStore});
}

// The first package's countdown stands for the whole tab. shopTick is taken off as time already
// gone since the data came: a countdown of 3600 with a shopTick of 100 ends 3500 seconds from now.
void NewerGift::InitTab(const std::vector<MsgNewGiftStore::Package>& packages, bool insertGunGifts) {
    InitList(packages, insertGunGifts);
    // An empty list has no refresh to count down to.
    endTime = packages.empty() ? 0 : Utils::GetTimeStamp() + packages.front().countdown - NewerShop::shopTick;
    SetCountdown();
}

// Of the three tabs, only this one mixes in the gun boxes and can scroll to the crystal pack.
void NewerGift::InitDailyGift(bool scroll) {
    giftType = "dailyGift";
    InitTab(ShopData::inst.dayLists, true);
    if (scroll) StartRoutine(ScrollLater());
}

void NewerGift::InitWeeklyGift() {
    giftType = "weeklyGift";
    InitTab(ShopData::inst.weekLists, false);
}

void NewerGift::InitMonthGift() {
    giftType = "monthlyGift";
    InitTab(ShopData::inst.monthLists, false);
}

// Builds the strip in the order crystal pack, gun boxes, other packages. The crystal pack gets its
// place in front only if it is first in the list, and it fills the view's item 0 instead of a new
// copy.
void NewerGift::InitList(const std::vector<MsgNewGiftStore::Package>& packages, bool insertGunGifts) {
    // A store event runs this again on a filled strip, so the old entries have to go first.
    scrollView->Clear();
    size_t start = 0;
    if (!packages.empty() && packages.front().prodId == kCrystalPackage) {
        if (const Ref<Node> first = scrollView->GetItem(0)) {
            first->SetActive(true);
            first->SetAnchoredPosition({0, 0});
            first->Get<NewerShopGiftItem>()->SetData(packages.front());
        }
        start = 1;
    }
    int inserted = 0;
    if (insertGunGifts) {
        for (const CannonGift::Product& product : CannonGift::GetValidProducts()) {
            const Ref<Node> entry = scrollView->Load(kBundle, "cannon_gift_item", static_cast<int>(start) + inserted);
            if (entry) entry->Get<CannonGiftItem>()->SetData(product);
            ++inserted;
        }
    }
    for (size_t i = start; i < packages.size(); ++i) {
        // The index skips the gun boxes. With the crystal pack and two boxes, start is 1 and the
        // boxes take 1 and 2, so packages[1] lands at 3; without the crystal pack the boxes take 0
        // and 1, and packages[0] lands at 2.
        if (const Ref<Node> item = scrollView->Copy(inserted + static_cast<int>(i)))
            item->Get<NewerShopGiftItem>()->SetData(packages[i]);
    }
}

void NewerGift::SetCountdown() {
    // The rest is worked out anew from endTime, so a repeated call picks up the right time
    // whatever seconds holds.
    const int64_t left = endTime - Utils::GetTimeStamp();
    if (left < 1) return countdown->GetNode()->SetActive(false);
    // Two running routines would both lower seconds, and the clock would go twice as fast.
    StopRoutine(countDown_);
    seconds = left;
    countdown->GetNode()->SetActive(true);
    countDown_ = StartRoutine(CountDown());
}

Routine NewerGift::CountDown() {
    while (true) {
        // Counts before it shows: from 3 the text reads 2, then 1, and is hidden instead of
        // reaching 0. From 1 it is hidden at once. Unlike the countdown of a package, this one
        // marks nothing as sold out.
        --seconds;
        if (seconds <= 0) break;
        countdown->text = FormatSeconds(seconds);
        co_await Seconds(1);
    }
    countdown->GetNode()->SetActive(false);
}

std::string NewerGift::FormatSeconds(int64_t left) {
    // Above a day the text gives days and hours, so 90000 seconds read as 1 and 1. Exactly one day
    // still takes the clock form below, as 24:00:00.
    if (left > kSecondsPerDay) {
        return Format(Config::Str("{0}天{1}小时后礼包刷新"), left / kSecondsPerDay,
                      left % kSecondsPerDay / kSecondsPerHour);
    }
    return Format(Config::Str("{0:D2}:{1:D2}:{2:D2}后礼包刷新"), left / kSecondsPerHour,
                  left % kSecondsPerHour / kSecondsPerMinute, left % kSecondsPerMinute);
}

void NewerGift::OnNewGiftStore() {
    // New data brings a new countdown, so shopTick has to be 0 before the Init call, where InitTab
    // subtracts it.
    NewerShop::shopTick = 0;
    // Passing false keeps a refresh from scrolling the strip.
    if (giftType == "dailyGift") return InitDailyGift(false);
    if (giftType == "weeklyGift") return InitWeeklyGift();
    InitMonthGift();
}

Routine NewerGift::ScrollLater() {
    // ScrollToCrystal reads the list's width when it runs, so it gets the width after this delay
    // and not the one at the moment of filling.
    co_await Seconds(kScrollDelay);
    ScrollToCrystal();
}

// As the classic gift tab does: the strip scrolls no further than its end, and not at all while it fits or while no
// crystal pack is known, so that no package is cut at the tab's left edge for nothing.
void NewerGift::ScrollToCrystal() {
    const Ref<Node>& list = scrollView->GetNode();
    const float offset = ShopGiftData::inst().CrystalScroll(list->Size().x);
    // A positive offset moves the strip to the left: 300 puts x at -300, while y is kept.
    list->SetAnchoredPosition({-offset, list->AnchoredPosition().y});
}

// The red dot

void NewerShopClientNotice::Describe(Class<NewerShopClientNotice>& c) {
    c.Field("giftType", &NewerShopClientNotice::giftType)
        .Field("dot", &NewerShopClientNotice::dot)
        .Static("GetDayGiftFree", &NewerShopClientNotice::GetDayGiftFree)
        .Static("GetWeekGiftFree", &NewerShopClientNotice::GetWeekGiftFree)
        .Static("GetMonthGiftFree", &NewerShopClientNotice::GetMonthGiftFree);
}

bool NewerShopClientNotice::GetDayGiftFree() { return FreeWaits(ShopData::inst.dayLists); }
bool NewerShopClientNotice::GetWeekGiftFree() { return FreeWaits(ShopData::inst.weekLists); }
bool NewerShopClientNotice::GetMonthGiftFree() { return FreeWaits(ShopData::inst.monthLists); }

void NewerShopClientNotice::OnStart() { Evaluate(); }

void NewerShopClientNotice::OnEnable() {
    // Both store events matter, because Evaluate looks at GameNotify or at the new lists depending
    // on isNewStoreOpen.
    EventCenter::Listen(Events::EVT_GET_GIFT_STORE, {this, &NewerShopClientNotice::Evaluate});
    EventCenter::Listen(Events::EVT_GET_NEW_GIFT_STORE, {this, &NewerShopClientNotice::Evaluate});
}

void NewerShopClientNotice::OnDisable() {
    EventCenter::Ignore(Events::EVT_GET_GIFT_STORE, {this, &NewerShopClientNotice::Evaluate});
    EventCenter::Ignore(Events::EVT_GET_NEW_GIFT_STORE, {this, &NewerShopClientNotice::Evaluate});
}

void NewerShopClientNotice::Evaluate() {
    bool shown = false;
    // While the new store is closed, giftType has no say.
    if (!ShopData::inst.isNewStoreOpen) {
        shown = GameNotify::Inst()->GetNotifyShopGift();
    } else if (giftType == "dailyGift") {
        shown = GetDayGiftFree();
    } else if (giftType == "weeklyGift") {
        shown = GetWeekGiftFree();
    } else if (giftType == "monthGift") {
        shown = GetMonthGiftFree();
    } else {
        // With a giftType other than the three above, the dot stands for all the lists together.
        shown = GetDayGiftFree() || GetWeekGiftFree() || GetMonthGiftFree();
    }
    dot->SetActive(shown);
}

}  // namespace Fish
