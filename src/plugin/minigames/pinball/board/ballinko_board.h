#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/items.h"
#include "plugin/minigames/pinball/track/ball_track.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Fish {

class BallinkoButton;
class BallinkoProCenter;
class BallinkoBallView;
struct MsgBallinkoReward;
struct PinballBoard;

/// What the two boards share: the layout of pegs, buckets and drop buttons from the board description, the replay of
/// one track point per fixed step, the landing effects and the gold roll.
class BallinkoBoard : public Component {
public:
    static void Describe(Class<BallinkoBoard>& c);

    /// The buckets' tiers by index, and the names that go with each tier.
    static constexpr int bucketIdx[11] = {0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 0};
    static constexpr const char* bucketEffPre = "ui_danzhu_select_";
    static constexpr const char* bucketMusicPre = "activity_ballinkoheat_reward_";
    static constexpr const char* bucketSuffix[3] = {"high", "mid", "low"};
    /// The tier of a bucket; none for a bucket that the board does not have.
    static std::optional<int> TierOf(int bucket);

    /// Collisions by step: a later collision of one step replaces an earlier one.
    static std::map<int32_t, CollisionEvent> EventsByStep(const BallTrack& track) { return CollisionsByStep(track); }

    /// The description whose pegs, reward balls, drops and buckets the board lays out.
    const PinballBoard& Layout() const;

    /// A press on the drop button of that position.
    virtual void OnBtnTab(int position) = 0;

    /// Makes the peg list from the rows, in board order.
    void BuildPegList();
    /// A hit effect on the peg of that index, for 3 s; an index that the board does not have shows nothing.
    void ShowPegHit(int32_t pegIndex);

    BallTrack ballTrack;
    int32_t frame = 0;
    float fixedTime = 0.02f;
    std::map<int32_t, CollisionEvent> eventDic;
    bool isMoving = false;
    bool isUpdate = false;
    int64_t lastChipNum = 0;

    Ref<Node> ball;
    std::vector<Ref<BallinkoButton>> ballinkoButtons;
    Ref<Node> lines;
    std::vector<Ref<Node>> ballTransforms;
    std::vector<Ref<Node>> buckets;
    Ref<Text> textGold, textBall;
    std::vector<Ref<Text>> bucketTexts;
    /// The board's field: the parent of the ball, whose local units are the board description's.
    Ref<Node> field;
    /// A peg, copied for each peg of the description.
    Ref<Node> pegTemplate;
    /// The description laid out: the free board, or the paid one with its reward balls.
    bool paidLayout = false;

protected:
    void OnCreate() override;

    /// The landing effect of a bucket's tier, under that bucket, for 3 s.
    void ShowLanding(int bucket);
    void AllButtonsToRest();
    /// Parses a ball's track into `ballTrack`; false, with a warning and an empty track, when it is refused.
    bool ParseTrack(const std::vector<uint8_t>& bytes);
    /// Shows the chosen drop position and the others as in play.
    void MarkDrop(int position);
    /// Puts the ball where step `frame` of the track shows it.
    static void PlaceAt(const Ref<Node>& ball, const BallTrack& track, int32_t frame);

    /// Lays the board out once, whether it was shown or not.
    void LayOut();

private:
    bool laidOut_ = false;
};

/// The board of the free window: every drop asks the server for a ball, whose track is replayed to its bucket.
class BallinkoNormal : public BallinkoBoard {
public:
    static void Describe(Class<BallinkoNormal>& c);

    void OnBtnTab(int position) override;
    void OnEvtBallinkoStart(std::shared_ptr<MsgBallinkoReward> record);
    void OnBtnClose();
    static std::string AbbrWan(int64_t number);
    static std::string AbbrWanADDN(int64_t number) { return AbbrWan(number); }
    void RollNumber(float delay, const Ref<Text>& text, int64_t from, int64_t dest, int times);

    float durationTime = 0;
    static constexpr const char* bucketImgSuffix[3] = {"red_yellow", "red", "red_purple"};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void SafetyReset();
    void EndBall();
    /// A ball whose track was refused is not played: the board shows the model's totals and takes drops again.
    void EndRefusedBall();
};

/// A board of the paid window. As its paid board it carries reward balls A and B, which pay an item when full, and
/// C, whose maximum starts the big prize: the extra balls of the server's tracks, replayed together.
class BallinkoPro : public BallinkoBoard {
public:
    static void Describe(Class<BallinkoPro>& c);

    void InitView();
    void OnBtnTab(int position) override;
    void OnEvtBallinkoStart(std::shared_ptr<MsgBallinkoReward> record);
    void OnEvtBallinkoBuySuccess();
    void OnBtnClose();
    void OnEvtBallinkoEnd();
    void ShowNumRoll();
    /// Replays the stored demonstration track without asking the server.
    void AutoPlayBallPath();
    static std::string AbbrWan(int64_t number);
    static std::string AbbrWanADDN(int64_t number);
    static std::string AbbrWanInt(int64_t number);
    static std::string AbbrWanStatic(int64_t number, int decLength);
    void RollNumber(float delay, const Ref<Text>& text, int64_t from, int64_t dest, int times);

    std::vector<std::map<int32_t, CollisionEvent>> evtBigPrize;
    std::vector<std::unique_ptr<BallTrack>> ballTracks;
    std::vector<Ref<Node>> balls;
    int ballCount = 0;
    int ball1Hit = 0, ball2Hit = 0, ball3Hit = 0;
    float maxBall1 = 4, maxBall2 = 4, maxBall3 = 8;
    bool isUpdateBigPrize = false;
    bool isBigPrize = false;

    Ref<Image> reward1, reward2;
    Ref<Text> labReward1, labReward2;
    Ref<Image> ball1Lock, ball2Lock;
    Ref<BallinkoProCenter> center;
    Ref<BallinkoBallView> ballinkoBall3, ballinkoBall2, ballinkoBall1;
    Ref<Node> arrow;
    /// The reward balls' nodes, placed where the description has them.
    Ref<Node> rewardBallA, rewardBallB, rewardBallC;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void SafetyReset();
    void StartReplay();
    void ShowBallEffect();
    void Collide(const CollisionEvent& event);
    void EndBall();
    /// A ball whose track was refused is not played: the board shows the model's totals and takes drops again.
    void EndRefusedBall();
    void BigPrize();
    bool PrepareBigPrize();
    void BigPrizeStep();
    void EndBigPrize(int lastBall);
    void DestroyBigPrizeBalls();
    void SetArrow(bool shown);
    void ShowReward(const Ref<Image>& icon, const Ref<Text>& count, const std::optional<MsgCommonItem>& item);
};

}  // namespace Fish
