#pragma once

#include <map>
#include <string>

#include "standin/stateful.h"

namespace standin {

/// An account's bankruptcy discount wheel: the offer under way, and the draws made of what was bought.
struct DoleOffer {
    static constexpr const char* kSavedAs = "discount_wheel";
    Json Save() const { return {{"ends", ends}, {"shownInLobby", shownInLobby}, {"draws", SaveMap(draws)}}; }
    void Load(const Json& saved) {
        ends = saved.GetDouble("ends");
        shownInLobby = saved.GetBool("shownInLobby");
        LoadMap(saved["draws"], draws);
    }

    /// When the offer ends, on the servers' clock; 0 for none.
    double ends = 0;
    /// The lobby has been asked to show it.
    bool shownInLobby = false;
    /// Draws made, by product id.
    std::map<std::string, int> draws;
};

}  // namespace standin
