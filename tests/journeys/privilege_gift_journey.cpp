#include "plugin/config/config.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/shop_data.h"
#include "plugin/shop/bag/bag.h"
#include "standin/features/store.h"
#include "standin/features/weapon_privilege.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

constexpr int kWeapon = 2150;  // Past the new forge, so that the privileges can be listed.
constexpr int kGiftItem = 3110;
constexpr int64_t kCoupons = 100;
constexpr int kGiftPrice = 68;

/// The privilege gift bought from the forge page, with coupons, and gone once it is delivered.
class PrivilegeGiftJourney : public FishJourney {
protected:
    PrivilegeGiftJourney() {
        standin::Account& account = standIn->accounts.Sample();
        account.weaponId = kWeapon;
        account.items[kGiftItem] = 2;
        account.State<standin::StoreAccount>().coupons = kCoupons;
        // The test never clears this itself, so the offer has to vanish through the purchase.
        account.State<standin::PrivilegeGift>().running = true;
    }

    void OpenForge() {
        Press("lobby/gun");
        Press("gun/tabs/forgeTab");
        WaitFor("gun/anchor/forge");
    }
};

JOURNEY(PrivilegeGiftJourney, PrivilegeGift) {
    LogInToQuietLobby();
    WaitUntil("the catalogue", [] { return !ShopData::inst.chipList.empty(); });
    OpenForge();
    WaitFor("weapon_promotion/buy");
    Wait(0.5f);
    Press("weapon_promotion/buy");
    WaitFor("message_box/ok");
    EXPECT_TRUE(ShowsText(Config::StrFormat("string_goumaitequanlibao", kGiftPrice)));
    Press("message_box/ok");
    WaitForRequest("store_fish/order_transaction");
    WaitForText(Config::Str("string_libaogoumaichenggong"));
    Wait(0.5f);
    Screenshot("privilege_gift_bought");
    WaitUntilGone("weapon_promotion");
    EXPECT_FALSE(IsShown("forge/privilege/offer")) << "a bought gift is no longer offered";

    // A copy, taken after the success text: 100 - 68 leaves 32 coupons, and the 2 seeded items
    // have become 3.
    standin::Account account = standIn->accounts.Sample();
    const int64_t coupons = account.State<standin::StoreAccount>().coupons;
    EXPECT_EQ(coupons, kCoupons - kGiftPrice);
    EXPECT_EQ(account.Count(kGiftItem), 3);
    WaitUntil("the shown coupons and bag are the server's", [&] {
        return HandlerPlayerProperty::inst()->conch == coupons &&
               Bag::GetItemCount(kGiftItem) == account.Count(kGiftItem);
    });

    // The server has ended the gift: the forge page no longer offers it.
    Press("message_box/ok");
    WaitUntilGone("message_box");
    Press("gun/anchor/close");
    // The old page must be gone first, or OpenForge could find its anchor and return at once.
    WaitUntilGone("gun/anchor");
    OpenForge();
    // Waits for the second such request, since the absence checks below would pass trivially
    // before the reopened page has asked.
    WaitForRequest("game/weapon_privilege", 2);
    Wait(1);
    EXPECT_FALSE(IsShown("weapon_promotion"));
    EXPECT_FALSE(IsShown("forge/privilege/offer"));
}

}  // namespace
}  // namespace Fish
