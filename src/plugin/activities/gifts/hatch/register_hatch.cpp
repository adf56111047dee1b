/*
 * Hands the types of the hatch activity to the scene registry through one function, RegisterHatch.
 * The types are passed as template arguments alone, so a new one needs its header included above
 * and its name added to one of the lists.
 */
#include "engine/scene/registry.h"
#include "plugin/activities/gifts/hatch/hatch.h"
#include "plugin/activities/gifts/hatch/hatch_book.h"
#include "plugin/activities/gifts/hatch/hatch_open.h"
#include "plugin/activities/gifts/hatch/hatch_synthesis.h"
#include "plugin/activities/gifts/hatch/hatch_window.h"

namespace Fish {

void RegisterHatch() {
    Register<Hatch, HatchView, HatchMain, HatchTab, HatchPositionItem, HatchBuyTip, HatchEggItem, HatchEggItemView>();
    Register<HatchItemDrag, HatchSelectEgg, HatchForwardCarema>();
    Register<HatchSynthesize, HatchSynthesBigEgg, HatchQuickSynthesize, HatchSynthesizeResult>();
    Register<HatchOpenEggLottery, HatchOpenEggLotteryEffect, HatchOpenEggCommon, HatchOpenEgg, HatchRewardPie>();
    Register<HatchDropCrystal, HatchDropDiamond, HatchDropLaser, HatchDropEgg, HatchDropSingle, HatchMystical>();
    Register<HatchBook, HatchBookItem, HatchBookEggTip, HatchTaskItem, HatchDes, HatchGuide>();
}

}  // namespace Fish
