/*
 * Exercises the hatching model and the windows that draw it. Tests put pits, prices or bag counts
 * into the one shared Hatch object, or pass it the replies and changes it handles, and then read
 * the model back. The window tests do the same before they load a popup, wait for it to build and
 * look up its nodes by path. Placement and icon rules are called as static functions, without a
 * window. Because the model is shared, whatever one test leaves in it would reach the next, so the
 * fixture replaces it around each test.
 */
#include "plugin/activities/gifts/hatch/hatch.h"

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/gifts/hatch/hatch_book.h"
#include "plugin/activities/gifts/hatch/hatch_open.h"
#include "plugin/activities/gifts/hatch/hatch_synthesis.h"
#include "plugin/activities/gifts/hatch/hatch_window.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/messages/account_records.h"
#include "plugin/messages/bag_records.h"
#include "plugin/shop/bag/bag.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using testing::ElementsAre;

// Gives each test a fresh Hatch on a running stage. The model is a singleton, so the reset assigns
// a new value to the same object instead of creating another one.
class HatchTest : public FishStage {
protected:
    void SetUp() override {
        FishStage::SetUp();
        *Hatch::Instance() = Hatch();
    }
    // The model is emptied before the stage goes down, the reverse of SetUp, so that what it holds
    // is released while the stage still stands.
    void TearDown() override {
        *Hatch::Instance() = Hatch();
        FishStage::TearDown();
    }

    static Hatch& Model() { return *Hatch::Instance(); }

    /// Pits from "egg:left" pairs, numbered from 1.
    static std::vector<HatchPit> Pits(std::initializer_list<std::pair<int, int64_t>> pits) {
        std::vector<HatchPit> list;
        // The size is read before the new pit is added, so the first pair gets position 1 and the
        // second position 2, the one-based numbers that replies use.
        for (const auto& [egg, left] : pits)
            list.push_back({.eggId = egg, .left = left, .pos = static_cast<int>(list.size()) + 1});
        return list;
    }

    // Replaces the whole bag with one tab, so items from an earlier call do not stay. The kind id
    // is the item id plus 10000: 3726 gets kind 13726.
    static void HoldInBag(std::initializer_list<std::pair<int, int>> counts) {
        MsgItemList bag;
        bag.tabs.emplace_back();
        for (const auto& [itemId, count] : counts)
            bag.tabs[0].items.push_back({.id = itemId, .kindId = itemId + 10000, .count = count});
        Bag::SetBagInfo(bag);
    }
};

// The free position is one-based, and 0 means that no pit is free. Only the egg id decides: an egg
// with no time left still fills its pit until it is opened.
TEST_F(HatchTest, TheFirstEmptyPitTakesTheEggAndTheNextPitHasItsPrice) {
    struct Case {
        std::vector<HatchPit> pits;
        int free;
        bool hasEgg;
    };
    const Case cases[] = {{Pits({{0, 0}, {1001, 30}, {0, 0}}), 1, true},
                          {Pits({{2001, 0}, {0, 0}}), 2, true},
                          {Pits({{1001, 5}, {1002, 0}}), 0, true},
                          {{}, 0, false}};
    for (const Case& test : cases) {
        Model().hatchPits = test.pits;
        EXPECT_EQ(Model().GetFreeEggHitPos(), test.free);
        EXPECT_EQ(Model().isHaveEgg(), test.hasEgg);
    }
    // The first price belongs to the third pit, so the index is the number of pits less two: 2
    // pits read entry 0 (10) and 7 pits read entry 5 (320). With 8 pits the index is 6, past the
    // end, and there is no price.
    Model().unclockHatchPosConfigs = {{10}, {20}, {40}, {80}, {160}, {320}};
    for (const auto& [pits, price] : std::vector<std::pair<int, std::optional<int>>>{
             {2, 10}, {3, 20}, {7, 320}, {8, std::nullopt}, {9, std::nullopt}}) {
        Model().hatchPits.assign(pits, HatchPit{});
        EXPECT_EQ(Model().NextPitPrice(), price) << pits << " pits";
    }
    // Six pits ask for entry 4 of a list that now has two. A short list must give no price instead
    // of a read past its end.
    Model().unclockHatchPosConfigs.resize(2);
    Model().hatchPits.assign(6, HatchPit{});
    EXPECT_EQ(Model().NextPitPrice(), std::nullopt) << "the server listed no price for it";
}

// The overloads of UpdatePitList find their pit by the one-based position in the reply, so
// position 2 is element 1 of the list.
TEST_F(HatchTest, EachReplyChangesOnlyThePitThatItNames) {
    Model().hatchPits = Pits({{0, 0}, {0, 0}});
    MsgStartHatch start;
    start.position = 2;
    start.eggId = 3002;
    start.left = 1800;
    start.sts = 1000;
    Model().UpdatePitList(start);
    EXPECT_EQ(Model().hatchPits[1].eggId, 3002);
    EXPECT_EQ(Model().hatchPits[1].start_time, 1000);
    EXPECT_EQ(Model().hatchPits[0].eggId, 0);

    // The reply still carries egg 3002, but it names a pit that does not exist. It must neither
    // write past the list nor add pits up to 9.
    start.position = 9;
    Model().UpdatePitList(start);
    EXPECT_EQ(Model().hatchPits.size(), 2u) << "no pit at 9";

    // Opening an egg empties its pit but keeps the pit in the list, ready for another egg.
    MsgGetHatchReawrds opened;
    opened.position = 2;
    Model().UpdatePitList(opened);
    EXPECT_EQ(Model().hatchPits[1].eggId, 0);
    EXPECT_EQ(Model().hatchPits[1].left, 0);

    // Unlocking adds a pit at the end, with the position from the reply and no egg.
    MsgHatchUnclockPosition unlocked;
    unlocked.position = 3;
    Model().UpdatePitList(unlocked);
    ASSERT_EQ(Model().hatchPits.size(), 3u);
    EXPECT_EQ(Model().hatchPits[2].pos, 3);
    EXPECT_EQ(Model().hatchPits[2].eggId, 0);
}

// ChangeData must pass two checks before it rebuilds: the change is the local player's, and it
// names an egg. The first two changes each fail one of them.
TEST_F(HatchTest, OnlyTheLocalPlayersEggsRebuildTheEggList) {
    int rebuilt = 0;
    EventCenter::Listen(Events::HATCH_UPDATE_EGG_LIST, {UI::canvas, [&] { ++rebuilt; }});
    HoldInBag({{3101, 4}, {3726, 2}, {3728, 1}});
    MsgChg change;
    change.userId = Me::userId + 1;
    change.itm[3726] = 2;
    Model().ChangeData(change);
    change.userId = Me::userId;
    // The map is emptied so that the second change names only 3101, which is in the bag but is no
    // egg. A 3726 left over would cause the rebuild that must not happen here.
    change.itm = {};
    change.itm[3101] = 4;
    Model().ChangeData(change);
    EXPECT_EQ(rebuilt, 0) << "another player's eggs, or no egg";
    EXPECT_TRUE(Model().eggItems.empty());

    // The change names only 3726, yet the list gets two entries, because the rebuild reads the
    // whole bag and finds 3728 there too.
    change.itm[3726] = 2;
    Model().ChangeData(change);
    EXPECT_EQ(rebuilt, 1);
    ASSERT_EQ(Model().eggItems.size(), 2u);
    EXPECT_EQ(Model().eggItems[0]->itemId, 3726);

    // ChangeData has already done the rebuild and cleared the mark, so a second call finds no work
    // and raises no event.
    Model().UpdateEggItem();
    EXPECT_EQ(rebuilt, 1) << "nothing marked the list as stale";

    // The quick map goes from star to number held: two of 3726 give star 1 a count of 2, and one
    // of 3728 gives star 3 a count of 1. The non-egg 3101 is not counted.
    Model().CheckQuickSynthesize();
    EXPECT_EQ(Model().quickMap, (std::map<int, int>{{1, 2}, {3, 1}})) << "by the star that the icon ends in";
    EXPECT_EQ(Model().GetEggDropEff(3728), "egg_guangzhu_baofa_blue");
    EXPECT_EQ(Model().GetEggDropEff(3101), "");
}

// The selection is a multiset of kinds with one common star. Two equal adds followed by one
// removal leave one egg, so the star must stay.
TEST_F(HatchTest, TheSelectionOfASynthesisKeepsItsStarWhileItHoldsAnEgg) {
    Hatch::SynthesizeData chosen;
    chosen.AddItem(13727, 2);
    chosen.AddItem(13727, 2);
    chosen.DelItem(13727);
    EXPECT_EQ(chosen.star, 2);
    // Removing a kind that was never chosen changes nothing. The next removal takes the last egg,
    // and the star goes back to 0 so that another star can be chosen.
    chosen.DelItem(13999);
    chosen.DelItem(13727);
    EXPECT_TRUE(chosen.itemList.empty());
    EXPECT_EQ(chosen.star, 0);
}

// More pits than the window has nests, and an egg that the table does not know, are left out without harm.
TEST_F(HatchTest, ThePitsShowTheirCountdownsAndWhatTheWindowCannotHoldIsLeftOut) {
    // The model is filled before the popup loads. Star 1 takes 7200 seconds to hatch. Egg 9009 has
    // a hatching time under star 9 but no entry in the item table.
    Model().matureInfoDict[1] = {.cost_count = 7200, .star = 1};
    Model().matureInfoDict[9] = {.cost_count = 60, .star = 9};
    Model().hatchPits = Pits({{1001, 3599}, {1002, 0}, {0, 0}, {9009, 30}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1003, 9}});
    UIPopup::Load("ui_hatch", "hatch_main");
    Wait(0.5f);
    const auto pits = Find<HatchTab>("hatch_main/anchor/window_body/hatch")->hatchPositionItems;
    ASSERT_EQ(pits.size(), 8u);
    EXPECT_EQ(TextOf("pit1/egg_node/bar/time"), "00:59:59");
    // The bar shows the share of time already passed: (7200 - 3599) / 7200 is about 0.50. The
    // tolerance of 0.01 is 72 seconds, so the short wait cannot upset it.
    EXPECT_NEAR(pits[0]->proBar->fillAmount, (7200 - 3599) / 7200.f, 0.01f);
    EXPECT_EQ(TextOf("pit2/egg_node/bar/time"), "Ready");
    EXPECT_TRUE(pits[1]->openEffect->IsActiveSelf());
    // emptyPit is on while the pit holds an egg, whatever its name suggests: pit 3 is empty and
    // has it off, pit 4 holds 9009 and has it on.
    EXPECT_FALSE(pits[2]->emptyPit->IsActiveSelf()) << "an empty pit";
    EXPECT_TRUE(pits[3]->emptyPit->IsActiveSelf()) << "an unknown egg still hatches, without its picture";
    for (const auto& pit : pits) EXPECT_TRUE(pit->Pit());
    EXPECT_NE(pits[7]->Pit()->eggId, 1003) << "the ninth pit has no nest";

    // Finishing at once costs a diamond for each minute begun.
    Press("pit1/egg_node/acc");
    WaitFor("hatch_buy_tip");
    // The time left is 3599 seconds, 59 full minutes and one begun, so the price is 60.
    EXPECT_EQ(TextOf("hatch_buy_tip/diamond_row/price/num"), "60");
}

TEST_F(HatchTest, TheBookAndTheGuidePlaceTheirParts) {
    // The thousands of the egg id choose the picture: 7000 gives 07 and 4004 gives 04. Ids whose
    // thousands have no picture here, such as 0 and 3009, fall back to the gold one.
    const std::pair<int, const char*> icons[] = {{7000, "hatch_mysterious_07"}, {5002, "hatch_diamonds_05"},
                                                 {4004, "hatch_laser_04"},      {1001, "hatch_gold_01"},
                                                 {0, "hatch_gold_01"},          {3009, "hatch_gold_01"}};
    for (const auto& [egg, icon] : icons) EXPECT_EQ(HatchBookItem::GetEggIcon(egg), icon) << egg;
    EXPECT_EQ(HatchBookEggTip::SizeFor(4), (Vec2{252, 300}));
    // The tip moves 70 to the left and 50 up from the point given and keeps its depth.
    EXPECT_EQ(HatchBookEggTip::PlaceFor({500, 100, 3}), (Vec3{430, 150, 3}));
    EXPECT_EQ(HatchGuide::HandFor(4), (Vec3{-248, 44, 0}));
    EXPECT_EQ(HatchGuide::HandFor(0), (Vec3{-348, 144, 0}));
    // The height does not grow by a fixed step: the fourth line adds 32 and the fifth adds 40.
    // Each listed count therefore needs its own check.
    for (const auto& [lines, height] :
         std::vector<std::pair<int, float>>{{3, 388}, {4, 420}, {5, 460}, {8, 520}, {12, 620}})
        EXPECT_EQ(HatchEggItemView::HeightFor(lines), height) << lines;
}

TEST_F(HatchTest, TheRealRewardsTakeTheirSlotsOfTheRing) {
    // Gives the gifts the counts 1, 2, 3 and so on in order, so four of them add up to 10, the sum
    // that the ring shows further down.
    const auto gifts = [](std::initializer_list<int> ids) {
        GiftItems items;
        int count = 0;
        for (const int id : ids) items.emplace_back(id, ++count, MsgGiftItem::kNoCredit);
        return items;
    };
    // The slots lie around the start slot 5, and the number of gifts picks the pattern. Four
    // crystals count as one gift and take slot 5 alone, while four unlike gifts take 4 to 7. Five
    // gifts have no pattern and get no slot.
    EXPECT_THAT(HatchOpenEggLottery::RewardSlots(gifts({101}), 5), ElementsAre(5));
    EXPECT_THAT(HatchOpenEggLottery::RewardSlots(gifts({101, 102}), 5), ElementsAre(5, 6));
    EXPECT_THAT(HatchOpenEggLottery::RewardSlots(gifts({101, 102, 3106}), 5), ElementsAre(6, 7, 8));
    EXPECT_THAT(HatchOpenEggLottery::RewardSlots(gifts({101, 102, 3106, 3107}), 5), ElementsAre(4, 5, 6, 7));
    EXPECT_THAT(HatchOpenEggLottery::RewardSlots(gifts({3111, 3112, 3113, 3114}), 5), ElementsAre(5));
    EXPECT_TRUE(HatchOpenEggLottery::RewardSlots(gifts({101, 101, 101, 101, 101}), 5).empty());

    const Ref<Node> opening = UIPopup::Load("ui_hatch", "hatch_open_lottery_effect_2", false);
    const auto effect = opening->Get<HatchOpenEggLotteryEffect>();
    effect->SetData(gifts({3111, 3112, 3113, 3114}), 2);
    const auto& ring = *effect->lottery;
    EXPECT_EQ(ring.texts.at(ring.startIndex)->text, "10") << "four crystals show as one slot of their sum";
    EXPECT_EQ(ring.icons.at(ring.startIndex)->sprite->name, "icon_crystal");
    // Slot 0 holds no real reward, so it shows the prize listed for star 2, the star passed to
    // SetData, in shortened figures.
    EXPECT_EQ(ring.texts.at(0)->text, Utils::AbbrWan(ring.reward2.at(0))) << "the star's own prizes all round";
    // The effect closes itself when its life ends, and the extra half second leaves room for the
    // removal.
    Wait(HatchOpenEggLottery::kLifeSeconds + 0.5f);
    EXPECT_FALSE(IsShown("hatch_open_lottery_effect_2"));
}

// A button's number is the star that is made, one above the star held. Three of 3726 (star 1)
// offer quick_2, and a single 3727 (star 2) is too few for quick_3.
TEST_F(HatchTest, TheQuickFoldOutOffersTheStarsHeldTwice) {
    HoldInBag({{3726, 3}, {3727, 1}, {3731, 2}, {3732, 5}});
    // The bag was filled directly, without a change message, so the egg list has to be built by
    // hand before the window reads it.
    Model().InitEggItem();
    UIPopup::Load("ui_hatch", "hatch_main");
    Wait(0.3f);
    Press("hatch_main/anchor/window_body/tabs/toggle2");
    Wait(0.3f);
    Press("quick/open");
    Wait(0.2f);
    EXPECT_TRUE(IsShown("quick/list/quick_2") && IsShown("quick/list/quick_7"));
    EXPECT_FALSE(IsShown("quick/list/quick_3"));
    int target = 0;
    // Listens in place of the synthesis itself, to learn which star the pressed button sends.
    EventCenter::Listen(Events::HATCH_START_QUICK_SYNTHESIZE, {UI::canvas, [&](int star) { target = star; }});
    Press("quick/list/quick_7");
    EXPECT_EQ(target, 7);
    EXPECT_FALSE(IsShown("quick/list/quick_2")) << "folded again";
}

}  // namespace
}  // namespace Fish
