/*
 * Checks how server messages become the bag's entries and the shop's product lists. BagTest
 * extends the sample item table, then feeds whole lists and single changes to the static Bag and
 * reads the entries back. Derived fixtures leave the extra rows out, or connect a server to record
 * the requests that a received wing causes. Kind ids in lists are 10000 above the item ids the bag
 * uses, so 13107 is read back as 3107.
 */
#include <gmock/gmock.h>

#include "plugin/battle/table/wing.h"
#include "plugin/config/config.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/messages/account_records.h"
#include "plugin/messages/bag_records.h"
#include "plugin/messages/shop_data.h"
#include "plugin/net/net_center.h"
#include "plugin/shop/bag/bag.h"
#include "tests/plugin/config/config_fixture.h"
#include "tests/support/network/stepped_standin.h"

using namespace Fish;
using namespace testing;

namespace {

class BagTest : public ConfigFixture {
protected:
    /// The sample's items, and a row for each of `addedRows`.
    explicit BagTest(std::initializer_list<int> addedRows = {3089, 3460, 3684}) {
        std::string items = Asset::LoadText("ct_item", "config").value();
        // The added rows differ only in their id, which is enough for an item to be found in the
        // table.
        for (const int itemId : addedRows) items += Format("{0}\t0\t0\t9\t0\ta\ta\ta\ta\ta\t\t\t0\t0\t0\t0\n", itemId);
        Override("ct/ct_item.tsv", items);
        // Has to follow Override, since the configuration is loaded here and would otherwise lack
        // the added rows.
        Config::Init();
    }

    /// One stack of one item for each kind, with ids from 1.
    static void List(std::initializer_list<int> kindIds) {
        MsgItemList list;
        auto& stacks = list.tabs.emplace_back().items;
        for (const int kindId : kindIds)
            stacks.push_back({.id = static_cast<int>(stacks.size()) + 1, .kindId = kindId, .count = 1});
        Bag::SetBagInfo(list);
    }

    // Changes name the item id, not the kind id, and carry the new count rather than a difference:
    // 0 empties an entry. A change meant for a different user is ignored.
    static void Change(int itemId, int count, int64_t userId = 0) {
        MsgChg change;
        change.userId = userId;
        change.itm[itemId] = count;
        Bag::ChangeData(change);
    }

    static std::vector<int> ItemIds() {
        std::vector<int> itemIds;
        for (const auto& entry : Bag::itemArr) itemIds.push_back(entry->itemId);
        return itemIds;
    }
};

TEST_F(BagTest, StacksMergeBehindTheSkills) {
    // Kinds 13699 and 13684 both stand for item 3684, so stacks 1 and 4 become one entry with a
    // count of 2 that remembers both ids. 19999 has no row and is left out. The six skills come
    // first whether listed or not, and 3101 keeps id 0 although it arrived as stack 7.
    List({13699, 13452, 13107, 13684, 13460, 13089, 13101, 19999});
    EXPECT_THAT(ItemIds(), ElementsAre(3101, 3102, 3103, 3104, 3110, 3126, 3460, 3452, 3107, 3684));
    EXPECT_EQ(Bag::GetItemCount(3684), 2);
    EXPECT_THAT(Bag::GetItemInfoById(3684)->idArray, ElementsAre(4, 1));
    EXPECT_EQ(Bag::GetItemInfoById(3101)->id, 0);
}

TEST_F(BagTest, AnEmptiedEntryGoesUnlessItIsASkill) {
    List({13101, 13107});
    Change(3101, 0);
    Change(3107, 0);
    Change(3089, 2);
    // User 99 is not the player, so 3452 must not appear, while the 3089 before it gets a new
    // entry.
    Change(3452, 2, 99);
    EXPECT_THAT(ItemIds(), ElementsAre(3101, 3102, 3103, 3104, 3110, 3126, 3089));
}

TEST_F(BagTest, GivingAndSellingFollowTheSwitches) {
    MsgGameData data;
    data.gameId = 9999;
    // The switches are applied before the bag is listed anew, so the entry that is read was built
    // under the current ones.
    const auto actions = [&] {
        Bag::SetGameData(data);
        List({13107});
        return Bag::GetItemInfoById(3107)->actions;
    };
    Me::vipLevel = 2;
    EXPECT_THAT(actions(), IsEmpty());
    data.gdata.tradeStatus = 1;
    Me::laserSaleStatus = true;
    EXPECT_THAT(actions(), ElementsAre("give", "sell"));
    // The two limits use different ids: the gift limit names the kind, 13107, and the sale list
    // has the item id as text, "3107". Together they take away both actions even though the
    // switches are still on.
    data.gdata.present_limit_items = {13107};
    data.gdata.sellLists = {{"3107", 0}};
    EXPECT_THAT(actions(), IsEmpty());
}

/// The sample has no row for the item that kinds 13684 to 13699 stand for.
class BagWithoutRowsTest : public BagTest {
protected:
    BagWithoutRowsTest() : BagTest({}) {}
};

TEST_F(BagWithoutRowsTest, AnItemWithoutItsRowIsSkipped) {
    // Guards the premise: if the sample gained these rows, the checks below would no longer test a
    // missing row.
    ASSERT_EQ(Config::GetItem(3684), nullptr);
    ASSERT_EQ(Config::GetItem(8888), nullptr);
    List({13684, 13690, 13699, 18888, 13107});
    EXPECT_THAT(ItemIds(), ElementsAre(3101, 3102, 3103, 3104, 3110, 3126, 3107));
    Change(3684, 3);
    Change(8888, 1);
    EXPECT_EQ(Bag::GetItemInfoById(3684), nullptr);
    // Six skills and 3107.
    EXPECT_EQ(Bag::GetItemsLength(), 7);
}

/// With a server behind the bag, to see what it asks for when a wing arrives.
class BagWingTest : public BagTest {
protected:
    BagWingTest() {
        standIn.ConnectTheSamplePlayer();
        // Throws away the requests made while connecting, so the first case sees only its own.
        Sent();
    }
    // The connection is closed here, before the members are destroyed, while the server it talks
    // to still exists.
    ~BagWingTest() override { NetCenter::Shutdown(); }

    /// "key params" of each request that the server has had since the last look, without the envelope.
    std::vector<std::string> Sent() {
        standIn.Settle();
        std::vector<std::string> sent;
        for (const std::string& key : standIn->fish.ReceivedKeys()) {
            if (key == "bind_user") continue;
            Json params = standIn->fish.Received(key).at(0);
            // These fields belong to the envelope. Removing them lets a request be compared with
            // its own parameters alone.
            for (const char* common : {"action", "userId", "gameId", "clientId"}) params.Remove(common);
            sent.push_back(key + " " + params.Dump());
        }
        standIn->fish.ForgetReceived();
        return sent;
    }

    // Declared before the server, so the values are saved before it exists and restored after it
    // is gone.
    const Restoring<Wing, std::string, std::string, std::string> wings{*Wing::Inst(), Global::authorCode,
                                                                       Global::clientId, Global::originalDeviceId};
    SteppedStandIn standIn;
};

// Wings are not kept in the bag: one that arrives is put on when none is worn or when it is permanent (3906).
TEST_F(BagWingTest, AWingIsPutOnWhenNoneIsWornOrItIsPermanent) {
    const struct {
        int worn, received;
        bool putOn;
    } cases[] = {{0, 3902, true}, {3901, 3902, false}, {3901, 3906, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("wearing {0}, receiving {1}", c.worn, c.received));
        Wing::Inst()->SetDressedWingId(c.worn);
        // Addressed to the connected player, because a change for someone else would be passed
        // over.
        Change(c.received, 1, standin::kSampleUserId);
        std::vector<std::string> expected;
        // The request names the kind, 10000 above the item: 3902 is sent as 13902. It has to come
        // before the update of the wing info, which is sent whether or not the wing is put on.
        if (c.putOn) expected.push_back("game/dressWing " + Json{{"wingID", c.received + 10000}}.Dump());
        expected.push_back("game/update_wing_info {}");
        EXPECT_EQ(Sent(), expected);
        EXPECT_EQ(Bag::GetItemInfoById(c.received), nullptr) << "not in the bag";
    }
}

TEST(ShopData, AProductListedAgainKeepsItsPlace) {
    const auto list = [](const char* productId, int type, int price) {
        // The record is read by position, so the empty columns must stay. The last five are
        // product id, type, way of paying, price and a 1.
        const Json row = Json::Array({"", "", "", 0, "", "", "", 0, productId, type, "exchange", price, 1});
        MsgBase::Convert("game_kr3d_prod_list",
                         {{"result", {{"tabs", Json::Array({{{"items", Json::Array({row})}}})}}}});
    };
    list("small", 2, 1);
    list("large", 2, 30);
    // The new price replaces the old one in place, leaving two entries with "small" in front. A
    // shortfall of 95 counts as 9 tens and fits its price of 9. At the old price of 1, or if it
    // had moved behind "large", the answer would be "large". 100 counts as 10 and needs "large",
    // and 500 exceeds both.
    list("small", 2, 9);
    list("unlisted", 13, 99);

    const ShopData& shop = ShopData::inst;
    EXPECT_EQ(shop.conchList.size(), 2u);
    EXPECT_EQ(shop.GetConponId(95), "small");
    EXPECT_EQ(shop.GetConponId(100), "large");
    EXPECT_EQ(shop.GetConponId(500), std::nullopt);
    // Type 13 does not join the coupon packs, but the product can still be found by its id.
    EXPECT_EQ(shop.GetProduct("unlisted")->buyType, ShopData::BuyType::ConchExChange);
}

}  // namespace
