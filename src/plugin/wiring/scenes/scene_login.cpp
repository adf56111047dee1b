/*
 * Opens the login screen: records the current scene, makes its node the UI canvas, loads the login
 * popup, starts the music and reports the entry.
 */
#include "plugin/wiring/scenes/scene_login.h"

#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/global.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"

namespace Fish {

void SceneLogin::OnStart() {
    Global::currentScene = SCENE_LOGIN;
    UI::canvas = GetNode();
    UIPopup::Load("ui_login", "login", true);
    Audio::PlayMusic("bg_lobby");
    BI::ReportBi(BIEvents::ENTER_LOGIN_SCENE);
}

}  // namespace Fish
