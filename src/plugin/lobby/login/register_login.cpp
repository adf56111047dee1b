/*
 * Registers the components of the login screen, its account panel, the start view, the web pages
 * and the authentication windows with the scene registry; a new component of theirs has to be
 * added to one of these lists.
 */
#include "plugin/lobby/login/register_login.h"

#include "engine/scene/registry.h"
#include "plugin/lobby/login/account_views.h"
#include "plugin/lobby/login/auth_limit.h"
#include "plugin/lobby/login/login_buttons.h"
#include "plugin/lobby/login/login_methods.h"
#include "plugin/lobby/login/login_ui.h"
#include "plugin/lobby/login/start_view.h"

namespace Fish {

void RegisterLogin() {
    Register<LoginUI, LoginButtons, LoginTypes, LoginPanel>();
    Register<LoginByPassword, LoginByVcode, LoginByShanyan, LoginConnectting>();
    Register<ChoiceAccountItem, ChoiceAccount, AccountUpgrade, ResetPassword>();
    Register<StartView, WebPage, Legal>();
    Register<AuthLimit, AuthLimitGate, Authentication>();
}

}  // namespace Fish
