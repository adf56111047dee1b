#pragma once

#include <cstdint>

// What the binary fire and catch frames carry. Seat and bullet ids are cut to 8 bits, weapon and fish ids to 16.
namespace Fish {

/// Who fired, and where they sit.
struct Shooter {
    int64_t userId = 0;
    int64_t tableId = 0;
    int seatId = 0;
};

/// A bullet that was fired at a point, given in fractions of the canvas.
struct ShotReport {
    int weaponId = 0;
    float x = 0, y = 0;
    int bulletId = 0;
};

/// A bullet that hit a fish, and the direction it came in.
struct HitReport {
    int bulletId = 0;
    int weaponId = 0;
    int fishId = 0;
    float dirx = 0, diry = 0;
};

}  // namespace Fish
