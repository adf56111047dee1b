#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

// The competition's classes keep the names under which the competition's scripts know them.
namespace Fish {

/// The table's competition button: the items that a fish drops fly to it, and it shakes when they arrive. A press
/// opens the competition's page.
class competionBtn : public Component {
public:
    static void Describe(Class<competionBtn>& c);

    void OnDrop(int fishId, int count, std::string name);
    void OnArrive(int count);
    void OnBtnClick();

    Ref<Animator> cardAnimator;
    std::string shakeAnimName = "competition_btn";

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Plays one of its animator's states, chosen by its index in the stored order, on the event that it is told.
class competitionAnimation : public Component {
public:
    static void Describe(Class<competitionAnimation>& c);
    void OnPlay(const ValueList& args);

    Ref<Animator> ani;
    std::vector<std::string> names;
    std::string playAnimMsg = "play_com_ani_with_index";

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// A reward icon that tells where it is and which reward it is when pressed.
class competitionCustomReward : public Component {
public:
    static void Describe(Class<competitionCustomReward>& c);
    void OnBtnClick();

    int id = 0;
};

/// A floating count of the items just added, which goes when its animation ends.
class competitionDropCntHint : public Component {
public:
    static void Describe(Class<competitionDropCntHint>& c);
    void updateCnt(int count);
    void onAnimPlayOver();

    Ref<Animator> numAnimator;
    Ref<Text> cntObj;
    int propCnt = 0;
    std::string shakeAnimName = "competition_add_prop_hint";
};

/// The window of a box's rewards: at a table its rewards fly to the player's cannon as it closes.
class competitionGetBoxRewards : public Component {
public:
    static void Describe(Class<competitionGetBoxRewards>& c);
    void CloseWnd();

    std::vector<Ref<Node>> gifts;
    float recoveryTime = 0.7f;
};

/// The bubble of a reward's description, which closes on a press outside it.
class customeRewardInfoTip : public Component {
public:
    static void Describe(Class<customeRewardInfoTip>& c);
    /// The screen rectangle that keeps the tip open: narrow over its small background, else wide.
    static Rect KeepArea(Vec2 centre, bool small);

    Ref<Image> bg, bg1, bg2;
    bool autoHide = true;

private:
    void OnUpdate() override;
};

void RegisterCompetition();

}  // namespace Fish
