#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/minigames/pinball/board/ballinko_board.h"
#include "plugin/minigames/pinball/model/ballinko.h"
#include "plugin/minigames/pinball/track/pinball_board.h"
#include "standin/features/event_calendar.h"
#include "standin/features/lobby.h"
#include "standin/features/pearl_gift.h"
#include "standin/features/pinball.h"
#include "standin/features/sign_in.h"
#include "standin/features/store.h"
#include "standin/features/verification.h"
#include "tests/journeys/table_journey.h"
#include "tests/journeys/two_players.h"

namespace Fish {
namespace {

constexpr char kPaid[] = "ballinko_heat_pro";
constexpr char kFree[] = "ballinko_heat";

class PinballJourney : public TableJourney {
protected:
    /// The sample account with its pinball as a new player's, on a day whose other greetings are done but for the
    /// day's sign-in when asked: the lobby's series opens the free game, which the server grants once.
    void Arrive(bool signedInToday = true) {
        {
            auto servers = standIn.Lock();
            standin::Account& account = servers->accounts.Sample();
            account.State<standin::LobbyState>().autoHallNotice = false;
            account.State<standin::LobbyState>().flapFace = false;
            account.State<standin::Verification>().verified = true;
            account.State<standin::SignInState>().takenToday = signedInToday;
            standin::EventCalendar::Set(*servers, standin::Pinball::kFreeEvent, true);
        }
        LogInToLobby();
    }

    /// The paid window opened with balls on its free board.
    void ArriveWithPaidBalls(int paidBalls) {
        standIn->accounts.Sample().State<standin::Pinball>().paidBalls = paidBalls;
        Arrive();
    }

    /// Drops a ball at `drop` and follows its replay to the bucket. Wherever the replay stands at a step with a
    /// collision, the ball touches the peg or reward ball that the track names. Gives the number of such checks.
    int DropAndFollow(const Ref<BallinkoBoard>& board, const std::string& path, int drop) {
        Press(path + "/field/buttons/drop" + std::to_string(drop));
        WaitUntil("the ball is replayed", [&] { return board->isUpdate; });
        const PinballBoard& layout = board->Layout();
        int checked = 0;
        WaitUntil("the ball has landed", [&] {
            if (!board->isUpdate) return true;
            const int shown = board->frame - 1;
            const auto hit = board->eventDic.find(shown);
            if (shown > 0 && hit != board->eventDic.end()) {
                const Vec3 at = board->ball->LocalPosition();
                const CollisionEvent& event = hit->second;
                Vec2 center;
                float radius = 0;
                if (event.BallType == EFixedBallType::White) {
                    const Vec3 peg = board->ballTransforms.at(event.BallIndex)->LocalPosition();
                    center = {peg.x, peg.y};
                    radius = layout.pegs.at(event.BallIndex).radius;
                } else {
                    const PinballBoard::Circle& ball =
                        layout.rewardBalls.at(static_cast<int>(event.BallType) - 1).shape;
                    center = ball.center;
                    radius = ball.radius;
                }
                const float gap = (Vec2{at.x, at.y} - center).Length() - radius - layout.ballRadius;
                EXPECT_LT(std::abs(gap), 4.0f) << "step " << shown;
                ++checked;
            }
            return false;
        });
        WaitUntil("the board takes drops again", [&] { return !board->isMoving; });
        return checked;
    }

    /// The gold that the lobby shows, once it has caught up with the server's.
    int64_t ShownGoldSettled() {
        WaitUntil("the shown gold is the server's",
                  [this] { return HandlerPlayerProperty::inst()->gold == standIn->accounts.Sample().gold; });
        return HandlerPlayerProperty::inst()->gold;
    }

    /// Plays the free game's balls and goes on from its reward to the offer of the lucky board.
    void PlayFreeGameToTheOffer() {
        WaitFor(kFree);
        const std::string freePath = std::string(kFree) + "/anchor/window_body/board";
        const auto free = Find<BallinkoNormal>(freePath);
        for (int drop = 0; drop < standin::Pinball::kFreeBalls; ++drop) DropAndFollow(free, freePath, drop % 5);
        Press(WaitFor(std::string(kFree) + "/ballinko_pro_reward/card/ok"));
        WaitFor(std::string(kFree) + "/ballinko_tip");
        Wait(0.5f);
    }
};

JOURNEY(PinballJourney, Pinball) {
    Rules().catchChance = 1;
    standin::EventCalendar::Set(*standIn.Lock(), standin::PearlGift::kEvent, true);
    Arrive(false);
    // The lobby's series opens the free game with its granted balls.
    WaitFor(kFree);
    EXPECT_EQ(standIn->fish.Received("game/get_pinball_v1_info").at(0).GetBool("isReconnect", true), false);
    const std::string freePath = std::string(kFree) + "/anchor/window_body/board";
    const auto free = Find<BallinkoNormal>(freePath);
    Wait(0.5f);
    Screenshot("pinball_free_window");
    const Ballinko& model = *Ballinko::inst();
    // The lobby's gold counter takes the balls' gold only with the reward, after the last ball.
    const int64_t shownGold = ShownGoldSettled();
    for (int drop = 0; drop < standin::Pinball::kFreeBalls; ++drop) {
        EXPECT_GT(DropAndFollow(free, freePath, (drop * 3) % 5), 0);
        EXPECT_EQ(TextOf(freePath + "/info/balls"), std::to_string(standin::Pinball::kFreeBalls - drop - 1));
        EXPECT_EQ(HandlerPlayerProperty::inst()->gold, shownGold) << "after ball " << drop;
    }
    WaitFor(std::string(kFree) + "/ballinko_pro_reward");
    Wait(0.5f);
    EXPECT_EQ(TextOf(std::string(kFree) + "/ballinko_pro_reward/card/gold/num"),
              Utils::GetGainNumberString(model.chipNum));
    EXPECT_EQ(model.chipNum, standIn->accounts.Sample().State<standin::Pinball>().freeChip);
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, shownGold + model.chipNum);
    Screenshot("pinball_free_reward");
    Press(std::string(kFree) + "/ballinko_pro_reward/card/ok");
    // Leaving from the offer closes the game.
    WaitFor(std::string(kFree) + "/ballinko_tip");
    Press(std::string(kFree) + "/ballinko_tip/card/cancel");
    Press("message_box/buttons/ok");
    WaitUntilGone(kFree);
    // The series goes on.
    Press(WaitFor("sign_in/close"));
    WaitUntilGone("popup_canvas/sign_in");
    WaitForServersBalances();

    // At a table the pearl gift's second task pays a pinball ticket: the paid window opens with its ball.
    Press("room1");
    WaitUntil("the table stands", [] { return Game::playing && GameView::inst && !IsShown("Canvas/loading"); });
    const auto pearls = [this] { return standIn->accounts.Sample().State<standin::PearlGift>().pearls; };
    WaitFor("btnPearlGift");
    FireUntil(*this, "the first pearl task is full", [&] { return pearls() >= 10; });
    WaitFor("btnPearlGift/progress_bg/img_icon_bg/jinkuang", 20);
    Press("btnPearlGift/progress_bg/img_icon_bg");
    WaitFor("reward_5");
    WaitUntilGone("reward_5", 30);
    FireUntil(*this, "the ticket's task is full", [&] { return pearls() >= 15; });
    WaitFor("btnPearlGift/progress_bg/img_icon_bg/jinkuang", 20);
    Press("btnPearlGift/progress_bg/img_icon_bg");
    WaitFor(kPaid);
    EXPECT_EQ(standIn->accounts.Sample().State<standin::Pinball>().paidBalls, 1);
    const std::string normalPath = std::string(kPaid) + "/anchor/window_body/normal";
    const auto normal = Find<BallinkoPro>(normalPath);
    WaitUntil("the drop hint shows", [&] { return normal->arrow->IsActiveInHierarchy(); });
    EXPECT_FALSE(IsShown(std::string(kPaid) + "/anchor/window_body/pro")) << "one board at a time";
    Screenshot("pinball_paid_window_free_board");

    const int64_t goldBefore = standIn->accounts.Sample().gold;
    EXPECT_GT(DropAndFollow(normal, normalPath, 2), 0);
    EXPECT_EQ(standIn->fish.Received("game/get_pinball_v1_path").at(0).GetInt("b_pos", -1), 2);
    const int bucket = model.endBucketPro;
    EXPECT_EQ(standIn->accounts.Sample().gold - goldBefore, model.rewardChipPro);
    EXPECT_EQ(Find(normalPath + "/field/buckets/bucket" + std::to_string(bucket))->ChildCount() > 1, true)
        << "the landing bucket lights up";

    // The last ball: the reward window, then the offer of the lucky board, bought with coupons topped up.
    WaitFor(std::string(kPaid) + "/ballinko_pro_reward");
    Wait(0.5f);
    EXPECT_EQ(TextOf(std::string(kPaid) + "/ballinko_pro_reward/card/gold/num"),
              Utils::GetGainNumberString(model.chipNumPro));
    Screenshot("pinball_reward");
    WaitForRequest("game/pinball_v1_refresh_nofree_game");
    Press(std::string(kPaid) + "/ballinko_pro_reward/card/ok");
    WaitFor(std::string(kPaid) + "/ballinko_tip");
    Wait(0.5f);
    Screenshot("pinball_unlock_offer");
    ASSERT_LT(HandlerPlayerProperty::inst()->conch, model.proPrice) << "a new player tops up first";
    Press(std::string(kPaid) + "/ballinko_tip/card/buy");
    Press(WaitFor("message_box/buttons/ok"));
    Press(WaitFor("payment_sheet/sheet/frame/pay"));
    WaitForRequest("store_fish/buy");
    Press(WaitFor("message_box/buttons/ok"));  // The coupons have come.
    WaitUntilGone("message_box");
    // Bought: the paid board with its reward balls.
    const std::string proPath = std::string(kPaid) + "/anchor/window_body/pro";
    WaitUntil("the paid board shows", [&] { return IsShown(proPath) && !IsShown(normalPath); });
    WaitUntilGone(std::string(kPaid) + "/ballinko_tip");
    const auto pro = Find<BallinkoPro>(proPath);
    WaitUntil("the drop hint shows", [&] { return pro->arrow->IsActiveInHierarchy(); });
    EXPECT_EQ(TextOf(proPath + "/info/balls"), "3");
    Wait(1);
    Screenshot("pinball_paid_board");
    for (int drop = 0; drop < 3; ++drop) {
        WaitUntil("the board is ready", [&] { return !pro->isMoving && !pro->isUpdateBigPrize; });
        EXPECT_GT(DropAndFollow(pro, proPath, drop * 2), 0);
        if (drop == 0) Screenshot("pinball_paid_board_landed");
    }
    WaitFor(std::string(kPaid) + "/ballinko_pro_reward");
    Wait(0.5f);
    Screenshot("pinball_paid_reward");
    // What the board filled is what the server paid.
    const std::array<int, 3> hits = standIn->accounts.Sample().State<standin::Pinball>().hits;
    EXPECT_EQ(pro->ball1Hit >= 4 ? 0 : pro->ball1Hit, hits[0]);
    EXPECT_EQ(pro->ball2Hit >= 4 ? 0 : pro->ball2Hit, hits[1]);
    EXPECT_EQ(pro->ball3Hit >= 8 ? 0 : pro->ball3Hit, hits[2]);
    Press(std::string(kPaid) + "/ballinko_pro_reward/card/ok");
    WaitUntilGone(kPaid);  // No game is left to buy.
    WaitForServersBalances();
}

// A player who takes their time between balls still sees the balls' gold only with the reward: a minute and more
// between two balls, and again before the last one, moves nothing on the lobby's counter.
JOURNEY(PinballJourney, PinballHoldsItsGoldThroughLongPauses) {
    Arrive();
    WaitFor(kFree);
    const std::string freePath = std::string(kFree) + "/anchor/window_body/board";
    const auto free = Find<BallinkoNormal>(freePath);
    const int64_t shownGold = ShownGoldSettled();
    for (int drop = 0; drop < standin::Pinball::kFreeBalls; ++drop) {
        DropAndFollow(free, freePath, drop % 5);
        if (drop + 1 < standin::Pinball::kFreeBalls) Wait(75);
        EXPECT_EQ(HandlerPlayerProperty::inst()->gold, shownGold) << "after ball " << drop << " and a pause";
    }
    WaitFor(std::string(kFree) + "/ballinko_pro_reward");
    Wait(0.5f);
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, shownGold + Ballinko::inst()->chipNum);
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, standIn->accounts.Sample().gold);
}

// The offer after the free game sells the lucky board at its price, and the bought board opens in its own window.
JOURNEY(PinballJourney, PinballFreeOfferSellsTheLuckyBoard) {
    Arrive();
    PlayFreeGameToTheOffer();
    const Ballinko& model = *Ballinko::inst();
    Screenshot("pinball_free_offer");
    const std::string tip = std::string(kFree) + "/ballinko_tip";
    EXPECT_EQ(TextOf(tip + "/card/price/num"), "100");
    ASSERT_LT(HandlerPlayerProperty::inst()->conch, model.proPrice) << "a new player tops up first";
    Press(tip + "/card/buy");
    Press(WaitFor("message_box/buttons/ok"));
    Press(WaitFor("payment_sheet/sheet/frame/pay"));
    WaitForRequest("store_fish/buy");
    Press(WaitFor("message_box/buttons/ok"));  // The coupons have come.
    WaitUntilGone(kFree);
    const std::string proPath = std::string(kPaid) + "/anchor/window_body/pro";
    WaitUntil("the lucky board shows", [&] { return IsShown(proPath); });
    EXPECT_EQ(standIn->accounts.Sample().State<standin::Pinball>().paidBalls, 3);
    EXPECT_EQ(TextOf(proPath + "/info/balls"), "3");
    Wait(1);
    Screenshot("pinball_free_offer_bought");
}

// A refused ball drops nothing and pays nothing; the board takes drops again, and the next one is played.
JOURNEY(PinballJourney, PinballRefused) {
    ArriveWithPaidBalls(1);
    WaitFor(kPaid);
    const std::string normalPath = std::string(kPaid) + "/anchor/window_body/normal";
    const auto normal = Find<BallinkoPro>(normalPath);
    WaitUntil("the drop hint shows", [&] { return normal->arrow->IsActiveInHierarchy(); });
    const int64_t gold = HandlerPlayerProperty::inst()->gold;
    const std::string balls = TextOf(normalPath + "/info/balls");
    standIn->fish.Refuse("game/get_pinball_v1_path", 1);
    Press(normalPath + "/field/buttons/drop2");
    WaitForRequest("game/get_pinball_v1_path");
    WaitUntil("the board takes drops again", [&] { return !normal->isMoving && normal->arrow->IsActiveInHierarchy(); });
    Screenshot("pinball_refused");
    EXPECT_FALSE(normal->isUpdate) << "no ball was replayed";
    EXPECT_EQ(TextOf(normalPath + "/info/balls"), balls);
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, gold);
    EXPECT_EQ(standIn->accounts.Sample().gold, gold);
    EXPECT_GT(DropAndFollow(normal, normalPath, 2), 0);
    WaitFor(std::string(kPaid) + "/ballinko_pro_reward");
    WaitUntil("the shown gold is the server's",
              [this] { return HandlerPlayerProperty::inst()->gold == standIn->accounts.Sample().gold; });
}

}  // namespace
}  // namespace Fish
