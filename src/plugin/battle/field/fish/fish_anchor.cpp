/*
 * Loads the lock, match and target marks of a fish's aim points and keeps them in place. Setting a
 * mark puts its anchor on one shared list, and a late-update pass over that list places and
 * rescales the marks, then drops the anchors that hold none. Clearing a mark just empties its
 * slot, so the anchor stays listed until the next pass. Flat marks hang under the fish with its
 * scale divided out; a perspective lock mark hangs under the battle view's lock root, at the
 * projected point.
 */
#include "plugin/battle/field/fish/fish_anchor.h"

#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "plugin/battle/field/battle_view.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui.h"

namespace Fish {
namespace {

constexpr float kHalfTurnSeconds = 3;
constexpr float kZoomFrom = 10, kZoomSeconds = 0.4f;
/// An action that never ends cannot run beside another; this many half turns outlast any fish.
constexpr int kZoomedHalfTurns = 100;
constexpr Vec2 kTargetMarkLift{0, 0.5f};

ActionPtr HalfTurn() { return GAction::RotateBy(kHalfTurnSeconds, 180); }

void Spin(const Ref<Node>& mark) { RunAction(mark->Child(0), GAction::RepeatForever(HalfTurn())); }

// The zoom works on the child, because `PlaceMarks` rewrites the scale of the mark itself. The 100
// half turns of 3 seconds each last 300 seconds.
void ZoomInAndSpin(const Ref<Node>& mark) {
    mark->Child(0)->SetLocalScale(Vec3::All(kZoomFrom));
    RunAction(mark->Child(0),
              GAction::Spawn(GAction::ScaleTo(kZoomSeconds, 1, 1, 1), GAction::Repeat(HalfTurn(), kZoomedHalfTurns)));
}

void Place(const Ref<Node>& mark, Vec3 worldPosition) {
    if (!mark) return;
    mark->SetWorldPosition(worldPosition);
    mark->SetWorldRotation({});
}

}  // namespace

Vec2 ProjectToView(Vec3 worldPoint) {
    if (!UI::perspectiveCamera) return worldPoint.xy();
    return Position::Screen2View(UI::perspectiveCamera->WorldToScreen(worldPoint).xy());
}

void FishAnchor::Describe(Class<FishAnchor>& c) {
    c.Field("zDepth", &FishAnchor::zDepth)
        .Field("isPerspective", &FishAnchor::isPerspective)
        .Field("isHide", &FishAnchor::isHide)
        .Method("ShowMark", &FishAnchor::ShowMark)
        .Method("HideMark", &FishAnchor::HideMark)
        .Method("GetLockMark", &FishAnchor::GetLockMark)
        .Method("SetPerspectivePostion", &FishAnchor::SetPerspectivePostion);
}

// A call while the mark is up changes nothing, so it does not zoom in again. A perspective anchor
// gets no mark without a battle view and camera, and its mark spins without the zoom.
void FishAnchor::SetLockMark(bool isAnim) {
    if (isHide || lockMark_) return;
    if (!isPerspective)
        Mark(lockMark_, LoadMark("lock_mark"));
    else if (const Ref<BattleView> view = BattleView::Current(); view && UI::perspectiveCamera)
        Mark(lockMark_, Asset::LoadPrefab(view->lockRoot, "effect", "lock_mark_perspective"));
    if (!lockMark_) return;
    // Placed at once, so that the mark does not wait for the next pass at the spot where it was
    // loaded.
    PlaceMarks();
    isAnim && !isPerspective ? ZoomInAndSpin(lockMark_) : Spin(lockMark_);
}

void FishAnchor::SetMatchMark() {
    if (matchMark_) return;
    Mark(matchMark_, LoadMark("match_mark"));
    if (matchMark_) Spin(matchMark_);
}

void FishAnchor::SetTargetMark() {
    if (!targetMark_) Mark(targetMark_, LoadMark("target_mark"));
}

std::vector<Ref<FishAnchor>>& FishAnchor::Marked() {
    static std::vector<Ref<FishAnchor>> anchors;
    return anchors;
}

void FishAnchor::Mark(Ref<Node>& mark, Ref<Node> loaded) {
    mark = std::move(loaded);
    // A failed load leaves `marked_` as it was. A further mark on a listed anchor stops here, so
    // the anchor is not listed twice.
    if (!mark || std::exchange(marked_, true)) return;
    if (Marked().empty()) Frame::On(Frame::Stage::LateUpdate, &FishAnchor::PlaceAllMarks);
    Marked().push_back(this);
}

// As a late update would: only while the anchor runs. One whose marks have all gone leaves the list.
void FishAnchor::PlaceAllMarks() {
    std::vector<Ref<FishAnchor>>& anchors = Marked();
    for (size_t i = 0; i < anchors.size(); ++i) {
        FishAnchor* anchor = anchors[i].Peek();
        if (anchor && anchor->IsActiveAndEnabled()) Guarded("Fish marks", [anchor] { anchor->PlaceMarks(); });
    }
    std::erase_if(anchors, [](const Ref<FishAnchor>& anchor) {
        // The flag is worked out anew from the marks still held, so that an anchor which leaves
        // the list can be listed again by `Mark`.
        if (anchor) anchor->marked_ = anchor->lockMark_ || anchor->matchMark_ || anchor->targetMark_;
        return !anchor || !anchor->marked_;
    });
}

// A mark keeps its own size, however the fish is scaled.
Ref<Node> FishAnchor::LoadMark(std::string_view name) const {
    const Ref<Node> mark = Asset::LoadPrefab(GetNode(), "effect", name);
    const Vec3 scale = GetNode()->WorldScale();
    // On a fish scaled by 2 the mark gets a local scale of 0.5, which comes to 1 in the world. A
    // scale of 0 on an axis cannot be divided out, so the mark then keeps the scale it was loaded
    // with.
    if (mark && scale.x * scale.y * scale.z != 0) mark->SetLocalScale({1 / scale.x, 1 / scale.y, 1 / scale.z});
    return mark;
}

void FishAnchor::PlaceMarks() {
    if (!lockMark_ && !matchMark_ && !targetMark_) return;
    const Vec3 here = GetNode()->WorldPosition();
    const Vec3 inFront = here - Vec3{0, 0, zDepth};
    Place(lockMark_, isPerspective && UI::perspectiveCamera ? ProjectToView(here) : inFront);
    Place(matchMark_, inFront);
    Place(targetMark_, inFront + kTargetMarkLift);
    // A fish that swells or shrinks after its mark came would carry the mark with it.
    const Vec3 scale = GetNode()->WorldScale();
    if (scale.x * scale.y * scale.z == 0) return;
    // The parent test passes over a perspective lock mark, which has no fish scale to cancel.
    for (const Ref<Node>& mark : {lockMark_, matchMark_, targetMark_})
        if (mark && mark->Parent() == GetNode()) mark->SetLocalScale({1 / scale.x, 1 / scale.y, 1 / scale.z});
}

// Nothing is remembered here: a mark loaded after the call is not affected by it.
void FishAnchor::SetMarksActive(bool active) {
    for (const Ref<Node>& mark : {lockMark_, matchMark_, targetMark_})
        if (mark) mark->SetActive(active);
}

void FishAnchor::Clear(Ref<Node>& mark) { Destroy(std::exchange(mark, nullptr)); }

// Moves nothing. The camera is looked up by name on each call until it is found, and then kept.
Vec3 FishAnchor::SetPerspectivePostion() {
    if (!camera_)
        if (const Ref<Node> node = Scene::Find("Camera_PerspectiveEffect")) camera_ = node->Get<Camera>();
    return camera_ ? camera_->WorldToScreen(GetNode()->WorldPosition()) : Vec3();
}

void FishAnchorGroup::Describe(Class<FishAnchorGroup>& c) { c.Field("anchors", &FishAnchorGroup::anchors); }

void FishAnchorGroup::OnLateUpdate() {
    bool shown = false;
    for (const Ref<FishAnchor>& anchor : anchors) {
        if (!anchor) return;
        // With the first anchor out of view and the next two in it, just the second is shown.
        const bool show = !shown && Position::CheckInScreenView(anchor->GetNode()->WorldPosition().xy());
        show ? anchor->ShowMark() : anchor->HideMark();
        shown |= show;
    }
}

}  // namespace Fish
