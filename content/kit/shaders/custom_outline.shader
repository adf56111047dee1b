// Passes: 0 blurs along _offsets, 1 keeps the blur outside the silhouettes, and 2 adds that rim to the picture.
#pragma name Custom/Outline
#pragma passes 3
#pragma property vec4 _offsets
#pragma property float _OutlineStrength 3
#pragma property sampler2D _BlurTex

#pragma include filters.glsl

#pragma fragment
vec4 Shade() {
#if PASS == 0
    return vec4(Gauss(_offsets.xy), 1.0);
#elif PASS == 1
    return vec4(max(texture(_BlurTex, uv).rgb - Tap(vec2(0.0)), 0.0), 1.0);
#else
    return texture(_MainTex, uv) + vec4(texture(_BlurTex, uv).rgb * _OutlineStrength, 0.0);
#endif
}
