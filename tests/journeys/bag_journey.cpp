#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "plugin/core/player/me.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/shop/bag/bag.h"
#include "plugin/shop/bag/views/user_bag.h"
#include "standin/features/lobby.h"
#include "standin/features/verification.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

using engine::Ref;

constexpr int64_t kFriend = 10088;
constexpr int kLaser = 3106, kGem = 3553, kLock = 3101, kFragment = 3590, kCard = 3591, kGunBox = 3451;
constexpr int kRawCrystal = 3115, kBomb = 3110, kSuperBomb = 3126;

/// The bag from the lobby's button, with each thing its items can do, against the stand-in's bag.
class BagJourney : public FishJourney {
protected:
    void EnterLobby() {
        standin::Account& sample = standIn->accounts.Sample();
        sample.State<standin::LobbyState>().menus = {"btn_mail"};
        sample.State<standin::LobbyState>().autoHallNotice = false;
        sample.State<standin::Verification>().verified = true;
        LogInToLobby();
        WaitUntil("the lobby's popups have begun", [] { return !NoticeFlapData::inst()->isInitFlap; });
        WaitUntil("the lobby's series of popups has come to its end", [] { return LobbyPopNotice::pops.empty(); });
        Wait(1);
        if (IsShown("popup_canvas/sign_in")) {
            Press("sign_in/close");
            WaitUntilGone("popup_canvas/sign_in");
        }
    }

    /// Chooses the item's cell in the bag's grid.
    void Choose(int itemId) {
        for (const Ref<engine::Node>& cell : FindAll("bag_main/cells/viewport/content/bag_item")) {
            if (cell->Get<BagItem>()->_itemId != itemId) continue;
            Press(cell);
            WaitUntil("the item is chosen", [&] { return Find<UserBag>("bag_main")->_curSelectItemId == itemId; });
            return;
        }
        FAIL() << "no cell for item " << itemId;
    }

    /// Lets the message box or reward popup that an answer opened go.
    void Dismiss() {
        if (IsShown("message_box/buttons/ok")) Press("message_box/buttons/ok");
        WaitUntilGone("message_box");
    }

    void CloseRewards() {
        WaitFor("reward_5");
        Press("reward_5/anchor/close");
        WaitUntilGone("reward_5");
    }

    /// The button lies whole inside the panel that describes the chosen item.
    static void ExpectInsideDetails(std::string_view button) {
        const engine::Rect panel = ScreenRect("bag_main/detail"), place = ScreenRect(button);
        EXPECT_TRUE(place.x >= panel.x && place.y >= panel.y && place.Max().x <= panel.Max().x &&
                    place.Max().y <= panel.Max().y)
            << button << " pokes out of the item's panel";
    }

    /// The counts and balances that the client shows are the server's.
    void ExpectAsTheServers() {
        const standin::Account account = standIn->accounts.Sample();
        EXPECT_EQ(HandlerPlayerProperty::inst()->gold, account.gold);
        EXPECT_EQ(HandlerPlayerProperty::inst()->diamond, account.diamonds);
        for (const auto& [itemId, count] : account.items) {
            if (itemId >= 3901 && itemId <= 3999) continue;  // Wings are worn, not kept in the bag.
            EXPECT_EQ(Bag::GetItemCount(itemId), count) << "item " << itemId;
        }
    }
};

JOURNEY(BagJourney, Bag) {
    standIn->accounts.Sample().vipLevel = 2;  // Giving starts at VIP 2.
    standIn->accounts.Sample().name = std::string(38, 'W');
    standIn->accounts.At(kFriend).name = "Reef Walker of the Seven Coral Seas II";  // 38 letters
    standIn->accounts.Sample().gold = 9876543210;
    standIn->accounts.Sample().Add(kBomb, 7);  // ten in all
    EnterLobby();
    Press("lobby/bag");
    WaitFor("bag_main/cells/viewport/content/bag_item");
    WaitUntil("the list has come", [] { return Bag::GetItemInfoById(kGunBox) != nullptr; });
    Wait(0.5f);
    Screenshot("bag_window");
    ExpectAsTheServers();

    // Give: one's own id is not checked and can't be given to; the friend's is, and then the gift goes once.
    Choose(kLaser);
    Press("bag_main/detail/left");
    WaitFor("bag_give");
    Fill("bag_give/player/id", ToText(Me::userId));
    Wait(0.5f);
    EXPECT_TRUE(standIn->fish.Received("game/verifyUserId").empty());
    EXPECT_FALSE(IsShown("bag_give/ok"));
    Fill("bag_give/player/id", "99999");
    WaitForRequest("game/verifyUserId");
    WaitFor("bag_give/player/nobody");
    EXPECT_FALSE(IsShown("bag_give/ok"));
    Fill("bag_give/player/id", ToText(kFriend));
    WaitForRequest("game/verifyUserId", 2);
    WaitFor("bag_give/ok");
    Wait(0.5f);
    Screenshot("bag_give_checked");
    Press("bag_give/ok");
    EXPECT_EQ(WaitForRequest("game/present").GetInt64("toUserId"), kFriend);
    WaitUntilGone("bag_give");
    EXPECT_EQ(standIn->fish.Received("game/present").size(), 1u);
    EXPECT_EQ(standIn->accounts.At(kFriend).Count(kLaser), 1);
    WaitUntil("the bag has one laser fewer", [] { return Bag::GetItemCount(kLaser) == 1; });

    // Sell both gems.
    Choose(kGem);
    Press("bag_main/detail/left");
    WaitFor("bag_sell");
    EXPECT_EQ(Find<engine::Text>("bag_sell/count/num")->text, "2");
    EXPECT_EQ(Find<engine::Text>("bag_sell/worth/num")->text, "4,000,000") << "the gold is grouped as elsewhere";
    Wait(0.5f);
    Screenshot("bag_sell");
    Press("bag_sell/ok");
    EXPECT_EQ(WaitForRequest("item_fish/recycle").GetInt("count"), 2);
    CloseRewards();
    WaitUntil("the gems are gone", [] { return Bag::GetItemInfoById(kGem) == nullptr; });
    ExpectAsTheServers();

    // Buy two locks with diamonds.
    const int64_t diamonds = standIn->accounts.Sample().diamonds;
    Choose(kLock);
    Press("bag_main/detail/left");
    WaitFor("bag_buy");
    Press("bag_buy/count/add");
    EXPECT_EQ(Find<engine::Text>("bag_buy/count/num")->text, "2");
    Wait(0.5f);
    Screenshot("bag_buy");
    Press("bag_buy/ok");
    WaitForRequest("item_fish/buy");
    WaitFor("message_box");
    Dismiss();
    EXPECT_EQ(standIn->accounts.Sample().diamonds, diamonds - 4);
    ExpectAsTheServers();

    // Break up a fragment: the success shows once the server has taken it.
    Choose(kFragment);
    Press("bag_main/detail/left");
    WaitForRequest("item/open");
    WaitForText("broken up");
    Wait(0.5f);
    Screenshot("bag_broken_up");
    Dismiss();
    EXPECT_EQ(standIn->accounts.Sample().Count(kFragment), 2);
    EXPECT_EQ(Bag::GetItemCount(kRawCrystal), 2) << "two raw crystals";
    ExpectAsTheServers();

    // Make a super bomb of the ten bombs: the bag's list brings it. The bomb's two buttons stand apart, inside the
    // panel that describes it.
    Choose(kBomb);
    Wait(0.5f);
    Screenshot("bag_bomb");
    ExpectInsideDetails("bag_main/detail/left");
    ExpectInsideDetails("bag_main/detail/right");
    EXPECT_FALSE(Overlap(Find("bag_main/detail/left"), Find("bag_main/detail/right")));
    Press("bag_main/detail/left");
    WaitFor("message_box/buttons/ok");
    Press("message_box/buttons/ok");
    WaitForRequest("game/synthetic_bomb");
    WaitForText("Made!");
    Dismiss();
    WaitUntil("the list has the super bomb", [] { return Bag::GetItemCount(kSuperBomb) == 2; });
    EXPECT_EQ(Bag::GetItemCount(kBomb), 0);
    ExpectAsTheServers();
    // Below VIP 5 it can't be bought, and the box names it as the bag does.
    Choose(kSuperBomb);
    ExpectInsideDetails("bag_main/detail/left");
    EXPECT_EQ(Find<engine::Text>("bag_main/detail/name")->text, "Super Bomb");
    Press("bag_main/detail/left");
    WaitForText("Super Bomb needs VIP 5 to buy.");
    Dismiss();

    // Use a phone-credit card: only a full number is taken.
    Choose(kCard);
    Press("bag_main/detail/left");
    WaitFor("bag_card_use");
    Fill("bag_card_use/phone", "1381234567");
    Press("bag_card_use/ok");
    Wait(0.5f);
    EXPECT_TRUE(standIn->fish.Received("item_fish/exchange").empty());
    Fill("bag_card_use/phone", "13812345678");
    Press("bag_card_use/ok");
    EXPECT_EQ(WaitForRequest("item_fish/exchange")["params"].GetString("phoneNumber"), "13812345678");
    WaitFor("message_box");
    Dismiss();
    WaitUntil("the card is used", [] { return Bag::GetItemInfoById(kCard) == nullptr; });

    // A card that only a change has brought names no stack: the bag asks for its list before the card can be used.
    standIn->accounts.Sample().Add(kCard, 1);
    standIn->fish.Push(standIn->accounts.Sample().ChangeMessage({kCard}));
    WaitUntil("the change has brought a card", [] { return Bag::GetItemInfoById(kCard) != nullptr; });
    EXPECT_EQ(Bag::GetItemInfoById(kCard)->id, 0);
    standIn->fish.ForgetReceived();
    Choose(kCard);
    Press("bag_main/detail/left");
    WaitForRequest("item/list");
    EXPECT_FALSE(IsShown("bag_card_use"));
    WaitUntil("the list names the card's stack", [] { return Bag::GetItemInfoById(kCard)->id != 0; });
    Press("bag_main/detail/left");
    WaitFor("bag_card_use");
    Press("bag_card_use/cancel");
    WaitUntilGone("bag_card_use");

    // Open gun boxes: all seven are chosen at first.
    Choose(kGunBox);
    Press("bag_main/detail/left");
    WaitFor("cannon_gift_open");
    EXPECT_EQ(Find<engine::Text>("cannon_gift_open/anchor/window_body/counter/num")->text, "7");
    Wait(0.5f);
    Screenshot("bag_gun_box_open");
    Press("cannon_gift_open/anchor/window_body/counter/sub10");
    Press("cannon_gift_open/anchor/window_body/counter/add");
    Press("cannon_gift_open/anchor/window_body/ok");
    EXPECT_EQ(WaitForRequest("gunbox/open_box").GetInt("open_times"), 2);
    WaitUntilGone("cannon_gift_open");
    CloseRewards();
    EXPECT_EQ(standIn->accounts.Sample().Count(kGunBox), 5);
    Wait(1);
    Screenshot("bag_after");
    ExpectAsTheServers();
}

}  // namespace
}  // namespace Fish
