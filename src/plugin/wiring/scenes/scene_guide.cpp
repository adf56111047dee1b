/*
 * Marks the guide as the current scene, opens the touch effect, and on destruction releases the
 * table and clears single mode.
 */
#include "plugin/wiring/scenes/scene_guide.h"

#include "plugin/battle/table/game.h"
#include "plugin/core/global.h"
#include "plugin/core/ui/ui_popup.h"

namespace Fish {

void SceneGuide::OnCreate() { Global::currentScene = SCENE_GUIDE; }

void SceneGuide::OnStart() { UIPopup::Load("ui_base", "touch_effect"); }

void SceneGuide::OnDestroy() {
    Game::Release();
    Game::isSingleMode = false;
}

}  // namespace Fish
