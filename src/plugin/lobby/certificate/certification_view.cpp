/*
 * Decides which verification step a player sees next and opens it, as a window of this program or
 * through the platform SDK. Requests arrive as events, heard only while the component is enabled,
 * or through CheckCertification. They meet in ShowCertificationView, where viewType holds the step
 * in progress and -1 means none. When a step ends, OnDestroyed or one of the one-click handlers
 * frees viewType and may lead on to the next step.
 */
#include "engine/scene/registry.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/lobby/certificate/certification.h"
#include "plugin/net/requests/sign_in_requests.h"
#include "plugin/sdk/sdk_interface.h"

namespace Fish {

void CertificationView::Describe(Class<CertificationView>& c) {
    c.Method("CheckCertification", &CertificationView::CheckCertification)
        .Method("ShowCertificationView", &CertificationView::ShowCertificationView);
}

void CertificationView::OnEnable() { Listen(true); }
void CertificationView::OnDisable() { Listen(false); }

// Adding and removing run through this one list, so the two cannot drift apart. The callbacks are
// built anew on each call, hence both directions must build them from the same object and handler.
void CertificationView::Listen(bool on) {
    const auto hear = [on](std::string_view name, const DynamicCallback& listener) {
        on ? EventCenter::Listen(name, listener) : EventCenter::Ignore(name, listener);
    };
    const auto plain = [&](std::string_view name, void (CertificationView::*handler)()) {
        hear(name, ToDynamic(Callback<>{this, handler}));
    };
    // A second argument of "certification_open" is ignored.
    hear(Events::EVT_CERTIFICATION_OPEN.name, DynamicCallback{this, &CertificationView::OnOpen});
    plain(Events::EVT_CERTIFICATION_CLOSE.name, &CertificationView::OnClose);
    hear(Events::EVT_CERTIFICATION_DESTROY.name, ToDynamic(Callback<int>{this, &CertificationView::OnDestroyed}));
    hear(Events::EVT_CERTIFICATION_TIP.name, ToDynamic(Callback<int>{this, &CertificationView::OnTip}));
    plain(Events::MSG_SHANYAN_BIND_FAILED.name, &CertificationView::OnOneClickFailed);
    plain(Events::MSG_BIND_PHONE_LOGIN_FAILED.name, &CertificationView::OnOneClickFailed);
    plain(Events::MSG_BIND_PHONE_LOGIN_SUCESS.name, &CertificationView::OnOneClickBound);
}

bool CertificationView::GuestMustBind() {
    // All three must hold: guest accounts are disabled, userType is 0 and no phone is bound yet.
    return Certificate::disableGuestAccount && Me::userType == 0 && !Certificate::isBindPhone;
}

void CertificationView::CheckCertification() {
    if (!Global::verified) return ShowCertificationView(Certification::kIdentityStep);
    // For a verified player isAudit decides: when set, only a guest who must bind sees anything;
    // otherwise the adult limit tip appears.
    if (Certificate::isAudit) {
        if (GuestMustBind()) ShowCertificationView(Certification::kPhoneStep);
        return;
    }
    if (const Ref<CertificationTip> tip = UIPopup::Load<CertificationTip>("ui_certification", "auth_limit_tip1"))
        tip->ShowAdultLimit();
}

void CertificationView::ShowCertificationView(int type) {
    // An identity check by another provider leaves before viewType is touched, so it neither waits
    // for an open step nor blocks a later one.
    if (type == Certification::kIdentityStep && Global::realNameSdk != kOwnProvider)
        return Global::sdkInterface->showSDKAuthView(Global::realNameSdk);
    // One step at a time: a request that comes while another step is in progress is dropped, not
    // queued.
    if (viewType >= 0) return;
    viewType = type;
    // One-click binding has no window here, so viewType stays taken until a bound or failed event
    // frees it.
    if (type == kOneClickBinding) return Global::sdkInterface->shanyanBind();
    certView = UIPopup::Load<Certification>("ui_certification", "certification", false);
    if (certView)
        certView->ShowCertification(type);
    else
        viewType = -1;  // nothing is open, so a later request may try again
}

void CertificationView::OnOpen(const ValueList& args) {
    ShowCertificationView(static_cast<int>(args.at(0).AsInteger(INT32_MIN, INT32_MAX)));
}

void CertificationView::OnClose() {
    // Only the window goes here; viewType is released by OnDestroyed, on
    // EVT_CERTIFICATION_DESTROY.
    if (!certView) return;
    Destroy(certView->GetNode());
    certView = nullptr;
}

void CertificationView::OnDestroyed(int closedType) {
    // Must come first, since ShowCertificationView returns early while viewType is 0 or more. An
    // unverified player is then sent straight back to the identity step. A verified one who has
    // just closed that step, with isNeedBindNumber set and no phone bound, goes on to the phone
    // step.
    viewType = -1;
    if (!Global::verified) return ShowCertificationView(Certification::kIdentityStep);
    const bool mustBind = GuestMustBind() || (closedType == Certification::kIdentityStep &&
                                              Certificate::isNeedBindNumber && !Certificate::isBindPhone);
    if (mustBind) ShowCertificationView(Certification::kPhoneStep);
}

void CertificationView::OnTip(int kind) {
    // Checked before loading, so an unknown kind does not leave a window without a chosen panel.
    // The test needs kLoginLimit to stay the lowest kind and kAdultLimit the highest.
    if (kind < CertificationTip::kLoginLimit || kind > CertificationTip::kAdultLimit) return;
    const Ref<CertificationTip> tip = UIPopup::Load<CertificationTip>("ui_certification", "auth_limit_tip1");
    if (!tip) return;
    if (kind == CertificationTip::kLoginLimit) tip->ShowLoginLimit();
    if (kind == CertificationTip::kRechargeLimit) tip->ShowRechargeLimit();
    if (kind == CertificationTip::kAdultLimit) tip->ShowAdultLimit();
}

void CertificationView::OnOneClickFailed() {
    // The failed attempt still holds viewType; without this the fallback to typing a phone number
    // would be dropped.
    viewType = -1;
    ShowCertificationView(Certification::kPhoneStep);
}

void CertificationView::OnOneClickBound() {
    viewType = -1;
    Certificate::isBindPhone = true;
    NetSender::BindPhoneReward();
}

}  // namespace Fish
