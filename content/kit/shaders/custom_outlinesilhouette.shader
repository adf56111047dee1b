// A renderer's shape in its glow colour, brightening and dimming like breath.
#pragma name Custom/OutlineSilhouette
uniform sampler2D _OUTLIGHT_TEXTURE;
uniform float _OUTLIGHT_STRENGTH;
uniform float _OUTLIGHT_SPEED;
uniform vec4 _OUTLIGHT_COLOR;
uniform vec4 OUT_LIGHT_BREATH;

#pragma fragment
const float kRadiansPerSpeed = 0.2;

vec4 Shade() {
    float breath = mix(OUT_LIGHT_BREATH.x, OUT_LIGHT_BREATH.y, 0.5 + 0.5 * cos(_Time * _OUTLIGHT_SPEED * kRadiansPerSpeed));
    vec4 map = texture(_OUTLIGHT_TEXTURE, uv);  // Laid over white, so that no map means an even glow.
    vec3 glow = _OUTLIGHT_COLOR.rgb * (map.rgb + 1.0 - map.a) * _OUTLIGHT_STRENGTH * breath;
    return vec4(glow, 1.0) * texture(_MainTex, uv).a * tint.a;
}
