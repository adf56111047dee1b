// Flattens a renderer onto a plane, as a shadow that pales away from its caster.
#pragma name Custom/PlanarShadow
#pragma property vec4 _WorldPos
#pragma property vec4 _ShadowProjDir 0.11 -0.48 0.8 1
#pragma property vec4 _ShadowPlane 0 0.86 0 0
#pragma property vec4 _ShadowFadeParams 0 1.5 0.7 0  // Where fading starts, how fast it goes, the darkest alpha.
#pragma property float _ShadowFalloff 1.35

#pragma vertex
vec3 Displace(vec3 position) {
    vec3 light = _ShadowProjDir.xyz;
    return position + light * (_ShadowPlane.w - dot(_ShadowPlane.xyz, position)) / dot(_ShadowPlane.xyz, light);
}

#pragma fragment
const float kFadeUnit = 20.0;

vec4 Shade() {
    float faded = clamp((distance(world, _WorldPos.xyz) / kFadeUnit - _ShadowFadeParams.x) * _ShadowFadeParams.y, 0.0, 1.0);
    return vec4(0.0, 0.0, 0.0, texture(_MainTex, uv).a * tint.a * pow(1.0 - faded, _ShadowFalloff) * _ShadowFadeParams.z);
}
