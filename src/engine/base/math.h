#pragma once

#include <array>
#include <cmath>

// Vectors, rotations and colours. The world is left-handed: x right, y up, z away from the viewer.
// Angles are degrees wherever they cross an interface.
namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

struct Vec2 {
    float x = 0, y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    Vec2& operator*=(float s) { return *this = *this * s; }

    float Dot(Vec2 v) const { return x * v.x + y * v.y; }
    float Cross(Vec2 v) const { return x * v.y - y * v.x; }
    float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// The zero vector when there is no direction to keep.
    Vec2 Normalized() const;
    /// Turned counter-clockwise.
    Vec2 Rotated(float degrees) const;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}
    static constexpr Vec3 All(float s) { return {s, s, s}; }

    bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    Vec3& operator*=(float s) { return *this = *this * s; }

    constexpr Vec2 xy() const { return {x, y}; }
    float Dot(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Cross(Vec3 v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    Vec3 Normalized() const;
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    bool operator==(const Vec4&) const = default;
};

/// Straight (not premultiplied) colour with channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    bool operator==(const Color&) const = default;
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An upright rectangle; (x, y) is its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    bool operator==(const Rect&) const = default;
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& r) const {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A rotation. Euler angles apply around z first, then x, then y.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat Euler(Vec3 degrees);
    static Quat AroundAxis(Vec3 axis, float degrees);
    bool operator==(const Quat&) const = default;
    Quat operator*(const Quat& q) const;
    Vec3 operator*(Vec3 v) const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    /// Each angle in [0, 360).
    Vec3 ToEuler() const;
};

/// A column-major 4 x 4 matrix, laid out as OpenGL takes it.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Pose(Vec3 position, const Quat& rotation, Vec3 scale);
    Mat4 operator*(const Mat4& other) const;
    Vec4 operator*(Vec4 v) const;
    /// For affine matrices: there is no perspective divide.
    Vec3 Point(Vec3 p) const;
    Vec3 Vector(Vec3 v) const;
    /// The identity when the matrix cannot be inverted.
    Mat4 Inverse() const;
};

constexpr float Clamp01(float t) { return t < 0 ? 0 : t > 1 ? 1 : t; }

/// Not clamped: a `t` outside 0..1 overshoots.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// The same direction in [0, 360).
float WrapDegrees(float degrees);

}  // namespace engine
