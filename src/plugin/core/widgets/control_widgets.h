#pragma once

#include <memory>

#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "plugin/core/prelude.h"

namespace engine {
struct Font;
class Toggle;
}  // namespace engine

namespace Fish {

/// Gives the labels of the toggles among its children one colour and size when they are on, and another when off.
class UIToggleGroup : public Component {
public:
    static void Describe(Class<UIToggleGroup>& c);

    /// Takes in the toggles that are there now.
    void Refresh();

    Color normal, select;
    /// 0 leaves the size alone.
    int normalFontSize = 0, selectFontSize = 0;

private:
    void Restyle();
};

/// The same with two fonts, for each toggle's child "Text". The template's fonts stand until a toggle changes.
class UIToggleGroupFnt : public Component {
public:
    static void Describe(Class<UIToggleGroupFnt>& c);

    void Refresh();

    std::shared_ptr<Font> normal, select;

private:
    void Restyle();
};

/// A slider that says when the finger lets go.
class UISlider : public Slider {
public:
    static void Describe(Class<UISlider>& c);

    void OnPointerUp(const PointerEvent& event) override;

    Callback<> OnPointerUpCallback;
};

/// Says when a finger is lifted from its node, or slides off it.
class SliderHandlerUp : public Component, public PressHandler, public HoverHandler {
public:
    static void Describe(Class<SliderHandlerUp>& c);

    void OnPointerUp(const PointerEvent&) override { OnUpHandler.Emit(); }
    void OnPointerExit(const PointerEvent&) override { OnExitHandler.Emit(); }

    Signal<> OnUpHandler, OnExitHandler;
};

/// A dropdown whose arrow points up while its list is open.
class DropdownExtend : public Dropdown {
public:
    static void Describe(Class<DropdownExtend>& c);

    void Show() override;
    void Hide() override;

    Ref<Node> Arrow;
};

}  // namespace Fish
