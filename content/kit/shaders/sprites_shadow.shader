// A sprite's shape in the renderer's colour, thrown to the side that the scene has chosen.
#pragma name Sprites/Shadow
#pragma property vec2 _ShadowOffset
uniform vec4 _ShadowOffsetSign;

#pragma vertex
vec3 Displace(vec3 position) { return position + vec3(_ShadowOffset * _ShadowOffsetSign.xy, 0.0); }

#pragma fragment
vec4 Shade() { return tint * texture(_MainTex, uv).a; }
