// The forge page's privileges by the weapon level, and the privilege gift, which runs for two hours once it is on.

#include "standin/features/weapon_privilege.h"

#include "standin/features/store.h"
#include "standin/session.h"

namespace standin {
namespace {

/// The gift is the first cannon box, at its own price.
constexpr char kGiftProduct[] = "VK28G00680801";
constexpr int kGiftPrice = 68;
constexpr double kGiftSeconds = 2 * 60 * 60;
constexpr int kGunGiftType = 8;

struct Privilege {
    int weaponId;
    const char* text;
};
constexpr Privilege kPrivileges[] = {
    {2136, "Forged cannons: 2% more gold from every catch"},
    {2140, "Lock skill lasts 2 seconds longer"},
    {2145, "Freeze skill lasts 2 seconds longer"},
    {2150, "Fury fires 10% faster"},
    {2155, "A daily box of four crystals"},
};

void Privileges(Request& request) {
    Account& account = request.GetAccount();
    Json unlocked = Json::Array(), locked = Json::Array();
    for (const Privilege& privilege : kPrivileges)
        (account.weaponId >= privilege.weaponId ? unlocked : locked).Add(privilege.text);
    PrivilegeGift& gift = account.State<PrivilegeGift>();
    const double now = request.server.clock.Now();
    if (gift.running && gift.startedAt < 0) gift.startedAt = now;
    const int left = gift.running ? std::max(0, static_cast<int>(gift.startedAt + kGiftSeconds - now)) : 0;
    request.Reply({{"privilege_unlocked", unlocked},
                   {"privilege_not_unlocked", locked},
                   {"privilege_loop_show", unlocked},
                   {"product_info",
                    {{"product_items", Json::Array({{{"itemId", "item:13110"}, {"count", 1}}})},
                     {"discount_display", "30% off"},
                     {"countdown_sec", left},
                     {"exchange_count", kGiftPrice},
                     {"product_id", kGiftProduct}}}});
}

/// A bought gift is over: it is not offered again.
void GiftBought(Session& session, const Json& product) {
    if (product.GetString("id") != kGiftProduct) return;
    PrivilegeGift& gift = session.GetAccount().State<PrivilegeGift>();
    gift.running = false;
    gift.startedAt = -1;
}

const Feature weaponPrivilege("weapon_privilege", [](Server& server) {
    OnDelivery(kGunGiftType, GiftBought);
    server.fish.On("game/weapon_privilege", Privileges);
});

}  // namespace
}  // namespace standin
