#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// A flight starts in the frame after it was loaded, with the fields that its creator has set by then, and removes
// itself. None of them credits anything.
namespace Fish {

/// One icon that hovers for two seconds and then flies to its target.
class IconFlight : public Component {
public:
    static void Describe(Class<IconFlight>& c);

    Vec2 ptFrom, ptTo;
    int seatId = 0;
    int itemCount = 0;
    int itemId = 0;
    std::vector<std::shared_ptr<Sprite>> sprites;
    Ref<SpriteRenderer> _renderer;

protected:
    /// An icon that isn't there leaves the template's.
    void Fly(const std::string& iconName);
};

/// A prop or currency with its count: the template "item_fly".
class GameEffectItemFly : public IconFlight {
public:
    static void Describe(Class<GameEffectItemFly>& c);

    std::shared_ptr<Sprite> SwitchItemIcon(int id) const;

    Ref<TextMesh> text;

private:
    void OnStart() override;
};

/// A forge crystal: the template "crystal_fly".
class GameEffectCrystalFly : public IconFlight {
public:
    static void Describe(Class<GameEffectCrystalFly>& c);

    std::shared_ptr<Sprite> SwitchItemIcon(int id) const;
    /// Another way to go: it is tossed aside first, and lies there for a while.
    void DropCrystal(Vec2 from, Vec2 to);

private:
    void OnStart() override;
};

/// Up to ten gems that fly off one after another: the templates "diamond_fly" and "pearl_fly".
class GameEffectDiamondFly : public Component {
public:
    static void Describe(Class<GameEffectDiamondFly>& c);

    Vec2 ptFrom, ptTo;
    int seatId = 0;
    int64_t count = 0;
    int evtId = 0;
    Callback<> finishAction;

    std::vector<Ref<Node>> diamondGo;     ///< The places of the gems.
    std::vector<Ref<Node>> diamondChild;  ///< The gem in each place.
    Ref<Animator> animator;
    Ref<Node> root;
    bool isPearlSource = false;
    bool forceNoRotate = false;

private:
    void OnStart() override;

    bool Spins() const;
};

/// What a competition's drops have in common. The flight ends with COMPETITION_DROP_FLY_ON_POS.
class CompetitionFlight : public Component {
public:
    static void Describe(Class<CompetitionFlight>& c);

    int dropCnt = 0;
    Vec2 ptFrom, ptTo;
    int itemId = -1;
    Ref<Node> root;

protected:
    /// Gives the image the item's big icon, unless the template's own picture is to stay.
    void ShowItemOn(const Ref<Image>& image) const;
    void Arrive();
};

/// Up to five items that fly straight to the competition's button: the template "competition_drop_fly_revision".
class GameEffectCompetitionDropFlyRevision : public CompetitionFlight {
public:
    static void Describe(Class<GameEffectCompetitionDropFlyRevision>& c);

    void RefreshUi() const;

    std::vector<Ref<Node>> allDropEffects;
    std::vector<Ref<Image>> dropItemImgs;

private:
    void OnStart() override;
    void CountArrival();

    int showCnt = 0;
    int flyOnPosCnt = 0;
};

/// A train of small items and then a large one, along a curve: the template "competition_drop_fly".
class GameEffectCompetitionDropFly : public CompetitionFlight {
public:
    static void Describe(Class<GameEffectCompetitionDropFly>& c);

    std::vector<Ref<Node>> smallProp;
    Ref<Node> mainProp;

private:
    void OnStart() override;
    void LaunchNext();
    void FlyCurve(const Ref<Node>& prop, float overshoot, float endScale, Callback<> onArrival);

    int curStartIndex = 0;
    int totalSmallPropCnt = 0;
};

/// A newly unlocked feature's icon, which flies from the middle of the screen to its button: the template
/// "item_collect" of the bundle "ui_effect". Set the source and the destination, then call `Play`.
class GameEffectItemCollect : public Component {
public:
    static void Describe(Class<GameEffectItemCollect>& c);

    void Play();
    /// The world point at the middle of the screen.
    Vec3 GetBeginPosition() const;

    std::string SrcBundle, SrcPrefab, DstBundle, DstPrefab;
    Vec2 SrcPoint, DstPoint;  ///< World points.

private:
    void OnStart() override;
    void Move();
    void DrawLine(Vec3 destination);

    Ref<Node> _transItem1, _transItem2, _transLine;
};

}  // namespace Fish
