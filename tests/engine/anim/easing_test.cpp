/*
 * Checks a table of easing curves at both exact ends, at two points in between, and with a zero
 * duration.
 */
#include "engine/anim/easing.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Easing, HasTheKnownShapes) {
    struct Case {
        EaseType type;
        float early, late;  // At 0.3 and 0.8.
    };
    using enum EaseType;
    // Values may leave the range 0 to 1, since the elastic and back curves swing past their ends.
    // Custom and the undefined value -4 both expect a quadratic ease-out: 1 - 0.7 * 0.7 = 0.51 at
    // 0.3.
    const Case cases[] = {
        {Linear, 0.30000f, 0.80000f},      {SineIn, 0.10899f, 0.69098f},        {SineOut, 0.45399f, 0.95106f},
        {SineInOut, 0.20611f, 0.90451f},   {QuadInOut, 0.18000f, 0.92000f},     {CubicOut, 0.65700f, 0.99200f},
        {QuartInOut, 0.06480f, 0.98720f},  {QuintIn, 0.00243f, 0.32768f},       {ExpoOut, 0.87500f, 0.99609f},
        {ExpoInOut, 0.03125f, 0.99219f},   {CircInOut, 0.10000f, 0.95826f},     {ElasticIn, 0.00541f, -0.42307f},
        {ElasticOut, 0.87500f, 0.99730f},  {ElasticInOut, -0.00372f, 1.01322f}, {BackOut, 0.90713f, 1.04645f},
        {BackInOut, -0.07883f, 1.09256f},  {BounceIn, 0.06938f, 0.69750f},      {BounceOut, 0.68062f, 0.94000f},
        {BounceInOut, 0.04500f, 0.88625f}, {Custom, 0.51000f, 0.96000f},        {EaseType{-4}, 0.51000f, 0.96000f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(EaseManager::Evaluate(c.type, 0, 2), 0);
        EXPECT_NEAR(EaseManager::Evaluate(c.type, 0.6f, 2), c.early, 1e-4);
        EXPECT_NEAR(EaseManager::Evaluate(c.type, 1.6f, 2), c.late, 1e-4);
        EXPECT_EQ(EaseManager::Evaluate(c.type, 2, 2), 1);
        // With no duration to divide by, the ease counts as finished and gives 1, even at time 0.
        EXPECT_EQ(EaseManager::Evaluate(c.type, 0, 0), 1);
    }
}

}  // namespace
}  // namespace engine
