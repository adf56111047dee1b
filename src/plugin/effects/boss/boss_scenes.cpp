#include "plugin/effects/boss/boss_scenes.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/effect_parts.h"

namespace Fish {

void GameEffectLaserDrop::Describe(Class<GameEffectLaserDrop>& c) {
    c.Field("bigWinGo", &GameEffectLaserDrop::bigWinGo)
        .Field("gainText", &GameEffectLaserDrop::gainText)
        .Field("itemCountText", &GameEffectLaserDrop::itemCountText)
        .Field("bigWinIcon", &GameEffectLaserDrop::bigWinIcon)
        .RuntimeField("seatId", &GameEffectLaserDrop::seatId)
        .RuntimeField("gain", &GameEffectLaserDrop::gain)
        .RuntimeField("itemId", &GameEffectLaserDrop::itemId)
        .RuntimeField("itemCount", &GameEffectLaserDrop::itemCount)
        .RuntimeField("goldEvtId", &GameEffectLaserDrop::goldEvtId)
        .RuntimeField("laserEvtId", &GameEffectLaserDrop::laserEvtId)
        .Method("BigWin", &GameEffectLaserDrop::BigWin);
}

void GameEffectLaserDrop::BigWin() {
    constexpr float kShowSeconds = 4;
    if (seatId != Game::seatId) {
        Destroy(GetNode());
        return;
    }
    const Ref<Node> upperRoot = Scene::FindWithTag("EffectUpperRoot");
    if (gainText) gainText->text = Utils::GetGainNumberString(gain);
    if (itemCountText) itemCountText->text = "x" + std::to_string(itemCount);
    if (bigWinGo) {
        if (upperRoot) bigWinGo->SetParent(upperRoot);
        bigWinGo->SetActive(true);
        RunAction(bigWinGo, GAction::Sequence(GAction::DelayTime(kShowSeconds), GAction::RemoveSelf()));
    }
    if (bigWinIcon) {
        constexpr float kPixelsPerUnit = 100;
        bigWinIcon->sprite = Asset::LoadSprite("atlas_dragon", "dragon_laser_" + std::to_string(itemId));
        if (bigWinIcon->sprite)
            bigWinIcon->GetNode()->SetSizeDelta(bigWinIcon->sprite->Bounds().Size() * kPixelsPerUnit);
    }
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, goldEvtId);
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, laserEvtId);
    Effects::After(GetNode(), kShowSeconds, {this, [this] { Destroy(GetNode()); }});
}

void GameEffectMotion::Describe(Class<GameEffectMotion>& c) {
    c.OptionalField("go", &GameEffectMotion::go)
        .OptionalField("duringTime", &GameEffectMotion::duringTime)
        .Method("OnClickSkip", &GameEffectMotion::OnClickSkip);
}

void GameEffectMotion::OnClickSkip() {
    Audio::StopEffect();
    EventCenter::Trigger(Events::EVT_BOSS_CG_END);
    Destroy(GetNode());
}

}  // namespace Fish
