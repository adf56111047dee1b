// Passes: 0 shrinks; 1 and 2 (or the cheaper 3 and 4) blur down and across.
#pragma name Custom/CameraBlur
#pragma passes 5
#pragma property vec4 _Parameter 1 -1  // The stride across and down.

#pragma include filters.glsl

#pragma fragment
vec4 Shade() {
    vec2 stride = PASS % 2 == 1 ? vec2(0.0, _Parameter.y) : vec2(_Parameter.x, 0.0);
    return vec4(PASS == 0 ? Box(1.0) : PASS <= 2 ? Gauss(stride) : CheapGauss(stride), 1.0);
}
