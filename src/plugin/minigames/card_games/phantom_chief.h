#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Fish {

/// A chest of the phantom chief's game.
class PhantomChiefBox : public Component {
public:
    static void Describe(Class<PhantomChiefBox>& c);

    void OnBtnBox();

    /// The chest's place, as the server knows it.
    Ref<engine::Text> idx;
    Ref<engine::Text> textScore;
    Ref<engine::Animator> ani;
};

/// The gold that rains over the wheel's stage.
class PhantomChiefGoldRain : public Component {
public:
    static constexpr int kCoins = 40;

    static void Describe(Class<PhantomChiefGoldRain>& c);
    /// A short upward toss, then a fall; `s` picks the side.
    static std::array<Vec2, 5> _RandPts(Vec2 from, float s);

    Ref<Node> coin;
    Ref<Node> tPrarent;

private:
    void OnStart() override;
};

/// The chest card's game: the player picks a chest, the others open with decoys, then the server spins a wheel of six
/// sectors; the total plays as a big win and is credited once.
class PhantomChief : public WindowBase {
public:
    static void Describe(Class<PhantomChief>& c);
    /// Degrees turned clockwise beyond whole turns to stop at that sector.
    static int _GetSpinAngle(int index);

    void OnBtnStart();
    void ShowGoldRain();
    void OnChest(int isEnd, int seat, int loc, int chestWin, int chestTotal, int reward);
    void OnSpin(int index, int spinWin, int spinTotal);

    int selectIdx = 0;
    int win = 0;
    int totalWin = 0;
    int curScore = 0;
    int evtId = 0;
    std::vector<int> rewardList{30, 40, 80, 100, 150};
    std::vector<Ref<PhantomChiefBox>> boxes;
    Ref<engine::Text> textScore;
    Ref<Node> part2;
    Ref<Node> spin;
    Ref<engine::Animator> ani;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OpenDecoys();

    /// The first spin reply's credit is the one; later replies change nothing.
    bool spun_ = false;
};

void RegisterPhantomChief();

}  // namespace Fish
