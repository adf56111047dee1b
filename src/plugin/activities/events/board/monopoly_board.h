#pragma once

#include <map>
#include <memory>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/ui/pointer.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/monopoly_data.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine

namespace Fish {

struct MsgMonopolyMap;
struct MsgMonopolyMove;
class Monopoly;

/// The board of the current mission: its art, rockets, chests, ladders and the final prize.
class MonopolyMap : public Component {
public:
    static constexpr int kRocket = 10001;
    static constexpr int kLadder = 10004;

    static void Describe(Class<MonopolyMap>& c);

    /// Where a cell lies in the board's own space. Cell 0 is the start beside the first row; the rows run in turns.
    static Vec2 GetPt(int cell);
    /// A chest at a ladder's end is drawn at full size.
    static Vec3 GetRewardScale(int cell);

    void InitMap();
    void OnClickClose();
    /// Fills the model with a sample board, for trying the view without a server.
    static void InitFakeData();

    Ref<Node> bgRoot, mapRoot, itemRoot, content;
    /// What each special cell does to the piece that lands on it.
    static inline std::map<int, int> mapMoveType;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMap(std::shared_ptr<MsgMonopolyMap> record);
    void PlaceLadder(int from, int to, const std::string& leftImage, const std::string& rightImage) const;
};

/// The piece and the roll: plays the dice, walks the path that the server sent, flies rockets and climbs ladders,
/// opens the reward windows on the way and keeps the piece in view.
class MonopolyBoard : public Component {
public:
    static void Describe(Class<MonopolyBoard>& c);

    void OnBtnPointDown();
    void OnBtnPointUp();
    void OnBtnLevel();
    /// Tells the player that the dice are gone; the forced prompt also closes the board.
    void OnItemLess(bool forced);

    void Move();
    void MoveNext();
    void MoveStepOver();
    void MoveOver();
    void TransferMove();
    void PointerMove();
    void GetReward();
    void FitContentPos();
    void FitContentPosImmediately();

    Ref<Node> chessRoot, chess, boardTran, content, mask, view;
    Ref<Monopoly> monopoly;
    Ref<Image> chessImage, diceImage, diceMaskImage;
    Ref<Button> button;
    Ref<Animator> diceAnimator;
    int moveStep = 1;
    bool canMove = true, canClick = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnMap(std::shared_ptr<MsgMonopolyMap> record);
    void OnSpinEnd(std::shared_ptr<MsgMonopolyMove> record);
    void PlacePiece();
    void StartWalk();
    void AfterStep();
    void OpenGetDice() const;
    void ShowRollControl();
    /// Ends a roll that did not happen, as a finished one ends.
    void Recover();
    float ContentTarget(float chessY) const;
    const MonopolyData::Rewards* RewardsAt(int entry) const;

    engine::Tween seq, moveJumpScaleseq, moveJumpPosseq;
};

/// The roll control: a press takes the dice up, the release throws them.
class MonopolyRollControl : public Component, public PressHandler {
public:
    static void Describe(Class<MonopolyRollControl>& c);
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<MonopolyBoard> board;
};

/// Out of dice: the way to a table, or back.
class MonopolyLessItem : public Component {
public:
    static void Describe(Class<MonopolyLessItem>& c);

    void OnBtnEnterRoom();
    void OnBtnClose();

    /// The forced prompt also closes the board.
    bool forced = false;
    Ref<Node> boardView;
};

void RegisterMonopolyBoard();

}  // namespace Fish
