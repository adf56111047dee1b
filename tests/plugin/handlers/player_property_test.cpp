#include <gmock/gmock.h>

#include <optional>

#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/player/me.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/items.h"
#include "plugin/shop/bag/bag.h"
#include "tests/plugin/config/config_fixture.h"
#include "tests/support/restoring.h"

using namespace Fish;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PlayerPropertyTest : public ConfigFixture {
protected:
    PlayerPropertyTest() {
        Config::Init();
        Me::userId = 7;
        for (const char* name : {"gold_info_change", "diamond_info_change", "conch_info_chg", "item_info_chg"}) {
            EventCenter::Listen(name, {camera, [this, name](ValueList) { heard.push_back(name); }});
        }
    }

    static void Wait(float seconds) {
        for (int steps = RoundToInt(seconds / FrameClock::kFixedStep); steps > 0; --steps)
            Frame::Step(FrameClock::kFixedStep);
    }

    /// As the server's balances reach the client: the profile takes them, then the counters.
    void Report(int64_t chip, int64_t diamond = 0, int conch = 0) {
        MsgUserInfo report;
        report.udata.chip = Me::gold = chip;
        report.udata.diamond = Me::diamond = diamond;
        report.udata.conch = conch;
        shown->SetPlayerData(report);
    }

    /// The offline table that a test sits at ends with it.
    const Restoring<bool> singleMode{Game::isSingleMode};
    Ref<HandlerPlayerProperty> shown = HandlerPlayerProperty::inst();
    std::vector<std::string> heard;
};

TEST_F(PlayerPropertyTest, ACreditLandsOnceAtItsEventItsTimeOrTheLimit) {
    const MsgGiftItem byEvent(ItemId::kGold, 1);
    const int byScript = shown->RegisterPropertyEvent(30, 10, ItemId::kGold);
    shown->RegisterPropertyEvent(3, 100, ItemId::kGold);
    shown->RegisterPropertyEvent(3, 1000, ItemId::kGold);
    shown->RegisterPropertyEvent(90, 10000, ItemId::kGold);
    Wait(2.9f);
    EXPECT_EQ(shown->gold, 0);

    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, byEvent._evtId);
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, byEvent._evtId);
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY_LUA.name);
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY_LUA, byScript);
    EXPECT_EQ(shown->gold, 11);
    Wait(0.2f);
    EXPECT_EQ(shown->gold, 1111);
    Wait(56.5f);
    EXPECT_EQ(shown->gold, 1111);
    Wait(0.8f);
    EXPECT_EQ(shown->gold, 11111);
}

// A reward record that is read while no counters exist queues its credit all the same; the next counters pay it, and
// the credits of counters that are gone go with them.
TEST_F(PlayerPropertyTest, ARecordReadBeforeTheCountersQueuesItsCreditForThem) {
    shown->RegisterPropertyEvent(30, 5, ItemId::kGold);
    Destroy(shown->GetNode());
    Frame::Step(FrameClock::kFixedStep);
    ASSERT_FALSE(shown);

    const MsgGiftItem gift(ItemId::kGold, 70);
    EXPECT_EQ(gift._evtId, 1);
    const Ref<HandlerPlayerProperty> next = HandlerPlayerProperty::inst();
    ASSERT_EQ(next->evtLists.size(), 1u);
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, gift._evtId);
    EXPECT_EQ(next->gold, 70);
    EXPECT_THAT(next->evtLists, IsEmpty());
}

TEST_F(PlayerPropertyTest, AnIdleSecondReloadsExceptAtTheOfflineTable) {
    int idles = 0;
    shown->onIdle.Add({camera, [&] { ++idles; }});
    Me::gold = 50;
    Bag::itemMap[ItemId::LOCK] = std::make_shared<BagItemInfo>(BagItemInfo{.count = 4});
    shown->AddGold(5);
    Wait(1.8f);
    EXPECT_EQ(shown->gold, 5);
    heard.clear();
    Wait(0.4f);
    EXPECT_EQ(shown->gold, 50);
    EXPECT_EQ(shown->locking, 4);
    EXPECT_EQ(idles, 1);
    EXPECT_THAT(heard, ElementsAre("gold_info_change", "conch_info_chg", "diamond_info_change", "item_info_chg"));

    Game::isSingleMode = true;
    Me::gold = 60;
    Wait(3);
    EXPECT_EQ(shown->gold, 50);
    EXPECT_EQ(idles, 1);
}

TEST_F(PlayerPropertyTest, AListenerMayDropTheCreditsThatAreDueInTheSameStep) {
    EventCenter::Listen(Events::EVT_GOLD_INFO_CHG, {camera, [this] { shown->ClearEvtList(); }});
    shown->RegisterPropertyEvent(0, 1, ItemId::kGold);
    shown->RegisterPropertyEvent(0, 10, ItemId::kGold);
    Wait(0.1f);
    EXPECT_EQ(shown->gold, 1);
}

TEST_F(PlayerPropertyTest, FreshTotalsAndLeavingDropTheirCredits) {
    const auto pending = [&] {
        std::vector<int> itemIds;
        for (const auto& credit : shown->evtLists) itemIds.push_back(credit.itemId);
        return itemIds;
    };
    for (const int itemId : {ItemId::kGold, ItemId::kDiamond, ItemId::LOCK, 42})
        shown->RegisterPropertyEvent(9, 1, itemId);
    shown->SetPlayerData(MsgUserInfo::UData{.chip = 800});
    EXPECT_EQ(shown->gold, 800);
    EXPECT_THAT(pending(), ElementsAre(ItemId::LOCK, 42));
    EventCenter::Trigger(Events::EVT_ITEM_LIST_RECIVE);
    EventCenter::Trigger(Events::EVT_PLAYER_LEAVE, 8, 2);
    EXPECT_THAT(pending(), ElementsAre(42));
    EventCenter::Trigger(Events::EVT_PLAYER_LEAVE, 7, 1);
    EXPECT_THAT(pending(), IsEmpty());
}

// A hold keeps back the gold and diamonds that the server reports until it is released or runs out, so that a win
// shows once, with its effect; the coupons show at once.
TEST_F(PlayerPropertyTest, AHoldKeepsTheReportedBalancesBackUntilItGoes) {
    shown->gold = 5;
    const int hold = shown->RegisterBalanceHold(60);
    Report(1005, 3, 40);
    EXPECT_EQ(shown->gold, 5);
    EXPECT_EQ(shown->diamond, 0);
    EXPECT_EQ(shown->conch, 40);
    const MsgGiftItem win(ItemId::kGold, 1000);
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, win._evtId);
    EXPECT_EQ(shown->gold, 1005);
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, hold);
    EXPECT_EQ(shown->gold, 1005) << "the win was counted twice";
    EXPECT_EQ(shown->diamond, 3);

    shown->RegisterBalanceHold(2);
    Report(2000, 3);
    EXPECT_EQ(shown->gold, 1005);
    Wait(2.1f);
    EXPECT_EQ(shown->gold, 2000) << "a hold that runs out lets the balances through";

    // Shots go on at a table while a report is held: the balances come back as the shots' answers left them.
    const int next = shown->RegisterBalanceHold(60);
    Report(2500, 3);
    Me::gold = 2490;  // A shot's answer.
    shown->SubtractGold(10);
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, next);
    EXPECT_EQ(shown->gold, 2490) << "the held report came back stale";
}

// A draw's hold passes to the credits of its reward: the gold that the server reports meanwhile shows when the
// reward's line goes, once; a reward without gold or diamonds lets it through at once.
TEST_F(PlayerPropertyTest, ADrawsHoldWaitsForItsRewardsCredits) {
    for (const bool holdFirst : {true, false}) {
        SCOPED_TRACE(holdFirst);
        shown->gold = 500;
        const int hold = holdFirst ? shown->RegisterBalanceHold(40) : 0;
        std::optional<MsgGiftItem> prize;
        if (!holdFirst) shown->HoldUntilCredited({prize.emplace(ItemId::kGold, 100)});
        Report(600);
        EXPECT_EQ(shown->gold, 500) << "the win showed before its popup";
        if (holdFirst) shown->HoldUntilCredited({prize.emplace(ItemId::kGold, 100)}, hold);
        EXPECT_EQ(shown->gold, 500);
        Wait(1);
        EXPECT_EQ(shown->gold, 500);
        EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, prize->_evtId);
        EXPECT_EQ(shown->gold, 600) << "the win was counted twice, or not at all";
    }

    shown->gold = 500;
    const int hold = shown->RegisterBalanceHold(40);
    Report(600);
    shown->HoldUntilCredited({MsgGiftItem(ItemId::LOCK, 1)}, hold);
    EXPECT_EQ(shown->gold, 600) << "nothing was left to wait for";
}

// A hold whose credit is dropped by another road takes its held report with it: a later report is newer.
TEST_F(PlayerPropertyTest, AHoldDroppedElsewhereLeavesNoStaleReport) {
    shown->gold = 5;
    shown->RegisterBalanceHold(60);
    Report(1005, 0, 40);
    EventCenter::Trigger(Events::EVT_ITEM_LIST_RECIVE);  // The bag's reload drops the hold's credit.
    Report(3000, 0, 100);
    EXPECT_EQ(shown->gold, 3000);
    const int next = shown->RegisterBalanceHold(60);
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, next);
    EXPECT_EQ(shown->gold, 3000);
    EXPECT_EQ(shown->conch, 100) << "the first report came back";
}

TEST_F(PlayerPropertyTest, CostsNeverShowLessThanNothing) {
    shown->gold = shown->conch = 3;
    shown->SubtractGold(4);
    shown->AddProperty(0, ItemId::kGold);
    EXPECT_EQ(shown->gold, 3);
    EXPECT_THAT(heard, IsEmpty());

    shown->SubStractConch(5);
    shown->SubtractItem(ItemId::LOCK, 1);
    shown->AddItem(ItemId::MONOPOLY_DICE, 2);
    EXPECT_EQ(shown->conch, 0);
    EXPECT_EQ(shown->locking, -1);
    EXPECT_EQ(shown->GetItemCount(ItemId::LOCK), 0);
    EXPECT_EQ(shown->GetItemCount(ItemId::MONOPOLY_DICE), 0);
}

}  // namespace
