#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/server.h"
#include "standin/stateful.h"

// What the server keeps of a newcomer: the newbie tasks and draw, the online-time gift, the three-day gift and the
// growth gift. Tests read and set it on the account, before or during play.
namespace standin {

/// One draw room's state.
struct DrawRoom {
    int drawn = 0;
    double spent = 0;
};

/// A growth-gift package.
struct GrowthPackage {
    int id = 0;
    std::string name;
    int price = 0;
    int value = 0;
    bool bought = false;
    /// Level 0 is the package's own; the others open at a cannon multiple. 0 closed, 1 claimable, 2 claimed.
    std::vector<int> multiples;
    std::vector<int> states;
    /// The gold of each level.
    std::vector<int> gold;
};

struct NewbieState {
    /// Seated at a newbie room's table, the player is a newbie player, with the newbie tasks, draw and online gift;
    /// the tasks and the draw follow into the first ordinary room. A new guest is one, and is offered the three-day
    /// gift, when the tutorial's rules send new guests through the tutorial; tests set it themselves.
    bool newbie = false;

    // The newbie tasks.
    int task = 0;  ///< Index into the chain; past its end the chain is done.
    int progress = 0;

    // The newbie draw, by room kind, and the sum won.
    std::map<int, DrawRoom> draws;
    double drawSum = 0;
    int exchanges = 0;

    // The online-time gift.
    int onlineStage = 0;
    /// Server time from which the stage can be claimed; 0 until the stage starts.
    int64_t onlineReadyAt = 0;

    // The three-day gift, offered to no account until a test or a tool says so.
    bool threeDayOffered = false;
    int threeDayDay = 0;  ///< 0-based
    bool threeDayTakenToday = false;
    int64_t threeDayTakenOn = -1;  ///< The day number of the last claim.

    // The growth gift.
    std::vector<GrowthPackage> packages;
    bool packagesMade = false;

    static constexpr const char* kSavedAs = "newbie";
    Json Save() const;
    void Load(const Json& saved);
};

/// Seconds to wait for each stage of the online-time gift.
inline const std::vector<int> kOnlineGiftWaits = {10, 30, 60};

class Seat;
/// The seat is a newcomer's at a newbie room's table, where he plays as a newbie player.
bool AtNewbieTable(Seat& seat);

}  // namespace standin
