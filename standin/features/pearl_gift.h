#pragma once

#include "standin/stateful.h"

namespace standin {

class Server;

/// One account's pearl gift: the task it is on and the pearls gathered for it.
struct PearlGift {
    static constexpr const char* kEvent = "peal_present_gift";

    int task = 0;
    int pearls = 0;

    static constexpr const char* kSavedAs = "pearl_gift";
    Json Save() const { return {{"task", task}, {"pearls", pearls}}; }
    void Load(const Json& saved) {
        task = saved.GetInt("task");
        pearls = saved.GetInt("pearls");
    }

    static void Install(Server& server);
};

/// The relic gift that a bankruptcy opened: until when it runs, and the paid pack's purchases before it.
struct PearlOffer {
    static constexpr int kRelicGiftType = 9;

    double endsAt = 0;
    int boughtAtStart = 0;
    bool freeTaken = false;
};

}  // namespace standin
