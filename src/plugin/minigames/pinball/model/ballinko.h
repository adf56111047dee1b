#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugin/messages/items.h"

namespace engine {
template <class T>
class Class;
}

namespace Fish {

struct MsgBallinkoInfo;
struct MsgBallinkoProInfo;
struct MsgBallinkoReward;
struct MsgBallinkoProReward;
struct MsgBallinkoProBuyResult;

/// The pinball game as the server last described it: the free game's balls and bucket values, the paid game's with
/// its three reward balls, and what the last ball of each did. The replies overwrite it; the boards and windows read
/// it.
class Ballinko {
public:
    /// Which game the last information was about.
    enum class BallinkoType { Normal = 0, Pro = 1 };

    static void Describe(engine::Class<Ballinko>& c);
    static const std::shared_ptr<Ballinko>& inst();

    /// Forgets the lists and the hits of the last game; ball counts, totals, prices and the reconnect flag stay.
    void Release();

    void OnInfo(const MsgBallinkoInfo& record);
    void OnProInfo(const MsgBallinkoProInfo& record);
    void OnNoFree(const MsgBallinkoProInfo& record);
    void OnBall(const std::shared_ptr<MsgBallinkoReward>& record);
    void OnProBall(const std::shared_ptr<MsgBallinkoProReward>& record);
    void OnBuyResult(const MsgBallinkoProBuyResult& record);
    /// Credits the gold held back since the last reward to the displayed counters.
    void ReleaseGold();
    /// Keeps the balls' gold back for another full while; the window that shows the balls calls it while it is open.
    void KeepGold();

    /// A paid window is or should be open: a reconnection of the game socket asks for the paid game again.
    bool isSocketReconnect = false;
    int remain_buy_count = 0;
    BallinkoType ballinkoType = BallinkoType::Normal;
    int buyCount = 0;

    int ballNum = 0;
    int64_t chipNum = 0;
    int64_t rewardChip = 0;
    int beginBucket = 0, endBucket = 0;
    std::vector<int64_t> buckets;
    int gameType = -1;

    int ballNumPro = 0;
    int64_t chipNumPro = 0;
    int64_t rewardChipPro = 0;
    int beginBucketPro = 0, endBucketPro = 0;
    std::vector<int64_t> bucketsPro;
    int lastAHit = 0, lastBHit = 0, lastCHit = 0;
    std::vector<MsgCommonItem> itemListA, itemListB;
    /// 0 shows the paid window's free board, 1 its paid board.
    int gameTypePro = -1;
    int proPrice = 0;
    std::string proProductId;
    int ballAHit = 0, ballBHit = 0, ballCHit = 0;
    int ballAMaxHit = 0, ballBMaxHit = 0, ballCMaxHit = 0;
    std::optional<MsgCommonItem> rewardA, rewardB;
    int rewardC = 0;
    /// The tracks of the big prize's extra balls; none when the last paid ball won none.
    std::optional<std::vector<std::vector<uint8_t>>> ballCPath;
    std::vector<int64_t> ballCReward;
    std::vector<int> ballCStart, ballCEnd;
    bool isRewardA = false, isRewardB = false;
    /// The credits of the gold that the balls played so far have paid. The server has paid it already; the displayed
    /// gold takes it only when the game's reward shows it, or when the window closes.
    std::vector<int> heldGold;

private:
    void TakeProState(const MsgBallinkoProInfo& record);
    void HoldGold(int64_t count);
};

/// Offers the ball-track format to the scripts: `BallTrack`, `CollisionEvent`, `CollisionStatistic` and the values of
/// `EFixedBallType`.
void RegisterBallTrackForScripts();

/// Hands the pinball's replies to the model.
void ListenToPinball();
/// The pinball's model, replies, boards and windows.
void RegisterPinball();

}  // namespace Fish
