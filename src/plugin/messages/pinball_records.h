#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plugin/messages/items.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// What the states of the plain and the advanced game have in common.
struct MsgBallinkoState : MsgBase {
    int ballNum = 0;      ///< Balls left.
    int64_t chipNum = 0;  ///< Gold won so far.
    int gameId = 0;
    int64_t userId = 0;
    bool is_buy_exchange = false;  ///< An extra game can be bought.
    int gameType = -1;             ///< 1 is the advanced game.
    int price = 0;                 ///< Of an extra game.
    std::string product_id;

    static void Describe(Fields<MsgBallinkoState>& f);
};

/// "game_get_pinball_info": the state of the plain game.
struct MsgBallinkoInfo : MsgBallinkoState {
    std::vector<int64_t> bucketPool;  ///< What each bucket pays.

    static void Describe(Fields<MsgBallinkoInfo>& f);
};

/// "game_get_pinball_v1_info", "game_pinball_v1_refresh_nofree_game": the advanced game.
struct MsgBallinkoProInfo : MsgBallinkoState {
    std::vector<int64_t> bucketPool;
    bool isReconnect = false;
    int ballAHit = 0;
    int ballBHit = 0;
    int ballCHit = 0;
    int ballAMaxHit = 0;
    int ballBMaxHit = 0;
    int ballCMaxHit = 0;
    std::optional<MsgCommonItem> rewardA;
    std::optional<MsgCommonItem> rewardB;
    int rewardC = 0;
    int remain_buy_count = 0;

    static void Describe(Fields<MsgBallinkoProInfo>& f);
};

/// "game_get_pinball_path": one ball of the plain game.
struct MsgBallinkoReward : MsgBase {
    int ballNum = 0;      ///< Balls left after this one.
    int64_t chipNum = 0;  ///< Gold won by this ball.
    int64_t totalChip = 0;
    int code = 0;
    int startPos = 0;
    int endPos = 0;  ///< The bucket.
    std::optional<std::vector<int64_t>> bucketPool;
    int gameId = 0;
    int64_t userId = 0;
    std::vector<uint8_t> path;

    static void Describe(Fields<MsgBallinkoReward>& f);
};

/// "game_get_pinball_v1_path": one ball of the advanced game.
struct MsgBallinkoProReward : MsgBallinkoReward {
    int ballAHit = 0;
    int ballBHit = 0;
    int ballCHit = 0;
    std::optional<std::vector<MsgCommonItem>> rewardA;
    std::optional<std::vector<MsgCommonItem>> rewardB;
    std::optional<std::vector<std::vector<uint8_t>>>
        ballCPath;  ///< This list and the next three: one entry for each extra ball.
    std::optional<std::vector<int64_t>> ballCReward;
    std::optional<std::vector<int>> ballCStart;
    std::optional<std::vector<int>> ballCEnd;

    static void Describe(Fields<MsgBallinkoProReward>& f);
};

/// "game_pinball_v1_buy_result": the answer to buying an extra game.
struct MsgBallinkoProBuyResult : MsgBase {
    int gameId = 0;
    int remain_count = 0;
    int remain_buy_count = 0;

    static void Describe(Fields<MsgBallinkoProBuyResult>& f);
};

}  // namespace Fish
