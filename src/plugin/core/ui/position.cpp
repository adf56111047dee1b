/*
 * Measures the canvas, the main camera and the screen in Init, and keeps the sizes and factors
 * that the conversions multiply by. The seat positions scale a corner's signs by the same sizes,
 * so both depend on Init having run, and on its running again when the screen, canvas or camera
 * changes. The half turn of the table is read from TableState::seatId at each call instead, so a
 * change of seat needs no new measuring.
 */
#include "plugin/core/ui/position.h"

#include "engine/base/error.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "plugin/core/const.h"
#include "plugin/core/player/table_state.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

/// The corner of the table that each seat is nearest to.
constexpr std::array<Vec2, 4> kSeatCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
/// How far from the middle the seats are, as a share of the width.
constexpr float kSeatSpread = 0.2f;

// Distances from the table's edge, in UI units unless they say otherwise.
constexpr float kBatteryInset = 26;
constexpr float kFireInset = 40;
// The same distance as kFireInset at 100 UI units to a view unit: 40 / 100 = 0.4. The two change
// together.
constexpr float kFireInsetView = 0.4f;
constexpr float kCannonInset = 100;
constexpr float kSwingInset = 200;
constexpr float kWaitingPanelInset = 40;
constexpr Vec2 kPropertyInset{91, 45};
// CheckInScreenView counts the edge itself as outside, so a point where a ray leaves is pulled in
// by this much.
constexpr float kViewMargin = 0.001f;
// Used while there is no main camera: a canvas 640 high then gives a view 6.4 high.
constexpr float kUIPerViewUnit = 100;

/// The size that a scene's canvas takes on this screen: the design's, grown in one direction to the screen's shape.
Vec2 CanvasSizeOn(Vec2 screen) {
    const Vec2 design{Const::DESIGN_WIDTH, Const::DESIGN_HEIGHT};
    if (screen.x <= 0 || screen.y <= 0) return design;
    // Dividing by the smaller ratio keeps that side at the design's length and lets the other
    // grow. A 1600 x 1200 screen has ratios of 1.41 and 1.875, which gives 1136 x 852.
    return screen / std::min(screen.x / design.x, screen.y / design.y);
}

/// Long enough to leave the view from anywhere, even along a very short direction.
constexpr float kRayLength = 4000000;

Vec2 halfScreen;
Vec2 uiReciprocal;
Vec2 design2View, view2Design;
// These are zero until Init, so a point scaled by one of them before that lands on the origin.
float screen2UI = 0, screen2View = 0, view2UI = 0, ui2Screen = 0, ui2View = 0;

bool IsTableTurned() { return TableState::seatId >= 3; }

Vec2 HalfUI() { return {Position::halfUIWidth, Position::halfUIHeight}; }
Vec2 HalfView() { return {Position::halfViewWidth, Position::halfViewHeight}; }

Vec2 CornerOf(int seat) {
    if (seat < 1 || seat > std::ssize(kSeatCorners)) throw Error("there is no seat {0}", seat);
    return kSeatCorners[seat - 1];
}

Vec2 SeatPointUI(int seat, float inset) {
    // The inset comes off before the corner's signs apply, so it moves the upper and the lower
    // seats alike towards the middle. On a 1136 x 640 canvas, seat 1 with an inset of 100 is at
    // (-227.2, -220).
    return CornerOf(seat) * Vec2{kSeatSpread * Position::uiWidth, Position::halfUIHeight - inset};
}

Vec2 SeatPointView(int seat, float inset) {
    return CornerOf(seat) * Vec2{kSeatSpread * Position::viewWidth, Position::halfViewHeight - inset};
}

}  // namespace

void Position::Describe(Class<Position>& c) {
    c.StaticField("uiWidth", &uiWidth)
        .StaticField("uiHeight", &uiHeight)
        .StaticField("halfUIWidth", &halfUIWidth)
        .StaticField("halfUIHeight", &halfUIHeight)
        .StaticField("viewWidth", &viewWidth)
        .StaticField("viewHeight", &viewHeight)
        .StaticField("halfViewWidth", &halfViewWidth)
        .StaticField("halfViewHeight", &halfViewHeight)
        .Static("GetRelativeSeat", &GetRelativeSeat)
        .Static("GetSeatPositionUI", &GetSeatPositionUI)
        .Static("GetBatteryPositionUI", &GetBatteryPositionUI)
        .Static("GetFirePositionUI", &GetFirePositionUI)
        .Static("GetCannonPositionUI", &GetCannonPositionUI)
        .Static("GetPropertyPositionUI", &GetPropertyPositionUI)
        .Static("ConvertPtUI", &ConvertPtUI)
        .Static("Screen2UI", &Screen2UI)
        .Static("View2UI", &View2UI)
        .Static("UI2View", &UI2View)
        .Static("Value2PercentUI", &Value2PercentUI)
        .Static("Percent2ValueUI", &Percent2ValueUI);
}

// Until a scene has its canvas and camera, the sizes that they will have. The fish paths are measured against these.
void Position::Init() {
    const Ref<Node> canvas = Scene::Find("/Canvas");
    const Vec2 screen = Screen::Size();

    const Vec2 ui = canvas ? canvas->Size() : CanvasSizeOn(screen);
    uiWidth = ui.x;
    uiHeight = ui.y;
    // The orthographic size is half the view's height. The fallback needs uiHeight, so the canvas
    // is measured first.
    viewHeight = Camera::Main() ? 2 * Camera::Main()->orthographicSize : uiHeight / kUIPerViewUnit;
    viewWidth = viewHeight / screen.y * screen.x;
    halfUIWidth = uiWidth / 2;
    halfUIHeight = uiHeight / 2;
    halfViewWidth = viewWidth / 2;
    halfViewHeight = viewHeight / 2;

    halfScreen = screen / 2;
    uiReciprocal = {1 / uiWidth, 1 / uiHeight};
    // One factor from the widths serves both axes, which holds while the canvas has the screen's
    // shape.
    screen2UI = uiWidth / screen.x;
    screen2View = viewWidth / screen.x;
    view2UI = uiWidth / viewWidth;
    ui2Screen = screen.x / uiWidth;
    ui2View = viewWidth / uiWidth;
    // The design space is stretched on each axis by itself, so that its paths fill the view. A
    // view of 11.36 x 8.52 gives factors of 0.01 and about 0.0133.
    design2View = {viewWidth / Const::DESIGN_WIDTH, viewHeight / Const::DESIGN_HEIGHT};
    view2Design = {Const::DESIGN_WIDTH / viewWidth, Const::DESIGN_HEIGHT / viewHeight};
}

int Position::GetRelativeSeat(int seatId) {
    if (!IsTableTurned()) return seatId;
    // The turn swaps 1 with 3 and 2 with 4. Seat 2 stands apart because (2 + 2) % 4 would be 0.
    // The swap undoes itself, so GetSeatIdByRelativeSeat can use it as it is.
    return seatId == 2 ? 4 : (seatId + 2) % 4;
}

Vec2 Position::GetSeatPositionUI(int relativeSeat) { return SeatPointUI(relativeSeat, 0); }
Vec2 Position::GetBatteryPositionUI(int relativeSeat) { return SeatPointUI(relativeSeat, kBatteryInset); }
Vec2 Position::GetFirePositionUI(int relativeSeat) { return SeatPointUI(relativeSeat, kFireInset); }
Vec2 Position::GetCannonPositionUI(int relativeSeat) { return SeatPointUI(relativeSeat, kCannonInset); }
Vec2 Position::GetSwingPositionUI(int relativeSeat) { return SeatPointUI(relativeSeat, kSwingInset); }
Vec2 Position::GetWaittiongPanelPositionUI(int relativeSeat) { return SeatPointUI(relativeSeat, kWaitingPanelInset); }
// Inset from the corner on both axes, without kSeatSpread: seat 3 on a 1136 x 640 canvas gives
// (477, 275).
Vec2 Position::GetPropertyPositionUI(int relativeSeat) { return CornerOf(relativeSeat) * (HalfUI() - kPropertyInset); }
Vec2 Position::GetBossScorePanelPositionUI() { return {0, -halfUIHeight / 2}; }
Vec2 Position::GetSeatPositionView(int seatId) { return SeatPointView(seatId, 0); }
Vec2 Position::GetFirePositionView(int seatId) { return SeatPointView(seatId, kFireInsetView); }

Vec2 Position::ConvertPtUI(Vec2 point) { return IsTableTurned() ? -point : point; }

// The origin moves to the centre while the point is still in pixels, and the scaling follows;
// UI2Screen undoes the two in the opposite order.
Vec2 Position::Screen2UI(Vec2 point) { return (point - halfScreen) * screen2UI; }
Vec2 Position::Screen2View(Vec2 point) { return (point - halfScreen) * screen2View; }
Vec2 Position::View2UI(Vec2 point) { return point * view2UI; }
Vec2 Position::View2Screen(Vec2 point) { return UI2Screen(View2UI(point)); }
Vec2 Position::UI2Screen(Vec2 point) { return (point + HalfUI()) * ui2Screen; }
Vec2 Position::UI2View(Vec2 point) { return point * ui2View; }
Vec2 Position::Design2View(Vec2 point) { return point * design2View; }
Vec2 Position::View2Design(Vec2 point) { return point * view2Design; }

// Measured from the centre, so the canvas spans -0.5 to 0.5. With the table turned, (284, 160) on
// a 1136 x 640 canvas becomes (-0.25, -0.25), and Percent2ValueUI brings it back.
Vec2 Position::Value2PercentUI(Vec2 point) { return ConvertPtUI(point) * uiReciprocal; }
Vec2 Position::Percent2ValueUI(float x, float y) { return ConvertPtUI({uiWidth * x, uiHeight * y}); }

bool Position::CheckInScreenView(Vec2 point) {
    return std::abs(point.x) < halfViewWidth && std::abs(point.y) < halfViewHeight;
}

bool Position::CheckInScreenViewPerspective(Vec2 point) {
    if (!UI::perspectiveCamera) return CheckInScreenView(point);
    return CheckInScreenView(Screen2View(UI::perspectiveCamera->WorldToScreen(point).xy()));
}

Vec2 Position::GetCollisionEdgePosView(Vec2 point, Vec2 direction) {
    // Bottom, top, left and right, by the corners at their ends.
    constexpr std::pair<int, int> kEdges[] = {{0, 1}, {2, 3}, {0, 3}, {1, 2}};
    const Vec2 limit = HalfView() - Vec2{kViewMargin, kViewMargin};
    // Starting inside the view makes a long enough ray cross an edge on its way out, even when the
    // point given lies on or beyond one.
    const Vec2 from = Utils::Clamp(point, -limit, limit);
    const Vec2 to = point + direction * kRayLength;
    for (const auto& [a, b] : kEdges) {
        const auto crossing =
            Utils::GetIntersectPoint(from, to, kSeatCorners[a] * HalfView(), kSeatCorners[b] * HalfView());
        // In a view with half sizes 5.68 and 3.2, a ray from the centre along (1, 0) crosses at
        // (5.68, 0) and gives (5.679, 0).
        if (crossing) return Utils::Clamp(*crossing, -limit, limit);
    }
    // Nothing was crossed, as when the direction is zero and the point is inside: the answer is
    // the view's centre.
    return {};
}

}  // namespace Fish
