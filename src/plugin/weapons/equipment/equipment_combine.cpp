/*
 * Shows a wing and a cannon together in a window and lets the cannon fire on a loop.
 * EquipmentCombine loads the wing first and delays the cannon by the wing's show time. It then
 * puts an EquipmentCannon on the loaded cannon, which takes over: an entrance if there is one,
 * then plain and fury shots in turn. The two classes share the static cannonScale, which has to be
 * set before the cannon starts to fire.
 */
#include "plugin/weapons/equipment/equipment_combine.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "plugin/battle/field/bullets/bullet_node.h"
#include "plugin/battle/seats/player_wing.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/ui/sorting_node.h"
#include "plugin/weapons/equipment/cannon_preview.h"

namespace Fish {
namespace {

constexpr float kGrowSeconds = 0.12f;
// Counted from the start of the growth, so the first shot comes 0.08 seconds after the cannon has
// reached its size.
constexpr float kFirstShotAfter = 0.2f;
constexpr float kShotInterval = 1.8f;
// Shorter than kShotInterval, so the fury is hidden again 0.4 seconds before the next shot.
constexpr float kFuryShown = 1.4f;
constexpr float kBulletFlight = 0.15f;
// The bullet climbs from 100 to 200 before it is removed; the net then opens a little higher, at
// kNetY.
constexpr float kBulletStartY = 100, kBulletRise = 100;
constexpr float kNetY = 260;
constexpr Vec3 kNetWithoutBullet{0, 160, 0};
constexpr Vec3 kFuryNodeScale{1, 0.4f, 1};
constexpr const char* kFurySuffix = "_fury";

/// Templates made for the table show in a window as UI nodes; their own scale stays.
void ShowInWindow(const Ref<Node>& node) { ConvertToUiNode(node, false, true, true, true); }

}  // namespace

void EquipmentCombine::Describe(Class<EquipmentCombine>& c) {
    c.OptionalField("wingId", &EquipmentCombine::wingId)
        .OptionalField("cannonId", &EquipmentCombine::cannonId)
        .RuntimeField("wingParent", &EquipmentCombine::wingParent)
        .RuntimeField("cannonParent", &EquipmentCombine::cannonParent)
        .RuntimeField("wingScale", &EquipmentCombine::wingScale)
        .StaticField("cannonScale", &cannonScale)
        .Method("Init", &EquipmentCombine::Init)
        .Method("LoadWing", &EquipmentCombine::LoadWing)
        .Method("LoadCannon", &EquipmentCombine::LoadCannon)
        .Method("BreakCannonLoading", &EquipmentCombine::BreakCannonLoading)
        .Method("JustShowWing", &EquipmentCombine::JustShowWing);
}

void EquipmentCombine::OnStart() {
    FindParents();
    Init(wingId, cannonId, 1, 1);
}

// Also before the start, for a window that fills its preview as soon as it has loaded it.
void EquipmentCombine::FindParents() {
    // Parents that are already set are kept, so each entry point can call this again.
    if (!wingParent) wingParent = GetNode()->Find("wingParent");
    if (!cannonParent) cannonParent = GetNode()->Find("cannonParent");
}

// Empties both parents before loading. An id of 0 or less leaves its side empty, and with two such
// ids nothing is loaded.
void EquipmentCombine::Init(int newWingId, int newCannonId, float newWingScale, float newCannonScale) {
    wingId = newWingId;
    cannonId = newCannonId;
    FindParents();
    if (wingParent) DestroyChildren(wingParent);
    if (cannonParent) DestroyChildren(cannonParent);
    wingScale = newWingScale;
    cannonScale = newCannonScale;
    if (wingId > 0 || cannonId > 0) StartLoading();
}

void EquipmentCombine::StartLoading() {
    const Ref<Node> wing = LoadWing(wingId, wingScale, true);
    pendingCannonId_ = cannonId;
    // Stops a cannon that is still waiting from an earlier call, or two routines would load one
    // after the other.
    BreakCannonLoading();
    // Without a wing there is no show to wait for.
    float wait = 0;
    if (wing) {
        const Ref<WingProperty> property = wing->Get<WingProperty>();
        // A wing without the component waits for the default time of a fresh WingProperty.
        wait = property ? property->showTime : WingProperty{}.showTime;
    }
    cannonLoading_ = StartRoutine(LoadCannonAfter(wait));
}

Routine EquipmentCombine::LoadCannonAfter(float seconds) {
    co_await Seconds(seconds);
    // The id and scale are read after the wait, so the values current at that moment count.
    if (pendingCannonId_ > 0) LoadCannon(pendingCannonId_, cannonScale);
}

void EquipmentCombine::BreakCannonLoading() {
    StopRoutine(cannonLoading_);
    cannonLoading_ = {};
}

// Clears the old wing before looking at the id, so an id below 1 serves to remove it. Returns an
// empty reference when there is no parent, no valid id or no template.
Ref<Node> EquipmentCombine::LoadWing(int newWingId, float scale, bool anim) {
    FindParents();
    if (!wingParent) return {};
    DestroyChildren(wingParent);
    if (newWingId < 1) return {};
    wingScale = scale;
    const Ref<Node> wing = Asset::LoadPrefab(wingParent, "ui_wing", ToText(newWingId));
    if (!wing) return {};
    wing->SetLocalScale({scale, scale, scale});
    ShowInWindow(wing);
    const auto skeletons = wing->GetAllInChildren<Skeleton>(Search::All);
    // The anim flag matters only to wings with an Animator. Skeleton wings queue a looping
    // "standby" behind whatever their track is already playing.
    if (skeletons.empty()) {
        if (const Ref<Animator> animator = wing->GetInChildren<Animator>(Search::All))
            animator->Play(anim ? "Show" : "Stand");
    } else {
        for (const Ref<Skeleton>& skeleton : skeletons) skeleton->AddAnimation(0, "standby", true);
    }
    return wing;
}

Ref<Node> EquipmentCombine::LoadCannon(int newCannonId, float scale) {
    FindParents();
    if (!cannonParent) return {};
    DestroyChildren(cannonParent);
    if (newCannonId < 1) return {};
    const std::string name = Config::GetCannonResStr(newCannonId);
    // A template made for windows is preferred; the one from the table is the fallback.
    Ref<Node> cannon = Asset::LoadPrefab(cannonParent, "cannon", Format("cannon_{0}_ui", name));
    if (!cannon) cannon = Asset::LoadPrefab(cannonParent, "cannon", Format("cannon_{0}", name));
    if (!cannon) return {};
    // Static, so the cannon loaded last sets the size for every EquipmentCannon whose Firing
    // begins afterwards.
    cannonScale = scale;
    Log::Info("EquipmentCombine     LoadCannon   cannonScale:{0}", scale);
    cannon->SetLocalScale({scale, scale, scale});
    RemoveSeatBehaviour(cannon);
    cannon->Add<EquipmentCannon>()->cannonId = newCannonId;
    return cannon;
}

void EquipmentCombine::JustShowWing() {
    if (cannonParent) cannonParent->SetActive(false);
    if (const Ref<Node> captions = GetNode()->Find("ui")) captions->SetActive(false);
    if (const Ref<Image> picture = Get<Image>()) picture->SetEnabled(false);
}

void EquipmentCannon::Describe(Class<EquipmentCannon>& c) {
    c.RuntimeField("cannonId", &EquipmentCannon::cannonId)
        .RuntimeField("animator", &EquipmentCannon::animator)
        .RuntimeField("skeleton", &EquipmentCannon::skeleton)
        .RuntimeField("furyNode", &EquipmentCannon::furyNode)
        .RuntimeField("showFury", &EquipmentCannon::showFury)
        .RuntimeField("noFury", &EquipmentCannon::noFury);
}

void EquipmentCannon::OnCreate() {
    RemoveSeatBehaviour(GetNode());
    ShowInWindow(GetNode());
}

// The cannon templates of the table hold their drawing under "root" when they have one; else the cannon is its own.
Ref<Node> EquipmentCannon::Root() const {
    const Ref<Node> root = GetNode()->Find("root");
    return root ? root : GetNode();
}

void EquipmentCannon::OnStart() {
    const Ref<Node> root = Root();
    root->GetOrAdd<SortingNode>();
    furyNode = GetNode()->Find("fury");
    if (furyNode) furyNode->SetLocalScale(kFuryNodeScale);
    animator = root->GetInChildren<Animator>(Search::All);
    // The skeleton is looked up only when there is no animator, so at most one of them drives the
    // cannon.
    if (!animator) skeleton = root->GetInChildren<Skeleton>(Search::All);
    StartRoutine(animator && animator->HasState("enter") ? Enter() : Firing());
}

Routine EquipmentCannon::Enter() {
    animator->Play("enter");
    // The animator needs a frame to move into "enter"; read earlier, the length could be that of
    // the previous state.
    co_await EndOfFrame();
    co_await Seconds(animator->CurrentState(0).length);
    co_await Firing();
}

Routine EquipmentCannon::Firing() {
    // Moves the scale from the cannon to its root, so that bullets and nets, which hang on the
    // cannon, aren't scaled with it. A root at 0.5 with a cannonScale of 1.2 grows to 0.6. The
    // reset must come before the root is read: a cannon without a "root" node is its own root, and
    // its scale would otherwise be multiplied in twice.
    GetNode()->SetLocalScale({1, 1, 1});
    const Ref<Node> root = Root();
    const float size = root->LocalScale().x * EquipmentCombine::cannonScale;
    root->SetLocalScale({0, 0, 0});
    RunAction(root, GAction::ScaleTo(kGrowSeconds, size, size, size));
    co_await Seconds(kFirstShotAfter);
    // Each shot runs as its own routine, so its waits don't stretch the interval: shots start
    // about 0.2, 2.0 and 3.8 seconds after Firing begins. A fury shot uses the fury node if there
    // is one, else bullets with the fury suffix.
    for (;;) {
        PlayShotAnimation();
        if (!showFury)
            StartRoutine(Shoot(""));
        else if (furyNode)
            StartRoutine(ShowFury());
        else
            StartRoutine(Shoot(kFurySuffix));
        showFury = !showFury;
        co_await Seconds(kShotInterval);
    }
}

void EquipmentCannon::PlayShotAnimation() {
    if (animator) {
        animator->Restart("fire");
    } else if (skeleton) {
        skeleton->SetAnimation(0, "fire", false);
        // Queued behind the single "fire", so the skeleton returns to its idle loop by itself.
        skeleton->AddAnimation(0, "standby", true);
    }
}

Routine EquipmentCannon::ShowFury() {
    const Ref<Node> fury = furyNode;
    fury->SetActive(true);
    co_await Seconds(kFuryShown);
    // The node may have been destroyed during the wait.
    if (fury) fury->SetActive(false);
}

// The suffix is taken by value because the coroutine still needs it after its first wait, when a
// caller's temporary would be gone.
Routine EquipmentCannon::Shoot(std::string suffix) {
    const Ref<Node> cannon = GetNode();
    Ref<Node> bullet = Asset::LoadPrefab(cannon, "cannon", Format("bullet_{0}{1}", cannonId, noFury ? "" : suffix));
    if (!bullet) {
        // Nothing here resets noFury, so one missing bullet switches this cannon to plain names
        // from then on. If "bullet_7_fury" is missing, this shot uses "bullet_7" and then "net_7".
        noFury = true;
        bullet = Asset::LoadPrefab(cannon, "cannon", Format("bullet_{0}", cannonId));
    }
    Vec3 netAt = kNetWithoutBullet;
    if (bullet) {
        const Vec3 at = bullet->LocalPosition();
        bullet->SetLocalPosition({at.x, kBulletStartY, at.z});
        netAt = {at.x, kNetY, at.z};
        RunAction(bullet, GAction::Sequence(GAction::MoveBy(kBulletFlight, {0, kBulletRise}), GAction::RemoveSelf()));
        // Without its BulletNode the bullet is moved by the action above alone.
        for (const Ref<BulletNode>& flight : bullet->GetAllInChildren<BulletNode>(Search::All))
            DestroyComponentImmediate(flight);
        ConvertToUiNode(bullet, true, true, true, true);
    }
    co_await Seconds(kBulletFlight);
    // The window may have closed or changed its cannon during the flight, and the net would have
    // no parent.
    if (!cannon) co_return;
    if (const Ref<Node> net =
            Asset::LoadPrefab(cannon, "cannon", Format("net_{0}{1}", cannonId, noFury ? "" : suffix))) {
        net->SetLocalPosition(netAt);
        ConvertToUiNode(net, true, true, true, true);
    }
}

}  // namespace Fish
