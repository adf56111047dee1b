#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "host/foundation/prelude.h"

namespace Host {

/// Shows named effects on a display model. Its animations call these methods as events.
class ModelEffect : public Component {
public:
    static void Describe(Class<ModelEffect>& c);

    /// `path` is the effects' names, separated by ';'. Each is loaded once and then reused.
    void PlayEffect(const std::string& path);
    /// Hides the effects that have been played.
    void ClearEffect();

private:
    void OnDisable() override;
    void Load(const std::string& name, const std::string& path);
    void Adopt(const std::string& name, const Ref<Node>& effect);

    std::map<std::string, Ref<Node>> effectDic_;
};

}  // namespace Host
