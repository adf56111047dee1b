#include <cmath>
#include <regex>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "plugin/activities/common/activity_push_gift_model.h"
#include "plugin/activities/gifts/dole/dole_data.h"
#include "plugin/activities/gifts/free_coin/free_coin.h"
#include "plugin/activities/gifts/running_light/loop_flash.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/gift_requests.h"
#include "plugin/tutorial/quests/daily_task.h"
#include "plugin/weapons/fire/logic.h"
#include "standin/features/dole.h"
#include "standin/features/event_calendar.h"
#include "standin/features/free_coins.h"
#include "standin/features/store.h"
#include "tests/journeys/table_journey.h"

namespace Fish {
namespace {

/// The free coins' dice and roulette, the daily box's running light and the bankruptcy discount wheel, each refused
/// once on the way: a refusal changes nothing that is shown.
class DrawsJourney : public TableJourney {
protected:
    DrawsJourney() {
        Rules().robots = false;
        Rules().catchChance = 0;
    }

    int64_t ShownGold() const { return HandlerPlayerProperty::inst()->gold; }

    /// The common reward popup has come and gone.
    void CollectReward(const std::string& picture) {
        WaitFor("reward_5", 40);
        Wait(0.5f);
        Screenshot(picture);
        Press("reward_5/close");
        WaitUntilGone("reward_5");
    }

    void ExpectTheServersGold() {
        WaitUntil("the shown gold has caught up with the server's", [&] { return ShownGold() == ServerGold(); });
    }
};

JOURNEY(DrawsJourney, DrawsFreeCoins) {
    {
        auto lock = standIn.Lock();
        auto& coins = lock->accounts.Sample().State<standin::FreeCoins>();
        coins.dice = standin::FreeCoins::kDiceFull;
        coins.roulette = standin::FreeCoins::kRouletteFull;
        standin::EventCalendar::Set(*lock, "golden_pig", true);
    }
    LogInToQuietLobby();
    // The golden pig's rooms show their jackpots on their cards.
    WaitFor("room2/pig_pool/pill/value");
    EXPECT_TRUE(IsShown("room4/pig_pool/pill/value"));
    EXPECT_FALSE(IsShown("room1/pig_pool"));
    Wait(1);
    Screenshot("draws-lobby_pools");
    OpenActivityTab("免费金币");
    WaitFor("free_coin/tiles/dice/claim");
    WaitFor("free_coin/tiles/roulette/claim");
    WaitFor("free_coin/tiles/money/claim");
    Screenshot("draws-free_coin");
    for (const char* tile : {"free_coin/tiles/money", "free_coin/tiles/dice", "free_coin/tiles/roulette"}) {
        EXPECT_LE(ScreenPoint(tile, {1, 0.5f}).x, ScreenPoint("activity/anchor/window_body/page", {1, 0.5f}).x)
            << tile << " runs past the page";
    }

    // The timed coins, and then their countdown.
    const int64_t before = ServerGold();
    Press("free_coin/tiles/money/claim");
    CollectReward("draws-coins_reward");
    EXPECT_EQ(ServerGold(), before + ActivityFreeCoin::inst()->gain);
    ExpectTheServersGold();
    WaitFor("free_coin/tiles/money/counter/time");
    EXPECT_FALSE(IsShown("free_coin/tiles/money/claim"));

    // A refused roll shows the server's box and changes nothing.
    const int64_t gold = ServerGold();
    standIn->fish.Refuse("game/get_free_coin_rewards", 6);
    Press("free_coin/tiles/dice/claim");
    Press(WaitFor("message_box/ok"));
    WaitUntilGone("message_box");
    EXPECT_FALSE(IsShown("dice/bg"));
    EXPECT_EQ(ShownGold(), gold);
    EXPECT_TRUE(IsShown("free_coin/tiles/dice/claim"));

    // The dice: the server's face, then the reward popup with the gold of the draw.
    Wait(1.1f);  // Until the other tiles' buttons are free again.
    Press("free_coin/tiles/dice/claim");
    WaitFor("dice/bottom/gain/value");
    Wait(3);
    const ActivityFreeCoin& coins = *ActivityFreeCoin::inst();
    EXPECT_EQ(Find("dice/bg/die/top")->Get<Image>()->sprite,
              Asset::LoadSprite("atlas_activity_daily_free_coin", Format("dice_{0}", coins.factor)))
        << coins.factor;
    EXPECT_EQ(TextOf("dice/bottom/gain/value"), Utils::MoneyFormat(coins.gain, 15));
    Screenshot("draws-dice");
    CollectReward("draws-dice_reward");
    WaitUntilGone("dice/bg");
    EXPECT_EQ(ServerGold(), gold + coins.gain);
    ExpectTheServersGold();
    EXPECT_FALSE(IsShown("free_coin/tiles/dice/claim")) << "its stars start again";
    // The stars still to earn show as their places.
    WaitFor("free_coin/tiles/dice/counter/pips/pip5");
    for (int star = 1; star <= 5; ++star) {
        EXPECT_TRUE(IsShown(Format("free_coin/tiles/dice/counter/pips/pip{0}", star))) << star;
        EXPECT_FALSE(IsShown(Format("free_coin/tiles/dice/counter/pips/pip{0}/lit", star))) << star;
    }
    Screenshot("draws-free_coin_stars");

    // The roulette: it spins by itself to a sector of the server's multiplier.
    Press("free_coin/tiles/roulette/claim");
    WaitFor("roulette/wheel/disc");
    Wait(22);
    const int index = static_cast<int>(std::lround(
                          std::fmod(Find("roulette/wheel/disc")->LocalEuler().z + 1080 + 3600, 360.0f) / 22.5f)) %
                      16;
    EXPECT_EQ(TextOf(Format("roulette/wheel/disc/sector{0}", index)), Format("x{0}", coins.factor));
    Screenshot("draws-roulette");
    CollectReward("draws-roulette_reward");
    WaitUntilGone("roulette/wheel");
    ExpectTheServersGold();
    Press("activity/anchor/close");
    WaitUntilGone("activity");

    // The daily box's running light: a draw left unanswered gives the button back; a refused one ends the window
    // without a light and without a prize; then the light stops on the slot won.
    UIPopup::Load("ui_activity_daily_task", "lottery");
    WaitFor("lottery/go");
    standIn->fish.Intercept("daily_quest/reward", [](standin::Request&) {});  // No answer comes.
    Press("lottery/go");
    WaitForRequest("daily_quest/reward");
    Wait(9);
    EXPECT_TRUE(Find("lottery/go")->Get<Button>()->interactable);
    EXPECT_TRUE(Find("lottery/ring")->Get<LoopFlash>()->flips.empty());
    const std::vector<int> boxes = ActivityDailyTask::inst()->rewardStatue;
    const int64_t goldBeforeRefusal = ServerGold();
    standIn->fish.Intercept("daily_quest/reward", [](standin::Request& request) {
        request.Reply({{"code", 1},
                       {"position_id", 0},
                       {"rewardLevel", 5},
                       {"gotReward", Json::Array()},
                       {"rwx", Json::Object()}});
    });
    Press("lottery/go");
    WaitForRequest("daily_quest/reward", 2);
    WaitUntilGone("lottery", 10);
    EXPECT_FALSE(IsShown("reward_5")) << "a refused draw wins nothing";
    EXPECT_EQ(ActivityDailyTask::inst()->rewardStatue, boxes);
    EXPECT_EQ(ServerGold(), goldBeforeRefusal);
    ExpectTheServersGold();
    UIPopup::Load("ui_activity_daily_task", "lottery");
    WaitFor("lottery/go");
    standIn->fish.Intercept("daily_quest/reward", [](standin::Request& request) {
        request.Reply({{"code", 0},
                       {"position_id", 3},
                       {"rewardLevel", 5},
                       {"gotReward", Json::Array({5})},
                       {"rwx", Json::Object()}});
    });
    Press("lottery/go");
    Wait(2);
    Screenshot("draws-running_light");
    Wait(3);
    const Ref<LoopFlash> light = Find("lottery/ring")->Get<LoopFlash>();
    EXPECT_THAT(light->flips, testing::ElementsAre(2)) << "the third slot";
    Screenshot("draws-running_light_stop");
    WaitUntilGone("lottery", 10);

    // The discount wheel from bankruptcy: the table's last shot offers it; the next lobby opens it.
    {
        auto lock = standIn.Lock();
        standin::Account& account = lock->accounts.Sample();
        account.gold = standin::WeaponCost(account.weaponId);
    }
    Logic::enterRoomId = kRoom;
    SceneLoading::LoadScene("game", "game");
    WaitUntil("the table stands", [] { return Game::playing && GameView::inst && !IsShown("Canvas/loading"); });
    FingerDown(ScreenPoint("Canvas", {0.5f, 0.6f}));
    WaitUntil("the last gold is shot", [&] { return ServerGold() == 0; });
    FingerUp();
    WaitUntil("the offer has come", [] { return DoleData::inst()->info != nullptr; });
    EXPECT_GT(DoleData::inst()->info->endTime, Utils::GetTimeStamp());
    // At the table the wheel shows at once, since no pearl gift's offer waits before it; closed, it waits for the
    // lobby.
    Press(WaitFor("dole_main/anchor/close"));
    WaitUntilGone("dole_main");
    Press("game_ui_menu/open");
    Press("game_ui_menu/frame/leave");
    Press(WaitFor("message_box/ok"));
    WaitFor("dole_main/anchor/window_body/left/buy", 60);
    Wait(1);
    Screenshot("draws-dole_offer");
    EXPECT_TRUE(IsShown("dole_btn")) << "the side button counts the offer down";
    {
        // It takes no more room than the other side buttons: neither it nor its countdown reaches their captions.
        const std::regex anchor{"(left|right|top|bottom)(_next|_edge|_big)?[0-9]"};
        std::vector<Ref<Node>> others;
        const auto collect = [&](const auto& self, const Ref<Node>& node) -> void {
            for (const Ref<Node>& child : node->ChildrenView()) {
                if (!child->IsActiveInHierarchy()) continue;
                if (!std::regex_match(child->Name(), anchor)) {
                    self(self, child);
                    continue;
                }
                for (const Ref<Node>& button : child->ChildrenView())
                    if (button->IsActiveInHierarchy() && button->Name() != "dole_btn") {
                        others.push_back(button);
                        if (const Ref<Node> label = button->Find("label")) others.push_back(label);
                    }
            }
        };
        collect(collect, Find("dock_lobby"));
        ASSERT_GT(others.size(), 4u) << "the lobby's side buttons";
        for (const Ref<Node>& other : others)
            for (const char* part : {"dole_btn", "dole_btn/time"})
                EXPECT_FALSE(Overlap(Find(part), other)) << part << " reaches " << other->Path();
    }

    // The left pack costs coupons: with none, a pack of them is paid for first, and the coupons buy it as they come.
    standIn->fish.Refuse("game/discount_gift_lottery", 1);
    Press("dole_main/anchor/window_body/left/buy");
    Press(WaitFor("message_box/ok"));  // The offer of the coupons that are missing.
    Press(WaitFor("payment_sheet/sheet/frame/pay"));
    WaitUntilGone("payment_sheet");
    Press(WaitFor("message_box/ok"));  // The coupons have come, and the pack is ordered by itself.
    WaitFor("dole_win/anchor/close", 20);
    EXPECT_FALSE(IsShown("payment_sheet")) << "one payment buys the pack";
    EXPECT_EQ(standIn.Lock()->accounts.Sample().State<standin::StoreAccount>().coupons, 0) << "the coupons paid for it";

    // Its draw is refused: no spin, no total, nothing paid, and the wheel can be closed.
    WaitFor("dole_win/anchor/close", 20);
    Wait(8);
    EXPECT_EQ(TextOf("dole_win/anchor/window_body/info/total/value"), "");
    EXPECT_FALSE(IsShown("dole_win/anchor/window_body/get"));
    EXPECT_EQ(ServerGold(), 0);
    EXPECT_EQ(ShownGold(), 0);
    Screenshot("draws-dole_refused");
    Press("dole_win/anchor/close");
    WaitUntilGone("dole_win");

    // The offer still owes its draw: the next word of it opens the wheel, which turns to the server's slots.
    NetSender::DoleUpdate();
    WaitFor("dole_win/anchor/window_body/wheel/turning/reel", 20);
    Wait(4);
    Screenshot("draws-dole_spin");
    WaitFor("dole_win/anchor/window_body/get", 30);
    const auto& win = *DoleData::inst()->win;
    const int64_t total = int64_t{DoleData::inst()->buyGift->gold} *
                          static_cast<int64_t>((win.multiple[0] + 1 + win.multiple[1]) * 10) / 10;
    EXPECT_EQ(TextOf("dole_win/anchor/window_body/info/total/value"), Utils::GetGainNumberString(total));
    EXPECT_EQ(ServerGold(), total);
    Wait(0.5f);
    Screenshot("draws-dole_total");
    Press("dole_win/anchor/window_body/get");
    CollectReward("draws-dole_reward");
    WaitUntilGone("dole_win");
    ExpectTheServersGold();
    Press(WaitFor("dole_main/anchor/close"));
}

}  // namespace
}  // namespace Fish
