// The hall's screen blur. Passes: 0 grainy, 1 Kawase, 2 Gauss along _offsets, 3 dual Kawase down, 4 dual Kawase up.
#pragma name Tovaren/PostEffect/BlurEffect
#pragma passes 5
#pragma property vec4 _offsets 0 1 0 0  // The Gauss stride, in texels.
#pragma property float _Iteration 4     // The grainy taps.
#pragma property float _BlurRadius 0.01 // The grainy reach, as a share of the height.
#pragma property float _Offset 1        // The Kawase reach, in texels.

#pragma include filters.glsl

#pragma fragment
float Noise(vec2 at) { return fract(sin(dot(at, vec2(12.9898, 78.233))) * 43758.5453); }

vec3 Grainy() {
    vec3 sum = vec3(0.0);
    float reach = _BlurRadius / _MainTex_TexelSize.y;
    int taps = max(int(_Iteration), 1);
    for (int i = 0; i < taps; ++i) {
        float angle = Noise(uv + float(i)) * 6.2831853;
        sum += Tap(vec2(cos(angle), sin(angle)) * reach * Noise(uv * 3.1 + float(i)));
    }
    return sum / float(taps);
}

vec3 Kawase(float reach) { return Box(reach + 0.5); }

vec3 DualDown(float reach) { return (Tap(vec2(0.0)) * 4.0 + Box(reach) * 4.0) / 8.0; }

vec3 DualUp(float reach) {
    vec3 edges = Tap(vec2(-reach * 2.0, 0.0)) + Tap(vec2(reach * 2.0, 0.0)) + Tap(vec2(0.0, -reach * 2.0)) +
                 Tap(vec2(0.0, reach * 2.0));
    return (edges + Box(reach) * 8.0) / 12.0;
}

vec4 Shade() {
    vec3 color = PASS == 0 ? Grainy() : PASS == 1 ? Kawase(_Offset) : PASS == 2 ? Gauss(_offsets.xy) :
                 PASS == 3 ? DualDown(_Offset) : DualUp(_Offset);
    return vec4(color, 1.0);
}
