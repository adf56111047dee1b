#pragma once

#include "engine/base/math.h"

namespace engine {

/// Where something sits in a larger box. Templates write `top-left`, `center` and so on.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that lies to the left (x) and above (y).
constexpr Vec2 SpareRoomBefore(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // Column and row of a 3 x 3 grid.
    // NOLINTNEXTLINE(bugprone-integer-division)
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

}  // namespace engine
