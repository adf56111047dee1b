/*
 * Tells the registry which fields and which base each special fish's view has; it moves and draws
 * nothing itself. A Describe lists just what its own class adds and names a base for the rest, so
 * the full set is found by following the chain: FishView1401 leads through FishViewDrillCrab and
 * FishViewCrab to FishView. RegisterSpecialFishViews then hands over the concrete views, through
 * Register where a class has its own Describe and through RegisterAs where it adds only a name.
 * Every field described here is optional.
 */
#include "plugin/battle/field/fish/special_fish_views.h"

#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/text_mesh.h"
#include "plugin/battle/field/fish/fish_anchor.h"
#include "plugin/battle/field/fish/fish_collider.h"

namespace Fish {
namespace {

/// For the classes that add only a name to their base.
template <class Base, class... Views>
void RegisterAs() {
    (RegisterWith<Views>([](Class<Views>& c) { c.template Base<Base>(); }), ...);
}

}  // namespace

// Shared by FishView1115 and FishView1206, which add nothing to it.
void FishViewWhale::Describe(Class<FishViewWhale>& c) {
    c.Base<FishView>()
        .OptionalField("effectAnimator", &FishViewWhale::effectAnimator)
        .OptionalField("model", &FishViewWhale::model);
}

// The root of the crab views. FishView1403 and FishView1408 use it as it is, while the drill and
// bomb crabs build on it, so a field added here reaches all six numbered crabs.
void FishViewCrab::Describe(Class<FishViewCrab>& c) {
    c.Base<FishView>().OptionalField("weaponSmr", &FishViewCrab::weaponSmr);
}

// The field's name has to stay in step with whatever refers to it by that string, so its spelling
// is part of the interface.
void FishViewDrillCrab::Describe(Class<FishViewDrillCrab>& c) {
    c.Base<FishViewCrab>().OptionalField("dirllAni", &FishViewDrillCrab::dirllAni);
}

// Has weaponSmr through FishViewCrab; the four fields here come on top for FishView1402 and
// FishView1407.
void FishViewBombCrab::Describe(Class<FishViewBombCrab>& c) {
    c.Base<FishViewCrab>()
        .OptionalField("sbombTran", &FishViewBombCrab::sbombTran)
        .OptionalField("sbombEffectTran", &FishViewBombCrab::sbombEffectTran)
        .OptionalField("sbombAni", &FishViewBombCrab::sbombAni)
        .OptionalField("sbombEffectAni", &FishViewBombCrab::sbombEffectAni);
}

// The base of FishView1510, FishView1532 and FishView1535. FishView1542 describes the same eight
// names on its own, because its chain runs through FishViewNormal instead, so a change here
// doesn't carry over to it.
void FishViewVisitor::Describe(Class<FishViewVisitor>& c) {
    c.Base<FishView>()
        .OptionalField("exitAnimationTime", &FishViewVisitor::exitAnimationTime)
        .OptionalField("exitAnimationName", &FishViewVisitor::exitAnimationName)
        .OptionalField("enterAnimationName", &FishViewVisitor::enterAnimationName)
        .OptionalField("isExit", &FishViewVisitor::isExit)
        .OptionalField("isFreeze", &FishViewVisitor::isFreeze)
        .OptionalField("waveTime", &FishViewVisitor::waveTime)
        .OptionalField("exitTime", &FishViewVisitor::exitTime)
        .OptionalField("timer", &FishViewVisitor::timer);
}

// The base of FishViewNormal as well as of several numbered views, so these three fields also
// reach FishView1538 and FishView1542, two steps further down.
void FishViewTimed::Describe(Class<FishViewTimed>& c) {
    c.Base<FishView>()
        .OptionalField("animIndex", &FishViewTimed::animIndex)
        .OptionalField("serverTimeElapse", &FishViewTimed::serverTimeElapse)
        .OptionalField("fishEnterTime", &FishViewTimed::fishEnterTime);
}

// The base of FishViewGoldGod and FishView1512. FishView1525 has a panelText, value and maxValue
// too, but describes them itself, as it derives from FishViewTimed.
void FishViewGrowing::Describe(Class<FishViewGrowing>& c) {
    c.Base<FishView>()
        .OptionalField("somkeEffect", &FishViewGrowing::somkeEffect)
        .OptionalField("hurtEffect", &FishViewGrowing::hurtEffect)
        .OptionalField("bodyEffects", &FishViewGrowing::bodyEffects)
        .OptionalField("level", &FishViewGrowing::level)
        .OptionalField("value", &FishViewGrowing::value)
        .OptionalField("maxValue", &FishViewGrowing::maxValue)
        .OptionalField("panelRenderer", &FishViewGrowing::panelRenderer)
        .OptionalField("sprites", &FishViewGrowing::sprites)
        .OptionalField("panelText", &FishViewGrowing::panelText);
}

// A plain record without a base, registered under its own type next to the views.
void FishViewNormal::FishAction::Describe(Class<FishAction>& c) {
    c.OptionalField("time", &FishAction::time).OptionalField("action", &FishAction::action);
}

// Stands between FishViewTimed and FishView1538 or FishView1542: both get the model and actions
// from here and the timing fields from one step above.
void FishViewNormal::Describe(Class<FishViewNormal>& c) {
    c.Base<FishViewTimed>()
        .OptionalField("model", &FishViewNormal::model)
        .OptionalField("actions", &FishViewNormal::actions);
}

// Adds to the level, value and panel fields that FishViewGrowing already describes, so those
// aren't listed again.
void FishViewGoldGod::Describe(Class<FishViewGoldGod>& c) {
    c.Base<FishViewGrowing>()
        .OptionalField("bodyRenderers", &FishViewGoldGod::bodyRenderers)
        .OptionalField("panel", &FishViewGoldGod::panel);
}

void FishView1409::Describe(Class<FishView1409>& c) {
    c.Base<FishView>()
        .OptionalField("fishEff", &FishView1409::fishEff)
        .OptionalField("saoguang", &FishView1409::saoguang);
}

void FishView1410::Describe(Class<FishView1410>& c) {
    c.Base<FishView>().OptionalField("FishPlateGo", &FishView1410::FishPlateGo);
}

void FishView1505::Describe(Class<FishView1505>& c) {
    c.Base<FishView>()
        .OptionalField("lightTran", &FishView1505::lightTran)
        .OptionalField("rootTran", &FishView1505::rootTran);
}

// Several views describe an effectAnimator, each for itself, since FishView has none: a change to
// one of them leaves the others as they are.
void FishView1508::Describe(Class<FishView1508>& c) {
    c.Base<FishView>().OptionalField("effectAnimator", &FishView1508::effectAnimator);
}

// The enter and exit fields come from FishViewVisitor, whose timer is a separate field from the
// wait_timer here.
void FishView1510::Describe(Class<FishView1510>& c) {
    c.Base<FishViewVisitor>()
        .OptionalField("wait_timer", &FishView1510::wait_timer)
        .OptionalField("fireEffectBone", &FishView1510::fireEffectBone)
        .OptionalField("hurtEffectGo", &FishView1510::hurtEffectGo);
}

// Its value, maxValue and panelText are those of FishViewGrowing; only the extra objects and their
// animator are named here.
void FishView1512::Describe(Class<FishView1512>& c) {
    c.Base<FishViewGrowing>()
        .OptionalField("yuanbaoGo", &FishView1512::yuanbaoGo)
        .OptionalField("yuruyiGo", &FishView1512::yuruyiGo)
        .OptionalField("caishendaoGo", &FishView1512::caishendaoGo)
        .OptionalField("dieRootGo", &FishView1512::dieRootGo)
        .OptionalField("caishendaoAnimator", &FishView1512::caishendaoAnimator);
}

// Unlike FishView1512 it isn't a FishViewGrowing, so it has to describe its panel's text and
// values itself, beside the timing fields of FishViewTimed.
void FishView1525::Describe(Class<FishView1525>& c) {
    c.Base<FishViewTimed>()
        .OptionalField("panelText", &FishView1525::panelText)
        .OptionalField("value", &FishView1525::value)
        .OptionalField("maxValue", &FishView1525::maxValue)
        .OptionalField("panel", &FishView1525::panel);
}

void FishView1530::Describe(Class<FishView1530>& c) {
    c.Base<FishView>()
        .OptionalField("effectAnimator", &FishView1530::effectAnimator)
        .OptionalField("smallFishes", &FishView1530::smallFishes)
        .OptionalField("smallFishEffects", &FishView1530::smallFishEffects);
}

// FishView describes a pathId too, read-only, so the name occurs twice along this chain, here as
// an optional field.
void FishView1531::Describe(Class<FishView1531>& c) {
    c.Base<FishView>()
        .OptionalField("effectAnimator", &FishView1531::effectAnimator)
        .OptionalField("pathId", &FishView1531::pathId);
}

// Shares effectAnimator, isHitState and model with FishView1535 by name only. Their common base,
// FishViewVisitor, has none of them, so each class describes its own.
void FishView1532::Describe(Class<FishView1532>& c) {
    c.Base<FishViewVisitor>()
        .OptionalField("effectAnimator", &FishView1532::effectAnimator)
        .OptionalField("isHitState", &FishView1532::isHitState)
        .OptionalField("model", &FishView1532::model)
        .OptionalField("whirlPool", &FishView1532::whirlPool);
}

void FishView1533::Describe(Class<FishView1533>& c) {
    c.Base<FishView>()
        .OptionalField("effectAnimator1", &FishView1533::effectAnimator1)
        .OptionalField("effectAnimator2", &FishView1533::effectAnimator2)
        .OptionalField("effectAnimator3", &FishView1533::effectAnimator3)
        .OptionalField("cameraAnimator", &FishView1533::cameraAnimator);
}

// The four motion timers are separate fields rather than a list, so a fifth would need a line of
// its own here.
void FishView1535::Describe(Class<FishView1535>& c) {
    c.Base<FishViewVisitor>()
        .OptionalField("effectAnimator", &FishView1535::effectAnimator)
        .OptionalField("isHitState", &FishView1535::isHitState)
        .OptionalField("model", &FishView1535::model)
        .OptionalField("motion_timer_1", &FishView1535::motion_timer_1)
        .OptionalField("motion_timer_2", &FishView1535::motion_timer_2)
        .OptionalField("motion_timer_3", &FishView1535::motion_timer_3)
        .OptionalField("motion_timer_4", &FishView1535::motion_timer_4);
}

void FishView1536::Describe(Class<FishView1536>& c) {
    c.Base<FishViewTimed>()
        .OptionalField("shackles", &FishView1536::shackles)
        .OptionalField("adapter", &FishView1536::adapter)
        .OptionalField("furyMat1", &FishView1536::furyMat1)
        .OptionalField("furyMat2", &FishView1536::furyMat2)
        .OptionalField("normalMat", &FishView1536::normalMat)
        .OptionalField("effectAnimator", &FishView1536::effectAnimator);
}

// Takes the model but not the actions of a FishViewNormal, and so derives from FishViewTimed
// directly.
void FishView1539::Describe(Class<FishView1539>& c) {
    c.Base<FishViewTimed>().OptionalField("model", &FishView1539::model);
}

// Like FishAction a record without a base, nested in the view that uses its name and registered
// just before that view.
void FishView1542::Effects::Describe(Class<Effects>& c) {
    c.OptionalField("lasers", &Effects::lasers)
        .OptionalField("lasers_end", &Effects::lasers_end)
        .OptionalField("selfEffects", &Effects::selfEffects);
}

// The fields from isFreeze to timer repeat those of FishViewVisitor, which isn't among its bases.
// The model, the actions and the timing fields come down from FishViewNormal and FishViewTimed.
void FishView1542::Describe(Class<FishView1542>& c) {
    c.Base<FishViewNormal>()
        .OptionalField("effectAnimator", &FishView1542::effectAnimator)
        .OptionalField("isFreeze", &FishView1542::isFreeze)
        .OptionalField("isExit", &FishView1542::isExit)
        .OptionalField("exitAnimationTime", &FishView1542::exitAnimationTime)
        .OptionalField("exitAnimationName", &FishView1542::exitAnimationName)
        .OptionalField("enterAnimationName", &FishView1542::enterAnimationName)
        .OptionalField("waveTime", &FishView1542::waveTime)
        .OptionalField("exitTime", &FishView1542::exitTime)
        .OptionalField("timer", &FishView1542::timer)
        .OptionalField("colorIndex", &FishView1542::colorIndex)
        .OptionalField("mats", &FishView1542::mats)
        .OptionalField("fishAnchors", &FishView1542::fishAnchors)
        .OptionalField("fishRoots", &FishView1542::fishRoots)
        .OptionalField("Shots", &FishView1542::Shots)
        .OptionalField("fishColliders1", &FishView1542::fishColliders1)
        .OptionalField("fishColliders2", &FishView1542::fishColliders2)
        .OptionalField("fishGoldExplodeNodes1", &FishView1542::fishGoldExplodeNodes1)
        .OptionalField("fishGoldExplodeNodes2", &FishView1542::fishGoldExplodeNodes2)
        .OptionalField("effects", &FishView1542::effects);
}

// A class with fields of its own belongs in the Register list at the end. Put into RegisterAs, it
// would be registered with its base alone and its Describe would not be used.
void RegisterSpecialFishViews() {
    // The first type is the base and the others are the views registered with it, from left to
    // right. FishViewCG is among them and serves as a base itself further down.
    RegisterAs<FishView, FishViewCG, FishView1501, FishView1502, FishView1503, FishView1509, FishView1601>();
    RegisterAs<FishViewWhale, FishView1115, FishView1206>();
    RegisterAs<FishViewDrillCrab, FishView1401, FishView1406>();
    RegisterAs<FishViewBombCrab, FishView1402, FishView1407>();
    RegisterAs<FishViewCrab, FishView1403, FishView1408>();
    RegisterAs<FishViewTimed, FishView1526, FishView1528>();
    // Comes after the line that registers FishViewCG. As that class adds only a name, FishView1537
    // ends up with the fields of FishView.
    RegisterAs<FishViewCG, FishView1537>();
    RegisterAs<FishViewNormal, FishView1538>();
    // Each class here brings its own Describe, which names its base, so views with different bases
    // can share one list.
    Register<FishViewNormal::FishAction, FishViewGoldGod, FishView1409, FishView1410, FishView1505, FishView1508,
             FishView1510, FishView1512, FishView1525, FishView1530, FishView1531, FishView1532, FishView1533,
             FishView1535, FishView1536, FishView1539, FishView1542::Effects, FishView1542>();
}

}  // namespace Fish
