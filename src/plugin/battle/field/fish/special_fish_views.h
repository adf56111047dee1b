/*
 * Gives the special fish their extra nodes, animators and counters, in two layers. Bases such as
 * FishViewCrab, FishViewVisitor and FishViewTimed carry fields that several fish share; the
 * numbered classes at the end derive from one of them, or straight from FishView, and add what a
 * single fish needs. A class with fields of its own declares a static Describe for its own type.
 * The members are public and start with usable defaults, so a script can read or change them
 * without any call first, and the classes check nothing themselves.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugin/battle/field/fish/fish_view.h"

namespace engine {
// These stay incomplete here, since the views hold them just through Ref and shared_ptr. They are
// used below without `engine::`, as are Node and Animator, so those names have to reach namespace
// Fish through fish_view.h.
class Material;
class Sprite;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// The views of fish that have more parts than the rest. They only hold data: the templates' scripts and the effects
// animate them.
namespace Fish {

// Named just for the Ref lists of FishView1542, which spares this header their full definitions.
class FishAnchor;
class FishCollider;

void RegisterSpecialFishViews();

/// A big fish with an effect of its own.
class FishViewWhale : public FishView {
public:
    // Static, so the class named at the call picks it, not the object. A derived class that
    // declares its own hides this one; one that declares none, such as FishView1115, is left with
    // this one, which takes a Class<FishViewWhale>.
    static void Describe(Class<FishViewWhale>& c);

    Ref<Animator> effectAnimator;
    Ref<Node> model;
};

/// A crab whose weapon comes off when it is caught.
class FishViewCrab : public FishView {
public:
    static void Describe(Class<FishViewCrab>& c);

    Ref<Node> weaponSmr;
};

/// A crab that carries a drill.
class FishViewDrillCrab : public FishViewCrab {
public:
    static void Describe(Class<FishViewDrillCrab>& c);

    Ref<Animator> dirllAni;
};

/// A crab that carries a bomb.
class FishViewBombCrab : public FishViewCrab {
public:
    static void Describe(Class<FishViewBombCrab>& c);

    Ref<Node> sbombTran, sbombEffectTran;
    Ref<Animator> sbombAni, sbombEffectAni;
};

/// A boss that makes an entrance and an exit.
class FishViewVisitor : public FishView {
public:
    static void Describe(Class<FishViewVisitor>& c);

    // The default for visitors: FishView1532 keeps 3.5, while FishView1510 and FishView1535 set
    // 5.333 and 2.5 in their constructors.
    float exitAnimationTime = 3.5f;
    std::string exitAnimationName = "exit", enterAnimationName = "enter";
    bool isExit = false, isFreeze = false;
    float waveTime = 0, exitTime = 0, timer = 0;
};

/// A boss whose animations follow the server's clock.
class FishViewTimed : public FishView {
public:
    static void Describe(Class<FishViewTimed>& c);

    int animIndex = 0;
    float serverTimeElapse = 0, fishEnterTime = 0;
};

/// A boss that shows a value which grows through levels.
class FishViewGrowing : public FishView {
public:
    static void Describe(Class<FishViewGrowing>& c);

    Ref<Node> somkeEffect, hurtEffect;
    std::vector<Ref<Node>> bodyEffects;
    // The value starts at 300 of 5000, not at 0, and nothing here holds it below `maxValue`:
    // whoever raises it has to keep the limit.
    int level = 0, value = 300, maxValue = 5000;
    Ref<SpriteRenderer> panelRenderer;
    // Starts empty, and its length isn't tied to `level` or to `bodyEffects` by this class.
    std::vector<std::shared_ptr<Sprite>> sprites;
    Ref<TextMesh> panelText;
};

/// A boss with a cut scene.
class FishViewCG : public FishView {};

/// A boss that acts at set times.
class FishViewNormal : public FishViewTimed {
public:
    /// What to do so many seconds after entering.
    struct FishAction {
        // The element type is described apart from its owner, whose Describe takes the owner's
        // type alone.
        static void Describe(Class<FishAction>& c);

        float time = 0;
        std::string action;
    };

    static void Describe(Class<FishViewNormal>& c);

    Ref<Node> model;
    // Kept in the order in which they were added: nothing here sorts them by `time`.
    std::vector<FishAction> actions;
};

/// The god of gold.
class FishViewGoldGod : public FishViewGrowing {
public:
    static void Describe(Class<FishViewGoldGod>& c);

    // Nodes, in spite of the name, so a renderer has to be fetched from each.
    std::vector<Ref<Node>> bodyRenderers;
    Ref<Node> panel;
};

// One for each fish, named after its resource id.

class FishView1115 : public FishViewWhale {};
// Classes like this one add no members, yet each is a type of its own: a cast can tell 1401 from
// 1406, though both hold just what FishViewDrillCrab holds.
class FishView1206 : public FishViewWhale {};
class FishView1401 : public FishViewDrillCrab {};
class FishView1402 : public FishViewBombCrab {};
class FishView1403 : public FishViewCrab {};
class FishView1406 : public FishViewDrillCrab {};
class FishView1407 : public FishViewBombCrab {};
class FishView1408 : public FishViewCrab {};

class FishView1409 : public FishView {
public:
    static void Describe(Class<FishView1409>& c);

    Ref<Node> fishEff, saoguang;
};

class FishView1410 : public FishView {
public:
    static void Describe(Class<FishView1410>& c);

    Ref<Node> FishPlateGo;
};

class FishView1501 : public FishView {};
class FishView1502 : public FishView {};
class FishView1503 : public FishView {};

class FishView1505 : public FishView {
public:
    static void Describe(Class<FishView1505>& c);

    Ref<Node> lightTran, rootTran;
};

class FishView1508 : public FishView {
public:
    static void Describe(Class<FishView1508>& c);

    Ref<Animator> effectAnimator;
};

class FishView1509 : public FishView {};

class FishView1510 : public FishViewVisitor {
public:
    static void Describe(Class<FishView1510>& c);
    // Assigned in the body because an initialiser list can't name a base's member. Declaring the
    // field again here would merely hide it, and code that works through FishViewVisitor would
    // still read 3.5.
    FishView1510() { exitAnimationTime = 5.333f; }

    float wait_timer = 0;
    Ref<Node> fireEffectBone, hurtEffectGo;
};

class FishView1512 : public FishViewGrowing {
public:
    static void Describe(Class<FishView1512>& c);

    Ref<Node> yuanbaoGo, yuruyiGo, caishendaoGo, dieRootGo;
    Ref<Animator> caishendaoAnimator;
};

class FishView1525 : public FishViewTimed {
public:
    static void Describe(Class<FishView1525>& c);

    Ref<TextMesh> panelText;
    // The same starting values as in FishViewGrowing, but separate fields: this fish follows the
    // server's clock and so comes from FishViewTimed. A change to the defaults there doesn't reach
    // it.
    int value = 300, maxValue = 5000;
    Ref<Node> panel;
};

class FishView1526 : public FishViewTimed {};
class FishView1528 : public FishViewTimed {};

class FishView1530 : public FishView {
public:
    static void Describe(Class<FishView1530>& c);

    Ref<Animator> effectAnimator;
    std::vector<Ref<Node>> smallFishes, smallFishEffects;
};

class FishView1531 : public FishView {
public:
    static void Describe(Class<FishView1531>& c);

    Ref<Animator> effectAnimator;
    int pathId = 0;
};

class FishView1532 : public FishViewVisitor {
public:
    static void Describe(Class<FishView1532>& c);

    Ref<Animator> effectAnimator;
    bool isHitState = false;
    Ref<Node> model, whirlPool;
};

class FishView1533 : public FishView {
public:
    static void Describe(Class<FishView1533>& c);

    Ref<Animator> effectAnimator1, effectAnimator2, effectAnimator3, cameraAnimator;
};

class FishView1535 : public FishViewVisitor {
public:
    static void Describe(Class<FishView1535>& c);
    FishView1535() { exitAnimationTime = 2.5f; }

    Ref<Animator> effectAnimator;
    bool isHitState = false;
    Ref<Node> model;
    float motion_timer_1 = 24, motion_timer_2 = 8, motion_timer_3 = 17, motion_timer_4 = 0;
};

class FishView1536 : public FishViewTimed {
public:
    static void Describe(Class<FishView1536>& c);

    Ref<Node> shackles, adapter;
    // Shared ownership keeps all three materials alive as long as the view, whichever of them is
    // in use.
    std::shared_ptr<Material> furyMat1, furyMat2, normalMat;
    Ref<Animator> effectAnimator;
};

class FishView1537 : public FishViewCG {};
class FishView1538 : public FishViewNormal {};

class FishView1539 : public FishViewTimed {
public:
    static void Describe(Class<FishView1539>& c);

    Ref<Node> model;
};

class FishView1542 : public FishViewNormal {
public:
    /// The effects of one colour.
    struct Effects {
        static void Describe(Class<Effects>& c);

        std::vector<Ref<Node>> lasers, lasers_end, selfEffects;
    };

    static void Describe(Class<FishView1542>& c);

    Ref<Animator> effectAnimator;
    // From here to `timer` these repeat the fields and defaults of FishViewVisitor, since this
    // class comes from FishViewNormal instead. Code that takes a FishViewVisitor won't accept this
    // view, and a default changed there stays as it is here.
    bool isFreeze = false, isExit = false;
    float exitAnimationTime = 3.5f;
    std::string exitAnimationName = "exit", enterAnimationName = "enter";
    float waveTime = 0, exitTime = 0, timer = 0;
    int colorIndex = 0;
    std::vector<std::shared_ptr<Material>> mats;
    std::vector<Ref<FishAnchor>> fishAnchors;
    std::vector<Ref<Node>> fishRoots, Shots;
    std::vector<Ref<FishCollider>> fishColliders1, fishColliders2;
    std::vector<Ref<FishGoldExplodeNode>> fishGoldExplodeNodes1, fishGoldExplodeNodes2;
    std::vector<Effects> effects;
};

class FishView1601 : public FishView {};

}  // namespace Fish
