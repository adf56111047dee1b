// The helpers of Util for scene objects, bundle loads, the integer-keyed bus and windows.

#include <algorithm>
#include <functional>

#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "host/foundation/core/event_mgr.h"
#include "host/foundation/host_context.h"
#include "host/foundation/util/util.h"

namespace Host {

namespace {

/// Beyond the notch's half, so that nothing touches it.
constexpr int kNotchMargin = 15;

void ForEachBelow(const Ref<Node>& node, const std::function<void(const Ref<Node>&)>& visit) {
    visit(node);
    for (const Ref<Node>& child : node->Children()) ForEachBelow(child, visit);
}

}  // namespace

void Util::DescribeScene(Class<Util>& c) {
    c.Static("Child", &Child)
        .Static("SetChildsActive", &SetChildsActive)
        .Static("ClearChild", &ClearChild)
        .Static("SetParent", &SetParent)
        .Static("ParticleSystemLength", &ParticleSystemLength)
        .Static("UpdateClip", &UpdateClip)
        .Static("ChangeScene", &ChangeScene)
        .Static("ClearMemory", &ClearMemory)
        .Static("LoadInstantGameObject", &LoadInstantGameObject)
        .Static("LoadJsonAssetBundle", &LoadJsonAssetBundle)
        .Static("LoadShaderVariant", &LoadShaderVariant)
        .Static("PreCachedAtlas", &PreCachedAtlas)
        .Static("liuhaiScaler", &liuhaiScaler)
        .Static("ShowUI", &ShowUI)
        .Static("HideUI", &HideUI)
        .Static("getImageWithTexture", &getImageWithTexture)
        .Static("getImageDesignScale", &getImageDesignScale);
    c.Static(
         "Register",
         +[](int eventType, EventObjectHandler handler) { EventMgr::Instance()->Register(eventType, handler); })
        .Static(
            "Unregister",
            +[](int eventType, EventObjectHandler handler) { EventMgr::Instance()->Unregister(eventType, handler); })
        .Static(
            "SendEvent", +[](int eventType, int param) { EventMgr::Instance()->SendEvent(eventType, param); });
}

Ref<Node> Util::Child(const Ref<Node>& go, const std::string& subnode) { return go ? go->Find(subnode) : nullptr; }

void Util::SetChildsActive(const Ref<Node>& target, bool active) {
    if (!target) return;
    for (const Ref<Node>& child : target->Children()) child->SetActive(active);
}

void Util::ClearChild(const Ref<Node>& go) {
    if (!go) return;
    std::vector<Ref<Node>> children = go->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) Destroy(*child);
}

void Util::SetParent(const Ref<Node>& obj, const Ref<Node>& parent) {
    if (!obj || !parent) return;
    obj->SetParent(parent);
    obj->SetWorldPosition({});
    obj->SetLocalScale({1, 1, 1});
    obj->SetLocalEuler({});
}

// Systems whose emission is off do not count; one that loops makes the whole effect endless.
float Util::ParticleSystemLength(const Ref<Node>& transform) {
    float length = 0;
    if (!transform) return length;
    for (const Ref<ParticleSystem>& system : transform->GetAllInChildren<ParticleSystem>()) {
        if (!system->emission) continue;
        if (system->loop) return -1;
        const float lifetime = system->lifetime.y;
        length = std::max(length,
                          system->startDelay + (system->rate <= 0 ? lifetime : std::max(system->duration, lifetime)));
    }
    return length;
}

void Util::UpdateClip(const Ref<Node>& obj) { HostContext::inst.resources.updateClip(obj); }

void Util::ChangeScene(const std::string& scene) { HostContext::inst.changeScene(scene); }

void Util::ClearMemory() {
    Log::Info("-------- 切换 场景 释放内存 -------------");
    HostContext::inst.resources.checkUnusedBundle();
}

void Util::LoadInstantGameObject(const std::string& path, Callback<Ref<Node>> handler) {
    HostContext::inst.createModel(path, handler);
}

void Util::LoadJsonAssetBundle(const std::string& abpath, loadCallback handler) {
    HostContext::inst.resources.loadText(abpath, handler);
}

void Util::LoadShaderVariant(const std::string& shadervariantpath, Callback<> handler) {
    HostContext::inst.resources.loadShaderVariant(shadervariantpath, handler);
}

void Util::PreCachedAtlas(const std::string& tag, Callback<> act) {
    HostContext::inst.resources.preCachedAtlas(tag, act);
}

// Parts along the window's edges move in by the notch; parts that span its width grow narrower on both sides.
int Util::liuhaiScaler(const Ref<Component>& ui) {
    const Rect safe = Screen::SafeArea();
    const int dx = static_cast<int>(static_cast<float>(Screen::Width()) - safe.width);
    const int dy = static_cast<int>(static_cast<float>(Screen::Height()) - safe.height);
    if (dx < 1 && dy < 1) return 0;
    const int offset = std::max(dx, dy) / 2 + kNotchMargin;
    if (!ui) return offset;
    const Ref<Node> window = ui->GetNode();
    const Vec2 windowSize = window->SizeDelta();
    const auto shift = static_cast<float>(offset);
    ForEachBelow(window, [&](const Ref<Node>& node) {
        const Ref<Node> parent = node->Parent();
        if (!parent || (parent != window && parent->SizeDelta() != windowSize)) return;
        const Vec2 min = node->AnchorMin(), max = node->AnchorMax();
        Vec3 position = node->LocalPosition();
        if (min.x == 1 && max.x == 1) {
            node->SetLocalPosition({position.x - shift, position.y, position.z});
        } else if (min.x == 0 && max.x == 0) {
            node->SetLocalPosition({position.x + shift, position.y, position.z});
        } else if (min.x == 0 && max.x == 1 && node->SizeDelta() != windowSize) {
            node->SetSizeDelta({node->SizeDelta().x - 2 * shift, node->SizeDelta().y});
        }
    });
    return offset;
}

void Util::ShowUI(const Ref<Node>& transf, Callback<> call) {
    if (!transf) return;
    transf->SetLocalScale({0, 0, 0});
    Tween::Sequence(transf)
        .Append(Tween::Scale(transf, 1.05f, 0.2f))
        .Append(Tween::Scale(transf, 1.f, 0.3f))
        .OnComplete(call);
}

void Util::HideUI(const Ref<Node>& transf, Callback<> call) {
    if (!transf) return;
    Tween::Sequence(transf)
        .Append(Tween::Scale(transf, 1.05f, 0.133f))
        .Append(Tween::Scale(transf, 0.f, 0.133f))
        .OnComplete({transf, [transf, call] {
                         transf->SetActive(false);
                         call();
                     }});
}

std::shared_ptr<Sprite> Util::getImageWithTexture(const std::shared_ptr<Texture>& tex2d) {
    return tex2d ? Sprite::FromTexture("texture", tex2d) : nullptr;
}

Vec2 Util::getImageDesignScale(const Ref<Image>& image, const std::shared_ptr<Texture>& tex2d, bool usePngSize) {
    const Vec3 scale = image->GetNode()->LocalScale();
    if (usePngSize || !tex2d) return {scale.x, scale.y};
    const Vec2 size = image->GetNode()->Size();
    const float s = std::min(size.x * scale.x / static_cast<float>(tex2d->Width()),
                             size.y * scale.y / static_cast<float>(tex2d->Height()));
    return {s, s};
}

}  // namespace Host
