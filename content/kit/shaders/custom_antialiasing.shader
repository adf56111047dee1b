// Blurs along the edges of the picture, and not across them.
#pragma name Custom/AntiAliasing
#pragma include filters.glsl

#pragma fragment
float Luma(vec2 offset) { return dot(Tap(offset), vec3(0.299, 0.587, 0.114)); }

vec4 Shade() {
    float lowerLeft = Luma(vec2(-0.5)), upperRight = Luma(vec2(0.5));
    float lowerRight = Luma(vec2(0.5, -0.5)), upperLeft = Luma(vec2(-0.5, 0.5));
    vec2 slope = vec2(lowerRight + upperRight - lowerLeft - upperLeft, upperLeft + upperRight - lowerLeft - lowerRight);
    vec2 along = vec2(-slope.y, slope.x) / max(length(slope), 0.25);
    return vec4((Tap(along * 0.75) + Tap(along * -0.75)) / 2.0, 1.0);
}
