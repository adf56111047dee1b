// A sprite that can flash when it is hit. The flash action moves the overlay towards the hit values and back.
#pragma name Sprites/Flash
#pragma property vec4 _HitColor 1 0.25 0.2 1
#pragma property float _HitMultiple 0.7
#pragma property float _HitColorChannel 0
#pragma property vec4 _OverlayColor 1 1 1 1
#pragma property float _OverlayMultiple 0

#pragma fragment
vec4 Shade() {
    vec4 color = texture(_MainTex, uv) * tint;
    return vec4(mix(color.rgb, _OverlayColor.rgb * color.a, _OverlayMultiple), color.a);
}
