/*
 * Sends catches, drops and effects to the payout displays, steps time, and checks what is drawn,
 * when the gold reaches the shown balance and when a settle box is claimed. A gain for the local
 * seat waits in shown->evtLists until its display credits it, so the tests look on both sides of
 * that moment: nothing gained shortly before, the exact sum shortly after. The gain is the shown
 * gold less Me::gold, which is why tests with several cases call SyncUserData between them. Boxes
 * are added before a direct call to a display and claimed when it settles.
 */
#include "engine/audio/sound.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/config/config.h"
#include "plugin/config/fish_rows.h"
#include "plugin/config/item_id.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/hall.h"
#include "plugin/core/player/me.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/payout/coin_flights.h"
#include "plugin/effects/payout/gain_displays.h"
#include "plugin/effects/payout/game_effect_settle_box.h"
#include "tests/journeys/effects_journey.h"

namespace Fish {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Payouts = EffectsJourney;

// Too large for 32 bits, and its odd last digits would be lost in a float, so a sum that passes
// through either type comes out different.
constexpr int64_t kHugeGold = 9'000'000'123;
constexpr int kSardine = 1101, kTieredFish = 1205, kSteppedFish = 1206;

TEST_F(Payouts, EveryDisplayCreditsItsGoldOnceAndClaimsItsBoxOnce) {
    const std::vector<int> lists[] = {{1}, {2}, {3}, {4}, {5}, {6}, {1, 3}, {1, 2, 4}, {3, 1}, {5, 6}};
    std::vector<int> boxes;
    for (const std::vector<int>& codes : lists) {
        SCOPED_TRACE(testing::PrintToString(codes));
        // Boxes are numbered from 1 in the order of the cases. Claims() keeps those of earlier
        // cases, so it is compared with the whole list: a second claim of an old box would show
        // too.
        boxes.push_back(static_cast<int>(boxes.size()) + 1);
        GameEffectSettleBox::AddSettleBox(boxes.back());
        drops->DropGold(kMine, kTieredFish, 0, {}, codes, kHugeGold, kWeaponX10, true, true, boxes.back());
        // A list such as {1, 2, 4} asks for several displays but may register the gain once, or
        // the gold would be credited several times.
        EXPECT_EQ(shown->evtLists.size(), 1u);
        EXPECT_EQ(GoldGainedIn(2), 0);
        EXPECT_EQ(GoldGainedIn(10), kHugeGold);
        EXPECT_EQ(Claims(), boxes);
        EXPECT_TRUE(IsLayerClear());
        // Takes the credited gold out of the shown balance, so the next case counts from zero.
        shown->SyncUserData();
    }
}

TEST_F(Payouts, OtherSeatsAndHitsAreShownButNotCredited) {
    const int fish = LetIn("bonus_1206");
    Catch(kTheirs, fish, {{ItemId::COIN, 500}, {ItemId::DIAMOND, 2}, {ItemId::LOCK, 1}, {ItemId::LASER1, 1}}, 7);
    // The local seat's own hit is a different case from the other seat's catch: its gold is drawn,
    // but nothing is registered for credit. With the catch above that makes two numbers on screen.
    EventCenter::Trigger(Events::INNER_LASER_HIT_FISH, 5, kMine, ItemId::DRILL, fish, {{ItemId::COIN, 500}},
                         kWeaponX10);
    EXPECT_EQ(FindAll("gold_float_number").size(), 2u);
    EXPECT_THAT(shown->evtLists, IsEmpty());
    EXPECT_EQ(GoldGainedIn(12), 0);
    EXPECT_THAT(Claims(), IsEmpty());
    EXPECT_TRUE(IsLayerClear());
}

TEST_F(Payouts, ABoxIsClaimedWhateverBecomesOfItsDisplay) {
    Catch(kMine, 404, {{ItemId::COIN, 500}}, 1);  // The fish has gone, so nothing is shown.
    EXPECT_TRUE(IsLayerClear());
    Wait(1.2f);
    EXPECT_THAT(Claims(), ElementsAre(1));

    const int fish = LetIn("bonus_1205");
    Catch(kMine, fish, {{ItemId::COIN, 1620}}, 2);
    // Another player leaving must not end the local player's show, so the turntable is still up
    // and box 2 unclaimed.
    EventCenter::Trigger(Events::PLAYER_LEAVE, Me::userId + 1, kTheirs);
    EXPECT_EQ(GoldGainedIn(0.1f), 0);
    EXPECT_TRUE(IsShown("gold_turntable"));
    // The local player's leaving claims the box at once; no time passes before the check.
    EventCenter::Trigger(Events::PLAYER_LEAVE, Me::userId, kMine);
    EXPECT_THAT(Claims(), ElementsAre(1, 2));

    Catch(kMine, fish, {{ItemId::COIN, 1620}}, 3);
    // The scene goes while the turntable is still rolling. The gold and the claim must not depend
    // on the display living to its end.
    Scene::Unload();
    EXPECT_EQ(GoldGainedIn(3), 1620);
    EXPECT_THAT(Claims(), ElementsAre(1, 2, 3));
}

TEST_F(Payouts, ACatchIsDispatchedItemByItem) {
    Object listener;
    std::vector<std::string> heard;
    const auto onScore = [&](int seatId, int score) { heard.push_back(Format("seat {0} scores {1}", seatId, score)); };
    const auto onOther = [&](const std::shared_ptr<CatchSuccessMsg>& drop, int boxId) {
        heard.push_back(Format("item {0} in box {1}", drop->item.itemId, boxId));
    };
    EventCenter::Listen(Events::ARENA_SYNC_SCORE, {&listener, onScore});
    EventCenter::Listen(Events::EVT_GAME_DROP_BOSS_BGN, {&listener, onOther});

    const int fish = LetIn("bonus_1201");
    const CommonItems items{{ItemId::COIN, 540},      {ItemId::DIAMOND, 25},    {ItemId::LOCK, 2},
                            {ItemId::LASER2, 3},      {ItemId::CRYSTAL_RED, 1}, {ItemId::ARENA_SCORE, 60},
                            {ItemId::FRAGMENT_ALI, 1}};
    // These counters may start above zero, so the gains are measured from here.
    const int locks = shown->locking, lasers = shown->laser2;
    // As a script writes it: without a box.
    EventCenter::Trigger("catch_success", {3, kMine, 1, fish, items, kWeaponX10, true});
    // No time has passed since the trigger, so the handlers run within it. Of the seven items
    // these two reach the listeners, and the box left out arrives as 0.
    EXPECT_THAT(heard, ElementsAre("seat 1 scores 60", "item 3578 in box 0"));
    EXPECT_EQ(GoldGainedIn(3.2f), 540);
    EXPECT_EQ(shown->diamond, Me::diamond + 25);
    EXPECT_EQ(shown->locking, locks + 2);
    EXPECT_EQ(shown->laser2, lasers + 3);
    WaitUntil(
        "every flight has removed itself", [&] { return IsLayerClear(); }, 4);
}

TEST_F(Payouts, GreatCountsDrawAHundredIconsAndCreditAll) {
    const int locks = shown->locking, lasers = shown->laser1;
    EventCenter::Trigger(Events::EVT_DROP_IN_GAME, {{ItemId::LOCK, 5000}}, {});
    drops->DropLaser(kMine, ItemId::LASER1, 5000, {}, 0, true);
    EXPECT_EQ(FindAll("item_fly").size(), 100u);
    // One child stands there besides the hundred icons.
    EXPECT_EQ(Find("drop_laser")->ChildCount(), 1 + 100);
    Wait(3.2f);
    // The credit follows the count and not the icons drawn: 5,000 from 100 icons.
    EXPECT_EQ(shown->locking, locks + 5000);
    EXPECT_EQ(shown->laser1, lasers + 5000);
}

TEST_F(Payouts, ABossRoundHoldsItsDropBackUntilItEnds) {
    const int boss = LetIn("bonus_1201");
    Catch(kMine, boss, {{ItemId::CAKE, 50}});
    EXPECT_THAT(shown->evtLists, IsEmpty()) << "the anniversary is not on";

    Hall::activities = {"anniversary_celebration2021"};
    // The second entry of the same item is not added to the first: one record of 50 is held, not
    // 59 and not two.
    Catch(kMine, boss, {{ItemId::CAKE, 50}, {ItemId::CAKE, 9}});
    // Long enough for an ordinary drop to finish, so the record still held shows that it waits for
    // the boss.
    Wait(5);
    ASSERT_EQ(shown->evtLists.size(), 1u);
    EXPECT_EQ(shown->evtLists[0].count, 50);
    // The end is sent twice, and the second time there is nothing left to release; a repeated drop
    // would raise the number of icons.
    for (int i = 0; i < 2; ++i) EventCenter::Trigger(Events::EVT_BOSS_END, boss, 1201);
    EXPECT_THAT(shown->evtLists, IsEmpty());
    EXPECT_EQ(FindAll("drop_cakechip_item").size(), 31u);
    Wait(1.8f);
    Screenshot("effects_boss_drops");
    WaitUntil(
        "the icons have landed", [&] { return IsLayerClear(); }, 3);
}

TEST_F(Payouts, CannonFragmentsFlyToAnySeatButAreCreditedOnlyToTheLocalOne) {
    constexpr int kCannon = 108, kFragment = 3851;
    Config::RefreshCannon({kCannon});
    BattleContext::inst.isKnownCannon = [](int cannonId) { return cannonId == kCannon; };
    const int mine = LetIn("bonus_1201"), theirs = LetIn("bonus_1202");
    // The first item's id is one off the cannon's fragment. It is passed over, and the search goes
    // on to the real one.
    Catch(kMine, mine, {{kFragment + 1, 1}, {kFragment, 500}});
    Catch(kTheirs, theirs, {{kFragment, 7}});
    // One record for two catches: the other seat's fragments are not registered for credit.
    ASSERT_EQ(shown->evtLists.size(), 1u);
    EXPECT_EQ(shown->evtLists[0].count, 500);
    for (const int boss : {mine, theirs}) EventCenter::Trigger(Events::EVT_BOSS_END, boss, 1201);
    EXPECT_THAT(shown->evtLists, IsEmpty());
    // 500 fragments are drawn as 100 icons at most, while 7 are drawn in full. Both seats' icons
    // fly, credited or not.
    EXPECT_EQ(FindAll("drop_cannonchip_item").size(), 100u + 7);
    Wait(1.8f);
    Screenshot("effects_cannon_fragments");
    WaitUntil("the icons have landed", [&] { return IsLayerClear(); });
}

TEST_F(Payouts, CoinFlightsShowTheGoldTheyPay) {
    // Fish 1112 scores 25 stakes, which pay 250 at a stake of 10 and would be written 225 at nine tenths. The number is
    // what the catch pays, at any weapon or at none known.
    const std::tuple<int, int, int64_t, std::string> cases[] = {{1112, kWeaponX10, 250, "250"},
                                                                {1112, 0, 260, "260"},
                                                                {1601, kWeaponX10000, kHugeGold, "9,000,000,123"},
                                                                {1112, 9999, 1'234'567, "1,234,567"}};
    for (const auto& [fishResId, weaponId, gold, text] : cases) {
        effects->GoldFly(kMine, fishResId, {}, gold, weaponId, false, true, 0);
        Wait(0.5f);
        EXPECT_EQ(TextOf("figures/number"), text);
        // The next case looks the number up by name, so the flight before it must have gone.
        WaitUntilGone("gold_fly");
    }
    // The pairs pin the edges of the steps: a value of 150 gives 7 coins and 151 gives 8.
    for (const auto& [value, coins] : {std::pair{3, 1}, {4, 2}, {13, 5}, {21, 6}, {150, 7}, {151, 8}, {251, 10}})
        EXPECT_EQ(CoinFlight::GetGoldFlyCount(value), coins) << value;
}

TEST_F(Payouts, CoinsStayOnScreenAndChinkOnlyAtTheLocalSeat) {
    const auto chinks = [] {
        return std::ranges::count_if(Sound::Played(),
                                     [](const std::string& name) { return name.ends_with("gold_fly"); });
    };
    effects->GoldFly(kTheirs, 1113, {-568, -320}, 1, 0, true, true, 0);
    Wait(0.8f);
    // The flight starts at x = -568; its coins are pushed in to at least 56 from there, which is
    // -512.
    for (const Ref<Node>& coin : FindAll("coin")) EXPECT_GE(coin->LocalPosition().x, 56 - 568);
    EXPECT_GE(Find("figures/number")->LocalPosition().x, 56 - 568) << "the number stays over its coins";
    WaitUntilGone("gold_fly");
    // Played() covers the whole test, so this zero also makes the single chink counted below
    // belong to the second flight.
    EXPECT_EQ(chinks(), 0);

    effects->GoldFly(kMine, kSardine, {300, 0}, 1, 0, true, true, 0);
    // Held from the start, so that its last position can still be read once the flight is over.
    const Ref<Node> coin = Find<GameEffectGoldFly>("gold_fly")->coin;
    Wait(3);
    EXPECT_EQ(coin->LocalPosition().xy(), Effects::FirePoint(kMine));
    EXPECT_EQ(chinks(), 1);
}

TEST_F(Payouts, TheCoinsOfAHeapAppearInTurnBounceAndLandAtTheSeat) {
    constexpr int kBigFish = 1601;
    const auto chinks = [] {
        return std::ranges::count_if(Sound::Played(),
                                     [](const std::string& name) { return name.ends_with("gold_fly"); });
    };
    effects->GoldFly(kMine, kBigFish, {0, 60}, 1, 0, true, true, 0);
    std::vector<Ref<Node>> coins;
    // Taken before the first step and without regard to whether a coin is shown, since the coins
    // of a heap are still hidden until their turn.
    for (const Ref<Node>& child : Find("gold_fly")->Children())
        if (child->Name() == "coin") coins.push_back(child);
    ASSERT_EQ(std::ssize(coins), CoinFlight::GetGoldFlyCount(Config::GetFish(kBigFish)->fishValue));
    ASSERT_GE(coins.size(), 7u) << "two rows";

    // What was seen of one coin. Frames are -1 until the event happens, and lowest starts high so
    // that the first height seen replaces it.
    struct Seen {
        Vec2 place;
        int appeared = -1, landed = -1;
        float lowest = 1e9f;
    };
    std::vector<Seen> seen;
    // The places must be noted before any step, because the drop and the flight move the coins
    // away from them.
    for (const Ref<Node>& coin : coins) seen.push_back({coin->LocalPosition().xy()});
    const Vec2 seat = Effects::FirePoint(kMine);
    // Stops when the last coin has landed; the limit of 200 frames keeps a coin that never lands
    // from hanging the test, and the checks below then report it.
    for (int frame = 0; frame < 200 && std::ranges::any_of(seen, [](const Seen& s) { return s.landed < 0; }); ++frame) {
        Step();
        for (size_t i = 0; i < coins.size(); ++i) {
            Seen& s = seen[i];
            const Vec2 at = coins[i]->LocalPosition().xy();
            if (s.appeared < 0 && coins[i]->IsActiveSelf()) s.appeared = frame;
            // Only the first 20 frames count towards the bounce. Later the coin is on its way to
            // the seat, which may lie lower than the bounce does.
            if (s.appeared >= 0 && frame - s.appeared < 20) s.lowest = std::min(s.lowest, at.y);
            // A coin is hidden both before its turn and after landing, so being hidden counts as
            // landing only once it has appeared.
            if (s.landed < 0 && s.appeared >= 0 && !coins[i]->IsActiveSelf()) {
                s.landed = frame;
                EXPECT_EQ(at, seat) << "coin " << i;
            }
        }
    }
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(seen[i].appeared, 0);
        EXPECT_GT(seen[i].landed, seen[i].appeared);
        // The fall is 60 with a tolerance of 3: a coin placed at y = 60 must get down to between
        // -3 and 3.
        EXPECT_NEAR(seen[i].lowest, seen[i].place.y - 60, 3) << "it drops below its place and bounces";
        // Coins of equal height form a row. Comparing each coin with those to its left proves the
        // order without relying on the order of the children.
        for (const Seen& other : seen)
            if (other.place.y == seen[i].place.y && other.place.x < seen[i].place.x)
                EXPECT_LE(other.appeared, seen[i].appeared) << "a row appears from its left end";
    }
    EXPECT_EQ(chinks(), std::ssize(coins));
    WaitUntilGone("gold_fly");
}

TEST_F(Payouts, AFlightFromThePoolIsDrawnAsTheNewOneWasAndClaimsItsBoxAgain) {
    // Each coin's look in each frame of the flight: shown, where, and its face.
    using Looks = std::vector<std::tuple<bool, Vec2, Vec3, const Sprite*>>;
    // Plays one flight to its end and returns its node with all that was drawn. The start point
    // and the gold are fixed, so two flights of the same fish can be compared exactly.
    const auto fly = [&](int fishResId, int boxId) {
        GameEffectSettleBox::AddSettleBox(boxId);
        effects->GoldFly(kMine, fishResId, {-100, 40}, 1, 0, true, true, boxId);
        const Ref<Node> flight = Find("gold_fly");
        Looks looks;
        int64_t gained = 0;
        for (int frame = 0; frame < 400 && IsShown("gold_fly"); ++frame) {
            // The highest gain is kept during the flight and taken once more after the loop,
            // because the last step may be the one that credits.
            gained = std::max(gained, shown->gold - Me::gold);
            for (const Ref<Node>& child : flight->Children()) {
                // Hidden coins are left out, so a leftover coin from a larger heap would show up
                // as extra entries.
                if (child->Name() != "coin" || !child->IsActiveSelf()) continue;
                looks.emplace_back(child->IsActiveSelf(), child->LocalPosition().xy(), child->LocalScale(),
                                   child->Get<Image>()->sprite.get());
            }
            Step();
        }
        EXPECT_FALSE(IsShown("gold_fly"));
        EXPECT_EQ(Claims().back(), boxId);
        EXPECT_EQ(std::max(gained, shown->gold - Me::gold), 1) << "the flight credited its gold once";
        shown->SyncUserData();
        return std::pair(flight, looks);
    };
    const auto [first, fresh] = fly(1601, 1);
    const auto [second, reused] = fly(1601, 2);
    // Without this the comparison below would prove nothing about reuse: a new node would look
    // right anyway.
    EXPECT_EQ(second, first) << "the node came from the pool";
    EXPECT_EQ(reused, fresh);

    const auto [third, fewer] = fly(kSardine, 3);
    EXPECT_EQ(third, first);
    // The sardine's flight follows two large heaps on the same node. Had their coins stayed
    // visible, this list would be about as long as theirs.
    EXPECT_LT(fewer.size(), fresh.size() / 4) << "the coins that a smaller heap leaves out stay hidden";
    EXPECT_TRUE(IsLayerClear());
    EXPECT_EQ(Claims(), (std::vector<int>{1, 2, 3}));
}

TEST_F(Payouts, ATurntableRollsThroughTheTiersThatTheWinReaches) {
    // The tiers are 60, 120 and 180 stakes. The last roll lands on the gold credited, between the tiers or past them.
    const std::tuple<int64_t, std::string, std::string, float> cases[] = {{700, "700", "700", 3},
                                                                          {1080, "540", "1,080", 6.5f},
                                                                          {1620, "540", "1,620", 10},
                                                                          {1200, "540", "1,200", 6.5f},
                                                                          {2000, "540", "2,000", 10}};
    for (const auto& [gold, first, last, seconds] : cases) {
        SCOPED_TRACE(gold);
        shown->SyncUserData();
        effects->GoldTurntable(kMine, {}, 0, kTieredFish, gold, kWeaponX10, true, true, 0);
        Wait(1);
        EXPECT_EQ(TextOf("gold_turntable/number"), first);
        // With the second already waited this ends 0.2 s before the credit is due, and the 0.8 s
        // below ends 0.6 s after it. For 700 that is 2.8 s and 3.6 s.
        EXPECT_EQ(GoldGainedIn(seconds - 1.2f), 0);
        EXPECT_EQ(TextOf("gold_turntable/number"), last);
        EXPECT_EQ(GoldGainedIn(0.8f), gold);
        EXPECT_TRUE(IsLayerClear());
    }

    // The player's own weapon is made unknown as well, so no stake can be found through it either.
    Me::weaponId = 9999;
    effects->GoldTurntable(kMine, {}, 0, kTieredFish, kHugeGold, 9999, true, true, 0);
    Step();
    EXPECT_EQ(TextOf("gold_turntable/number"), "9,000,000,123") << "no stake is known";
}

// Below the first tier (60 stakes) nothing rolls, and what stands there all along is the gold credited.
TEST_F(Payouts, ATurntableBelowItsFirstTierShowsTheGoldItPays) {
    shown->SyncUserData();
    // 100 is below the first tier's 540 (60 stakes of 10 at nine tenths).
    effects->GoldTurntable(kMine, {}, 0, kTieredFish, 100, kWeaponX10, true, true, 0);
    Wait(1);
    EXPECT_EQ(TextOf("gold_turntable/number"), "100");
    EXPECT_EQ(GoldGainedIn(8.8f), 0) << "the triple show credits at 10 s";
    EXPECT_EQ(TextOf("gold_turntable/number"), "100");
    EXPECT_EQ(GoldGainedIn(0.8f), 100);
    EXPECT_TRUE(IsLayerClear());
}

TEST_F(Payouts, AFloatCounterClimbsAtItsOwnSeatsStakeAndEndsOnTheGoldItPays) {
    // The steps are 50, 100, 150 and 200 stakes, at 10 for seat 1 and 300 for seat 3; seat 2 is empty. The counter
    // flashes the steps that the win passes, and last the gold itself: nine tenths of a step, between two or past all.
    const std::tuple<int, int64_t, std::vector<std::string>> cases[] = {
        {kTheirs, 40'500, {"15,000", "30,000", "40,500"}},
        {kMine, 1'200, {"500", "1,200"}},
        {kMine, 9, {"9"}},
        {kMine, kHugeGold, {"500", "1,000", "1,500", "9,000,000,123"}},
        {2, kHugeGold, {"9,000,000,123"}}};
    for (const auto& [seatId, gold, flashes] : cases) {
        SCOPED_TRACE(gold);
        effects->FloatScroll(seatId, 0, kSteppedFish, {}, gold, 0);
        Step();
        const Ref<GameEffectFloatTurntable> counter = Find<GameEffectFloatTurntable>("gold_float_number");
        std::vector<std::string> flashed;
        for (float seconds = 0; seconds < 6; seconds += kFrameSeconds) {
            // The blur copy of the number is written only when a step flashes.
            if (!counter->textBlur->text.empty() && (flashed.empty() || flashed.back() != counter->textBlur->text))
                flashed.push_back(counter->textBlur->text);
            Step();
        }
        EXPECT_EQ(flashed, flashes);
        EXPECT_EQ(counter->text->text, flashes.back());
        WaitUntilGone("gold_float_number");
    }
}

// The counter holds a value for every tier: those reached, the first one above, and zeros for the rest.
TEST_F(Payouts, AFloatTurntableHoldsAValueForEveryTier) {
    // 9 reaches nothing, so the first step, 500, is the one above it. 13,500 is exactly nine
    // tenths of 15,000: that step counts as reached and 30,000 follows as the next.
    const std::tuple<int, int64_t, std::vector<int64_t>> cases[] = {{kMine, 9, {500, 0, 0, 0}},
                                                                    {kTheirs, 13'500, {15'000, 30'000, 0, 0}}};
    for (const auto& [seatId, gold, scores] : cases) {
        effects->FloatTurntable(seatId, 0, kSteppedFish, {}, gold, 0);
        Step();
        const Ref<GameEffectFloatTurntable> counter = Find("gold_float_turntable")->Get<GameEffectFloatTurntable>();
        ASSERT_TRUE(counter);
        EXPECT_EQ(counter->scores, scores) << gold;
        // The node is removed by hand and a frame stepped, so the next case does not find this
        // counter under the same name.
        Destroy(counter->GetNode());
        Step();
    }
}

TEST_F(Payouts, ABigWinRollsUpToTheExactGainAndSettlesWhenItGoes) {
    GameEffectSettleBox::AddSettleBox(5);
    effects->BigWin(kHugeGold, shown->RegisterPropertyEvent(30, kHugeGold, ItemId::kGold), 5);
    Wait(1);
    // About half-way the number ends in six zeros: it climbs in round figures, and the exact tail
    // appears when the roll is over.
    EXPECT_THAT(TextOf("gold_bigwin/number"), testing::MatchesRegex("4,...,000,000"));
    EXPECT_EQ(GoldGainedIn(1.6f), 0);
    EXPECT_EQ(TextOf("gold_bigwin/number"), "9,000,000,123");
    Screenshot("effects_big_win");
    // The full number has stood since 2.6 s at the latest, but neither gold nor box is settled
    // until the display goes.
    EXPECT_THAT(Claims(), IsEmpty());
    EXPECT_EQ(GoldGainedIn(2.6f), kHugeGold);
    EXPECT_THAT(Claims(), ElementsAre(5));
}

}  // namespace
}  // namespace Fish
