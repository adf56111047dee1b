// The default shader, only inside the clip rectangle.
#pragma name Sprites/Default 2
#pragma include clip_rect.glsl

#pragma fragment
vec4 Shade() { return texture(_MainTex, uv) * tint * InsideClipRect(world.xy); }
