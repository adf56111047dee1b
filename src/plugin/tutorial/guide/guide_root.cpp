/*
 * Drives the overlay of the forced tutorial, the tap hand and the small click components around
 * them. SetDataById lays a step out and schedules its start event; OnClickArena hides the overlay,
 * records the step and sends its click event, and listeners to those two events do the step's own
 * work. Overlay, skip button and hand share their flags and the step table through GuideManager.
 * Both events are looked up by curGuideId at the moment they are sent, so that field decides which
 * step speaks.
 */
#include "plugin/tutorial/guide/guide_root.h"

#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/tutorial/guide/guide_manager.h"

namespace Fish {
namespace {

constexpr float kFirstStepDelay = 0.1f;
constexpr float kHandMoveSeconds = 0.5f, kHandRestSeconds = 0.1f;
/// How far, in screen pixels squared, a press may wander before the hand stops following it.
constexpr float kHandSlackSquared = 100;

GuideManager& Manager() { return *GuideManager::inst(); }

}  // namespace

void GuideRoot::Describe(Class<GuideRoot>& c) {
    c.Field("anchor", &GuideRoot::anchor)
        .Field("fingerObj", &GuideRoot::fingerObj)
        .Field("dialogBgSprite", &GuideRoot::dialogBgSprite)
        .Field("dialogText", &GuideRoot::dialogText)
        .Field("bg", &GuideRoot::bg)
        .Field("maskContainer", &GuideRoot::maskContainer)
        .Field("btnSkip", &GuideRoot::btnSkip)
        .Field("cloneContainer", &GuideRoot::cloneContainer)
        .Field("clickArea", &GuideRoot::clickArea)
        .Field("arrow", &GuideRoot::arrow)
        .Field("scriptObj", &GuideRoot::scriptObj)
        .Field("maxWait", &GuideRoot::maxWait)
        .RuntimeField("curGuideId", &GuideRoot::curGuideId)
        .RuntimeField("curCloneGameObj", &GuideRoot::curCloneGameObj)
        .RuntimeField("curDuration", &GuideRoot::curDuration)
        .StaticProperty("Instance", &GuideRoot::Instance)
        .Method("SetDataById", &GuideRoot::SetDataById)
        .Method("ShowGuideById", &GuideRoot::ShowGuideById)
        .Method("Hide", &GuideRoot::Hide)
        .Method("OnClickArena", &GuideRoot::OnClickArena)
        .Method("SetArrowState", &GuideRoot::SetArrowState)
        .Method("OnBtnSkip", &GuideRoot::OnBtnSkip)
        .Method("OnSkipButtonTouch", &GuideRoot::OnSkipButtonTouch);
}

// Paired with OnDisable on the same handler, so that a disabled overlay no longer hears the skip
// event.
void GuideRoot::OnEnable() {
    EventCenter::Listen(Events::EVT_ON_SKIP_FORCE_GUIDE, {this, &GuideRoot::OnSkipForceGuide});
}

void GuideRoot::OnDisable() {
    EventCenter::Ignore(Events::EVT_ON_SKIP_FORCE_GUIDE, {this, &GuideRoot::OnSkipForceGuide});
}

void GuideRoot::OnDestroy() { Manager().ClearDict(); }

void GuideRoot::OnStart() { Schedule::After(kFirstStepDelay, {this, &GuideRoot::ShowFirstStep}); }

void GuideRoot::ShowFirstStep() {
    Manager().Report(BIEvents::FORCE_GUIDE_ENTER_GUIDE_SCENE);
    Manager().CheckGuideStep("GuideRoot");
}

void GuideRoot::SetDataById(int stepId) {
    // The last step's copy goes before the lookup, so an id the manager does not know leaves no
    // copy hanging over the scene; the overlay is then just hidden.
    if (curCloneGameObj) Destroy(curCloneGameObj);
    curCloneGameObj = nullptr;
    btnSkip->SetActive(false);
    curGuideId = stepId;
    const GuideInfo* info = Manager().GetGuideInfo(stepId);
    if (!info) return Hide();

    anchor->SetActive(true);
    bg->GetNode()->SetActive(info->isShowBG);
    if (info->isShowText) {
        dialogText->GetNode()->SetActive(true);
        dialogText->text = Config::Str(info->guideText);
    }
    dialogBgSprite->GetNode()->SetActive(info->isShowText);
    // A step without a node falls back to the world origin, and the finger is put there if it is
    // shown.
    const Vec3 target = info->trans ? info->trans->WorldPosition() : Vec3{};
    fingerObj->SetActive(info->showFinger);
    if (info->showFinger) fingerObj->SetWorldPosition(target);
    // Here the lifted copy is the highlight rather than a hole, so the dim layer loses its
    // material and the masks go off. A step of another type leaves both as they are.
    if (info->showType == ShowType::Clone) {
        if (info->trans) CloneHighlighted(info->trans);
        bg->material = nullptr;
        maskContainer->SetActive(false);
    }
    // FireStartEvent reads curGuideId when it fires, so a timer left from the last step would send
    // this step's event too early. If a step with a delay of 2 is replaced after 1, only the new
    // timer runs.
    Schedule::Cancel({this, &GuideRoot::FireStartEvent});
    Schedule::After(info->delayTime, {this, &GuideRoot::FireStartEvent});
}

// The copy lies exactly over its node, and the click area exactly over the copy.
void GuideRoot::CloneHighlighted(const Ref<Node>& node) {
    const Ref<Node> copy = node->Clone(cloneContainer);
    // With both anchors at one point the size set next does not depend on the container. The world
    // position comes last, as the settings before it can shift the node.
    copy->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    copy->SetSize(node->Size());
    copy->SetLocalScale(node->LocalScale());
    copy->SetLocalRotation(node->LocalRotation());
    copy->SetWorldPosition(node->WorldPosition());
    copy->SetActive(true);
    curCloneGameObj = copy;
    clickArea->SetActive(true);
    // Anchors and pivot are matched first, because size and position are read against them; with
    // another pivot the same position would put the area beside the copy.
    clickArea->SetAnchors(copy->AnchorMin(), copy->AnchorMax());
    clickArea->SetPivot(copy->Pivot());
    clickArea->SetSize(copy->Size());
    clickArea->SetWorldPosition(copy->WorldPosition());
}

void GuideRoot::FireStartEvent() {
    const auto found = Manager().guideInfoDict.find(curGuideId);
    // A step with no start event stays silent, while OnClickArena sends the click event as it
    // stands.
    if (found == Manager().guideInfoDict.end() || found->second.startEvent.empty()) return;
    EventCenter::Trigger(Events::EVT_ON_SHOW_GUIDE_START, found->second.startEvent);
}

void GuideRoot::Hide() { anchor->SetActive(false); }

void GuideRoot::OnClickArena() {
    // Hidden before the event goes out: a listener may show the next step at once, and hiding
    // afterwards would close that one.
    Hide();
    // Recorded before the event, so that a listener asking the manager finds this step already
    // set.
    Manager().guideStepId = curGuideId;
    const auto found = Manager().guideInfoDict.find(curGuideId);
    if (found != Manager().guideInfoDict.end())
        EventCenter::Trigger(Events::EVT_ON_SHOW_GUIDE_CLICK, found->second.clickEvent);
}

void GuideRoot::SetArrowState(bool shown) { arrow->SetActive(shown); }

// The count runs for the scene's whole life; only a new press starts it again.
void GuideRoot::OnUpdate() {
    // While the skip is not allowed the count stands still but is not cleared: 5 seconds counted
    // are still 5 when it is allowed again.
    if (!Manager().isShowSkipButton) {
        if (btnSkip->IsActiveSelf()) btnSkip->SetActive(false);
        return;
    }
    curDuration += FrameClock::Delta();
    if (Input::PointerWentDown()) curDuration = 0;
    // A press clears the count but does not take back a button already shown. SetDataById hides
    // the button and leaves the count alone, so past maxWait it returns on the next update.
    if (curDuration > maxWait) btnSkip->SetActive(true);
}

void GuideRoot::OnBtnSkip() {
    Manager().Report(BIEvents::FORCE_GUIDE_CLICK_GUIDE_SKIPBTN);
    UIPopup::Load("ui_guide", "force_guide_skip", false);
    // Comes back to this overlay through the listener set in OnEnable, which hides it.
    EventCenter::Trigger(Events::EVT_ON_SKIP_FORCE_GUIDE);
}

// Any value other than 0 gives the touches back to the hand. The flag sits in the manager because
// GuideHand reads it there.
void GuideRoot::OnSkipButtonTouch(int touchEvent) { Manager().isIgnoreCheckHand = touchEvent == 0; }

void GuideRoot::OnSkipForceGuide() { Hide(); }

void GuideHand::Describe(Class<GuideHand>& c) {
    c.OptionalField("target", &GuideHand::target)
        .Field("targetRadius", &GuideHand::targetRadius)
        .Field("hand", &GuideHand::hand)
        .Field("isNeedForceClick", &GuideHand::isNeedForceClick)
        .RuntimeField("touchBeginPos", &GuideHand::touchBeginPos)
        .RuntimeField("isMouseDown", &GuideHand::isMouseDown);
}

void GuideHand::OnStart() {
    // As a child of this node's parent, the hand is placed in the same local space that
    // OnLateUpdate converts the pointer to.
    hand->SetParent(GetNode()->Parent(), Keep::World);
    hand->SetLocalRotation({});
}

void GuideHand::OnLateUpdate() {
    if (!isNeedForceClick || Manager().isIgnoreCheckHand || !target) return;
    if (!Input::PointerHeld()) {
        isMouseDown = false;
        return;
    }
    const Vec2 pointer = Input::PointerPosition();
    // The first frame of a press fixes the point that wander is measured from.
    if (!isMouseDown) {
        isMouseDown = true;
        touchBeginPos = pointer;
    }
    const Vec2 wander = pointer - touchBeginPos;
    // The limit is 10 pixels, squared to save a root: a wander of (6, 8) gives 100 and still
    // counts, (7, 8) gives 113 and does not.
    if (wander.x * wander.x + wander.y * wander.y > kHandSlackSquared) return;
    const Ref<Node> parent = GetNode()->Parent();
    const Vec2 at = Canvas::ScreenToLocal(parent, pointer);
    hand->SetLocalPosition({at.x, at.y, 0});
    // Read as a local position, so the target has to share this node's parent for the hand to
    // arrive on it.
    const Vec3 goal = target->LocalPosition();
    const Vec2 away = Vec2{goal.x, goal.y} - at;
    // Measured in the parent's units, not in pixels. With the default radius of 20, a press (12,
    // 16) away gives 400 and still counts as on the target.
    if (away.x * away.x + away.y * away.y <= targetRadius * targetRadius) return;
    // This runs on each frame of a press held in place, putting the hand back under the pointer
    // and starting the slide over. Stopping first keeps the slides from piling up; the last one
    // plays out once the press ends or wanders off.
    StopAllActions(hand);
    RunAction(hand, GAction::Sequence(GAction::Show(), GAction::MoveTo(kHandMoveSeconds, goal),
                                      GAction::DelayTime(kHandRestSeconds), GAction::Hide()));
}

void PassClickThrough(const PointerEvent& event, const Ref<Node>& passer) {
    for (const Ref<Node>& node : Pointer::HitAll(event.position)) {
        // Both are skipped because they can differ: the event is passed on unchanged, so hit still
        // names the first node struck. If A passes a click to B and B passes it on, B's round
        // leaves out A as hit and itself as passer, and the two do not call each other forever.
        if (node == event.hit || node == passer) continue;
        Pointer::Send<ClickHandler>(node, &ClickHandler::OnPointerClick, event);
    }
}

void GuidePostEvent::OnPointerClick(const PointerEvent& event) {
    // Writes one log line for each other node struck and calls no handler, so the click ends here.
    for (const Ref<Node>& node : Pointer::HitAll(event.position))
        if (node != event.hit) Log::Info("GuidePostEvent");
}

void GuidePostEventCommon::OnPointerClick(const PointerEvent& event) { PassClickThrough(event, GetNode()); }

void GuideClickButton::Describe(Class<GuideClickButton>& c) {
    c.Field("OnDownHandler", &GuideClickButton::OnDownHandler)
        .Field("OnUpHandler", &GuideClickButton::OnUpHandler)
        .Field("OnExitHandler", &GuideClickButton::OnExitHandler);
}

void GuideTest::OnStart() { Manager().CheckGuideStep("GuideTest"); }

}  // namespace Fish
