/*
 * Runs two lobby prompts, one for an application update and one for a failed payment. Each answer
 * to the update prompt calls the follow-up its opener stored, if there is one, and then removes
 * the prompt.
 */
#include "plugin/lobby/popups/update_view.h"

#include "engine/base/open_url.h"
#include "engine/scene/registry.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/player/me.h"

namespace Fish {

void UpdateView::Describe(Class<UpdateView>& c) {
    c.Base<WindowBase>()
        .Field("closeBtn", &UpdateView::closeBtn)
        .RuntimeField("isForce", &UpdateView::isForce)
        .RuntimeField("updateUrl", &UpdateView::updateUrl)
        .Method("OnBtnUpdate", &UpdateView::OnBtnUpdate)
        .Method("OnBtnClose", &UpdateView::OnBtnClose);
}

// A forced update hides the close button, so OnBtnClose, and with it gotoLogin, is out of reach
// from there.
void UpdateView::OnShown() { closeBtn->SetActive(!isForce); }

// The store's address comes from the server: OpenUrl takes only web and store addresses.
void UpdateView::OnBtnUpdate() {
    // Calling an empty std::function throws, hence the test.
    if (gotoUpdate) gotoUpdate();
    if (!updateUrl.empty()) OpenUrl(updateUrl);
    Destroy(GetNode());
}

void UpdateView::OnBtnClose() {
    if (gotoLogin) gotoLogin();
    Destroy(GetNode());
}

void PayFailedView::Describe(Class<PayFailedView>& c) {
    c.Base<WindowBase>()
        .Method("OnBtnService", &PayFailedView::OnBtnService)
        .Method("OnBtnOk", &PayFailedView::OnBtnOk);
}

void PayFailedView::OnBtnService() {
    CloseWindow();
    LobbyContext::Inst()->showElva("0", Me::vipLevel);
}

}  // namespace Fish
