#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Hears the touches on the table. Points are in the UI's centred coordinates.
///
///     touch_ = std::make_shared<TouchListener>();
///     touch_->onTouchBegin.Add(this, &Aim::OnTouchBegin);
///     touch_->onTouchMove.Add({this, &Aim::OnTouchMove});
///     TouchEngine::Add(touch_);
class TouchListener {
public:
    /// Handlers that answer whether the listener takes a touch. All are asked, and the last answer counts.
    class Question {
    public:
        void Add(const Ref<Object>& owner, std::function<bool(Vec2)> handler);
        template <class T>
        void Add(T* owner, bool (T::*method)(Vec2)) {
            Add(Ref<Object>(owner), std::bind_front(method, owner));
        }
        void Clear() { handlers_.clear(); }
        /// Nothing when there is nobody left to ask.
        std::optional<bool> Ask(Vec2 point) const;

    private:
        std::vector<std::pair<Ref<Object>, std::function<bool(Vec2)>>> handlers_;
    };

    void OnTouchBegin(Vec2 point);
    void OnTouchMove(Vec2 point) const;
    void OnTouchEnd(Vec2 point);
    void OnClick(Vec2 point) const { onClick.Emit(point); }

    bool enable = true;
    /// It took the current touch, and so hears its moves and its end.
    bool pass = false;
    /// Older listeners hear neither the press nor the moves.
    bool swallow = false;
    Question onTouchBegin;
    Signal<Vec2> onTouchMove, onTouchEnd, onClick;
};

/// Lies on a touch surface and hands its touches to the listeners, newest first. A second finger is ignored.
class TouchEngine : public Component, public PressHandler, public DragHandler, public ClickHandler {
public:
    static void Add(std::shared_ptr<TouchListener> listener);
    /// The listener leaves in the next frame step, and hears events until then.
    static void Remove(std::shared_ptr<TouchListener> listener);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnUpdate() override;

    bool isDown_ = false;
};

}  // namespace Fish
