// Adds light, only inside the clip rectangle.
#pragma name Mobile/Particles/Additive Mask
#pragma include clip_rect.glsl

#pragma fragment
vec4 Shade() { return vec4((texture(_MainTex, uv) * tint).rgb * InsideClipRect(world.xy), 0.0); }
