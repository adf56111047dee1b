#include "plugin/effects/skills/skill_parts.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/fish/fish_view.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/field/robots/robot_model.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"
#include "plugin/effects/payout/gain_displays.h"

namespace Fish::SkillEffects {

Aim AimAt(int seatId, Vec2 point) {
    const int relativeSeat = Position::GetRelativeSeat(seatId);
    const Vec2 seat = Position::GetSeatPositionUI(relativeSeat);
    Aim aim;
    aim.firePoint = Position::GetFirePositionUI(relativeSeat);
    const Vec2 axis = aim.firePoint - seat;
    const Vec2 target = point - aim.firePoint;
    aim.angle = std::atan2(axis.Cross(target), axis.Dot(target)) * kRadToDeg;
    aim.direction = Utils::Rotate(axis, {}, aim.angle * kDegToRad).Normalized();
    if (aim.direction == Vec2{}) aim.direction = axis.Normalized();
    aim.rotation = relativeSeat <= 2 ? aim.angle : aim.angle + 180;
    return aim;
}

void EdgeRun::Plan(Vec2 from, float speed) {
    prevPoint = from;
    nextPoint = Position::View2UI(Position::GetCollisionEdgePosView(Position::UI2View(from), moveDir));
    const float designDistance =
        (Position::View2Design(Position::UI2View(nextPoint)) - Position::View2Design(Position::UI2View(prevPoint)))
            .Length();
    prevCollideTick = nextCollideTick;
    nextCollideTick += static_cast<int64_t>(designDistance / speed);
}

float EdgeRun::Progress(int64_t now) const {
    if (nextCollideTick <= prevCollideTick) return 1;
    return std::clamp(static_cast<float>(now - prevCollideTick) / static_cast<float>(nextCollideTick - prevCollideTick),
                      0.f, 1.f);
}

EdgeContact TouchesEdge(Vec2 uiPoint) {
    return {std::abs(std::abs(uiPoint.x) - Position::halfUIWidth) < 1,
            std::abs(std::abs(uiPoint.y) - Position::halfUIHeight) < 1};
}

bool IsOwner(int seatId) { return seatId == Game::seatId || RobotModel::isMyRobot(seatId); }

namespace {

/// A special weapon's ribbon and payout stand among the seats' wins, in front of the coins and figures of catches, for
/// as long as the effect that shows them lasts.
Ref<Node> LoadAmongWins(const Ref<Node>& owner, std::string_view prefabName, Vec2 half) {
    const Ref<Node> layer = GameEffect::inst ? GameEffect::inst->WinLayer() : owner;
    const Ref<Node> win = Effects::Load(layer, prefabName);
    if (!win || layer == owner) return win;
    const Ref<WinArea> area = win->Add<WinArea>();
    area->half = half;
    area->owner = owner;
    return win;
}

// How far a ribbon, with its icon, and a payout's medal with its wings reach from their middles.
constexpr Vec2 kRibbonReach{152, 36}, kPayoutReach{220, 112};

/// The nearest point to `point` where all that reaches `reach` from it stands inside the play area.
Vec2 InsidePlayArea(Vec2 point, Vec2 reach) {
    return point + Effects::MoveInto(Rect::Between(point - reach, point + reach), Effects::PlayArea());
}

// A dock's pane, such as a newcomer's task beside its icon, reaches out of the docks' column into the table.
constexpr std::string_view kTableDocks = "dock_game", kDockPane = "pane";
constexpr float kPaneGap = 6;

/// Where the docks' panes that show stand, in the space of `layer`.
std::vector<Rect> ShownDockPanes(const Ref<Node>& layer) {
    std::vector<Rect> panes;
    const Ref<Node> docks = Scene::Find(kTableDocks);
    for (int i = 0; docks && i < docks->ChildCount(); ++i)
        for (const Ref<Node>& button : docks->Child(i)->Children()) {
            const Ref<Node> pane = button->Find(kDockPane);
            if (!pane || !pane->IsActiveInHierarchy()) continue;
            const Rect world = pane->WorldRect();
            const Vec3 low = layer->ToLocal({world.x, world.y, 0}),
                       high = layer->ToLocal({world.Max().x, world.Max().y, 0});
            panes.push_back(Rect::Between({std::min(low.x, high.x), std::min(low.y, high.y)},
                                          {std::max(low.x, high.x), std::max(low.y, high.y)}));
        }
    return panes;
}

/// `point` moved off the docks' panes that show, away from the seat's own edge of the table: a top seat's ribbon
/// below a pane, a bottom seat's above it.
Vec2 ClearOfDockPanes(const Ref<Node>& layer, Vec2 point, Vec2 reach, int seatId) {
    const bool isAtBottom = Position::GetRelativeSeat(seatId) <= 2;
    for (const Rect& pane : ShownDockPanes(layer)) {
        if (!Rect::Between(point - reach, point + reach).Overlaps(pane)) continue;
        point.y = isAtBottom ? pane.Max().y + kPaneGap + reach.y : pane.y - kPaneGap - reach.y;
    }
    return point;
}

}  // namespace

Ref<Node> LoadTitlePanel(const Ref<Node>& parent, std::string_view prefabName, int seatId) {
    const Ref<Node> panel = LoadAmongWins(parent, prefabName, kRibbonReach);
    if (!panel) return {};
    // It stands where the seat's wins do, in front of its cannon: a top seat's well above the bottom seats' cannons,
    // and off a dock's pane that reaches into the table.
    const Vec2 fire = Effects::FirePoint(seatId);
    const Vec2 inFront = InsidePlayArea(Effects::InFrontOfCannon(fire, seatId, kRibbonReach.x), kRibbonReach);
    const Ref<Node> layer = panel->Parent() ? panel->Parent() : parent;
    panel->SetLocalPosition(ClearOfDockPanes(layer, inFront, kRibbonReach, seatId));
    return panel;
}

Ref<Node> LoadTurntable(const Ref<Node>& parent, std::string_view prefabName, Vec2 at, int64_t gain) {
    const Ref<Node> display = LoadAmongWins(parent, prefabName, kPayoutReach);
    if (!display) return {};
    display->SetLocalPosition(InsidePlayArea(at, kPayoutReach));
    if (const Ref<Text> number = display->GetInChildren<Text>()) number->text = Utils::GetGainNumberString(gain);
    if (GameEffect::inst) GameEffect::inst->goTurntable = display;
    return display;
}

std::vector<int> FishesAround(Vec2 uiPoint, float radius, float interval) {
    if (!GameView::inst) return {};
    return GameView::inst->GetFishesInRangeEvenly(Position::UI2View(uiPoint), radius, interval);
}

Ref<Node> TakeFishModel(int fishId, const Ref<Node>& parent) {
    const Ref<BattleView> view = BattleView::Current();
    const Ref<FishView> fish = view ? view->GetFishByFishId(fishId) : nullptr;
    if (!fish) return {};
    const Ref<Node> model = fish->GetNode();
    // The fish's node lives on without its model, and its death no longer plays on it.
    if (const Ref<FishNode> node = model->Parent() ? model->Parent()->Get<FishNode>() : nullptr) node->fishView = {};
    model->SetParent(parent, Keep::World);
    return model;
}

}  // namespace Fish::SkillEffects
