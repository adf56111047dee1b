#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// The script of the tutorial's scene. The offline table ends with it.
class SceneGuide : public Component {
public:
    static constexpr char SCENE_GUIDE[] = "guide";

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Fish
