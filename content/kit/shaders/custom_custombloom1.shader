// Fast bloom. Passes: 6 and 7 keep what is bright, 1 and 8 shrink, 2 and 3 (or the cheaper 4 and 5) blur down and across,
// and 0 adds the result to the picture.
#pragma name Custom/CustomBloom1
#pragma passes 9
#pragma property vec4 _Parameter 1 0 0.25 0.75  // The blur's stride, nothing, the threshold, the intensity.
#pragma property sampler2D _Bloom

#pragma include filters.glsl

#pragma fragment
vec4 Shade() {
    vec2 stride = PASS % 2 == 0 ? vec2(0.0, _Parameter.x) : vec2(_Parameter.x, 0.0);
#if PASS == 0
    return texture(_MainTex, uv) + vec4(texture(_Bloom, uv).rgb, 0.0);
#elif PASS == 1
    return vec4(Box(0.5), 1.0);
#elif PASS == 8
    return vec4(SteadyBox(0.5), 1.0);
#elif PASS == 2 || PASS == 3
    return vec4(Gauss(stride), 1.0);
#elif PASS == 4 || PASS == 5
    return vec4(CheapGauss(stride), 1.0);
#else
    vec3 color = PASS == 7 ? Median(vec2(0.0)) : Tap(vec2(0.0));
    return vec4(max(color - _Parameter.z, 0.0) * _Parameter.w, 1.0);
#endif
}
