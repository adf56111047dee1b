#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// The script of the login scene: it opens the fish login screen.
class SceneLogin : public Component {
public:
    static constexpr char SCENE_LOGIN[] = "login";

private:
    void OnStart() override;
};

}  // namespace Fish
