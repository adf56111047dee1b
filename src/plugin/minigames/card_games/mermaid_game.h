#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/running_routine.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// A face-down coin of the mermaid game. The server says what it holds.
class MermaidCoin : public Component {
public:
    static void Describe(Class<MermaidCoin>& c);

    void OnBtnCoin();
    void PlayStandby();
    void PlayMermaid(int win);
    void PlayGold(int win);
    /// A heart breaks a moment later, once for each coin.
    void PlayWitch();
    void PlayReveal(const char* state);

    int idx = 0;
    Ref<engine::Animator> ani;
    Ref<engine::Text> textReward;
    bool isBreak = false;
};

/// The ink that a witch splashes towards a heart.
class MermaidInk : public Component {
public:
    static void Describe(Class<MermaidInk>& c);
    void PlayMermaidInk(float delay);

    Ref<engine::Animator> ani;
};

class MermaidHeartBreak : public Component {
public:
    static void Describe(Class<MermaidHeartBreak>& c);
    void Break();

    Ref<engine::Animator> ani;
};

/// The mermaid card's game: twelve coins and two hearts. Each press draws a coin from the server; the server ends the
/// game, and the window then shows the rest, plays the big win and credits the total.
class MermaidGame : public WindowBase {
public:
    static constexpr int coinNum = 12;

    static void Describe(Class<MermaidGame>& c);

    std::vector<Ref<MermaidCoin>> coins;
    Ref<MermaidCoin> coin;
    std::vector<int> _coinFliped;
    int curScore = 0;
    int loc = 0;
    bool isEnd = false;
    int evtId = 0;
    int tempEvtId = 0;
    Ref<engine::Text> textScore;
    Ref<MermaidHeartBreak> heart1, heart2;
    Ref<engine::Image> mask;
    int heartNum = 0;
    bool isHeartBreakEnd = false;

    void OnDraw(int isEndFlag, int seat, int drawnLoc, int win, int totalWin, int kind);
    void OnBreakHeart(int coinIndex);
    void ShowEnd();
    void FlipOthers();
    /// The window's close control: asks before the card is given up.
    void CloseGame();
    /// Closes the window.
    void Leave();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Shimmer();
    Routine EndSequence();
    Routine BreakHeart(Ref<Node> ink, Ref<MermaidHeartBreak> heart, Vec3 to, float wait);
    void Flash(std::initializer_list<int> group);
    Vec3 LocalOf(const Ref<Node>& node) const;

    RoutineHandle shimmer_;
    /// The end runs once, whatever replies come after it.
    bool ended_ = false;
};

void RegisterMermaidGame();

}  // namespace Fish
