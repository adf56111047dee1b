/*
 * Exercises the shark hunt event: its main page, the purchase and drop popups, and the two damage
 * rankings. Tests set the shared model directly or send a JSON reply through NetCenter, then step
 * the stage so that the views take up the change. The buttons are mostly driven by calling their
 * handlers on the loaded view. The fixture resets the model around each test, since torpedoes,
 * health and ranking lists would otherwise carry over.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/events/hunt_shark/activity_hunt_shark.h"
#include "plugin/activities/events/hunt_shark/hunt_shark_rank_views.h"
#include "plugin/activities/events/hunt_shark/hunt_shark_views.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/messages/account_records.h"
#include "plugin/net/net_center.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

// Starts and ends each test with an empty event model. The reset in TearDown comes before the
// stage goes down, as the counterpart of SetUp.
class HuntSharkViews : public FishStage {
protected:
    void SetUp() override {
        FishStage::SetUp();
        *ActivityHuntShark::inst() = {};
    }
    void TearDown() override {
        *ActivityHuntShark::inst() = {};
        FishStage::TearDown();
    }

    // Loads a named prefab of the event straight onto the canvas and returns its component of type
    // T, without the page that normally surrounds it.
    template <class T>
    static Ref<T> Tab(const char* name) {
        return Asset::LoadPrefab<T>(UI::canvas, "ui_activity_hunt_shark", name);
    }
};

TEST_F(HuntSharkViews, TheSharkTabShowsItsHealthAndOpensTheTorpedoesWhenTooFewAreLeft) {
    ActivityHuntShark& model = *ActivityHuntShark::inst();
    // Nine torpedoes are one too few for the hit of ten but enough for single hits, so one number
    // reaches both branches.
    model.torpedo = 9;
    const Ref<HuntSharkMain> tab = Tab<HuntSharkMain>("tab1");
    // With no shark the full health is 0. The bar must then show 0 and not the result of a
    // division by zero.
    EXPECT_EQ(tab->progress->text, "0/0");
    EXPECT_FLOAT_EQ(tab->slider->fillAmount, 0) << "no shark yet";

    // Too few torpedoes open the purchase popup instead of sending a hit. No reply will come, so
    // the button must stay usable.
    tab->OnBtnHit10();
    Step();
    EXPECT_TRUE(IsShown("get_torpedo"));
    EXPECT_TRUE(tab->btnAttack10->interactable);
    // A sent hit locks its button so that it cannot be sent twice. The unlock event, raised below
    // by hand, frees it again.
    tab->OnBtnHit1();
    EXPECT_EQ(model.hitCount, 1);
    EXPECT_FALSE(tab->btnAttack1->interactable) << "until the hit's rewards show";
    EventCenter::Trigger(Events::EVT_ACTIVITY_UNLOCK);
    EXPECT_TRUE(tab->btnAttack1->interactable);

    // Locks the button once more, so that the refused reply has something to free. Without this
    // the check after it would hold in any case.
    tab->OnBtnHit1();
    // The reply takes the way of a real message, as JSON through NetCenter, and shows only after a
    // step of the stage.
    NetCenter::OnRecv(Json{
        {"cmd", "game"},
        {"result", {{"action", "hitNian"}, {"reason", 99}, {"rwx", Json::Array()}, {"dead_award", Json::Object()}}}});
    Step();
    EXPECT_TRUE(tab->btnAttack1->interactable) << "a refused hit frees its button";
    EXPECT_TRUE(ShowsText("The event is not on now."));
    // A hit shows its damage as the health shows its figures, grouped by thousands.
    NetCenter::OnRecv(Json{{"cmd", "game"},
                           {"result",
                            {{"action", "hitNian"},
                             {"reason", 0},
                             {"damage", 1447},
                             {"rwx", Json::Array()},
                             {"dead_award", Json::Object()}}}});
    Step();
    EXPECT_EQ(tab->shark->txtDamage->text, "-1,447");

    // Changing the model does not redraw the tab; the event does. 250 of 1000 fills a quarter of
    // the bar.
    model.currHp = 250;
    model.fullHp = 1000;
    EventCenter::Trigger(Events::EVT_UPDATE_NEW_YEAR_DATA);
    EXPECT_EQ(tab->progress->text, "250/1,000");
    EXPECT_FLOAT_EQ(tab->slider->fillAmount, 0.25f);
}

// The period is cut from the texts by position: a text too short for it leaves the period empty.
TEST_F(HuntSharkViews, ThePeriodAndTheSharksSwimAndDelays) {
    // Month and day are characters 5 to 8 of each text, so 20261226 gives 12/26, and a time of day
    // after them is ignored. "2026101" has seven characters and lacks the last one needed. Either
    // text being too short empties the whole period.
    EXPECT_EQ(HuntSharkMain::Period("20261226", "20270101"), "Event: 12/26 to 01/01") << "as written";
    EXPECT_EQ(HuntSharkMain::Period("20260905120000", "2026101"), "") << "an end too short";
    EXPECT_EQ(HuntSharkMain::Period("20260905120000", "20261010"), "Event: 09/05 to 10/10");
    EXPECT_EQ(HuntSharkMain::Period("2026", "20270101"), "");
    // The animation changes below half health: 499 of 1000 plays "2", while exactly half still
    // plays "1".
    EXPECT_EQ(HuntSharkMainShark::IdleAnimation(499, 1000), "2");
    EXPECT_EQ(HuntSharkMainShark::IdleAnimation(500, 1000), "1");
    // The second reward comes half a second after the first.
    EXPECT_FLOAT_EQ(HuntSharkMainShark::RewardDelay(1), 2.2f);
    EXPECT_FLOAT_EQ(HuntSharkMainShark::RewardDelay(2), 2.7f);
}

TEST_F(HuntSharkViews, TheCountToBuyStaysWithinOneAnd999) {
    const Ref<HuntSharkGetTorpedo> window = UIPopup::Load<HuntSharkGetTorpedo>("ui_activity_hunt_shark", "get_torpedo");
    // Taking 10 from 5 would give -5, so the count stops at 1. Both minus buttons are then off,
    // because neither could lower it further.
    window->readyBuyCount = 5;
    window->OnBtnSub10();
    EXPECT_EQ(window->readyBuyCount, 1);
    EXPECT_FALSE(window->btnSub->interactable);
    EXPECT_FALSE(window->btnSub10->interactable);
    // Adding 10 to 995 would give 1005, so the count stops at 999. At 60 coupons each the price is
    // 999 x 60 = 59,940.
    window->readyBuyCount = 995;
    window->OnBtnAdd10();
    EXPECT_EQ(window->readyBuyCount, 999);
    EXPECT_EQ(window->couponCount->text, "59,940");
    // The price is in coupons, and shows the coupons' ticket that the shop's coupon packs show.
    EXPECT_EQ(Find<Image>("get_torpedo/buy/price/icon")->sprite->name, "icon_ticket");
    EXPECT_FALSE(window->btnAdd->interactable);
    EXPECT_TRUE(window->btnSub->interactable);
}

// A dropped torpedo's notice leads to the event's page; while that page is shown, the notice does not open over it.
TEST_F(HuntSharkViews, TheDropNoticeStaysAwayWhileThePageIsShown) {
    UIPopup::Load("ui_activity_hunt_shark", "drop_torpedo", false);
    Step();
    EXPECT_TRUE(IsShown("drop_torpedo"));
    // The first notice is removed, and a step lets the removal finish; otherwise the check below
    // could find the old notice and take it for a new one.
    Destroy(Find("drop_torpedo"));
    Step();
    const Ref<HuntShark> page = Tab<HuntShark>("hunt_shark");
    UIPopup::Load("ui_activity_hunt_shark", "drop_torpedo", false);
    Step();
    EXPECT_FALSE(IsShown("drop_torpedo"));
    // The page counts itself in a static number while it is shown. It must take itself off when
    // destroyed, or drop notices would stay away for good.
    Destroy(page->GetNode());
    Step();
    EXPECT_EQ(HuntShark::shown, 0);
}

// The first change names only another item, so the 4 set by hand survives. That proves that no
// recount took place.
TEST_F(HuntSharkViews, OnlyAChangeOfTorpedoesCountsThemAgain) {
    ActivityHuntShark& model = *ActivityHuntShark::inst();
    model.torpedo = 4;
    MsgChg change;
    change.userId = Me::userId;
    change.itm[3101] = 7;
    model.ChangeData(change);
    EXPECT_EQ(model.torpedo, 4);
    // Bought and free torpedoes are added together, 3 + 2 = 5. The sum replaces the old 4; adding
    // to it would give 9.
    change.itm[ActivityHuntShark::kTorpedo] = 3;
    change.itm[ActivityHuntShark::kFreeTorpedo] = 2;
    model.ChangeData(change);
    EXPECT_EQ(model.torpedo, 5);
}

TEST_F(HuntSharkViews, TodaysBestHitsShowSixRowsTheSixthForPlacesSixToTen) {
    ActivityHuntShark& model = *ActivityHuntShark::inst();
    for (int place = 1; place <= 8; ++place)
        model.hurtItems.push_back({place, "icon_torpedo", 10 - place, "hunter" + std::to_string(place), 1000 - place});
    model.yesterday = model.hurtItems;
    const Ref<HuntSharkRankHurt> tab = Tab<HuntSharkRankHurt>("tab3");
    tab->OnEvtHurtRank();
    Step();
    const auto rows = tab->GetNode()->GetAllInChildren<HuntSharkRankHurtItem>();
    // Eight places give six rows, as the sixth stands for places 6 to 10. It shows a general text
    // instead of a name, but the reward count of place 6.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0]->medal->sprite->name, "common_medal_1");
    EXPECT_EQ(rows[0]->bg->sprite->name, "arena_lobby_card_yellow");
    EXPECT_EQ(rows[5]->rank->text, "6-10");
    EXPECT_EQ(rows[5]->userName->text, "Places 6 to 10");
    EXPECT_EQ(rows[5]->count->text, "x4");

    // The list of yesterday is a popup of its own. It also stops at six rows, but the sixth shows
    // the single player in that place.
    tab->OnBtnYesterday();
    Step();
    const auto yesterday = Find("popup_canvas/yesterday")->GetAllInChildren<HuntSharkYesterdayItem>();
    ASSERT_EQ(yesterday.size(), 6u);
    EXPECT_EQ(yesterday[5]->userName->text, "hunter6") << "yesterday keeps the name";
    EXPECT_EQ(yesterday[4]->rank->text, "5");
}

// The reward list is shorter than the ranking: the third place is kept and shown without a reward.
TEST_F(HuntSharkViews, APlaceWithoutARewardKeepsItsRow) {
    // Today has three places and yesterday one, but the reward list has only two entries. Rewards
    // are matched to places by index and serve both days.
    NetCenter::OnRecv(Json::Parse(R"({"cmd": "game", "result": {"action": "getCNYSingleDamageRank", "gameId": 28,
        "res": {"ownRank": 3, "ownScore": 700, "nowTs": 1798761600,
                "nowRanks": [{"un": "ann", "score": 900}, {"un": "bob", "score": 800}, {"un": "cy", "score": 700}],
                "ysRanks": [{"un": "dee", "score": 500}],
                "everydaySuperRewardForClientShow": [{"name": "item:13122", "count": 20}, {"name": "item:13122", "count": 10}]}}})"));
    Step();
    const ActivityHuntShark& model = *ActivityHuntShark::inst();
    ASSERT_EQ(model.hurtItems.size(), 3u);
    // Bob is second and gets the second reward, 10. Cy, in third place, has no entry, so the icon
    // stays empty and the count 0, while name and score are kept.
    EXPECT_EQ(model.hurtItems[1].itemCount, 10);
    EXPECT_EQ(model.hurtItems[2].userName, "cy");
    EXPECT_EQ(model.hurtItems[2].score, 700);
    EXPECT_EQ(model.hurtItems[2].itemIcon, "");
    EXPECT_EQ(model.hurtItems[2].itemCount, 0);
    ASSERT_EQ(model.yesterday.size(), 1u);
    // Dee leads yesterday's list and gets the first reward, 20, from the same list as today.
    EXPECT_EQ(model.yesterday[0].itemCount, 20);

    const Ref<HuntSharkRankHurt> tab = Tab<HuntSharkRankHurt>("tab3");
    tab->OnEvtHurtRank();
    Step();
    const auto rows = tab->GetNode()->GetAllInChildren<HuntSharkRankHurtItem>();
    ASSERT_EQ(rows.size(), 3u);
    // The row hides icon and count when there is no reward, so that no blank picture or "x0"
    // appears beside the name.
    EXPECT_TRUE(rows[1]->icon->GetNode()->IsActiveInHierarchy());
    EXPECT_FALSE(rows[2]->icon->GetNode()->IsActiveInHierarchy());
    EXPECT_FALSE(rows[2]->count->GetNode()->IsActiveInHierarchy());
    EXPECT_EQ(rows[2]->userName->text, "cy");
}

// Needs no stage, because the function only turns an item name and a count into text. Two items
// have a wording of their own, the second with the count put into it; any other item shows the
// bare number.
TEST(HuntSharkRankHero, NamesTheCountOfSpecialRewards) {
    EXPECT_EQ(HuntSharkRankHero::GetItemCount("item:13133", 1), Config::Str("string_shouchongchongzhika"));
    EXPECT_EQ(HuntSharkRankHero::GetItemCount("item:13088", 30), Config::StrFormat("string_yuekaXtian", 30));
    EXPECT_EQ(HuntSharkRankHero::GetItemCount("item:13122", 50), "50");
}

}  // namespace
}  // namespace Fish
