#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "plugin/core/events/subscriptions.h"
#include "plugin/core/prelude.h"
#include "plugin/tutorial/guide/guide_manager.h"

namespace Fish {

/// Turns the overlay's two events of one step into the step's action on the tutorial's table. Every controller hears
/// every step's events and acts only on its own step's texts.
class GuideStepBase : public Component {
public:
    static void Describe(Class<GuideStepBase>& c);
    GuideStepBase();

    virtual void Init(const GuideInfo& info) { _info = info; }
    virtual void OnShowGuideStepStart(const std::string& text);
    virtual void OnShowGuideStepClick(const std::string& text);

    GuideInfo _info;

protected:
    // What the step does on its own texts. A step without a click action ignores its click text.
    virtual void Started() {}
    virtual void Clicked() {}

private:
    void Subscribe();
    void Unsubscribe() { events_.Clear(); }

    Subscriptions events_;
};

#define FISH_GUIDE_STEP(Name, ...)                                        \
    class Name : public GuideStepBase {                                   \
    public:                                                               \
        static void Describe(Class<Name>& c) { c.Base<GuideStepBase>(); } \
                                                                          \
    protected:                                                            \
        __VA_ARGS__                                                       \
    }

FISH_GUIDE_STEP(GuideStepShowGift, void Started() override;);
FISH_GUIDE_STEP(GuideStepShowBattery, void Started() override;);
FISH_GUIDE_STEP(GuideStepMyPos, void Started() override;);
FISH_GUIDE_STEP(GuideStepClickFire, void Started() override;);
FISH_GUIDE_STEP(GuideStepWeaponUpGrade, void Started() override;);
FISH_GUIDE_STEP(GuideStepGoldFishEnter, void Started() override;);
FISH_GUIDE_STEP(GuideStepGoldFishLock, void Started() override; void Clicked() override;);
FISH_GUIDE_STEP(GuideStepHammerEnter, void Started() override;);
FISH_GUIDE_STEP(GuideStepHammerFreeze, void Started() override; void Clicked() override;);
FISH_GUIDE_STEP(GuideStepHammerLock, void Started() override; void Clicked() override;);
FISH_GUIDE_STEP(GuideStepBossEnter, void Started() override;);
FISH_GUIDE_STEP(GuideStepBossLock, void Started() override; void Clicked() override;);
FISH_GUIDE_STEP(GuideStepGuideFinish, void Started() override;);

#undef FISH_GUIDE_STEP

/// Adds the controller of a step to the holder; none for an id that has none.
Ref<GuideStepBase> AddStepController(const Ref<Node>& holder, int stepId);

}  // namespace Fish
