#pragma once

#include <functional>
#include <string>

#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"

namespace Fish {

/// Offers the application's update that the store check found; a forced one cannot be declined.
class UpdateView : public WindowBase {
public:
    static void Describe(Class<UpdateView>& c);

    void OnBtnUpdate();
    void OnBtnClose();

    Ref<Node> closeBtn;
    bool isForce = false;
    std::string updateUrl;
    /// What the boot scene does next: check for the update again, or go on to the login.
    std::function<void()> gotoUpdate, gotoLogin;

private:
    // Before its first frame, so that a forced prompt never shows the button while it pops in.
    void OnStart() override { OnShown(); }
    void OnShown() override;
};

/// Says that a payment failed, and offers customer support.
class PayFailedView : public WindowBase {
public:
    static void Describe(Class<PayFailedView>& c);

    void OnBtnService();
    void OnBtnOk() { CloseWindow(); }
};

}  // namespace Fish
