/*
 * Handles two buttons: one opens support through LobbyMenu::ShowHelp, with the same conversation
 * flag as the menu's entry, the other shows Me::communicate as it stands when pressed.
 */
#include "plugin/lobby/menu/help_buttons.h"

#include "engine/scene/registry.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/lobby/menu/lobby_menu.h"

namespace Fish {

void BtnHelp::Describe(Class<BtnHelp>& c) { c.Method("OnBtnHelp", &BtnHelp::OnBtnHelp); }

void BtnHelp::OnBtnHelp() { LobbyMenu::ShowHelp(); }

void BtnAssistant::Describe(Class<BtnAssistant>& c) { c.Method("OnBtnAssistant", &BtnAssistant::OnBtnAssistant); }

void BtnAssistant::OnBtnAssistant() { MessageBox::Inst()->Show(Me::communicate); }

}  // namespace Fish
