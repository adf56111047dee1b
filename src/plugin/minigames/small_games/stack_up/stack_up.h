#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace Fish {

/// Orders the reward lines by height; the score does not depend on the order.
struct DescendingComparer {
    bool operator()(float a, float b) const { return a < b; }
};

/// The stacking game's rules and score: how high each box is, where the reward lines lie and what they are worth.
class StackUp {
public:
    static void Describe(Class<StackUp>& c);
    static const std::shared_ptr<StackUp>& inst();

    /// The score so far, and the worth of every line below `height`.
    float GetScoreByHeight(float height) const;
    void SetScore();
    void InitRewardDict();
    /// What passing reward line `line` (from 0) adds at each landing: the rewards of that line and of every line
    /// below it.
    float LineWorth(size_t line) const;
    int GetBoxId(int index) const { return boxIdList.at(index); }
    void SetCurHeight(int boxId);
    void SetMoveHeight();
    /// A new game starts from the ground.
    void NewGame();

    float totalHeight = 0;
    float heightSpacing = 100;
    float bottomSpace = 200;
    float freeScore = 10000;
    float curScore = 0;
    float curHeight = 0;
    bool isCanPutDown = false;
    std::vector<int> rewardList{12000, 12345, 2345, 55556, 777, 9099999};
    std::map<float, float, DescendingComparer> rewardDict;
    float moveHieght = 100;
    float move_duration = 2;
    std::vector<float> boxHeightList{100, 75, 170, 60, 125, 110};
    std::map<int, float> boxHeightDict{{1, 100}, {2, 75}, {3, 170}, {4, 60}, {5, 125}, {6, 110}};
    std::vector<int> boxIdList{2, 4, 5, 6, 1, 2, 3};
    int boxIdx = 0;
    std::vector<Vec3> boxScaler{{1, 1, 1},          {1.5f, 1.5f, 0.75f},   {0.5f, 0.5f, 1.7f},
                                {1.5f, 0.6f, 0.6f}, {0.75f, 0.75f, 1.25f}, {1.1f, 1.1f, 1.1f}};
};

/// The field of the stacking game: the mascot swings with a box, a press drops it onto the stack, and a box that
/// lies over the one below makes the stack higher. Seen from the front: a box's width is its x scale and its height
/// its z scale.
class StackUpModel : public Component {
public:
    static void Describe(Class<StackUpModel>& c);

    Ref<Node> mascot_node, mascot, move_root, move_root_box;
    engine::Tween mascotMove;
    std::vector<Ref<Node>> boxes;
    std::vector<Ref<Node>> usedBox;
    bool isSuccess = false;
    int tBoxIndex = 0;
    Ref<Node> moveBox;

    /// Clears the field and starts a new game from the ground.
    void Restart();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnPutDown();
    void OnLanded();
    void Swing();
    void Begin();
    Ref<Node> MakeBox(int kind, const Ref<Node>& parent);
    void Carry(int kind);
    float groundY_ = 0;
};

/// One line of the reward ladder.
class StackUpScoreItem : public Component {
public:
    static void Describe(Class<StackUpScoreItem>& c);

    void SetReward(int reward);
    void PlayLineAnimation();

    Ref<Text> labReward;
    Ref<Image> line;
};

/// The score and the ladder of reward lines beside the stack, and the drop button.
class StackUpPlayView : public Component {
public:
    static void Describe(Class<StackUpPlayView>& c);

    void OnBtnStart();
    /// The ladder back at the ground, for a new game.
    void Reset();

    Ref<Text> labTotalScore;
    Ref<Node> scoreItem;
    Ref<Node> scoretrans;

private:
    float ladderY_ = 0;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSuccess();
    void OnSetScore();
};

/// A box that counts as landed once it has touched another for a second.
class StackUpCollider : public Component, public ContactHandler2D {
public:
    static void Describe(Class<StackUpCollider>& c);

    Ref<engine::Rigidbody2D> rigidbody;

private:
    void OnTriggerEnter2D(const Ref<engine::Collider2D>& other) override;
    void OnTriggerExit2D(const Ref<engine::Collider2D>& other) override;
    void Landed();
    bool timing_ = false;
};

/// The game's window: the rules first, then the field and its play view.
class StackUpMain : public Component {
public:
    static void Describe(Class<StackUpMain>& c);

    void OnBtnstart();
    void OnBtnClose();
    /// The game is over: every box stacked, or one missed. The drop gives way to another game.
    void ShowResult(bool stacked);
    void OnBtnAgain();

    Ref<StackUpModel> model;
    Ref<Node> view, play, rule, buy;
    Ref<Text> result;
    Ref<Node> drop, again;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFail() { ShowResult(false); }
};

/// The rules' page; its buttons are the window's.
class StackUpRuleView : public Component {
public:
    static void Describe(Class<StackUpRuleView>& c);
    void OnBtnstart();
    void OnBtnClose();
};

/// The game's page, with the scroll view of its rules; its buttons are the window's.
class StackUpView : public Component {
public:
    static void Describe(Class<StackUpView>& c);
    void OnBtnstart();
    void OnBtnClose();

    Ref<engine::ScrollView> scrollView;
};

/// The end of a game: its result, and another go or the way out.
class StackUpBuyView : public Component {
public:
    static void Describe(Class<StackUpBuyView>& c);
    /// Another game, from the ground.
    void OnBtnstart();
    void OnBtnClose();
};

void RegisterSmallGames();

}  // namespace Fish
