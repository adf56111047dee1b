#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "host/startup/sdk/sdk_context.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/player/me.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/shop_data.h"
#include "plugin/shop/products/store.h"
#include "plugin/shop/windows/medal_shop.h"
#include "plugin/shop/windows/shop.h"
#include "standin/features/lobby.h"
#include "standin/features/store.h"
#include "standin/features/verification.h"
#include "standin/features/vip.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

constexpr const char* kLongName = "Captain Coralbeard of the Starlit Abyss";  // 38 characters
constexpr int64_t kTenDigitGold = 4321098765;
constexpr const char* kTargetDiamonds = "VK28D09800203";  // 980 coupons
constexpr int kFirstChargeCannon = 100;
constexpr int kVipFourCannon = 14;

/// The shops from the lobby, against the stand-in's store: every purchase ends with the server's balances on screen.
class ShopJourney : public FishJourney {
protected:
    void Boot() override {
        FishJourney::Boot();
        Host::SdkContext::inst.isInFish = [] { return true; };  // the platform's answers are the fish game's
    }

    void EnterLobby() {
        standin::Account& account = standIn->accounts.Sample();
        account.name = kLongName;
        account.gold = kTenDigitGold;
        account.coupons = 110;  // medals: enough for the lock cards, and then too few for the gold
        account.vipLevel = 3;
        account.State<standin::VipProgress>().exp = 4950;  // 5 yuan short of VIP 4
        account.State<standin::StoreAccount>().coupons = 120;
        account.State<standin::LobbyState>().autoHallNotice = false;
        account.State<standin::Verification>().verified = true;
        LogInToLobby();
        WaitUntil("the catalogue", [] { return !ShopData::inst.medalList.empty(); });
        WaitUntil("the lobby's series of popups has come to its end", [] { return IsShown("lobby"); });
        Wait(1);
        CloseAny("sign_in/close");
    }

    void CloseAny(std::string_view close) {
        if (IsShown(close)) Press(close);
        Step(2);
    }

    standin::StoreAccount& Store() { return standIn->accounts.Sample().State<standin::StoreAccount>(); }

    /// Answers the box on top.
    void PressOk() {
        WaitFor("message_box/ok");
        // The reply may open the next box meanwhile, so only this one is waited for.
        const engine::Ref<engine::Node> box = FindAll("message_box").back();
        Press(FindAll("message_box/ok").back());
        WaitUntil("the box closes", [box] { return !box || !box->IsActiveInHierarchy(); });
    }

    void Pay() {
        WaitFor("payment_sheet/sheet/frame/pay");
        Press("payment_sheet/sheet/frame/pay");
        WaitUntilGone("payment_sheet");
    }

    /// Closes the reward popup once it has come.
    void TakeRewards() {
        WaitUntil("the reward popup", [] { return IsShown("reward_5") || IsShown("reward_10"); });
        Wait(0.5f);
        Press(IsShown("reward_5") ? "reward_5/close" : "reward_10/close");
        WaitUntil("the reward popup goes", [] { return !IsShown("reward_5") && !IsShown("reward_10"); });
    }

    /// The row of the open tab that sells that product.
    std::string RowOf(const std::string& prodId) {
        const auto rows = FindAll("shop_item");
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->Get<ShopItem>()->id == prodId) return Format("shop_item[{0}]/buy", i);
        }
        throw engine::Error("No row sells {0}", prodId);
    }

    /// The medal shop's row that sells that product.
    std::string MedalRowOf(const std::string& prodId) {
        const auto rows = FindAll("medal_item");
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->Get<MedalShopItem>()->_id == prodId) return Format("medal_item[{0}]/buy", i);
        }
        throw engine::Error("No medal row sells {0}", prodId);
    }

    size_t OrdersOf(const std::string& prodId) {
        size_t count = 0;
        for (const engine::Json& order : standIn->fish.Received("store_fish/order_transaction")) {
            if (order.GetString("prodId") == prodId) ++count;
        }
        return count;
    }
};

JOURNEY(ShopJourney, Shop) {
    EnterLobby();
    WaitForServersBalances();
    Screenshot("shop_lobby");

    // The top bar's charge button stands while the first charge is open, and leads to that offer; closing the offer
    // shows the gift packs.
    Press(WaitFor("btnCharge/btn"));
    WaitFor("charge/buy");
    Press("charge/anchor/close");
    WaitFor("shop/tabs/gift");
    EXPECT_EQ(Find<Shop>("shop")->shopType, "gift");
    EXPECT_FALSE(IsShown("charge"));
    Press("shop/anchor/close");
    WaitUntilGone("shop");

    // The first-charge offer comes before the shop, and is paid with money.
    Press("shop_button");
    WaitFor("charge/buy");
    Wait(0.5f);
    Screenshot("shop_first_charge");
    // The screen's y is up.
    EXPECT_GE(ScreenPoint("charge/gift", {0.5f, 0}).y, ScreenPoint("charge/slots", {0.5f, 1}).y)
        << "the gift stands above its reward slots";
    Press("charge/buy");
    Pay();
    // The rewards show the pack's cannon with its goods.
    WaitUntil("the reward popup", [] { return IsShown("reward_5"); });
    const auto showsTheCannon = [] {
        for (const Ref<Node>& icon : FindAll("reward_5/icon"))
            if (const Ref<Image> image = icon->Get<Image>();
                image && image->sprite == Asset::LoadSprite("atlas_icon", "icon_paotai_100"))
                return true;
        return false;
    };
    EXPECT_TRUE(showsTheCannon());
    Wait(0.5f);
    Screenshot("shop_first_charge_rewards");
    TakeRewards();
    EXPECT_EQ(standIn->accounts.Sample().items.count(3600), 0u) << "the cannon is no bag item";
    // The pack brings its cannon, and the player wears it once the server has answered.
    EXPECT_EQ(WaitForRequest("game/chgGunCrg").GetInt("crgId"), kFirstChargeCannon);
    WaitUntil("the first charge's cannon is worn", [] { return Weapon::Inst()->gunCrgId == kFirstChargeCannon; });
    EXPECT_TRUE(Weapon::Inst()->IsUnlocked(kFirstChargeCannon)) << "the equipment window shows it owned, not locked";
    EXPECT_FALSE(IsShown("message_box")) << "the change was refused";
    EXPECT_EQ(Store().bought["VK28P000110101"], 1);
    // Bought, it can no longer be pressed.
    EXPECT_FALSE(IsShown("charge/buy"));
    EXPECT_TRUE(IsShown("charge/bought"));
    WaitForServersBalances();
    Press("charge/anchor/close");

    // Closing it opens the shop on its gift packs; one is bought with coupons. The yuan paid counts to the next rank.
    WaitFor("shop/tabs/gift");
    WaitFor("shop_gift/package");
    Wait(1.5f);
    Screenshot("shop_gift_store");
    // Four packages stand whole in the tab, and its bar shows that the strip runs on; at its end the last stands whole.
    {
        const auto packages = FindAll("shop_gift/strip/package");
        ASSERT_EQ(packages.size(), 5u);
        ExpectOneRowInside("shop_gift", {packages.begin(), packages.begin() + 4});
        EXPECT_GE(ScreenRect(packages[4]).x, ScreenRect("shop_gift").Max().x);
        EXPECT_TRUE(IsShown("shop_gift/bar/thumb"));
        Drag("shop_gift/strip", {-900, 0});
        Wait(1);
        Screenshot("shop_gift_store_end");
        // The strip springs back to rest within a fraction of a pixel.
        const Rect view = ScreenRect("shop_gift");
        EXPECT_GT(ScreenRect(packages[1]).x, view.x - 0.5f);
        EXPECT_LE(ScreenRect(packages[4]).Max().x, view.Max().x);
        // The last one counts down beside its picture and its price, over neither.
        const Ref<Node> countdown = packages[4]->FindDescendant("countdown");
        ASSERT_TRUE(countdown->IsActiveSelf());
        for (const char* part : {"icon", "value_label", "buy"}) {
            EXPECT_FALSE(Overlap(countdown, packages[4]->FindDescendant(part))) << "the time left lies on " << part;
        }
    }
    EXPECT_EQ(TextOf("shop/vip/bar/label"), "496/500");
    EXPECT_EQ(TextOf("shop/vip/line/amount"), "4");
    ExpectOneSentence("shop/vip/line", {"before", "amount", "middle", "rank"});
    ASSERT_GE(FindAll("shop_gift/strip/package").size(), 3u);
    {
        // The free package says so on its button, and its figures are grouped as the shop's others.
        const Ref<Node> free = FindAll("shop_gift/strip/package")[0];
        EXPECT_EQ(free->FindDescendant("buy")->FindDescendant("label")->Get<Text>()->text,
                  Config::Str("string_gift_free"));
        EXPECT_EQ(free->FindDescendant("item1")->FindDescendant("count")->Get<Text>()->text, "5,000");
    }
    Press(FindAll("shop_gift/strip/package")[0]->FindDescendant("buy"));  // Free today.
    TakeRewards();
    EXPECT_EQ(Store().bought["VK28GIFTSTOREFREE01"], 1);
    WaitForServersBalances();
    WaitUntil("the free package is gone", [] {
        return FindAll("shop_gift/strip/package").size() >= 3 &&
               FindAll("shop_gift/strip/package")[0]->FindDescendant("sold_out")->IsActiveSelf();
    });
    Press(FindAll("shop_gift/strip/package")[2]->FindDescendant("buy"));  // The daily gift, 60 coupons.
    PressOk();
    TakeRewards();
    EXPECT_EQ(Store().bought["VK28GIFTSTORE12001"], 1);
    WaitForServersBalances();

    // Gold for money: Pay.
    Press("shop/tabs/gold");
    WaitFor("shop_item");
    Wait(0.5f);
    ExpectOneRowInside("shop/goods", FindAll("shop_item"));
    Screenshot("shop_gold");
    const int64_t gold = standIn->accounts.Sample().gold;
    Press(RowOf("VK28C000610101"));
    Pay();
    WaitForText("You received 60,000 gold.");  // Written as the shop writes it.
    PressOk();
    EXPECT_EQ(standIn->accounts.Sample().gold, gold + 60000);
    WaitForServersBalances();
    // Six yuan more make VIP 4, and the shop's bar starts on the way to VIP 5 with what was left over.
    EXPECT_EQ(standIn->accounts.Sample().vipLevel, 4);
    WaitUntil("the bar shows the new rank", [] { return TextOf("shop/vip/current") == "VIP 4"; });
    EXPECT_EQ(TextOf("shop/vip/bar/label"), "2/1000");
    EXPECT_EQ(TextOf("shop/vip/next"), "VIP 5");
    EXPECT_EQ(TextOf("lobby/top/vip/level"), "4");
    WaitUntil("the new rank's cannon is owned", [] { return Weapon::Inst()->IsUnlocked(kVipFourCannon); });

    // One cancelled: nothing delivered.
    Press(RowOf("VK28C000610101"));
    WaitFor("payment_sheet/sheet/frame/cancel");
    Screenshot("shop_payment_sheet");
    Press("payment_sheet/sheet/frame/cancel");
    WaitForText("The purchase did not go through");
    PressOk();
    EXPECT_EQ(standIn->accounts.Sample().gold, gold + 60000);
    // The back key on the sheet cancels it, and only it: the shop beneath stays open.
    Press(RowOf("VK28C000610101"));
    WaitFor("payment_sheet/sheet/frame/cancel");
    Back();
    WaitForText("The purchase did not go through");
    EXPECT_FALSE(IsShown("payment_sheet"));
    EXPECT_TRUE(IsShown("shop"));
    PressOk();
    EXPECT_EQ(standIn->accounts.Sample().gold, gold + 60000);

    // Gold for coupons: the coupons counted when they were paid for, not again when they are spent.
    const int64_t coupons = Store().coupons;
    Press(RowOf("VK28CX00500101"));
    PressOk();
    PressOk();  // The delivery's message.
    EXPECT_EQ(Store().coupons, coupons - 50);
    WaitForServersBalances();
    EXPECT_EQ(standIn->accounts.Sample().State<standin::VipProgress>().exp, 20);

    // Too few coupons for the dearest diamonds: the top-up buys the first pack that covers them, then the diamonds.
    Press("shop/tabs/diamond");
    WaitFor("shop_item");
    Wait(0.5f);
    ExpectOneRowInside("shop/goods", FindAll("shop_item"));
    Screenshot("shop_diamonds");
    ASSERT_LT(Store().coupons, 980);
    Press(RowOf(kTargetDiamonds));
    WaitForText("You are short of coupons");
    Wait(0.5f);
    Screenshot("shop_top_up");
    PressOk();
    Pay();
    WaitUntil("the diamonds", [this] { return Store().bought[kTargetDiamonds] == 1; });
    EXPECT_EQ(OrdersOf(kTargetDiamonds), 1u);
    EXPECT_EQ(Store().bought["VK28K009810304"], 1);
    Step(10);
    EXPECT_EQ(OrdersOf(kTargetDiamonds), 1u) << "the target is ordered once";
    WaitForServersBalances();
    while (IsShown("message_box")) PressOk();
    Press("shop/tabs/coupon");
    WaitFor("shop_item");
    Wait(0.5f);
    ExpectOneRowInside("shop/goods", FindAll("shop_item"));
    Screenshot("shop_coupons");
    EXPECT_EQ(Find<Image>("lobby/top/conch/icon")->sprite->name, Find<Image>("shop_item[0]/icon")->sprite->name)
        << "the lobby draws the coupons as the shop sells them";
    // The VIP window opened from the shop goes back to the shop's tab when it closes, by its control or the back key.
    for (const bool byKey : {false, true}) {
        Press("shop/vip/vip_button");
        WaitFor("vip/strip");
        WaitUntilGone("shop/tabs");
        Wait(0.5f);
        // The 98 yuan of the coupons' top-up have counted.
        EXPECT_EQ(TextOf("vip/progress/bar/label"), "100/1000");
        EXPECT_EQ(TextOf("vip/progress/current"), "VIP 4");
        if (!byKey) Screenshot("shop_vip");
        if (byKey) {
            Back();
        } else {
            Press("vip/anchor/close");
        }
        WaitUntilGone("vip/strip");
        WaitFor("shop_item");
        EXPECT_EQ(Find<Shop>("shop")->shopType, "conch");
    }
    Press("shop/anchor/close");
    WaitUntilGone("shop");

    // The month card, and its reward of the day.
    WaitFor("member_btn");
    Press("member_btn");
    WaitFor("member/buy");
    Wait(0.5f);
    Screenshot("shop_month_card");
    // The week card is not sold, and its window says so.
    Press("member/week");
    WaitForText("The week card is not on sale.");
    Wait(0.5f);
    Screenshot("shop_week_card");
    Press("member_week/anchor/close");
    WaitUntilGone("member_week");
    if (Store().coupons < 300) {
        Press("member/buy");
        PressOk();  // the top-up
        Pay();
    } else {
        Press("member/buy");
        PressOk();
    }
    WaitUntil("the month card", [this] { return Store().memberDays == 30; });
    WaitForText("Month card bought");
    EXPECT_THAT(ShownTexts(), testing::Contains(testing::HasSubstr("You received 300,000 gold")))
        << "the gold is written as every other sum is";
    while (!IsShown("member_reward")) PressOk();
    while (IsShown("message_box")) PressOk();  // The coupons that the top-up delivered.
    WaitFor("member_reward/receive");
    Wait(0.5f);
    Screenshot("shop_month_card_reward");
    Press("member_reward/receive");
    TakeRewards();
    EXPECT_FALSE(Store().memberCanCheckin);
    WaitForServersBalances();

    // Medals for lock cards.
    Press("exchange_button");
    WaitFor("medal_item");
    Wait(0.5f);
    Screenshot("shop_medals");
    const int64_t medals = standIn->accounts.Sample().coupons;
    Press("medal_item[0]/buy");
    PressOk();
    WaitForText("Exchanged! You received");
    Screenshot("shop_medals_exchanged");
    PressOk();
    EXPECT_EQ(standIn->accounts.Sample().coupons, medals - 20);
    WaitForServersBalances();
    // 90 medals do not buy the gold of 100: the server refuses, and the box says why.
    Press(MedalRowOf("VK28H01000603"));
    PressOk();
    WaitForText("Not enough medals.");
    PressOk();
    EXPECT_EQ(standIn->accounts.Sample().coupons, medals - 20);
    Press("huanqu_shop/anchor/close");

    // An empty medal shop.
    const ShopData::Products goods = std::exchange(ShopData::inst.medalList, {});
    Press("exchange_button");
    WaitFor("huanqu_shop/empty");
    Wait(0.5f);
    Screenshot("shop_medals_empty");
    ShopData::inst.medalList = goods;
}

// The older store takes from the hall's data whether the one-yuan gift has been bought, which decides whether the
// first gift pack of the gift store is sold for coupons or through a top-up.
JOURNEY(ShopJourney, TheHallsDataTellsTheStoreOfTheOneYuanGift) {
    Store().bought["VK28T000102"] = 1;
    EnterLobby();
    WaitUntil("the store knows the gift is bought", [] { return Fish::Store::inst()->bought1Gift; });
}

}  // namespace
}  // namespace Fish
