/*
 * Registers the enums and component types of the window framework, then fills two callbacks in
 * HostContext. Through these, code that knows only HostContext can open a window or create a model
 * without including UIManager; ModelEffect loads its effects that way. This must therefore run
 * before either callback is used.
 */
#include "host/resources/ui/register_host_ui.h"

#include "host/foundation/host_context.h"
#include "host/resources/ui/cs_ui_base.h"
#include "host/resources/ui/search_input_field.h"
#include "host/resources/ui/ui_bg_manager.h"
#include "host/resources/ui/ui_blur_layer.h"
#include "host/resources/ui/ui_events.h"
#include "host/resources/ui/ui_graphics.h"
#include "host/resources/ui/ui_layers.h"
#include "host/resources/ui/ui_manager.h"

namespace Host {

void RegisterHostUI() {
    // The texts are independent of the enumerators: renaming one in C++ leaves its text as it was,
    // and a new value needs its own entry.
    RegisterEnum<UIType>({{"ItemUI", UIType::ItemUI},
                          {"NormalUI", UIType::NormalUI},
                          {"MiddleUI", UIType::MiddleUI},
                          {"PopUpUI", UIType::PopUpUI},
                          {"GuideUI", UIType::GuideUI},
                          {"LoadingUI", UIType::LoadingUI},
                          {"Click", UIType::Click}});
    RegisterEnum<UICounts>(
        {{"Default", UICounts::Default}, {"Unique", UICounts::Unique}, {"Duplicate", UICounts::Duplicate}});
    RegisterEnum<UIGaussianBlurLayer::BlurType>({{"GaussianBlur", UIGaussianBlurLayer::BlurType::GaussianBlur},
                                                 {"GrainyBlur", UIGaussianBlurLayer::BlurType::GrainyBlur},
                                                 {"KawaseBlur", UIGaussianBlurLayer::BlurType::KawaseBlur},
                                                 {"DualKawaseBlur", UIGaussianBlurLayer::BlurType::DualKawaseBlur}});
    RegisterEnum<UIEffect>({{"None", UIEffect::None},
                            {"GaussianBlur", UIEffect::GaussianBlur},
                            {"BlackBg", UIEffect::BlackBg},
                            {"OpacityBg", UIEffect::OpacityBg}});
    // DropdownItem is nested in SearchInputField but is a component in its own right, so it has
    // its own entry.
    Register<PreloadedAsset, UIBase, UIObjects, CSUIBase, UIDepth, MCanvasScaler, UILayerManager, UIStackManager,
             UIBgManager, UIBgScaler, Empty4Raycast, UIManager, UIEventListener, ButtonPress, EventForward,
             MonoBehaviourEvent, BGPassEvent, PolygonImageEdge, PolygonImage, CustomText,
             SearchInputField::DropdownItem, SearchInputField, UIGaussianBlurLayer>();

    // The callback has no owner, so its life hangs on no window or node. The plain int is wrapped
    // in a Value, the form in which OpenUIAsyn takes a parameter.
    HostContext::inst.openUIAsyn = {
        kNoOwner, [](const std::string& name, int parameter) { UIManager::OpenUIAsyn(name, {}, Value(parameter)); }};
    // The caller's callback is passed on with the owner it came with. ModelEffect gives none and
    // checks by itself whether its model still exists.
    HostContext::inst.createModel = {kNoOwner, [](const std::string& path, const Callback<Ref<Node>>& arrived) {
                                         UIManager::CreateModel(path, arrived);
                                     }};
}

}  // namespace Host
