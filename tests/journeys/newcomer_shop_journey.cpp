#include <set>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "host/startup/sdk/sdk_context.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/messages/shop_data.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/shop/bag/bag.h"
#include "plugin/shop/gun_box/cannon_gift.h"
#include "plugin/shop/gun_box/cannon_gift_window.h"
#include "plugin/shop/newcomer/newer_gift.h"
#include "plugin/shop/newcomer/newer_shop.h"
#include "plugin/shop/newcomer/newer_shop_gift.h"
#include "standin/features/lobby.h"
#include "standin/features/newcomer.h"
#include "standin/features/store.h"
#include "standin/features/verification.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

using engine::Ref;

constexpr const char* kFirstCharge = "VK28P000110102";
constexpr const char* kFirstGift = "VK28NEWGIFT0001";
constexpr int kGunBox = 3451;
constexpr int kLock = 3101, kLocksInABox = 5;  // The stand-in's first box.

/// A newcomer's offers against the stand-in's store: the recharge gifts, then the newcomer shop's gift tab with its gun
/// boxes and its gold.
class NewcomerShopJourney : public FishJourney {
protected:
    void Boot() override {
        FishJourney::Boot();
        Host::SdkContext::inst.isInFish = [] { return true; };
    }

    void EnterLobby() {
        standin::Account& sample = standIn->accounts.Sample();
        sample.State<standin::LobbyState>().menus = {"btn_mail"};
        sample.State<standin::LobbyState>().autoHallNotice = false;
        sample.State<standin::Verification>().verified = true;
        sample.State<standin::NewcomerOffers>().open = true;
        sample.State<standin::StoreAccount>().bought[kFirstCharge] = 1;
        Store().coupons = 2000;
        LogInToLobby();
        WaitUntil("the lobby's popups have begun", [] { return !NoticeFlapData::inst()->isInitFlap; });
        WaitUntil("the lobby's series of popups has come to its end", [] { return LobbyPopNotice::pops.empty(); });
        Wait(1);
        if (IsShown("popup_canvas/sign_in")) {
            Press("sign_in/close");
            WaitUntilGone("popup_canvas/sign_in");
        }
    }

    standin::StoreAccount& Store() { return standIn->accounts.Sample().State<standin::StoreAccount>(); }

    void WaitForServersBalances() {
        WaitUntil("the server's balances", [this] {
            const standin::Account account = standIn->accounts.Sample();
            const HandlerPlayerProperty& shown = *HandlerPlayerProperty::inst();
            return shown.gold == account.gold && shown.diamond == account.diamonds && shown.conch == Store().coupons;
        });
    }

    // Waits for this box to close rather than for every box to go: the delivery's own box may open meanwhile.
    void Confirm() {
        const Ref<engine::Node> box = WaitFor("message_box");
        WaitFor("message_box/buttons/ok");
        Wait(0.3f);
        Press("message_box/buttons/ok");
        WaitUntil("the confirmation has closed", [&box] {
            for (const Ref<engine::Node>& shown : FindAll("message_box"))
                if (shown == box) return false;
            return true;
        });
    }
};

JOURNEY(NewcomerShopJourney, NewcomerShop) {
    standIn->accounts.Sample().vipLevel = 3;
    EnterLobby();
    ASSERT_TRUE(ShopData::inst.isNewStoreOpen);
    ASSERT_EQ(ShopData::inst.newRechargeGiftInfos.size(), 3u);
    EXPECT_NE(ShopData::inst.newRechargeGiftInfos[0].wingId, 0) << "each recharge gift names its wing";

    // The first charge is bought: the chain opens the recharge gifts, with the first unbought one on show.
    NewerShopStateManager::RunChain();
    const Ref<NewerShopGift> gifts = WaitFor("newer_gift")->Get<NewerShopGift>();
    Wait(0.5f);
    Screenshot("newcomer_gifts");
    EXPECT_TRUE(IsShown("newer_gift/anchor/window_body/gifts/gift1/select"));
    EXPECT_EQ(gifts->curIndex, 0) << "the window's own choice is no click";
    Press("newer_gift/anchor/window_body/gifts/gift1");
    EXPECT_EQ(gifts->curIndex, 1);
    EXPECT_FALSE(IsShown("message_box")) << "the first click only chooses";
    Press("newer_gift/anchor/window_body/gifts/gift1");
    Confirm();
    EXPECT_EQ(WaitForRequest("store_fish/order_transaction").GetString("prodId"), kFirstGift);
    WaitFor("newer_gift/anchor/window_body/gifts/gift1/sold_out");
    EXPECT_EQ(ShopData::inst.newRechargeGiftInfos[0].buy_count, 1);
    EXPECT_EQ(Store().bought[kFirstGift], 1);
    WaitForServersBalances();
    Wait(0.5f);
    Screenshot("newcomer_gift_bought");
    Press("newer_gift/anchor/close");
    WaitUntilGone("newer_gift");

    // The newcomer shop's daily tab: the gun boxes first, then the packages.
    NetSender::SendFishMsg("gunbox", "get_products");
    WaitUntil("the gun boxes", [] { return !CannonGift::products.empty(); });
    NewerShop::Open(1, true);
    WaitFor("newer_shop/anchor/window_body/page/newer_shop_gift");
    Wait(1);
    Screenshot("newcomer_shop_daily");
    // The day's free package waits: its tab says so, and so does the lobby's shop button beneath.
    EXPECT_TRUE(IsShown("newer_shop/anchor/window_body/tabs/day/dot"));
    EXPECT_FALSE(IsShown("newer_shop/anchor/window_body/tabs/week/dot"));
    EXPECT_TRUE(IsShown("lobby/shop_button/dot"));
    // Every good of the packages shows its picture, the gold of a package sold for coupons too.
    int goods = 0;
    for (const Ref<engine::Node>& card : Find("newer_shop_gift/list/viewport/content")->ChildrenView()) {
        const Ref<NewerShopGiftItem> package = card->Get<NewerShopGiftItem>();
        if (!package) continue;
        for (const Ref<engine::Image>& icon : {package->itemIcon1, package->itemIcon2, package->itemIcon3}) {
            if (!icon->GetNode()->IsActiveInHierarchy()) continue;
            ++goods;
            EXPECT_TRUE(icon->sprite) << package->prodId << " shows a good without its picture";
        }
    }
    EXPECT_GE(goods, 3);
    const std::vector<Ref<engine::Node>> boxes = FindAll("newer_shop_gift/list/viewport/content/cannon_gift_item");
    ASSERT_EQ(boxes.size(), CannonGift::GetValidProducts().size());

    // Two boxes for coupons: the rewards fly away and the bag holds two more. The locks that come with them reach the
    // shown count once, when their slots have flown.
    const int held = Bag::GetItemCount(kGunBox);
    const Ref<HandlerPlayerProperty> shown = HandlerPlayerProperty::inst();
    const int locks = shown->GetItemCount(kLock);
    Press(boxes.front());
    WaitFor("cannon_gift_window");
    Wait(0.5f);
    Screenshot("newcomer_cannon_gift_window");
    Press("cannon_gift_window/anchor/window_body/buy/count/add");
    EXPECT_EQ(TextOf("cannon_gift_window/anchor/window_body/buy/count/num"), "2");
    Press("cannon_gift_window/anchor/window_body/buy/purchase");
    Confirm();
    EXPECT_EQ(WaitForRequest("gunbox/buy_product").GetInt("buy_count"), 2);
    WaitUntilGone("cannon_gift_window");
    WaitFor("cannon_gift_collect");
    Wait(1);
    Screenshot("newcomer_cannon_gift_collect");
    std::set<int> whileFlying;
    WaitUntil("the rewards have flown", [&] {
        const bool flying = IsShown("cannon_gift_collect");
        if (flying) whileFlying.insert(shown->GetItemCount(kLock));
        return !flying;
    });
    EXPECT_THAT(whileFlying, testing::ElementsAre(locks)) << "the locks were shown before their slots had flown";
    EXPECT_EQ(shown->GetItemCount(kLock), locks + 2 * kLocksInABox);
    Wait(3);  // Past the idle reload from the bag: nothing is added twice.
    EXPECT_EQ(shown->GetItemCount(kLock), locks + 2 * kLocksInABox);
    EXPECT_EQ(Bag::GetItemCount(kGunBox), held + 2);
    WaitForServersBalances();

    // Gold for coupons from the gold tab.
    Press("newer_shop/anchor/window_body/tabs/gold");
    WaitFor("newer_shop/anchor/window_body/page/goods/viewport/content/newer_shop_item");
    Wait(0.5f);
    ExpectOneRowInside("newer_shop/anchor/window_body/page/goods", FindAll("goods/viewport/content/newer_shop_item"));
    Screenshot("newcomer_shop_gold");
    for (const Ref<engine::Node>& item : FindAll("goods/viewport/content/newer_shop_item")) {
        if (item->Get<NewerShopItem>()->product->buyType != ShopData::BuyType::ConchExChange) continue;
        Press(item->Find("buy"));
        break;
    }
    Confirm();
    WaitForRequest("store_fish/buy");
    WaitForServersBalances();

    // Gold sold for money asks for no coupons: the payment sheet at once, and the coupons stay as they were.
    Confirm();  // The delivery's word; the tab is built anew with the product list that follows it.
    Wait(1);
    const int coupons = Store().coupons;
    const int64_t gold = standIn->accounts.Sample().gold;
    const std::vector<Ref<engine::Node>> rows = FindAll("goods/viewport/content/newer_shop_item");
    const auto paid = std::ranges::find_if(rows, [](const Ref<engine::Node>& row) {
        return row->Get<NewerShopItem>()->product->buyType == ShopData::BuyType::DirectBuy;
    });
    ASSERT_NE(paid, rows.end()) << "the gold tab sells nothing for money";
    const Ref<NewerShopItem> item = (*paid)->Get<NewerShopItem>();
    EXPECT_EQ(item->textPrice->text, "￥" + std::to_string(item->product->price));
    Press((*paid)->Find("buy"));
    const Ref<engine::Node> pay = WaitFor("payment_sheet/sheet/frame/pay");
    EXPECT_FALSE(IsShown("message_box")) << "a money-priced pack asked to spend coupons";
    Press(pay);
    WaitUntilGone("payment_sheet");
    WaitUntil("the pack is paid", [&] { return standIn->accounts.Sample().gold > gold; });
    EXPECT_EQ(Store().coupons, coupons);
    WaitForServersBalances();

    Confirm();  // The pack's delivery says so.

    // The week's and the month's packs take the coupons that their cards ask for.
    for (const char* tab : {"week", "month"}) {
        SCOPED_TRACE(tab);
        Press(Find("newer_shop/anchor/window_body/tabs")->Find(tab));
        WaitFor("newer_shop/anchor/window_body/page/newer_shop_gift");
        Wait(0.5f);
        Ref<NewerShopGiftItem> pack;
        for (const Ref<engine::Node>& card : Find("newer_shop_gift/list/viewport/content")->ChildrenView()) {
            const Ref<NewerShopGiftItem> item = card->Get<NewerShopGiftItem>();
            if (item && item->nPrice > 0 && !item->soldOut->IsActiveInHierarchy()) pack = item;
        }
        ASSERT_TRUE(pack) << "no pack for coupons";
        const std::string prodId = pack->prodId;
        const std::string card = pack->price->text;
        const int asked = std::stoi(card);
        EXPECT_EQ(card, std::to_string(asked) + " coupons");
        Screenshot(std::string("newcomer_shop_") + tab);
        const int64_t before = Store().coupons;
        Press(pack->GetNode()->Find("card/buy"));
        Confirm();
        WaitUntil("the pack is delivered", [&] { return Store().bought[prodId] == 1; });
        EXPECT_EQ(Store().coupons, before - asked) << prodId << "'s card says " << card;
        WaitForServersBalances();
        WaitUntilGone("reward_5", 10);
    }
}

}  // namespace
}  // namespace Fish
