// Within the sprite's shape, shows an earlier camera's image as through moving water. The image is the global copy of
// the screen, unless the material is handed one.
#pragma name Custom/Distortion
#pragma property float _Strength 0.008  // As a fraction of the screen.
#pragma property float _Ripples 12      // In radians to a unit.
uniform sampler2D _GrabSrcTexture;

#pragma fragment
vec4 Shade() {
    float cover = texture(_MainTex, uv).a * tint.a;
    vec4 clip = _ViewProjection * vec4(world, 1.0);
    vec2 ripple = sin(world.yx * _Ripples + _Time * 3.0) * _Strength * cover;
    return texture(_GrabSrcTexture, clip.xy / clip.w * 0.5 + 0.5 + ripple) * cover;
}
