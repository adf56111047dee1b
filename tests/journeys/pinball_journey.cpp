#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/minigames/pinball/board/ballinko_board.h"
#include "plugin/minigames/pinball/model/ballinko.h"
#include "plugin/minigames/pinball/track/pinball_board.h"
#include "plugin/net/requests/pinball_requests.h"
#include "standin/features/lobby.h"
#include "standin/features/pinball.h"
#include "standin/features/sign_in.h"
#include "standin/features/store.h"
#include "standin/features/verification.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

constexpr char kPaid[] = "ballinko_heat_pro";
constexpr char kFree[] = "ballinko_heat";

class PinballJourney : public FishJourney {
protected:
    /// A player with paid balls and coupons, on a day whose other greetings are done: the lobby's first popup is the
    /// paid pinball.
    void Arrive(int paidBalls, int freeBalls) {
        {
            auto servers = standIn.Lock();
            standin::Account& account = servers->accounts.Sample();
            account.State<standin::LobbyState>().autoHallNotice = false;
            account.State<standin::LobbyState>().flapFace = false;
            account.State<standin::Verification>().verified = true;
            account.State<standin::SignInState>().takenToday = true;
            account.State<standin::StoreAccount>().coupons = 500;
            account.State<standin::Pinball>().paidBalls = paidBalls;
            account.State<standin::Pinball>().freeBalls = freeBalls;
        }
        LogInToLobby();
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
};

JOURNEY(PinballJourney, Pinball) {
    Arrive(1, 1);
    // The lobby's series opens with the paid window, on its free board until a game is bought.
    WaitFor(kPaid);
    EXPECT_EQ(standIn->fish.Received("game/get_pinball_v1_info").at(0).GetBool("isReconnect", true), false);
    const std::string normalPath = std::string(kPaid) + "/anchor/window_body/normal";
    const auto normal = Find<BallinkoPro>(normalPath);
    WaitUntil("the drop hint shows", [&] { return normal->arrow->IsActiveInHierarchy(); });
    EXPECT_FALSE(IsShown(std::string(kPaid) + "/anchor/window_body/pro")) << "one board at a time";
    Screenshot("pinball_paid_window_free_board");

    const int64_t goldBefore = standIn->accounts.Sample().gold;
    EXPECT_GT(DropAndFollow(normal, normalPath, 2), 0);
    EXPECT_EQ(standIn->fish.Received("game/get_pinball_v1_path").at(0).GetInt("b_pos", -1), 2);
    const Ballinko& model = *Ballinko::inst();
    const int bucket = model.endBucketPro;
    EXPECT_EQ(standIn->accounts.Sample().gold - goldBefore, model.rewardChipPro);
    EXPECT_EQ(Find(normalPath + "/field/buckets/bucket" + std::to_string(bucket))->ChildCount() > 1, true)
        << "the landing bucket lights up";

    // The last ball: the reward window, then the offer of the lucky board.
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
    Press(std::string(kPaid) + "/ballinko_tip/card/buy");
    Press("message_box/buttons/ok");
    WaitForRequest("store_fish/buy");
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
    Press(std::string(kPaid) + "/ballinko_pro_reward/card/ok");
    WaitUntilGone(kPaid);  // No game is left to buy.
    WaitUntil("the shown gold is the server's",
              [this] { return HandlerPlayerProperty::inst()->gold == standIn->accounts.Sample().gold; });

    // The free game, as the scripts open it.
    NetSender::SendBallInkoHeatInfo();
    WaitFor(kFree);
    const std::string freePath = std::string(kFree) + "/anchor/window_body/board";
    const auto free = Find<BallinkoNormal>(freePath);
    Wait(0.5f);
    Screenshot("pinball_free_window");
    EXPECT_GT(DropAndFollow(free, freePath, 4), 0);
    WaitFor(std::string(kFree) + "/ballinko_pro_reward");
    Wait(0.5f);
    EXPECT_EQ(TextOf(std::string(kFree) + "/ballinko_pro_reward/card/gold/num"),
              Utils::GetGainNumberString(model.chipNum));
    Screenshot("pinball_free_reward");
    Press(std::string(kFree) + "/ballinko_pro_reward/card/ok");
    // Leaving from the offer closes the game.
    WaitFor(std::string(kFree) + "/ballinko_tip");
    Press(std::string(kFree) + "/ballinko_tip/card/cancel");
    Press("message_box/buttons/ok");
    WaitUntilGone(kFree);
    WaitUntil("the shown gold is the server's",
              [this] { return HandlerPlayerProperty::inst()->gold == standIn->accounts.Sample().gold; });
    EXPECT_EQ(HandlerPlayerProperty::inst()->diamond, standIn->accounts.Sample().diamonds);
}

// A refused ball drops nothing and pays nothing; the board takes drops again, and the next one is played.
JOURNEY(PinballJourney, PinballRefused) {
    Arrive(1, 1);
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
