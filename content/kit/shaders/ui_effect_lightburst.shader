// A light that sweeps across a UI image. _GlowRect is the image's own region of its texture (an atlas page holds
// many pictures), as x, y, width and height; the glow picture covers that region once. _GlowUV.x shifts the glow
// picture sideways; it runs from 0.5 to -0.5.
#pragma name UI/Effect/LightBurst
#pragma property sampler2D _GlowTex
#pragma property vec4 _GlowColor 1 1 1 1
#pragma property vec4 _GlowUV 0.5 0 0 0
#pragma property vec4 _GlowRect 0 0 1 1

#pragma fragment
vec4 Shade() {
    vec4 color = texture(_MainTex, uv) * tint;
    vec2 local = (uv - _GlowRect.xy) / _GlowRect.zw;
    vec4 glow = texture(_GlowTex, clamp(local + vec2(_GlowUV.x, 0.0), 0.0, 1.0)) * _GlowColor;
    return vec4(color.rgb + glow.rgb * glow.a * color.a, color.a);
}
