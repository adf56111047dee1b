/*
 * Builds a throwaway Box2D world from a pinball board, drops one ball through it and records the
 * flight as a track. The board's shapes hang on one static body, and each points at a Part that
 * says what it is. A contact listener gathers the Parts that the ball begins to touch during a
 * step, and the loop turns them into hits or the landing once that step is over. Lengths shrink by
 * kUnits on the way into the world and grow by it on the way out. Chance comes from one Dice
 * seeded by the caller, so the order of its draws shapes the result.
 */
#include "standin/features/pinball_physics.h"

#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "standin/dice.h"
#include "standin/prelude.h"

namespace standin {

using Fish::BallTrackWriter;
using Fish::EFixedBallType;
using Fish::PinballBoard;

namespace {

// Seconds of world time a step; the track's life time is counted with it too.
constexpr float kStep = 0.02f;
/// A flight ends within the points that a track may hold.
constexpr int kMaxSteps = Fish::BallTrack::kMostPoints - 1;
/// Board units a metre: the world works with a ball of 0.6 m rather than one of 12 m.
constexpr float kUnits = 20;
// In metres a second squared, so 400 board units a second squared once scaled by kUnits.
constexpr float kGravity = -20;

/// What a fixture of the board is, kept in its user data.
struct Part {
    enum class Kind : uint8_t { Wall, Floor, Peg, RewardBall } kind = Kind::Wall;
    EFixedBallType type = EFixedBallType::White;
    // The peg's place in board.pegs; the other kinds leave it at 0.
    int32_t index = 0;
};

b2Vec2 Metres(Vec2 at) { return {at.x / kUnits, at.y / kUnits}; }

// Box2D calls the listener from inside world.Step, while the world is locked against changes, so
// it only notes what was met and leaves the rest to the loop.
class Contacts : public b2ContactListener {
public:
    explicit Contacts(const b2Fixture* ball) : ball_(ball) {}

    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        // The ball can be either fixture of the pair; a contact without it gives null and is
        // dropped.
        b2Fixture* other = a == ball_ ? b : b == ball_ ? a : nullptr;
        if (other) met.push_back(reinterpret_cast<const Part*>(other->GetUserData().pointer));
    }

    // The pointers lead into the parts vector of SimulateBall.
    std::vector<const Part*> met;

private:
    const b2Fixture* ball_;
};

}  // namespace

BallTrackWriter SimulateBall(const PinballBoard& board, int drop, uint64_t seed, int32_t sceneId) {
    if (drop < 0 || drop >= static_cast<int>(board.drops.size())) throw Error("no drop position {0}", drop);
    b2World world({0, kGravity});
    std::vector<Part> parts;
    // The fixtures keep pointers to the elements, so the vector must not reallocate while parts
    // are added. The 4 is for the border's edges; a new sort of shape has to be counted here as
    // well.
    parts.reserve(board.pegs.size() + board.rewardBalls.size() + board.buckets.size() + 4);
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    // CreateFixture clones the shape, so the callers' shapes may be locals; the Part is only
    // pointed at.
    auto add = [&](const b2Shape& shape, Part part, float restitution) {
        parts.push_back(part);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        // Box2D takes the larger restitution of a touching pair, and the ball keeps the default 0,
        // so this value alone sets the bounce.
        fixture.restitution = restitution;
        fixture.friction = 0.1f;
        fixture.userData.pointer = reinterpret_cast<uintptr_t>(&parts.back());
        ground->CreateFixture(&fixture);
    };
    auto edge = [&](Vec2 from, Vec2 to, Part::Kind kind) {
        b2EdgeShape shape;
        shape.SetTwoSided(Metres(from), Metres(to));
        add(shape, {kind}, kind == Part::Kind::Floor ? 0.0f : 0.3f);
    };
    edge({board.left, board.floor}, {board.left, board.top}, Part::Kind::Wall);
    edge({board.right, board.floor}, {board.right, board.top}, Part::Kind::Wall);
    edge({board.left, board.top}, {board.right, board.top}, Part::Kind::Wall);
    edge({board.left, board.floor}, {board.right, board.floor}, Part::Kind::Floor);
    // Bucket 0 gets no divider of its own, so 5 buckets make 4 dividers.
    for (size_t i = 1; i < board.buckets.size(); ++i)
        edge({board.buckets[i].left, board.floor}, {board.buckets[i].left, board.bucketTop}, Part::Kind::Wall);
    for (size_t i = 0; i < board.pegs.size(); ++i) {
        b2CircleShape shape;
        shape.m_p = Metres(board.pegs[i].center);
        shape.m_radius = board.pegs[i].radius / kUnits;
        add(shape, {Part::Kind::Peg, EFixedBallType::White, static_cast<int32_t>(i)}, 0.5f);
    }
    for (const PinballBoard::RewardBall& reward : board.rewardBalls) {
        b2CircleShape shape;
        shape.m_p = Metres(reward.shape.center);
        shape.m_radius = reward.shape.radius / kUnits;
        add(shape, {Part::Kind::RewardBall, reward.type, 0}, 0.6f);
    }

    Dice dice(seed);
    const Vec2 start = board.drops[drop];
    // A draw of 0.5 gives no push at all; 0.9 gives 1.2 m/s, which the track records as 24 board
    // units a second.
    const float sideways = static_cast<float>(dice.Value() * 3 - 1.5);
    b2BodyDef ballDef;
    ballDef.type = b2_dynamicBody;
    ballDef.position = Metres(start);
    ballDef.linearVelocity = {sideways, 0};
    ballDef.bullet = true;
    b2Body* ballBody = world.CreateBody(&ballDef);
    b2CircleShape ballShape;
    ballShape.m_radius = board.ballRadius / kUnits;
    b2FixtureDef ballFixture;
    ballFixture.shape = &ballShape;
    ballFixture.density = 1;
    ballFixture.friction = 0.1f;
    b2Fixture* ball = ballBody->CreateFixture(&ballFixture);
    Contacts contacts(ball);
    world.SetContactListener(&contacts);

    BallTrackWriter track;
    track.sceneID = sceneId;
    track.bornIndex = drop;
    track.velocity = std::abs(sideways) * kUnits;
    // Point 0 is the drop, so step n writes point n and a full flight has exactly kMostPoints
    // points.
    track.points.push_back(start);
    bool landed = false;
    int still = 0;
    for (int step = 0; step < kMaxSteps && !landed; ++step) {
        // Emptied before each step, so a touch counts only in the step in which it begins, not for
        // as long as the ball rests there.
        contacts.met.clear();
        world.Step(kStep, 8, 3);
        // A ball balanced on a peg is rolled off it, to the side that the dice say.
        still = ballBody->GetLinearVelocity().Length() < 0.3f ? still + 1 : 0;
        // Five slow steps in a row, 0.1 s, count as stuck; the brief pause at the top of a bounce
        // resets the count before that.
        if (still == 5) {
            ballBody->SetLinearVelocity({dice.Chance(0.5) ? 1.5f : -1.5f, 0.5f});
            still = 0;
        }
        const b2Vec2 at = ballBody->GetPosition();
        track.points.push_back({at.x * kUnits, at.y * kUnits});
        // A collision shows at the step that reaches the point after it, the point the ball touches at.
        const auto frame = static_cast<int32_t>(track.points.size() - 1);
        for (const Part* part : contacts.met) {
            if (part->kind == Part::Kind::Peg || part->kind == Part::Kind::RewardBall) {
                track.Hit(part->type, part->index, frame);
                ++track.globalTriggerCount;
            } else if (part->kind == Part::Kind::Floor) {
                ++track.groundTriggerCount;
                // Ends the flight after this step, though the step's remaining contacts are still
                // counted.
                landed = true;
            }
        }
    }
    track.deadIndex = board.BucketAt(track.points.back().x);
    // The points less the drop are the steps: 151 points make 3 seconds.
    track.lifeTime = static_cast<float>(track.points.size() - 1) * kStep;
    return track;
}

}  // namespace standin
