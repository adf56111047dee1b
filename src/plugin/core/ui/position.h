#pragma once

#include "engine/base/math.h"
#include "plugin/core/prelude.h"

namespace engine {
template <class T>
class Class;
}

namespace Fish {

/// The table's geometry, and the conversions between its spaces. All have y up.
///
///     screen    pixels from the lower left corner
///     UI        canvas units from the centre
///     view      world units of the main camera, from the centre
///     design    the 1136 x 640 space in which fish paths are drawn
///
/// The server and the view work in the table's frame, with seat 1 at the bottom left and the others counter-clockwise
/// from it. The UI shows a player at seat 3 or 4 the table turned by half, so that the local cannon is at the bottom;
/// a *relative* seat is one as drawn. Seats outside 1 to 4 throw.
class Position {
public:
    static void Describe(Class<Position>& c);

    /// Measures the canvas, the camera and the screen. Does nothing in a scene without "/Canvas".
    static void Init();

    static inline float uiWidth = 0, uiHeight = 0, halfUIWidth = 0, halfUIHeight = 0;
    static inline float viewWidth = 0, viewHeight = 0, halfViewWidth = 0, halfViewHeight = 0;

    static int GetRelativeSeat(int seatId);
    static int GetSeatIdByRelativeSeat(int relativeSeat) { return GetRelativeSeat(relativeSeat); }

    static Vec2 GetSeatPositionUI(int relativeSeat);
    static Vec2 GetBatteryPositionUI(int relativeSeat);
    static Vec2 GetFirePositionUI(int relativeSeat);
    static Vec2 GetCannonPositionUI(int relativeSeat);
    static Vec2 GetSwingPositionUI(int relativeSeat);
    static Vec2 GetPropertyPositionUI(int relativeSeat);
    static Vec2 GetWaittiongPanelPositionUI(int relativeSeat);
    static Vec2 GetBossScorePanelPositionUI();
    static Vec2 GetSeatPositionView(int seatId);
    static Vec2 GetFirePositionView(int seatId);

    // Between the table's frame and the local player's, in either direction.
    static Vec2 ConvertPtUI(Vec2 point);
    static Vec2 ConvertPtView(Vec2 point) { return ConvertPtUI(point); }

    // None of these turns the frame.
    static Vec2 Screen2UI(Vec2 point);
    static Vec2 Screen2View(Vec2 point);
    static Vec2 View2UI(Vec2 point);
    static Vec2 View2Screen(Vec2 point);
    static Vec2 UI2Screen(Vec2 point);
    static Vec2 UI2View(Vec2 point);
    static Vec2 Design2View(Vec2 point);
    static Vec2 View2Design(Vec2 point);

    // The server's form of a UI point: fractions of the canvas, in the table's frame.
    static Vec2 Value2PercentUI(Vec2 point);
    static Vec2 Percent2ValueUI(float x, float y);

    // A point on the edge is outside.
    static bool CheckInScreenView(Vec2 point);
    static bool CheckInScreenView(Vec2 head, Vec2 tail) { return CheckInScreenView(head) || CheckInScreenView(tail); }
    /// As the perspective camera sees a point at depth 0; without that camera, as the main one does.
    static bool CheckInScreenViewPerspective(Vec2 point);
    /// Where a ray leaves the view, kept just inside it.
    static Vec2 GetCollisionEdgePosView(Vec2 point, Vec2 direction);
};

}  // namespace Fish
