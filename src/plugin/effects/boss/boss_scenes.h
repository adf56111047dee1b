#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// The banner of a gold win that came with laser cards. The hot-update scripts create it and set its data; for the
/// local seat it shows itself above every effect and releases both credits at once.
class GameEffectLaserDrop : public Component {
public:
    static void Describe(Class<GameEffectLaserDrop>& c);

    void BigWin();

    int seatId = 0;
    int64_t gain = 0;
    int itemId = 1;
    int64_t itemCount = 0;
    int goldEvtId = 0;
    int laserEvtId = 0;
    Ref<Node> bigWinGo;
    Ref<Text> gainText;
    Ref<Text> itemCountText;
    Ref<Image> bigWinIcon;

private:
    void OnStart() override { BigWin(); }
};

/// The skip button of a boss cut-scene.
class GameEffectMotion : public Component {
public:
    static void Describe(Class<GameEffectMotion>& c);

    void OnClickSkip();

    Ref<Node> go;
    float duringTime = 0;
};

}  // namespace Fish
