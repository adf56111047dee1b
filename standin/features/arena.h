#pragma once

// The arena prize match; see arena.cpp.
namespace standin {

/// The match's pace. Tests shorten it before the player signs up.
struct ArenaRules {
    /// Bullets of one match.
    int bullets = 2000;
    /// Diamonds of each sign-up after the day's first.
    int fee = 10;
    /// From the start of a match to the first timed task, and from the end of one task to the next.
    double firstTaskAfter = 60;
    double taskGap = 120;
    /// From a task's announcement to its start.
    double taskLead = 3;
    /// From the last shot to the result, so that the bullets in flight may still land.
    double resultAfterLastShot = 2;
    /// Minutes before the day's end at which the players of a match are warned.
    int warningMinutes = 10;
};

}  // namespace standin
