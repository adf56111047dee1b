// A dim layer with a hole over a target of the tutorial. _Center is the hole's centre in the units of the canvas, whose
// world origin and units per world unit _Canvas holds; _Slider is the radius of a round hole, _SliderX and _SliderY
// the half sizes of a rectangular one, used while _Slider is 0.
#pragma name UI/GuideHole
#pragma property vec4 _Center 0 0 0 0
#pragma property float _Slider 0
#pragma property float _SliderX 0
#pragma property float _SliderY 0
#pragma property vec4 _Canvas 0 0 1 0

#pragma fragment
vec4 Shade() {
    vec4 color = texture(_MainTex, uv) * tint;
    vec2 point = (world.xy - _Canvas.xy) * _Canvas.z - _Center.xy;
    float hole = _Slider > 0.0 ? step(length(point), _Slider)
                               : step(abs(point.x), _SliderX) * step(abs(point.y), _SliderY);
    return color * (1.0 - hole);
}
