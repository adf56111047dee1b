/*
 * Moves the pictures of dropped items, crystals, gems and competition drops to their targets, and
 * a newly unlocked feature's icon to its button. For the drops, OnStart reads the fields that the
 * creator has set, places the picture at ptFrom and queues timed actions that end by removing the
 * node. The helpers at the top give these flights their shared timing and their changes of parent.
 * Competition drops also announce their arrival through Arrive. The unlock flight waits for a call
 * of Play, which leads to Move and then DrawLine.
 */
#include "plugin/effects/drops/item_flights.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_mesh.h"
#include "plugin/config/item_id.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/hall.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/effect_context.h"
#include "plugin/effects/effect_parts.h"

namespace Fish {
namespace {

using namespace Effects;

// A flight's time grows with the logarithm of its length, over one of these.
constexpr float kSlowPace = 3.5f, kQuickPace = 5.5f;
// These cap what is drawn, not what was won: a gem flight with a finishAction still waits for its
// full count, and Arrive reports the full dropCnt.
constexpr int kMaxGems = 10, kMaxCompetitionItems = 5;
/// The item that the competition's templates picture themselves.
constexpr int kDefaultCompetitionItem = 3301;

// The unlock flight waits, flies and rests.
constexpr float kUnlockWait = 1, kUnlockFlight = 1.9f, kUnlockRest = 2;
/// The length of the unlock line's template, in world units.
constexpr float kLineLength = 4.9f;

// The 1 keeps the logarithm at 0 for a flight of no length. A length of 999 gives log10(1000) = 3,
// so about 0.86 seconds at kSlowPace and 0.55 at kQuickPace.
float FlightTime(Vec2 from, Vec2 to, float pace) { return std::log10((to - from).Length() + 1) / pace; }

/// When the item at that place in a queue leaves.
float Departure(int64_t index) { return 1.8f + 0.15f * static_cast<float>(index); }

// Keeping the world position means that the node doesn't jump on screen. A MoveTo that follows
// then works in the new parent's space, in which its target is given.
ActionPtr Reparent(const Ref<Node>& node, const Ref<Node>& parent) {
    return GAction::CallFunc({node, [node, parent] { node->SetParent(parent, Keep::World); }});
}

// The icon and its line both run this, so they stay in step. It lasts 1 + 1.9 + 2 = 4.9 seconds, a
// sum that Move repeats for the destination's picture.
ActionPtr UnlockFlight(Vec3 destination) {
    return GAction::Sequence(GAction::DelayTime(kUnlockWait),
                             GAction::MoveTo(kUnlockFlight, destination)->Ease(EaseType::CubicIn),
                             GAction::DelayTime(kUnlockRest), GAction::RemoveSelf());
}

// Only x and y change; the node keeps its own depth.
void PlaceInWorld(const Ref<Node>& node, Vec2 point) { node->SetWorldPosition({point, node->WorldPosition().z}); }

}  // namespace

void IconFlight::Describe(Class<IconFlight>& c) {
    c.Field("sprites", &IconFlight::sprites)
        .Field("_renderer", &IconFlight::_renderer)
        .RuntimeField("ptFrom", &IconFlight::ptFrom)
        .RuntimeField("ptTo", &IconFlight::ptTo)
        .RuntimeField("seatId", &IconFlight::seatId)
        .RuntimeField("itemCount", &IconFlight::itemCount)
        .RuntimeField("itemId", &IconFlight::itemId);
}

void IconFlight::Fly(const std::string& iconName) {
    if (auto sprite = iconName.empty() ? nullptr : Asset::LoadSprite(kIconAtlas, iconName)) _renderer->sprite = sprite;
    GetNode()->SetLocalPosition(ptFrom);
    const float seconds = FlightTime(ptFrom, ptTo, kSlowPace);
    // The move and the shrinking to half size last equally long, so the icon reaches its smallest
    // size on the target.
    const ActionPtr flight =
        GAction::Spawn(GAction::MoveTo(seconds, ptTo)->Ease(EaseType::QuadIn), Zoom(seconds, 0.5f));
    RunAction(GetNode(), GAction::Sequence(GAction::DelayTime(2), flight, GAction::RemoveSelf()));
}

void GameEffectItemFly::Describe(Class<GameEffectItemFly>& c) {
    c.Base<IconFlight>()
        .Field("text", &GameEffectItemFly::text)
        .Method("SwitchItemIcon", &GameEffectItemFly::SwitchItemIcon);
}

void GameEffectItemFly::OnStart() {
    // A single item shows no number.
    text->GetNode()->SetActive(itemCount != 1);
    text->text = std::to_string(itemCount);
    Fly(itemId == ItemId::kGold      ? "icon_gold2"
        : itemId == ItemId::kDiamond ? "icon_diamond2"
                                     : Config::GetItemIcon(itemId));
}

SpritePtr GameEffectItemFly::SwitchItemIcon(int id) const {
    // The template must list its sprites in this order: any other item, LOCK, FURY, SUMMON. A
    // shorter list makes at() throw for the ids beyond its end.
    return sprites.at(id == ItemId::LOCK ? 1 : id == ItemId::FURY ? 2 : id == ItemId::SUMMON ? 3 : 0);
}

void GameEffectCrystalFly::Describe(Class<GameEffectCrystalFly>& c) {
    c.Base<IconFlight>()
        .Method("SwitchItemIcon", &GameEffectCrystalFly::SwitchItemIcon)
        .Method("DropCrystal", &GameEffectCrystalFly::DropCrystal);
}

void GameEffectCrystalFly::OnStart() { Fly(Config::GetItemIcon(itemId)); }

SpritePtr GameEffectCrystalFly::SwitchItemIcon(int id) const {
    return sprites.at(id >= ItemId::CRYSTAL_BLUE && id <= ItemId::CRYSTAL_RED ? id - ItemId::CRYSTAL_PURPLE : 0);
}

void GameEffectCrystalFly::DropCrystal(Vec2 from, Vec2 to) {
    // The toss goes to either side but not downwards. With {0.5, 1} the crystal lands 50 to the
    // right and 100 up, then slides on by another 20 and 20.
    const Vec2 toss{Random::Range(-1.f, 1.f), Random::Range(0.f, 1.f)};
    const Vec2 min{150, 150}, max{Position::uiWidth - 150, Position::uiHeight - 100};
    const Vec2 landing = from + toss * 100, rest = landing + toss * Vec2{40, 20};
    // This takes 0.32 seconds and runs beside the way, whose own zoom starts only after 2.85, so
    // the two don't compete for the scale.
    const ActionPtr pop = GAction::Sequence(Zoom(0.1f, 0.6f), Zoom(0.12f, 1.2f), Zoom(0.1f, 1));
    const ActionPtr way = GAction::Sequence(
        GAction::MoveTo(0.25f, Utils::Clamp(landing, min, max)), GAction::MoveTo(0.1f, Utils::Clamp(rest, min, max)),
        GAction::DelayTime(2.5f), GAction::Spawn(Zoom(0.3f, 0.5f), GAction::MoveTo(0.3f, to)), GAction::RemoveSelf());
    RunAction(GetNode(), GAction::Sequence(GAction::DelayTime(0.5f), GAction::Show(), GAction::Spawn(pop, way)));
}

void GameEffectDiamondFly::Describe(Class<GameEffectDiamondFly>& c) {
    using Self = GameEffectDiamondFly;
    c.Field("diamondGo", &Self::diamondGo)
        .Field("diamondChild", &Self::diamondChild)
        .Field("animator", &Self::animator)
        .Field("root", &Self::root)
        .Field("isPearlSource", &Self::isPearlSource)
        .Field("forceNoRotate", &Self::forceNoRotate)
        .RuntimeField("ptFrom", &Self::ptFrom)
        .RuntimeField("ptTo", &Self::ptTo)
        .RuntimeField("seatId", &Self::seatId)
        .RuntimeField("count", &Self::count)
        .RuntimeField("evtId", &Self::evtId)
        .RuntimeField("finishAction", &Self::finishAction);
}

void GameEffectDiamondFly::OnStart() {
    root->SetLocalPosition(ptFrom);
    const float seconds = FlightTime(ptFrom, ptTo, kQuickPace);
    const int64_t gems = std::clamp<int64_t>(count, 0, kMaxGems);
    // It is all or nothing: 25 gems are cut to 10, and a template with only 8 places then shows
    // none. The end below is still timed and finishAction still called.
    const bool hasEnough = std::ssize(diamondGo) >= gems && std::ssize(diamondChild) >= gems;
    for (int i = 0; hasEnough && i < gems; ++i) {
        const Ref<Node> gem = diamondChild[i];
        diamondGo[i]->SetActive(true);
        // Gems leave 0.15 seconds apart, the first after 1.8. Until then each stays in its place
        // under root; ptTo is a point of this node's space, hence the new parent before the move.
        RunAction(gem, GAction::Sequence(GAction::DelayTime(Departure(i)), Reparent(gem, GetNode()),
                                         GAction::MoveTo(seconds, ptTo), GAction::RemoveSelf()));
        if (Spins()) Tween::LocalRotateBy(gem, {0, -800, 0}, 5).Ease(EaseType::Linear);
    }

    After(GetNode(), 5, {animator, [this] { DestroyComponent(animator); }});
    // Whoever waits for the end is told as late as if every unit had flown.
    const float end = seconds + Departure(finishAction ? std::max(count, gems) : gems);
    // The gems are children of this node by now, so it must outlast them. Ten gems end at seconds
    // + 3.3, while the last one left at 3.15. With a finishAction and a count of 25 the end is
    // seconds + 5.55.
    RunAction(GetNode(),
              GAction::Sequence(GAction::DelayTime(end), GAction::CallFunc(finishAction), GAction::RemoveSelf()));
}

// forceNoRotate still lets a pearl source with the look "peal" spin. Without it, only a pearl
// source with one of the three looks below stays still.
bool GameEffectDiamondFly::Spins() const {
    const std::string& look = Hall::pearl_res;
    if (forceNoRotate) return isPearlSource && look == "peal";
    return !isPearlSource || (look != "bag" && look != "banger" && look != "lantern");
}

void CompetitionFlight::Describe(Class<CompetitionFlight>& c) {
    c.Field("root", &CompetitionFlight::root)
        .Field("dropCnt", &CompetitionFlight::dropCnt)
        .Field("ptFrom", &CompetitionFlight::ptFrom)
        .Field("ptTo", &CompetitionFlight::ptTo)
        .Field("itemId", &CompetitionFlight::itemId);
}

// The template's picture stays for the default item, for an id without a row and for an icon that
// doesn't load.
void CompetitionFlight::ShowItemOn(const Ref<Image>& image) const {
    const auto item = itemId == kDefaultCompetitionItem ? nullptr : Config::GetItem(itemId);
    if (auto sprite = item ? Asset::LoadSprite(kIconAtlas, item->bigIcon) : nullptr) image->sprite = sprite;
}

void CompetitionFlight::Arrive() {
    Destroy(GetNode());
    EventCenter::Trigger(Events::COMPETITION_DROP_FLY_ON_POS, dropCnt);
}

void GameEffectCompetitionDropFlyRevision::Describe(Class<GameEffectCompetitionDropFlyRevision>& c) {
    using Self = GameEffectCompetitionDropFlyRevision;
    c.Base<CompetitionFlight>()
        .Field("allDropEffects", &Self::allDropEffects)
        .Field("dropItemImgs", &Self::dropItemImgs)
        .Method("RefreshUi", &Self::RefreshUi);
}

void GameEffectCompetitionDropFlyRevision::RefreshUi() const {
    for (const Ref<Image>& image : dropItemImgs)
        if (image) ShowItemOn(image);
}

void GameEffectCompetitionDropFlyRevision::OnStart() {
    showCnt = std::min(dropCnt, kMaxCompetitionItems);
    // With nothing to show no arrival would ever be counted, so the node goes at once and
    // COMPETITION_DROP_FLY_ON_POS isn't triggered.
    if (showCnt <= 0) return Destroy(GetNode());
    RefreshUi();
    root->SetLocalPosition(ptFrom);
    for (int i = 0; i < showCnt; ++i) {
        // The template must list at least showCnt items, up to five, or at() throws.
        const Ref<Node> item = allDropEffects.at(i);
        item->SetActive(true);
        RunAction(item,
                  GAction::Sequence(GAction::DelayTime(Departure(i)), Reparent(item, GetNode()),
                                    GAction::MoveTo(FlightTime(ptFrom, ptTo, kQuickPace), ptTo),
                                    GAction::CallFunc({this, [this] { CountArrival(); }}), GAction::RemoveSelf()));
    }
}

// The items are children of this node, so it may go only with the last of them. For a dropCnt of
// 8, the fifth arrival ends the flight and reports 8.
void GameEffectCompetitionDropFlyRevision::CountArrival() {
    if (++flyOnPosCnt == showCnt) Arrive();
}

void GameEffectCompetitionDropFly::Describe(Class<GameEffectCompetitionDropFly>& c) {
    c.Base<CompetitionFlight>()
        .Field("smallProp", &GameEffectCompetitionDropFly::smallProp)
        .Field("mainProp", &GameEffectCompetitionDropFly::mainProp);
}

void GameEffectCompetitionDropFly::OnStart() {
    ShowItemOn(mainProp->Get<Image>());
    for (const Ref<Node>& prop : smallProp) ShowItemOn(prop->Get<Image>());
    // The main item stands for one of the drops: a dropCnt of 4 sends three small items, if the
    // template has them, and then the main one. A dropCnt of 1 sends the main one alone.
    totalSmallPropCnt = std::min(static_cast<int>(smallProp.size()), dropCnt - 1);
    root->SetLocalPosition(ptFrom);
    mainProp->SetLocalScale({0, 0, 1});
    RunAction(mainProp, GAction::Sequence(Zoom(0.1f, 1.3f), Zoom(0.1f, 1),
                                          GAction::CallFunc({this, &GameEffectCompetitionDropFly::LaunchNext})));
}

// Calls itself again through a timer on root, once for each small item. Three of them leave at
// about 0, 0.01 and 0.02 seconds, and the main one at 0.06.
void GameEffectCompetitionDropFly::LaunchNext() {
    if (curStartIndex < totalSmallPropCnt) {
        FlyCurve(smallProp[curStartIndex++], 50, 0.6f, {});
        After(root, 0.01f, {this, &GameEffectCompetitionDropFly::LaunchNext});
    } else {
        // Only the main item reports its arrival. It leaves last and all curves take one second,
        // so the small ones are done when Arrive destroys the node.
        After(root, 0.03f, {this, [this] { FlyCurve(mainProp, 30, 0.4f, {this, [this] { Arrive(); }}); }});
    }
}

void GameEffectCompetitionDropFly::FlyCurve(const Ref<Node>& prop, float overshoot, float endScale,
                                            Callback<> onArrival) {
    prop->SetActive(true);
    prop->SetParent(GetNode(), Keep::World);  // The target is a point of that space.
    // Read after the change of parent, since the local position differs between the two spaces.
    const Vec3 start = prop->LocalPosition();
    const float apex = ptTo.y + 30;
    // Both control points lie 30 above the target. From {0, 0} to {300, -200} with an overshoot of
    // 50 they are {-50, -170} and {350, -170}, so the prop swings out to the left and comes in
    // from the right.
    const ActionPtr curve = GAction::BezierTo(1, start, Vec2{start.x - 50, apex}, Vec2{ptTo.x + overshoot, apex}, ptTo);
    RunAction(prop, GAction::Sequence(GAction::Spawn(curve, Zoom(1, endScale)), GAction::CallFunc(std::move(onArrival)),
                                      GAction::RemoveSelf()));
}

void GameEffectItemCollect::Describe(Class<GameEffectItemCollect>& c) {
    using Self = GameEffectItemCollect;
    c.Field("SrcBundle", &Self::SrcBundle)
        .Field("SrcPrefab", &Self::SrcPrefab)
        .Field("SrcPoint", &Self::SrcPoint)
        .Field("DstBundle", &Self::DstBundle)
        .Field("DstPrefab", &Self::DstPrefab)
        .Field("DstPoint", &Self::DstPoint)
        .Method("Play", &Self::Play)
        .Method("GetBeginPosition", &Self::GetBeginPosition);
}

// If Play is called at the same time, the icon lands after 2 + 1 + 1.9 = 4.9 seconds, within the
// mask's 6.
void GameEffectItemCollect::OnStart() { EffectContext::inst.showGuideMask(6); }

Vec3 GameEffectItemCollect::GetBeginPosition() const {
    return GetNode()->ToWorld(Canvas::ScreenToLocal(GetNode(), Screen::Size() / 2));
}

void GameEffectItemCollect::Play() {
    // A picture that is already there is used again. Either may fail to load, and the other is
    // then shown without it.
    if (!_transItem1) _transItem1 = Asset::LoadPrefab(GetNode(), SrcBundle, SrcPrefab);
    if (!_transItem2) _transItem2 = Asset::LoadPrefab(GetNode(), DstBundle, DstPrefab);
    if (_transItem1) PlaceInWorld(_transItem1, SrcPoint);
    if (_transItem2) PlaceInWorld(_transItem2, DstPoint);
    After(GetNode(), 2, {this, &GameEffectItemCollect::Move});
}

void GameEffectItemCollect::Move() {
    // The icon and the line move as children of this node, so the world point is turned into its
    // space, at its own depth.
    const Vec3 destination = GetNode()->ToLocal({DstPoint, GetNode()->WorldPosition().z});
    if (_transItem1) RunAction(_transItem1, UnlockFlight(destination));
    Destroy(_transItem2, kUnlockWait + kUnlockFlight + kUnlockRest);
    DrawLine(destination);
}

// The line runs from the icon to its destination, and is used up as the icon flies along it.
void GameEffectItemCollect::DrawLine(Vec3 destination) {
    // Without the line the icon still flies.
    if (!_transLine) _transLine = Load(GetNode(), "ui_unlock_public01");
    if (!_transLine) return;
    const Vec2 way = DstPoint - SrcPoint;
    _transLine->SetAsFirstSibling();
    _transLine->SetLocalEuler({0, 0, std::atan2(way.y, way.x) * kRadToDeg});
    PlaceInWorld(_transLine, SrcPoint);
    // The template is stretched to the distance: a way of {0, 9.8} gives an angle of 90 degrees
    // and a scale of 2.
    _transLine->SetLocalScale({way.Length() / kLineLength, 1, 1});
    // The wait, time and easing must match those of UnlockFlight. Halfway along, the line is half
    // as long, so its far end stays on the destination.
    const ActionPtr shrink = GAction::Sequence(GAction::DelayTime(kUnlockWait),
                                               GAction::ScaleTo(kUnlockFlight, 0, 1, 1)->Ease(EaseType::CubicIn));
    RunAction(_transLine, GAction::Spawn(shrink, UnlockFlight(destination)));
}

}  // namespace Fish
