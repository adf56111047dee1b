#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "plugin/activities/events/rarevuv/game_rarevuv_data.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Fish {

class RarevuvMain;

/// The compass that spins to the direction of the boat's next move.
class RarevuvCompass : public Component {
public:
    static constexpr float kSpinSeconds = 1.5f;
    /// Three turns and ten degrees, which the settle takes back.
    static constexpr float kExtraTurn = 1090;

    static void Describe(Class<RarevuvCompass>& c);

    /// Spins to `dir` from a needle at 0.
    void Init(Vec2 dir);
    /// The start wobble and the timed spin toward the target already set.
    void StartRotate();
    /// The needle's angle at `t` of the timed spin, 0 to 1: an ease out to the target.
    float CalcAngleSlerp(float t) const;
    /// The z angle that points the needle's up axis along `dir`, from 0 to 360.
    static float AngleOf(Vec2 dir);

    Ref<Node> needleTran;
    Vec3 dstAngle{0, 0, 0};
    bool isRotate = false;
    float timer = 0;
    Ref<RarevuvMain> rarevuvMain;
    int rotateNumber = 3;
    float rotateTime = 1.5f;
    float interiaAngle = 10;

private:
    void OnFixedUpdate() override;
    void OnFinishRotateEffect();
    void Finish();
};

/// The reward panel of the map and its windows: up to three entries, small or big art, each entry credited as it
/// shows.
class RarevuvReward : public Component {
public:
    static void Describe(Class<RarevuvReward>& c);

    void InitItem(const std::vector<MsgCommonItem>& items);
    /// Sets one entry's icon and count.
    static void GetRewardIcon(const MsgCommonItem& item, const Ref<Image>& icon, const Ref<Text>& text);
    void OnClickClose();

    Ref<Node> item1, item2, item3;
    Ref<Node> smallReward, bigReward;
    Ref<Node> closeBtn;
    GameRarevuvData* data = &GameRarevuvData::inst();

private:
    void Fill(const Ref<Node>& entry, const MsgCommonItem& item);
};

/// The corsair map: the sea of 35 cells, the boat and its moves, the compass, the level, the gains and the daily bar.
class RarevuvMain : public Component {
public:
    static constexpr char kBundle[] = "ui_activity_rarevuv";
    static constexpr char kMusic[] = "activity_free_coin_bgm";
    static constexpr float kStepSeconds = 1;
    static constexpr float kAcrossDistance = 100;
    /// The cell that ends a level.
    static constexpr int kDestinationCell = 17;

    struct mapNode {
        Ref<Node> tran;
        int code = 0;
        int item = 0;
    };

    static void Describe(Class<RarevuvMain>& c);

    void InitMap();
    void OpenHuntingGame();
    void HideMapItem(int cell);
    void ShowMapItem(int cell);
    void DealButtonPos();
    void OnClickMove();
    void DealTransmitPos();
    void OnFinishCompass();
    void MoveToNext();
    void BoatDirController();
    void DealNodeAction();
    void GetReward();
    void OnClickRule();
    void OnClickLevel();
    void OnClickDaily();
    void OnClickClose();
    /// Whether a move has been asked for and not yet ended.
    bool MoveInFlight() const { return moveInFlight_; }

    Ref<RarevuvCompass> rarevuvCompass;
    std::vector<Ref<Node>> mapNodesGo;
    Ref<Node> boat;
    Ref<Image> boatImage;
    Ref<Node> moveBtn;
    std::vector<std::shared_ptr<Sprite>> boatSprite;
    Ref<Text> counterText, gainText;
    Ref<Image> dailyRewardSlider;
    Ref<Text> dailyRewardtext;
    std::vector<std::shared_ptr<Sprite>> levelSprites;
    Ref<Image> levelImage;
    std::vector<mapNode> mapNodes;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnEventUpdateMap();
    void OnEventMove();
    void OnEventMoveRefused();
    void OnEventDailyReward();
    void RefreshCounter();
    Routine MoveNormal();
    Routine MoveAcross();
    Routine MoveTransmit();
    void GetMoney();
    void GetCompass();
    void GetItem();
    void ArriveDistination();
    void ShowMoveButton(bool shown);
    Ref<Node> CellItem(int cell) const;
    Vec3 CellPosition(int cell) const;
    Ref<Node> Place(const char* prefab);
    void CloseMap();

    bool moveInFlight_ = false;
};

}  // namespace Fish
