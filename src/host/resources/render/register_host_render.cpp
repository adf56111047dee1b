/*
 * Hands the component types of the rendering resources to Register in one call. A type is
 * registered here only if it stands in one of these lists, so a new component needs an entry.
 */
#include "host/resources/render/register_host_render.h"

#include "host/resources/render/camera_effects/camera_bloom.h"
#include "host/resources/render/camera_effects/outline.h"
#include "host/resources/render/camera_effects/screen_copies.h"
#include "host/resources/render/quality.h"
#include "host/resources/render/scenery/clipping.h"
#include "host/resources/render/scenery/model_effect.h"
#include "host/resources/render/scenery/screen_adapters.h"
#include "host/resources/render/scenery/shadows.h"

namespace Host {

void RegisterHostRender() {
    Register<PostEffect::CameraBloom, PostEffect::ZQCameraBloom, PostEffect::CameraBloom1, PostEffect::CameraBlur>();
    Register<CameraEffect, CameraAntiAliasing, CommandBufferCapScreen, Distortion>();
    Register<OutlineBreath, OutlinePostEffectCmdBuffer, OutLightRTController>();
    Register<PlanarShadow, SetGlobalShadowOffset, ShadowAdapt, MeshClip, EffectClip>();
    Register<ParticleScreenAdapter, PlaneScreenAdapter, RarevuvBgAdapt, OrderLayerSorting, ModelEffect>();
    // FrameRateManager is not in the list: ZQQualityCheck reaches it through Instance().
    Register<ZQAutoSetQuality, ZQQualityCheck>();
}

}  // namespace Host
