/*
 * Ties the UI classes to the engine through one call, RegisterUi: it hands over the class
 * descriptions, says how a ".font" asset is read, and hangs one function each on the input and
 * layout stages of the frame.
 */
#include "engine/ui/register_ui.h"

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/late_atlas.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/press_guard.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

void TakeInput() {
    // The canvases are fitted ahead of the pointer update, so pointer positions are worked out
    // against canvases that already fit.
    Canvas::FitAll();
    Input::Update();
    Pointer::Update();
}

void LayOut() {
    // Fitted again before the rebuild, because layouts divide up the space that the canvases give
    // them.
    Canvas::FitAll();
    Layout::RebuildAll();
}

}  // namespace

void RegisterUi() {
    RegisterEnum<Alignment>({{"top-left", Alignment::TopLeft},
                             {"top", Alignment::Top},
                             {"top-right", Alignment::TopRight},
                             {"left", Alignment::Left},
                             {"center", Alignment::Center},
                             {"right", Alignment::Right},
                             {"bottom-left", Alignment::BottomLeft},
                             {"bottom", Alignment::Bottom},
                             {"bottom-right", Alignment::BottomRight}});
    Register<Canvas, CanvasScaler, CanvasGroup, Mask, SafeArea, PressGuard>();
    Register<Font, Graphic, Image, RawImage, Text, TextMesh, LateAtlasImage>();
    Register<PointerEvent, Button, Toggle, ToggleGroup, Slider, Scrollbar, InputField, Dropdown, ScrollView>();
    Register<RowLayout, ColumnLayout, GridLayout, SizeFitter, IgnoreLayout>();
    // Font::Parse looks up Font's description in the registry and uses it unchecked, so Font must
    // be registered before a font is loaded.
    Assets::AddLoader<Font>({".font"}, &Font::Parse);

    Frame::On(Frame::Stage::Input, &TakeInput);
    Frame::On(Frame::Stage::Layout, &LayOut);
}

}  // namespace engine
