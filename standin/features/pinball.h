#pragma once

#include <array>
#include <cstdint>

#include "standin/stateful.h"

namespace standin {

/// One player's pinball games. The free game's balls are granted; the paid window has balls of its own, granted by
/// the pearl gift's pinball ticket, on its free board until a game is bought and then on the paid board, whose reward
/// balls count their hits across games until they are full.
struct Pinball {
    /// The event of the free game, open all day unless held closed: its balls are granted once to each account.
    static constexpr const char* kFreeEvent = "pinball";
    static constexpr int kFreeBalls = 5;
    /// The lucky board's games that may still be bought.
    static constexpr int kBuys = 1;

    static constexpr const char* kSavedAs = "pinball";
    Json Save() const {
        return {{"freeBalls", freeBalls},
                {"freeChip", freeChip},
                {"paidBalls", paidBalls},
                {"paidChip", paidChip},
                {"paidBoard", paidBoard},
                {"buysLeft", buysLeft},
                {"hits", Json::Array({hits[0], hits[1], hits[2]})}};
    }
    void Load(const Json& saved) {
        freeBalls = saved.GetInt("freeBalls", kFreeBalls);
        freeChip = saved.GetInt64("freeChip");
        paidBalls = saved.GetInt("paidBalls");
        paidChip = saved.GetInt64("paidChip");
        paidBoard = saved.GetBool("paidBoard");
        buysLeft = saved.GetInt("buysLeft", kBuys);
        for (int i = 0; i < 3; ++i) hits[i] = saved["hits"][i].AsInt();
    }

    int freeBalls = kFreeBalls;
    int64_t freeChip = 0;
    /// None until another feature grants some (the pearl gift's ticket): the paid window then opens.
    int paidBalls = 0;
    int64_t paidChip = 0;
    bool paidBoard = false;
    int buysLeft = kBuys;
    std::array<int, 3> hits{};
};

}  // namespace standin
