#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

class Loading;

/// The script of a networked table's scene: asks for a seat, and builds the table when the server describes it.
class SceneGame : public Component {
public:
    static constexpr char SCENE_GAME[] = "game";

    static void Describe(Class<SceneGame>& c);

    /// Covers the screen until the table stands.
    Ref<Loading> loading;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void EnterRoom();
    Routine AwaitSeat();
    void OnTableInfo();
    Routine OfferThreeDayGift();
    void ApplyGraphicsSettings();
    void OnLogout();

    Ref<Node> root3D_, rootUI_, view_;
    Vec2 lastScreenSize_;
};

}  // namespace Fish
