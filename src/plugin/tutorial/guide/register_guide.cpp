/*
 * Makes the guide's component classes known to the scene registry in five groups, then sets up the
 * guide's handlers, all from one call.
 */
#include "engine/scene/registry.h"
#include "plugin/tutorial/guide/guide_end.h"
#include "plugin/tutorial/guide/guide_first_steps.h"
#include "plugin/tutorial/guide/guide_fish_steps.h"
#include "plugin/tutorial/guide/guide_manager.h"
#include "plugin/tutorial/guide/guide_masks.h"
#include "plugin/tutorial/guide/guide_root.h"
#include "plugin/tutorial/guide/guide_steps.h"

namespace Fish {

// This declaration has to match the function's definition in name, parameters and namespace, or
// the call at the end of RegisterGuide doesn't link.
void InitGuideHandlers();

void RegisterGuide() {
    Register<GuideManager, GuideGetInfo, GuideRoot, GuideHand, GuidePostEvent, GuidePostEventCommon, GuideClickButton,
             GuideClickLock, GuideTest, GuideCircleMask, GuideRectMask, GuideBase, RectGuide>();
    // GuideStepBase stands with the steps because each of them names it as its base in Describe. A
    // step added with the FISH_GUIDE_STEP macro isn't registered by that alone; it needs its name
    // in this list too.
    Register<GuideStepBase, GuideStepShowGift, GuideStepShowBattery, GuideStepMyPos, GuideStepClickFire,
             GuideStepWeaponUpGrade, GuideStepGoldFishEnter, GuideStepGoldFishLock, GuideStepHammerEnter,
             GuideStepHammerFreeze, GuideStepHammerLock, GuideStepBossEnter, GuideStepBossLock, GuideStepGuideFinish>();
    Register<GuideGift, GuideShowBtttery, GuideMyPosition, GuideFire, GuideUIRoot, GuideWeaponUpgrade, GuidePlayerTips,
             GuideFixedCannoPosition>();
    Register<ForceGuideEnd, ForceGuideSkip, GuideDestroyWhenSkip, GuideSkip>();
    Register<GuideGoldFishEnter, GuideHammerEnter, GuideBossEnter, GuideSpecialFishLock, GuideGoldFishLock, GuideHammer,
             GuideBoss, GuideBossPayout>();
    InitGuideHandlers();
}

}  // namespace Fish
