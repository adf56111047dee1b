// The pinball game: every ball is dropped in the 2D world on the board that the client shows, and pays the bucket it
// lands in. The paid board's reward balls A and B pay an item when they are full, and C a burst of extra balls.
#include "standin/features/pinball.h"

#include <array>

#include "engine/base/codec.h"
#include "standin/features/account_rewards.h"
#include "standin/features/event_calendar.h"
#include "standin/features/pinball_physics.h"
#include "standin/features/store.h"

namespace standin {
namespace {

using Fish::BallTrackWriter;
using Fish::EFixedBallType;
using Fish::PinballBoard;

constexpr int kRefused = 1;
constexpr int kFreeScene = 1;
constexpr int kPaidScene = 2;
/// By bucket: the tiers high, low, mid, … of the boards.
constexpr std::array<int64_t, 11> kFreeBuckets{5000, 300, 1000, 300, 1000, 300, 1000, 300, 1000, 300, 5000};
constexpr std::array<int64_t, 11> kPaidBuckets{50000, 3000, 10000, 3000, 10000, 3000, 10000, 3000, 10000, 3000, 50000};
constexpr std::array<int, 3> kMaxHits{4, 4, 8};
/// What A and B pay when full, and where the big prize's extra balls start.
constexpr int kRewardACount = 20;
constexpr int kRewardBCount = 5;
constexpr std::array<int, 3> kBigPrizeDrops{0, 2, 4};
/// The lucky board's game in the store, and what it holds.
constexpr const char* kPaidGame = "VK28BALLINKO0301";
constexpr int kPaidGamePrice = 100;
constexpr int kPaidGameBalls = 3;
constexpr int kPaidGameType = 12;

Pinball& StateOf(Request& request) { return request.GetAccount().State<Pinball>(); }

Json Buckets(const std::array<int64_t, 11>& values) { return Json(std::vector<int64_t>(values.begin(), values.end())); }

std::string Base64(const BallTrackWriter& track) {
    const std::vector<uint8_t> bytes = track.Bytes();
    return Base64Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Json Item(int itemId, int64_t count) { return {{"name", RewardName(itemId)}, {"count", count}}; }

bool FreeGameOpen(Request& request) { return EventCalendar::IsOpen(request.server, Pinball::kFreeEvent); }

/// What the offer of the lucky board sells, after either game.
Json PaidGameOffer() { return {{"count", kPaidGamePrice}, {"product_id", kPaidGame}}; }

// While the free game runs, the lobby's series opens it with the balls granted; otherwise it has none to play.
void FreeInfo(Request& request) {
    const Pinball& state = StateOf(request);
    request.Reply({{"remain_count", FreeGameOpen(request) ? state.freeBalls : 0},
                   {"total_chip_count", state.freeChip},
                   {"bucket_list", Buckets(kFreeBuckets)},
                   {"game_type", 0},
                   {"is_buy_exchange", false},
                   {"buy_exchange", PaidGameOffer()}});
}

Json PaidInfo(const Pinball& state) {
    return {{"remain_count", state.paidBalls},
            {"total_chip_count", state.paidChip},
            {"bucket_list", Buckets(kPaidBuckets)},
            {"game_type", state.paidBoard ? 1 : 0},
            {"is_buy_exchange", false},
            {"buy_exchange", PaidGameOffer()},
            {"collision_a", state.hits[0]},
            {"collision_b", state.hits[1]},
            {"collision_c", state.hits[2]},
            {"max_collision_a", kMaxHits[0]},
            {"max_collision_b", kMaxHits[1]},
            {"max_collision_c", kMaxHits[2]},
            {"reward_a", Json::Array({Item(kDiamond, kRewardACount)})},
            {"reward_b", Json::Array({Item(kCoupon, kRewardBCount)})},
            {"reward_c", 0},
            {"remain_buy_count", state.buysLeft}};
}

/// Drops one ball and lets it fall; the seed comes from the servers' dice.
BallTrackWriter Drop(Request& request, const PinballBoard& board, int position, int scene) {
    const auto seed = static_cast<uint64_t>(request.server.dice.Range(1, 1 << 30));
    return SimulateBall(board, position, seed, scene);
}

bool ValidDrop(const PinballBoard& board, int position) {
    return position >= 0 && position < static_cast<int>(board.drops.size());
}

void FreeBall(Request& request) {
    Pinball& state = StateOf(request);
    const int position = request.params.GetInt("b_pos", -1);
    if (!FreeGameOpen(request) || state.freeBalls <= 0 || !ValidDrop(PinballBoard::Free(), position))
        return request.Reply({{"code", kRefused}, {"b_pos", position}});
    const BallTrackWriter track = Drop(request, PinballBoard::Free(), position, kFreeScene);
    const int64_t chip = kFreeBuckets.at(track.deadIndex);
    --state.freeBalls;
    state.freeChip += chip;
    Account& account = request.GetAccount();
    account.Add(kGold, chip);
    request.Reply({{"code", 0},
                   {"b_pos", position},
                   {"s_pos", track.deadIndex},
                   {"path", Base64(track)},
                   {"remain_count", state.freeBalls},
                   {"total_chip_count", state.freeChip},
                   {"chip_count", chip}});
    request.session.Send(account.ChangeMessage({kGold}));
}

/// What the filling of the reward balls paid during one paid ball.
struct Filled {
    bool a = false, b = false, bigPrize = false;
};

/// Counts the reward balls' hits as the client's replay of the track shows them, one collision a step, and notes the
/// balls that a hit fills: only the hit that reaches a ball's maximum pays; later ones count and pay nothing.
void CountHits(Pinball& state, const BallTrackWriter& track, Filled& filled) {
    Fish::BallTrack shown;
    shown.Parse(track.Bytes());
    for (const auto& [step, event] : Fish::CollisionsByStep(shown)) {
        const int ball = static_cast<int>(event.BallType) - 1;
        if (ball < 0 || ball >= static_cast<int>(kMaxHits.size())) continue;
        if (++state.hits[ball] != kMaxHits[ball]) continue;
        (ball == 0 ? filled.a : ball == 1 ? filled.b : filled.bigPrize) = true;
    }
}

void PaidBall(Request& request) {
    Pinball& state = StateOf(request);
    const PinballBoard& board = state.paidBoard ? PinballBoard::Paid() : PinballBoard::Free();
    const int position = request.params.GetInt("b_pos", -1);
    if (state.paidBalls <= 0 || !ValidDrop(board, position))
        return request.Reply({{"code", kRefused}, {"b_pos", position}});
    const int scene = state.paidBoard ? kPaidScene : kFreeScene;
    const BallTrackWriter track = Drop(request, board, position, scene);
    const int64_t chip = kPaidBuckets.at(track.deadIndex);
    Account& account = request.GetAccount();
    --state.paidBalls;
    state.paidChip += chip;
    account.Add(kGold, chip);
    Json result{
        {"code", 0}, {"b_pos", position}, {"s_pos", track.deadIndex}, {"path", Base64(track)}, {"chip_count", chip}};
    std::vector<int> changed{kGold};
    // The reward balls count their hits across balls and games, the big prize's balls' hits too.
    Filled filled;
    CountHits(state, track, filled);
    if (filled.bigPrize) {
        Json paths = Json::Array(), chips = Json::Array(), pairs = Json::Array();
        for (int start : kBigPrizeDrops) {
            const BallTrackWriter extra = Drop(request, board, start, scene);
            CountHits(state, extra, filled);
            const int64_t extraChip = kPaidBuckets.at(extra.deadIndex);
            account.Add(kGold, extraChip);
            state.paidChip += extraChip;
            paths.Add(Base64(extra));
            chips.Add(extraChip);
            pairs.Add(Json::Array({start, extra.deadIndex}));
        }
        result.Set("reward_c", {{"path_data_list", paths}, {"chip_count_list", chips}, {"pos_pair_list", pairs}});
    }
    if (filled.a) {
        account.Add(kDiamond, kRewardACount);
        result.Set("reward_a", Json::Array({Item(kDiamond, kRewardACount)}));
        changed.push_back(kDiamond);
    }
    if (filled.b) {
        account.Add(kCoupon, kRewardBCount);
        result.Set("reward_b", Json::Array({Item(kCoupon, kRewardBCount)}));
        changed.push_back(kCoupon);
    }
    result.Set("remain_count", state.paidBalls)
        .Set("total_chip_count", state.paidChip)
        .Set("collision_a", state.hits[0])
        .Set("collision_b", state.hits[1])
        .Set("collision_c", state.hits[2]);
    // The game is over: a full ball starts the next game empty, and the others keep their hits.
    if (state.paidBalls == 0) {
        for (size_t ball = 0; ball < kMaxHits.size(); ++ball)
            if (state.hits[ball] >= kMaxHits[ball]) state.hits[ball] = 0;
    }
    request.Reply(result);
    request.session.Send(account.ChangeMessage(changed));
}

// A bought game puts balls on the lucky board.
void Bought(Session& session, const Json& product) {
    if (product.GetString("id") != kPaidGame) return;
    Pinball& state = session.GetAccount().State<Pinball>();
    state.paidBoard = true;
    state.paidBalls += kPaidGameBalls;
    state.buysLeft = std::max(0, state.buysLeft - 1);
    session.Send(
        "game",
        {{"action", "pinball_v1_buy_result"}, {"remain_count", state.paidBalls}, {"remain_buy_count", state.buysLeft}});
}

const Feature pinball("pinball", [](Server& server) {
    EventCalendar::Add(server, Pinball::kFreeEvent, {});
    OnDelivery(kPaidGameType, Bought);
    server.fish.On("game/get_pinball_info", FreeInfo);
    server.fish.On("game/get_pinball_path", FreeBall);
    server.fish.On("game/get_pinball_v1_info", [](Request& request) {
        request.Reply(PaidInfo(StateOf(request)).Set("isReconnect", request.params.GetBool("isReconnect")));
    });
    server.fish.On("game/get_pinball_v1_path", PaidBall);
    server.fish.On("game/pinball_v1_refresh_nofree_game",
                   [](Request& request) { request.Reply(PaidInfo(StateOf(request))); });
});

}  // namespace
}  // namespace standin
