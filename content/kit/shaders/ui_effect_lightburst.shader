// A light that sweeps across a UI image. _GlowUV.x shifts the glow picture sideways; it runs from 0.5 to -0.5.
#pragma name UI/Effect/LightBurst
#pragma property sampler2D _GlowTex
#pragma property vec4 _GlowColor 1 1 1 1
#pragma property vec4 _GlowUV 0.5 0 0 0

#pragma fragment
vec4 Shade() {
    vec4 color = texture(_MainTex, uv) * tint;
    vec4 glow = texture(_GlowTex, clamp(uv + vec2(_GlowUV.x, 0.0), 0.0, 1.0)) * _GlowColor;
    return vec4(color.rgb + glow.rgb * glow.a * color.a, color.a);
}
