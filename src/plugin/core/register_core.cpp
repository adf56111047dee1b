/*
 * Sets up the core layer in one call: it registers the component and service types group by group,
 * then the actions, then a loader for one kind of asset, and reads the settings last. A type that
 * scripts or templates are to find by name has to be in one of these lists or be registered
 * elsewhere.
 */
#include "plugin/core/register_core.h"

#include "engine/assets/assets.h"
#include "plugin/core/actions/g_action_manager.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/audio/audio_sample.h"
#include "plugin/core/audio/event_map.h"
#include "plugin/core/fps.h"
#include "plugin/core/global.h"
#include "plugin/core/input/back_key.h"
#include "plugin/core/input/touch_engine.h"
#include "plugin/core/player/game_sound.h"
#include "plugin/core/ui/adapter.h"
#include "plugin/core/ui/common_count.h"
#include "plugin/core/ui/common_tips.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/sorting_node.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/core/widgets/control_widgets.h"
#include "plugin/core/widgets/list_widgets.h"
#include "plugin/core/widgets/roll_widgets.h"
#include "plugin/core/widgets/touch_widgets.h"

namespace Fish {

void RegisterCore() {
    // `Register` takes the types as template arguments, so a new core class needs its header
    // included above as well as its place in a list.
    Register<Global, FPS, GameSound, Asset, Utils, BI, Position, BackKey, TouchEngine>();
    Register<Audio, AudioSample, AudioEvents, PlaySoundOnEnable, EventParam, FmodSoundStudioEmitter, FmodSound3D>();
    Register<UI, Adapter, FullScreenImage, UISpineAdapt, UISpineAdaptLoading, SortingNode, ParticleMask>();
    Register<UIPopup, UIPopupProperty, PopUpQueue, WindowBase>();
    Register<MessageBox, MessageTip, MessageTip2, CommonTips, CommonTipsPointer, CommonCount>();
    Register<UIScrollView, UIScrollRect, UIGrid, UIRollNumber, UIRollPool, RollText>();
    Register<UITouchEffect, ButtonEffect, UITouchZoom, UITouchClose>();
    Register<UIToggleGroup, UIToggleGroupFnt, UISlider, SliderHandlerUp, DropdownExtend>();
    RegisterActions();

    // Ties the file extension to its parser, so an asset ending in ".eventmap" is read by
    // `FmodEventMapScriptable::Parse`.
    Assets::AddLoader<FmodEventMapScriptable>({".eventmap"}, &FmodEventMapScriptable::Parse);
    Global::LoadSettings();
}

}  // namespace Fish
