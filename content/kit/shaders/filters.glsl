// Ways of sampling _MainTex around `uv`. Distances are in its texels.

vec3 Tap(vec2 offset) { return texture(_MainTex, uv + offset * _MainTex_TexelSize.xy).rgb; }

float Brightness(vec3 color) { return max(color.r, max(color.g, color.b)); }

vec3 Box(float reach) {
    return (Tap(vec2(-reach, -reach)) + Tap(vec2(reach, -reach)) + Tap(vec2(-reach, reach)) + Tap(vec2(reach))) / 4.0;
}

// A box in which bright taps count less, so that a lone bright pixel doesn't flicker as it moves.
vec3 SteadyBox(float reach) {
    vec4 sum = vec4(0.0);
    for (int corner = 0; corner < 4; ++corner) {
        vec3 color = Tap(reach * vec2(corner < 2 ? -1.0 : 1.0, corner % 2 == 0 ? -1.0 : 1.0));
        sum += vec4(color, 1.0) / (1.0 + Brightness(color));
    }
    return sum.rgb / sum.a;
}

vec3 Tent(float reach) {
    vec3 sides = Tap(vec2(-reach, 0.0)) + Tap(vec2(reach, 0.0)) + Tap(vec2(0.0, -reach)) + Tap(vec2(0.0, reach));
    return (Tap(vec2(0.0)) + Box(reach)) / 4.0 + sides / 8.0;
}

// The middle value of a pixel and its left and right neighbours, which drops single sparks.
vec3 Median(vec2 centre) {
    vec3 a = Tap(centre - vec2(1.0, 0.0)), b = Tap(centre), c = Tap(centre + vec2(1.0, 0.0));
    return max(min(a, b), min(max(a, b), c));
}

// A bell curve over seven taps, `stride` apart.
vec3 Gauss(vec2 stride) {
    return Tap(vec2(0.0)) * 0.3125 + (Tap(stride) + Tap(-stride)) * 0.234375 +
           (Tap(stride * 2.0) + Tap(stride * -2.0)) * 0.09375 + (Tap(stride * 3.0) + Tap(stride * -3.0)) * 0.015625;
}

// Nearly the same from three taps, for slow GPUs.
vec3 CheapGauss(vec2 stride) { return Tap(vec2(0.0)) * 0.3125 + (Tap(stride * 1.4) + Tap(stride * -1.4)) * 0.34375; }
