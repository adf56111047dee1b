/*
 * Builds small 2D scenes from YAML, lets time run and checks both where the bodies end up and what
 * their colliders were told. A probe component on a node writes each callback into a list of
 * strings, so the tests compare order and number of events as well as their kind. The lists are
 * not cleared between checks, so later expectations repeat the earlier entries.
 */
#include "engine/physics/physics2d.h"

#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stage.h"

using namespace engine;

namespace {

/// Writes down what its node's colliders meet, as "enter:ground" and the like.
class ContactProbe : public Component, public ContactHandler2D {
public:
    void OnCollisionEnter2D(const Collision2D& collision) override {
        heard.push_back("enter:" + collision.collider->GetNode()->Name());
        // Kept from the latest enter; an exit leaves it alone, so a test can still read the
        // contact's details afterward.
        last = collision;
    }
    void OnCollisionExit2D(const Collision2D& collision) override {
        heard.push_back("exit:" + collision.collider->GetNode()->Name());
    }
    void OnTriggerEnter2D(const Ref<Collider2D>& other) override {
        heard.push_back("trigger:" + other->GetNode()->Name());
    }
    void OnTriggerExit2D(const Ref<Collider2D>& other) override { heard.push_back("left:" + other->GetNode()->Name()); }

    std::vector<std::string> heard;
    Collision2D last;
};

class Physics2DTest : public StageTest {
protected:
    // Runs before the test's body, so the probe's type is registered by the time Probe adds one to
    // a node.
    Physics2DTest() { Register<ContactProbe>(); }

    Ref<ContactProbe> Probe(const std::string& yaml) { return Build(yaml)->Add<ContactProbe>(); }
};

TEST_F(Physics2DTest, AFallingBoxLandsAndBothAreToldWhenTheyMeetAndPart) {
    const Ref<ContactProbe> ground = Probe("{name: ground, position: [0, -2], BoxCollider2D: {size: [8, 1]}}");
    const Ref<ContactProbe> crate =
        Probe("{name: crate, position: [0.5, 0], Rigidbody2D: {}, BoxCollider2D: {size: [1, 1]}}");
    Run(0.2f);
    EXPECT_LT(crate->GetNode()->WorldPosition().y, -0.1f) << "it falls";
    EXPECT_THAT(crate->heard, testing::IsEmpty());

    // The crate's underside starts at -0.5 and the ground's top is at -2 + 0.5 = -1.5, so it falls
    // one unit and rests with its centre at -1.
    Run(2);
    EXPECT_NEAR(crate->GetNode()->WorldPosition().y, -1, 0.05f) << "it rests on the ground's top at -1.5";
    EXPECT_NEAR(crate->GetNode()->WorldPosition().x, 0.5f, 0.01f);
    EXPECT_EQ(ground->GetNode()->WorldPosition().y, -2) << "the ground stays";
    EXPECT_EQ(crate->heard, (std::vector<std::string>{"enter:ground"}));
    EXPECT_EQ(ground->heard, (std::vector<std::string>{"enter:crate"}));
    // Each side is told from its own point of view: collider and rigidbody are the other party's,
    // otherCollider is its own.
    EXPECT_EQ(crate->last.otherCollider, crate->Get<Collider2D>());
    EXPECT_EQ(crate->last.rigidbody, nullptr) << "the ground has no body of its own";
    EXPECT_EQ(ground->last.rigidbody, crate->Get<Rigidbody2D>());
    EXPECT_NEAR(crate->last.normal.y, -1, 0.01f) << "from the crate down to the ground";
    EXPECT_NEAR(ground->last.normal.y, 1, 0.01f);
    ASSERT_FALSE(crate->last.points.empty());
    for (Vec2 point : crate->last.points) EXPECT_NEAR(point.y, -1.5f, 0.05f);

    crate->GetNode()->SetWorldPosition({0.5f, 3, 0});  // Lifted by hand.
    crate->Get<Rigidbody2D>()->SetVelocity({});
    // Short, so that the crate has hardly begun to fall again from 3 and cannot have landed a
    // second time.
    Run(0.05f);
    EXPECT_EQ(crate->heard, (std::vector<std::string>{"enter:ground", "exit:ground"}));
    EXPECT_EQ(ground->heard, (std::vector<std::string>{"enter:crate", "exit:crate"}));
    EXPECT_GT(crate->GetNode()->WorldPosition().y, 2.9f) << "the body went where the node was put";
}

TEST_F(Physics2DTest, ATriggerIsPassedThroughAndToldOfEachEntryAndExit) {
    const Ref<ContactProbe> gate = Probe("{name: gate, BoxCollider2D: {size: [1, 4], isTrigger: true}}");
    const Ref<ContactProbe> ball = Probe(
        "{name: ball, position: [-3, 0], Rigidbody2D: {gravityScale: 0, velocity: [4, 0]}, CircleCollider2D: {}}");
    // Without gravity and at a speed of 4 the ball goes from x -3 to -1 here, to 1 after the next
    // run and to 5 at the end, if nothing slows it.
    Run(0.5f);
    EXPECT_THAT(ball->heard, testing::IsEmpty()) << "still a metre and a half short";
    Run(0.5f);
    EXPECT_EQ(ball->heard, (std::vector<std::string>{"trigger:gate"}));
    EXPECT_EQ(gate->heard, (std::vector<std::string>{"trigger:ball"}));
    Run(1);
    EXPECT_NEAR(ball->GetNode()->WorldPosition().x, 5, 0.1f) << "nothing stopped it";
    EXPECT_EQ(gate->heard, (std::vector<std::string>{"trigger:ball", "left:ball"}));
}

TEST_F(Physics2DTest, SwitchingOffATouchingBodyPartsItFromWhatItTouched) {
    const Ref<ContactProbe> ground = Probe("{name: ground, position: [0, -1], BoxCollider2D: {size: [8, 1]}}");
    // Without a probe the crate records nothing itself; the ground's list alone shows the contact.
    const Ref<Node> crate = Build("{name: crate, Rigidbody2D: {}, CircleCollider2D: {radius: 0.5}}");
    Run(1);
    ASSERT_EQ(ground->heard, (std::vector<std::string>{"enter:crate"}));
    crate->SetActive(false);
    Run(0.05f);
    EXPECT_EQ(ground->heard, (std::vector<std::string>{"enter:crate", "exit:crate"}));

    const Vec3 restedAt = crate->WorldPosition();
    crate->SetActive(true);
    Run(0.05f);
    EXPECT_EQ(ground->heard.back(), "enter:crate") << "a body comes back where its node is";
    EXPECT_NEAR(crate->WorldPosition().y, restedAt.y, 0.05f);
}

TEST_F(Physics2DTest, AShapeWithoutAreaIsLoggedAndLeftOut) {
    ExpectError("A 2D box on ground has no area");
    // A width of 0 leaves no area, so there must be no ground to land on and the probe's list
    // stays empty.
    const Ref<ContactProbe> ground = Probe("{name: ground, position: [0, -1], BoxCollider2D: {size: [0, 1]}}");
    Probe("{name: crate, Rigidbody2D: {}, CircleCollider2D: {}}");
    Run(1);
    EXPECT_THAT(ground->heard, testing::IsEmpty());
    EXPECT_EQ(ground->Get<Collider2D>()->AttachedRigidbody(), nullptr);
}

}  // namespace
