#include "host/resources/render/scenery/model_effect.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "host/foundation/host_context.h"

namespace Host {

void ModelEffect::Describe(Class<ModelEffect>& c) {
    // An animation needs a name of its own for each event in one frame.
    for (const char* name : {"PlayEffect", "PlayEffect1", "PlayEffect2", "PlayEffect3", "PlayEffect4", "PlayEffect5"})
        c.Method(name, &ModelEffect::PlayEffect);
    c.Method("ClearEffect", &ModelEffect::ClearEffect);
}

void ModelEffect::PlayEffect(const std::string& path) {
    for (const std::string& name : Split(path, ';', EmptyPieces::Drop)) {
        const auto known = effectDic_.find(name);
        if (known == effectDic_.end() || !known->second) {
            Load(name, path);
        } else if (GetNode()->IsActiveSelf()) {
            known->second->SetActive(true);
        }
    }
}

void ModelEffect::Load(const std::string& name, const std::string& path) {
    // No owner: an effect that arrives after the model has gone must still be destroyed.
    const auto arrived = [model = Ref(this), name, path](const Ref<Node>& effect) {
        if (model) return model->Adopt(name, effect);
        Destroy(effect);
        Log::Error("The model of the effect {0} is gone", path);
    };
    HostContext::inst.createModel("Assets/DirazoZO/ABRes/EffPref/" + name + ".prefab", {kNoOwner, arrived});
}

void ModelEffect::Adopt(const std::string& name, const Ref<Node>& effect) {
    Ref<Node>& recorded = effectDic_[name];
    if (recorded) return Destroy(effect);  // It was asked for twice before it arrived.
    recorded = effect;
    if (GetNode()->IsActiveSelf()) effect->SetParent(GetNode(), Keep::Local);
}

void ModelEffect::ClearEffect() {
    for (const auto& [name, effect] : effectDic_)
        if (effect) effect->SetActive(false);
}

void ModelEffect::OnDisable() {
    for (const auto& [name, effect] : effectDic_) Destroy(effect);
    effectDic_.clear();
}

}  // namespace Host
