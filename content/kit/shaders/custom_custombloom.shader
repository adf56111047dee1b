// Pyramid bloom. Passes: 0 and 1 keep what is bright, 2 to 4 halve, 5 and 6 add a level to the next larger one, and
// 7 and 8 add the result to the picture. The second of each pair is the finer one.
#pragma name Custom/CustomBloom
#pragma passes 9
#pragma property float _SampleScale 1
#pragma property float _Threshold 0.7
#pragma property vec4 _Curve
#pragma property float _PrefilterOffs
#pragma property float _Intensity 0.25
#pragma property sampler2D _BloomTex

#pragma include filters.glsl

#pragma fragment
// What lies above the threshold, easing in along the parabola of _Curve.
vec3 BrightPart(vec3 color) {
    float brightness = Brightness(color);
    float inKnee = clamp(brightness - _Curve.x, 0.0, _Curve.y);
    return color * max(_Curve.z * inKnee * inKnee, brightness - _Threshold) / max(brightness, 0.0001);
}

vec4 Shade() {
#if PASS == 0
    return vec4(BrightPart(Tap(vec2(_PrefilterOffs))), 1.0);
#elif PASS == 1
    return vec4(BrightPart(Median(vec2(_PrefilterOffs))), 1.0);
#elif PASS == 2 || PASS == 4
    return vec4(Box(1.0), 1.0);
#elif PASS == 3
    return vec4(SteadyBox(1.0), 1.0);
#else
    vec3 glow = PASS % 2 == 0 ? Tent(_SampleScale) : Box(_SampleScale / 2.0);
    vec4 base = texture(_BloomTex, uv);
    return vec4(base.rgb + glow * (PASS >= 7 ? _Intensity : 1.0), base.a);
#endif
}
