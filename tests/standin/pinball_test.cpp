/*
 * Checks the pinball game at two levels: the tracks that the simulation computes, and the game
 * played over a client. A track is written to bytes, parsed and replayed, and each collision it
 * names is compared with where the ball then is on the board. The game's tests take tracks out of
 * the replies and run the same comparison, then check that buckets and reward balls pay what those
 * tracks show. So the picture a player sees and the sum the server pays are tied to one track.
 */
#include "standin/features/pinball.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/base/codec.h"
#include "engine/base/files.h"
#include "standin/features/event_calendar.h"
#include "standin/features/pinball_physics.h"
#include "standin/prelude.h"
#include "standin/standin.h"
#include "tests/standin/client.h"

namespace standin {
namespace {

using Fish::BallTrack;
using Fish::EFixedBallType;
using Fish::PinballBoard;

// Goes through the written bytes, so that the tests see a track as a receiver would, with whatever
// the format does to its positions.
BallTrack Parsed(const Fish::BallTrackWriter& writer) {
    BallTrack track;
    track.Parse(writer.Bytes());
    return track;
}

TEST(PinballPhysics, TheSameDropAndSeedGiveTheSameTrack) {
    const auto first = SimulateBall(PinballBoard::Free(), 2, 42, 1).Bytes();
    EXPECT_EQ(SimulateBall(PinballBoard::Free(), 2, 42, 1).Bytes(), first);
    std::set<int> buckets;
    for (uint64_t seed = 1; seed <= 12; ++seed)
        buckets.insert(Parsed(SimulateBall(PinballBoard::Free(), 2, seed, 1)).DeadIndex());
    EXPECT_GT(buckets.size(), 2u) << "the seed should scatter the balls";
    // The game's tests use drops 0 to 4, so 5 is the first one past the end; it must throw rather
    // than give a track.
    EXPECT_THROW(SimulateBall(PinballBoard::Free(), 5, 1, 1), Error);
}

// What the board shows at a collision's step must be the ball touching what the collision names, and the ball
// comes to rest in the bucket that the track names. Counts the collisions with pegs and with reward balls.
std::pair<int, int> ExpectTouchesWhatItNames(const PinballBoard& board, const BallTrack& track) {
    int pegHits = 0, rewardHits = 0;
    EXPECT_GT(track.TrackPositions.size(), 20u);
    // The checks below read the last position, and back() on an empty list is undefined. An early
    // return is used because the fatal assertions work only in functions that return nothing.
    if (track.TrackPositions.empty()) return {};
    EXPECT_GE(track.DeadIndex(), 0);
    EXPECT_LT(track.DeadIndex(), 11);
    const Vec2 last = track.TrackPositions.back();
    EXPECT_EQ(board.BucketAt(last.x), track.DeadIndex());
    // Heights grow upwards: a ball at rest must be lower than the buckets' top edge.
    EXPECT_LT(last.y, board.bucketTop) << "it lands inside a bucket";
    for (const Fish::CollisionEvent& event : track.TrackEvents) {
        const auto shown = Fish::ReplayPosition(track, event.Frame);
        if (!shown) {
            ADD_FAILURE() << "no point at frame " << event.Frame;
            continue;
        }
        PinballBoard::Circle struck;
        // The colour decides how the struck ball is found: a white one is a peg, known by its
        // index, and the others are reward balls, known by their type.
        if (event.BallType == EFixedBallType::White) {
            // The index comes from the track, so it is checked before it is used on the pegs.
            if (event.BallIndex < 0 || event.BallIndex >= static_cast<int>(board.pegs.size())) {
                ADD_FAILURE() << "no peg " << event.BallIndex;
                continue;
            }
            struck = board.pegs[event.BallIndex];
            ++pegHits;
        } else {
            auto reward = std::ranges::find(board.rewardBalls, event.BallType, &PinballBoard::RewardBall::type);
            if (reward == board.rewardBalls.end()) {
                ADD_FAILURE() << "no reward ball " << static_cast<int>(event.BallType);
                continue;
            }
            struck = reward->shape;
            ++rewardHits;
        }
        // The distance between centres less both radii is zero when the balls just touch, positive
        // when they are apart and negative when they overlap. With radii of 10 and 8, say, a
        // distance of 20 gives a gap of 2, which passes; 23 gives 5, which does not.
        const float gap = (*shown - struck.center).Length() - struck.radius - board.ballRadius;
        EXPECT_LT(std::abs(gap), 4.0f) << "frame " << event.Frame;
    }
    return {pegHits, rewardHits};
}

TEST(PinballPhysics, AReplayedTrackTouchesThePegsItNames) {
    for (const PinballBoard* board : {&PinballBoard::Free(), &PinballBoard::Paid()}) {
        int pegHits = 0, rewardHits = 0;
        for (int drop = 0; drop < static_cast<int>(board->drops.size()); ++drop) {
            for (uint64_t seed = 1; seed <= 6; ++seed) {
                SCOPED_TRACE(testing::Message() << "drop " << drop << " seed " << seed);
                const BallTrack track = Parsed(SimulateBall(*board, drop, seed, 1));
                EXPECT_EQ(track.BornIndex(), drop);
                const auto [pegs, rewards] = ExpectTouchesWhatItNames(*board, track);
                pegHits += pegs;
                rewardHits += rewards;
            }
        }
        EXPECT_GT(pegHits, 100);
        // Holds in both directions: a board with reward balls must see at least one hit in all
        // these runs, and a board without them must see none.
        EXPECT_EQ(rewardHits > 0, !board->rewardBalls.empty());
    }
}

// The paid board's demonstration replays a stored track of its own board.
TEST(PinballPhysics, TheDemonstrationTrackIsOneOfThePaidBoard) {
    // The stored track was not made by this run, so it shows whether the paid board still has the
    // shape that the track was recorded on.
    const std::string bytes = Files::Read(Files::ProjectDir() / "content/fish/config/ball_path");
    BallTrack track;
    track.Parse(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    const auto [pegs, rewards] = ExpectTouchesWhatItNames(PinballBoard::Paid(), track);
    EXPECT_GT(pegs, 3);
    EXPECT_GT(rewards, 0);
}

/// The next reply to `action` of "game", past anything else that the servers send.
Json Reply(Client& client, std::string_view action) {
    for (Json message = client.Next();; message = client.Next()) {
        // Both the command and the action must match, since all the game's requests share the
        // command "game".
        if (message.GetString("cmd") == "game" && message["result"].GetString("action") == action)
            return message["result"];
    }
}

BallTrack Decoded(const std::string& base64) {
    const std::string bytes = Base64Decode(base64);
    BallTrack track;
    track.Parse(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    return track;
}

// The reply carries the track as base64 text under "path".
BallTrack Track(const Json& result) { return Decoded(result.GetString("path")); }

TEST(PinballGame, EveryBallIsComputedOnItsBoardAndPaysItsBucket) {
    StandIn standIn{{.unixNow = 1000.5}};
    EventCalendar::Set(*standIn.Lock(), Pinball::kFreeEvent, true);
    const int port = standIn->ports.fish;
    Client client(port);
    client.LogIn();
    // Read after the login, so that only what the balls pay can change the sum compared at the
    // end.
    const int64_t gold = standIn->accounts.Sample().Count(kGold);

    client.Send("game", {{"action", "get_pinball_info"}});
    const Json info = Reply(client, "get_pinball_info");
    const int balls = info.GetInt("remain_count");
    ASSERT_GT(balls, 0);
    int64_t won = 0;
    for (int ball = 0; ball < balls; ++ball) {
        // The remainder goes round the five drops, 0 to 4, as often as there are balls.
        client.Send("game", {{"action", "get_pinball_path"}, {"b_pos", ball % 5}});
        const Json result = Reply(client, "get_pinball_path");
        ASSERT_EQ(result.GetInt("code"), 0);
        const BallTrack track = Track(result);
        EXPECT_EQ(track.DeadIndex(), result.GetInt("s_pos"));
        EXPECT_EQ(track.BornIndex(), ball % 5);
        ExpectTouchesWhatItNames(PinballBoard::Free(), track);
        // The payment must be the one that the first information listed for the bucket, so the
        // list may not change between balls.
        EXPECT_EQ(result.GetInt64("chip_count"), info["bucket_list"][result.GetInt("s_pos")].AsInt64());
        won += result.GetInt64("chip_count");
        EXPECT_EQ(result.GetInt64("total_chip_count"), won);
        // With five balls, for example, the first leaves 4 and the last leaves 0.
        EXPECT_EQ(result.GetInt("remain_count"), balls - ball - 1);
    }
    EXPECT_EQ(standIn->accounts.Sample().Count(kGold), gold + won);
    client.Send("game", {{"action", "get_pinball_path"}, {"b_pos", 0}});
    EXPECT_EQ(Reply(client, "get_pinball_path").GetInt("code"), 1) << "no ball is left";
    client.Send("game", {{"action", "get_pinball_v1_path"}, {"b_pos", 9}});
    EXPECT_EQ(Reply(client, "get_pinball_v1_path").GetInt("code"), 1) << "there is no such drop";

    // The paid window has no balls until another feature grants some; a game of its paid board is for sale.
    client.Send("game", {{"action", "get_pinball_v1_info"}, {"isReconnect", true}});
    const Json paid = Reply(client, "get_pinball_v1_info");
    EXPECT_EQ(paid.GetInt("remain_count"), 0);
    EXPECT_TRUE(paid.GetBool("isReconnect"));
    EXPECT_EQ(paid.GetInt("max_collision_c"), 8);
    EXPECT_EQ(paid.GetInt("remain_buy_count"), 1);
    EXPECT_EQ(paid["buy_exchange"].GetString("product_id"), "VK28BALLINKO0301");
}

// The board counts the reward balls' hits as its replay shows them, one collision a step, the big prize's balls' too,
// from what the last information said until the next; a ball pays when the hit that fills it shows, and a full ball
// starts the next game empty. The server counts the same, so what the board fills is what is paid.
TEST(PinballGame, TheRewardBallsPayWhenTheBoardShowsThemFilled) {
    constexpr int kBalls = 40;
    StandIn standIn{{.unixNow = 1000.5}};
    {
        auto servers = standIn.Lock();
        Pinball& state = servers->accounts.Sample().State<Pinball>();
        state.paidBoard = true;
        state.paidBalls = kBalls;
        // Starts the reward balls partly hit, A closest to full, so that forty balls are enough to
        // fill at least one of them.
        state.hits = {3, 1, 0};
    }
    const int port = standIn->ports.fish;
    Client client(port);
    client.LogIn();
    client.Send("game", {{"action", "get_pinball_v1_info"}, {"isReconnect", false}});
    const Json info = Reply(client, "get_pinball_v1_info");
    // From here the test keeps its own count and never asks the server for it until the end;
    // otherwise the two could not be compared.
    std::array<int, 3> shown{info.GetInt("collision_a"), info.GetInt("collision_b"), info.GetInt("collision_c")};
    const std::array<int, 3> most{info.GetInt("max_collision_a"), info.GetInt("max_collision_b"),
                                  info.GetInt("max_collision_c")};
    EXPECT_EQ(shown, (std::array<int, 3>{3, 1, 0}));
    std::array<bool, 3> filled{};
    const auto count = [&](const BallTrack& track) {
        for (const auto& [step, event] : Fish::CollisionsByStep(track)) {
            const int ball = static_cast<int>(event.BallType) - 1;
            // The type less one is the index, so type 1 counts for A and type 3 for C, and an
            // index outside 0 to 2 is skipped before the arrays are touched. The equality marks
            // the filling hit alone: if A needs 4 and has 3, the next hit fills it, and a fifth
            // raises the count but does not fill it again.
            if (ball >= 0 && ball < 3 && ++shown[ball] == most[ball]) filled[ball] = true;
        }
    };
    int payments = 0, bigPrizes = 0;
    for (int ball = 0; ball < kBalls; ++ball) {
        SCOPED_TRACE(testing::Message() << "ball " << ball);
        // Multiplying by 3 visits the drops in the order 0, 3, 1, 4, 2 and then starts over.
        client.Send("game", {{"action", "get_pinball_v1_path"}, {"b_pos", (ball * 3) % 5}});
        const Json result = Reply(client, "get_pinball_v1_path");
        ASSERT_EQ(result.GetInt("code"), 0);
        // Cleared for each ball, so that a reward is expected only in the reply whose track fills
        // it.
        filled = {};
        count(Track(result));
        // Checked before the extra balls are counted: the big prize must be earned by the dropped
        // ball's own track.
        EXPECT_EQ(result.Has("reward_c"), filled[2]);
        if (result.Has("reward_c")) {
            ++bigPrizes;
            for (const Json& path : result["reward_c"]["path_data_list"].Items()) count(Decoded(path.AsString()));
        }
        // Checked after the big prize's balls, because their hits may be the ones that fill A or
        // B.
        EXPECT_EQ(result.Has("reward_a"), filled[0]);
        EXPECT_EQ(result.Has("reward_b"), filled[1]);
        payments += int{filled[0]} + int{filled[1]};
    }
    EXPECT_GE(payments, 1) << "A was one hit from full";
    EXPECT_LE(payments, 2) << "each ball pays once a game";
    EXPECT_LE(bigPrizes, 1);

    client.Send("game", {{"action", "get_pinball_v1_info"}, {"isReconnect", false}});
    const Json next = Reply(client, "get_pinball_v1_info");
    for (int ball = 0; ball < 3; ++ball) {
        const char* keys[] = {"collision_a", "collision_b", "collision_c"};
        // A full ball starts again from 0, also when it was hit more often than needed; one that
        // is not full keeps its hits for the next game.
        EXPECT_EQ(next.GetInt(keys[ball]), shown[ball] >= most[ball] ? 0 : shown[ball]) << keys[ball];
    }
}

}  // namespace
}  // namespace standin
