#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Scrollbar;
class ScrollView;
class Toggle;
}  // namespace engine

namespace Fish {

/// Tells a player whose cannon has just opened a room of it, and takes them there.
class UnlockFishRoomBox : public WindowBase {
public:
    static void Describe(Class<UnlockFishRoomBox>& c);

    /// Opens the popup on the page of the room that the cannon opens.
    static void Show(int cannonId);
    /// Shows the page of the room that the cannon opens.
    void Init(int cannonId);
    /// Leaves the table for the new room's.
    void Go2Room();
    void CloseBtnEvent() { CloseWindow(); }
    /// The room that the cannon opens.
    static int RoomOf(int cannonId);

    int weaponId = 2114;
    Ref<Node> times_300show, times_3000show, times_8000show;
    Ref<Node> closeBtn;
    /// The next quick start says that it goes to a newly opened room.
    static inline bool isUnlockNewRoom = false;
};

/// Pages the popup between its two pages, settling on the nearer when the finger lets go.
class UnlockRoomSlider : public Component, public PressHandler {
public:
    static constexpr float kSmoothTime = 0.2f;
    static constexpr float kCloseEnough = 0.01f;

    static void Describe(Class<UnlockRoomSlider>& c);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnButtonClick(int page);
    void SetValue(int page);

    Ref<Scrollbar> m_Scrollbar;
    Ref<ScrollView> m_ScrollRect;
    std::vector<Ref<Node>> txtObjs;
    std::vector<Ref<Toggle>> toggleObjs;
    float mTargetValue = 0;
    bool mNeedMove = false;
    float mMoveSpeed = 0;

private:
    void OnUpdate() override;
};

}  // namespace Fish
