/*
 * Checks that Euler angles come back from a quaternion unchanged, and that a pose and its inverse
 * carry a point there and back.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Math, EulerAnglesSurviveARoundTrip) {
    for (Vec3 angles : {Vec3{0, 0, 135}, Vec3{20, 200, 310}, Vec3{300, 45, 0}, Vec3{90, 30, 0}})
        EXPECT_LT((Quat::Euler(angles).ToEuler() - angles).Length(), 0.01f);
}

TEST(Math, APoseScalesThenTurnsThenMoves) {
    Mat4 pose = Mat4::Pose({10, 0, 0}, Quat::Euler({0, 0, 90}), {2, 1, 1});
    // (1,0,0) scales to (2,0,0), turns to (0,2,0) and moves to (10,2,0).
    EXPECT_LT((pose.Point({1, 0, 0}) - Vec3{10, 2, 0}).Length(), 1e-5f);
    EXPECT_LT((pose.Inverse().Point({10, 2, 0}) - Vec3{1, 0, 0}).Length(), 1e-5f);
}

}  // namespace engine
