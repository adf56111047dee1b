/*
 * Lists the gift packages of the classic shop and handles buying them. ShopGift draws the packages
 * that ShopGiftData holds, once on start and again whenever EVT_GET_GIFT_STORE arrives, making one
 * ShopGiftItem per package. SetData fills a row and stores the product id, price and limit type
 * that its button handlers use later. A row also runs its own countdown and takes a theme bonus
 * from an event, matched by product id.
 */
#include "plugin/shop/windows/shop_gift.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/player/certificate.h"
#include "plugin/core/player/game_sound.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/util/utils.h"
#include "plugin/core/widgets/list_widgets.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/notices/game_red_dot.h"
#include "plugin/messages/store_records.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/shop/products/shop_gift_data.h"
#include "plugin/shop/products/store.h"
#include "plugin/shop/purchase/store_ex.h"
#include "plugin/shop/windows/shop.h"

namespace Fish {
namespace {

constexpr const char* kIconAtlas = "atlas_icon";
constexpr const char* kGiftAtlas = "atlas_gift";
constexpr const char* kFramedGift = "VK28GIFTSTORE12209";
constexpr const char* kOneYuanGift = "VK28TEXGIFTSTORE12209";
// Package prices are multiplied by this for display and for the balance check: a price of 6
// becomes 60 coupons.
constexpr int kCouponsPerYuan = 10;
constexpr int kAdditionDigits = 7;
// ScrollToCrystal measures the width of the strip, so it runs a moment after the rows were added.
constexpr double kCrystalScrollDelay = 0.2;
constexpr double kDotDelay = 0.1;

// Slots differ only in x; y and z are always set to zero.
void Place(const Ref<Node>& slot, float x) { slot->SetLocalPosition({x, 0, 0}); }

}  // namespace

// One package

void ShopGiftItem::Describe(Class<ShopGiftItem>& c) {
    c.Field("redDot", &ShopGiftItem::redDot)
        .Field("title", &ShopGiftItem::title)
        .Field("icon", &ShopGiftItem::icon)
        .Field("artifactAddition", &ShopGiftItem::artifactAddition)
        .Field("themeAddition", &ShopGiftItem::themeAddition)
        .Field("descBg", &ShopGiftItem::descBg)
        .Field("desc", &ShopGiftItem::desc)
        .Field("tips", &ShopGiftItem::tips)
        .Field("tipsTxt", &ShopGiftItem::tipsTxt)
        .Field("arrow1", &ShopGiftItem::arrow1)
        .Field("arrow2", &ShopGiftItem::arrow2)
        .Field("item1", &ShopGiftItem::item1)
        .Field("item2", &ShopGiftItem::item2)
        .Field("item3", &ShopGiftItem::item3)
        .Field("itemIcon1", &ShopGiftItem::itemIcon1)
        .Field("itemIcon2", &ShopGiftItem::itemIcon2)
        .Field("itemIcon3", &ShopGiftItem::itemIcon3)
        .Field("itemCount1", &ShopGiftItem::itemCount1)
        .Field("itemCount2", &ShopGiftItem::itemCount2)
        .Field("itemCount3", &ShopGiftItem::itemCount3)
        .Field("label", &ShopGiftItem::label)
        .Field("value", &ShopGiftItem::value)
        .Field("countdown", &ShopGiftItem::countdown)
        .Field("price", &ShopGiftItem::price)
        .Field("soldOut", &ShopGiftItem::soldOut)
        .OptionalField("vipPoint", &ShopGiftItem::vipPoint)
        .OptionalField("pointNumber", &ShopGiftItem::pointNumber)
        .RuntimeField("prodId", &ShopGiftItem::prodId)
        .RuntimeField("seconds", &ShopGiftItem::seconds)
        .RuntimeField("nPrice", &ShopGiftItem::nPrice)
        .Method("OnBtn", &ShopGiftItem::OnBtn)
        .Method("OnSoldOut", &ShopGiftItem::OnSoldOut)
        .Method("ShowConch", &ShopGiftItem::ShowConch)
        .Method("DoOrderTransaction", &ShopGiftItem::DoOrderTransaction);
}

void ShopGiftItem::OnEnable() {
    EventCenter::Listen(Events::EVT_SHOP_THEME_ADDITION, {this, &ShopGiftItem::OnThemeAddition});
}

void ShopGiftItem::OnDisable() {
    EventCenter::Ignore(Events::EVT_SHOP_THEME_ADDITION, {this, &ShopGiftItem::OnThemeAddition});
}

void ShopGiftItem::SetData(const MsgGiftStore::Package& package) {
    prodId = package.prodId;
    // The id is read when the timer fires, so a row that was filled again in the meantime asks for
    // the dot of its newest package.
    Schedule::After(kDotDelay, {this, [this] { redDot->SetDotName("gift_store_" + prodId); }});
    if (prodId == kFramedGift && !package.soldOut) Asset::LoadPrefab(GetNode(), "ui_effect", "shop_item_biankuang");

    limit_type = package.limit_type;
    // Any other limit type leaves the title as it was.
    if (limit_type == "life") title->text = Format(Config::Str("string_zhongshenxiangouXci"), package.title);
    if (limit_type == "perDay") title->text = Format(Config::Str("string_meirixiangouXci"), package.title);

    artifactAddition->SetActive(package.addition >= 1);
    if (package.addition >= 1) {
        artifactAddition->At("value")->Get<Text>()->text = Utils::MoneyFormat(package.addition, kAdditionDigits);
    }

    std::shared_ptr<Sprite> picture = Asset::LoadSprite(kIconAtlas, package.icon);
    // The icon may be in either atlas; the gift atlas is tried only when the first has no such
    // picture.
    if (!picture) picture = Asset::LoadSprite(kGiftAtlas, package.icon);
    icon->sprite = picture;
    icon->SetNativeSize();

    descBg->SetActive(!package.desc.empty());
    desc->text = Config::Str(package.desc);
    tips->SetActive(!package.tips.empty());
    if (!package.tips.empty()) {
        tipsTxt->text = Config::Str(package.tips);
        // Both arrows belong to tips of type 2 and are hidden for every other type.
        arrow1->SetActive(package.tipsType == 2);
        arrow2->SetActive(package.tipsType == 2);
    }

    const std::vector<MsgGiftStore::Item>& items = package.items;
    const Ref<Node> slots[] = {item1, item2, item3};
    const Ref<Image> icons[] = {itemIcon1, itemIcon2, itemIcon3};
    const Ref<Text> counts[] = {itemCount1, itemCount2, itemCount3};
    // Slots count from zero here, so show(2, items[1]) puts the second item into item3.
    const auto show = [&](int slot, const MsgGiftStore::Item& item) {
        icons[slot]->sprite = Asset::LoadSprite(kIconAtlas, item.icon);
        counts[slot]->text = ShopGiftData::CountText(item.count);
    };
    // Everything starts hidden, so a package without items shows no slot and a refilled row keeps
    // none from before.
    for (const Ref<Node>& slot : slots) slot->SetActive(false);
    // One item takes the middle slot, two take the outer slots at -30 and 30, and three stand at
    // -60, 0 and 60. Items after the third are not shown.
    if (items.size() == 1) {
        item2->SetActive(true);
        Place(item2, 0);
        show(1, items[0]);
    } else if (items.size() == 2) {
        item1->SetActive(true);
        item3->SetActive(true);
        Place(item1, -30);
        Place(item3, 30);
        show(0, items[0]);
        show(2, items[1]);
    } else if (items.size() >= 3) {
        for (int slot = 0; slot < 3; ++slot) slots[slot]->SetActive(true);
        Place(item1, -60);
        Place(item2, 0);
        Place(item3, 60);
        for (int slot = 0; slot < 3; ++slot) show(slot, items[slot]);
    }

    // An empty value means a free package, the same mark that FreeLeft in the shop looks for. The
    // label then stands alone in the centre; otherwise it moves left to make room for the value
    // picture.
    if (package.value.empty()) {
        label->sprite = Asset::LoadSprite(kGiftAtlas, "gift_txt_free");
        label->GetNode()->SetAnchoredPosition({0, -78});
        value->GetNode()->SetActive(false);
    } else {
        label->sprite = Asset::LoadSprite(kGiftAtlas, "gift_value");
        label->GetNode()->SetAnchoredPosition({-68, -78});
        value->GetNode()->SetActive(true);
        value->sprite = Asset::LoadSprite(kGiftAtlas, package.value);
        value->SetNativeSize();
    }
    label->SetNativeSize();

    countdown->GetNode()->SetActive(package.countdown >= 1);
    if (package.countdown >= 1) {
        // A tick left from an earlier fill is cancelled first, or two of them would count the same
        // seconds down. ShowTime then writes the time without waiting for a tick.
        Schedule::Cancel({this, &ShopGiftItem::OnTick});
        seconds = package.countdown;
        ShowTime();
        Schedule::Every(1, 1, {this, &ShopGiftItem::OnTick});
    }

    // Zero here is what OnBtn takes as free; the empty value above only affects the pictures.
    nPrice = package.price * kCouponsPerYuan;
    price->text = ShopGiftData::PriceText(nPrice);
    soldOut->SetActive(package.soldOut);
}

void ShopGiftItem::ShowTime() {
    // Splits the seconds into hours, minutes and seconds: 3725 gives 1, 2 and 5.
    countdown->text = Format(Config::Str("string_libaoxiaoshi"), seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// At zero the row closes itself: the clock disappears, the sold-out cover appears and the tick
// ends, all without asking the server.
void ShopGiftItem::OnTick() {
    --seconds;
    if (seconds > 0) return ShowTime();
    countdown->GetNode()->SetActive(false);
    soldOut->SetActive(true);
    Schedule::Cancel({this, &ShopGiftItem::OnTick});
}

// A free package is claimed with its own message and needs no coupons. Otherwise the row either
// offers a recharge or asks for confirmation before it orders.
void ShopGiftItem::OnBtn() {
    if (nPrice == 0) return NetSender::SendFishMsg("game", "gift_store_free_get", {{"productId", prodId}});
    // The package kOneYuanGift takes the recharge branch until bought1Gift is set, however many
    // coupons the player has. For the others a balance equal to the price is enough.
    if (HandlerPlayerProperty::inst()->conch < nPrice || (prodId == kOneYuanGift && !Store::inst()->bought1Gift)) {
        if (Certificate::isCertification) return StoreEx::inst().Buy(prodId, "", "礼包", nPrice);
        MessageBox::Inst()->Show({this, &ShopGiftItem::ShowConch}, Config::Str("点券不足，请充值"));
        return;
    }
    MessageBox::Inst()->Show({this, &ShopGiftItem::DoOrderTransaction}, {},
                             Format(Config::Str("string_xiaohaodianquanduanhuanlibao"), nPrice));
}

void ShopGiftItem::OnSoldOut() {
    // A lifetime limit has its own message; every other limit type shares the second one.
    MessageBox::Inst()->Show(Config::Str(limit_type == "life" ? "string_libaoshouqin1" : "string_libaoshouqin2"));
}

void ShopGiftItem::ShowConch() {
    // The switch destroys the gift panel together with this row, so the code after it uses no
    // member.
    EventCenter::Trigger(Events::EVT_SHOP_CHANGE_TAB, std::string("conch"));
    if (!Certificate::isCertification) EventCenter::Trigger(Events::EVT_CERTIFICATION_TIP, 2);
}

void ShopGiftItem::DoOrderTransaction() { NetSender::OrderTransaction(prodId); }

void ShopGiftItem::OnThemeAddition(std::shared_ptr<MsgShopThemeAddition> addition) {
    if (!addition) return;
    // One message carries the bonuses of many products; a row whose id is not among them stays
    // unchanged.
    const auto found = addition->items.find(prodId);
    if (found == addition->items.end()) return;
    themeAddition->At("icon")->Get<Image>()->sprite = Asset::LoadSprite(kIconAtlas, found->second.itemIcon);
    themeAddition->At("count")->Get<Text>()->text = found->second.itemCount;
    artifactAddition->SetActive(true);
    themeAddition->SetActive(true);
    // This is also the first stop of the theme badge in RunBadgeCarousel, so the loop starts
    // without a jump.
    themeAddition->SetLocalPosition({-56, -70, 0});
    RunBadgeCarousel(artifactAddition, themeAddition, -8);
}

// The panel

void ShopGift::Describe(Class<ShopGift>& c) {
    c.Field("scrollView", &ShopGift::scrollView)
        .RuntimeField("scrollToCrystal", &ShopGift::scrollToCrystal)
        .Method("OnEvtGiftStore", &ShopGift::OnEvtGiftStore)
        .Method("ScrollToCrystal", &ShopGift::ScrollToCrystal);
}

// Asks for fresh packages but draws the ones already held straight away, so the panel need not
// stay empty until an answer comes.
void ShopGift::OnStart() {
    NetSender::SendFishMsg("game", "get_gift_store_shelves");
    OnEvtGiftStore();
    if (scrollToCrystal) Schedule::After(kCrystalScrollDelay, {this, &ShopGift::ScrollToCrystal});
    // The flag lives outside the panel, so a panel that is opened or rebuilt later does not play
    // the sound again while the flag stays set.
    if (Game::isQvdAudioOpen && !GameSound::playGiftSound) {
        GameSound::playGiftSound = true;
        soundHandler = Audio::PlayEffect("tessaly_activity_libao");
    }
}

void ShopGift::OnEnable() { EventCenter::Listen(Events::EVT_GET_GIFT_STORE, {this, &ShopGift::OnEvtGiftStore}); }

void ShopGift::OnDisable() {
    // The handler is empty when this panel played nothing; otherwise the sound ends with the
    // panel.
    if (soundHandler) soundHandler->Stop();
    EventCenter::Ignore(Events::EVT_GET_GIFT_STORE, {this, &ShopGift::OnEvtGiftStore});
}

// Without a list the present rows stay; a list that is there but empty clears them.
void ShopGift::OnEvtGiftStore() {
    const std::optional<std::vector<MsgGiftStore::Package>>& packages = ShopGiftData::inst().packages;
    if (!packages) return;
    scrollView->Clear();
    for (int index = 0; index < static_cast<int>(packages->size()); ++index) {
        const Ref<Node> row = scrollView->Copy(index);
        // Rows match packages by index. A copy that is missing or has no ShopGiftItem is passed
        // over.
        if (const Ref<ShopGiftItem> item = row ? row->Get<ShopGiftItem>() : nullptr) item->SetData((*packages)[index]);
    }
    NetSender::SendFishMsg("game", "get_privilege_add_ratio_info");
}

// The strip scrolls no further than its end, and not at all while it fits or holds no crystals.
void ShopGift::ScrollToCrystal() {
    const Ref<Node> strip = scrollView->GetNode();
    const float offset = ShopGiftData::inst().CrystalScroll(strip->SizeDelta().x);
    // The strip moves left to scroll forward, hence the minus sign: an offset of 120 puts x at
    // -120, and y is kept.
    strip->SetAnchoredPosition({-offset, strip->AnchoredPosition().y});
}

}  // namespace Fish
