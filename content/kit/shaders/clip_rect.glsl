// A rectangle of the world, outside which nothing shows.
#pragma property float _MinX -100000
#pragma property float _MinY -100000
#pragma property float _MaxX 100000
#pragma property float _MaxY 100000

float InsideClipRect(vec2 point) {
    vec2 inside = step(vec2(_MinX, _MinY), point) * step(point, vec2(_MaxX, _MaxY));
    return inside.x * inside.y;
}
