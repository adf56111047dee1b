#pragma once

#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// One drop position at the top of a board; its animator shows whether it is the chosen one.
class BallinkoButton : public Component {
public:
    static void Describe(Class<BallinkoButton>& c);

    /// The chosen position, entered at once.
    void PlayEffectSelect();
    /// Another position while a ball is in play.
    void PlayEffectShowNum();
    /// At rest.
    void SetDefault();
    /// Drops a ball at this position on the board that the button is on.
    void OnBtnClick();

    Ref<Animator> ani;
    Ref<Text> textIdx;
    int idx = 0;
};

/// The effects in the middle of the paid board: layer 0 for reward ball A, 1 for B, 2 for C.
class BallinkoProCenter : public Component {
public:
    static void Describe(Class<BallinkoProCenter>& c);

    void PlayBallEffect(const std::string& name, int layer, bool withSound);

    Ref<Animator> animator;
};

/// A reward ball that fills up with hits: its mask slides to the fill value of the hit count, and one mark lights
/// for each hit. The six kinds differ in their fill values and in what they do at the maximum.
class BallinkoBallView : public Component {
public:
    static void Describe(Class<BallinkoBallView>& c);

    void ShowPro(int count, float duration);
    float GetEndValue(int count) const;
    /// Where the mask stands now.
    float MaskOffset() const { return maskOffset_; }

    /// The ball's picture; its fill shows the mask.
    Ref<Image> mesh;
    std::vector<Ref<Image>> proTips;
    Ref<Node> eff;

protected:
    enum class AtMaximum { ShowEffectBelow, HideMarksAtMaximum, Nothing };
    BallinkoBallView(std::vector<float> values, int firstCount, AtMaximum atMaximum, char ball);

    void OnCreate() override;

private:
    int MaxHits() const;
    void ApplyMask(float offset);

    std::vector<float> values_;
    int firstCount_;
    AtMaximum atMaximum_;
    char ball_;
    float maskOffset_ = 1;
    Tween tween_;
};

class BallinkoBall1 : public BallinkoBallView {
public:
    static void Describe(Class<BallinkoBall1>& c);
    BallinkoBall1();
};
class BallinkoBall2 : public BallinkoBallView {
public:
    static void Describe(Class<BallinkoBall2>& c);
    BallinkoBall2();
};
class BallinkoBall3 : public BallinkoBallView {
public:
    static void Describe(Class<BallinkoBall3>& c);
    BallinkoBall3();
};
class BallinkoBall1Unclock : public BallinkoBallView {
public:
    static void Describe(Class<BallinkoBall1Unclock>& c);
    BallinkoBall1Unclock();
};
class BallinkoBall2Unclock : public BallinkoBallView {
public:
    static void Describe(Class<BallinkoBall2Unclock>& c);
    BallinkoBall2Unclock();
};
class BallinkoBall3Unclock : public BallinkoBallView {
public:
    static void Describe(Class<BallinkoBall3Unclock>& c);
    BallinkoBall3Unclock();
};

}  // namespace Fish
