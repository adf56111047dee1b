#include "engine/base/math.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kShortestDirection = 1e-5f;
}

Vec2 Vec2::Normalized() const {
    float length = Length();
    return length > kShortestDirection ? *this / length : Vec2{};
}

Vec2 Vec2::Rotated(float degrees) const {
    float sine = std::sin(degrees * kDegToRad), cosine = std::cos(degrees * kDegToRad);
    return {x * cosine - y * sine, x * sine + y * cosine};
}

Vec3 Vec3::Normalized() const {
    float length = Length();
    return length > kShortestDirection ? *this / length : Vec3{};
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0) wrapped += 360;
    return wrapped < 360 ? wrapped : 0;
}

Quat Quat::AroundAxis(Vec3 axis, float degrees) {
    float half = degrees * kDegToRad / 2;
    Vec3 v = axis.Normalized() * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quat Quat::Euler(Vec3 degrees) {
    float half = degrees.z * kDegToRad / 2;
    Quat roll{0, 0, std::sin(half), std::cos(half)};
    if (degrees.x == 0 && degrees.y == 0) return roll;
    return AroundAxis({0, 1, 0}, degrees.y) * AroundAxis({1, 0, 0}, degrees.x) * roll;
}

Quat Quat::operator*(const Quat& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
}

Vec3 Quat::operator*(Vec3 v) const {
    Vec3 axis{x, y, z};
    Vec3 t = axis.Cross(v) * 2;
    return v + t * w + axis.Cross(t);
}

Vec3 Quat::ToEuler() const {
    auto degrees = [](double radians) { return WrapDegrees(static_cast<float>(radians * (180 / M_PI))); };
    double sinPitch = std::clamp(2.0 * (w * x - y * z), -1.0, 1.0);
    // Looking straight up or down, yaw and roll turn around the same axis; it all counts as yaw.
    if (std::abs(sinPitch) > 0.999999) return {sinPitch > 0 ? 90.f : 270.f, degrees(2 * std::atan2(y, w)), 0};
    return {degrees(std::asin(sinPitch)), degrees(std::atan2(2.0 * (w * y + x * z), 1 - 2.0 * (x * x + y * y))),
            degrees(std::atan2(2.0 * (w * z + x * y), 1 - 2.0 * (x * x + z * z)))};
}

Mat4 Mat4::Pose(Vec3 p, const Quat& q, Vec3 s) {
    float xx = 2 * q.x * q.x, yy = 2 * q.y * q.y, zz = 2 * q.z * q.z;
    float xy = 2 * q.x * q.y, xz = 2 * q.x * q.z, yz = 2 * q.y * q.z;
    float wx = 2 * q.w * q.x, wy = 2 * q.w * q.y, wz = 2 * q.w * q.z;
    return {{(1 - yy - zz) * s.x, (xy + wz) * s.x, (xz - wy) * s.x, 0,  //
             (xy - wz) * s.y, (1 - xx - zz) * s.y, (yz + wx) * s.y, 0,  //
             (xz + wy) * s.z, (yz - wx) * s.z, (1 - xx - yy) * s.z, 0,  //
             p.x, p.y, p.z, 1}};
}

Mat4 Mat4::operator*(const Mat4& other) const {
    Mat4 product;
    const float *a = m.data(), *b = other.m.data();
    float* out = product.m.data();
    for (int column = 0; column < 4; ++column, b += 4)
        for (int row = 0; row < 4; ++row)
            *out++ = a[row] * b[0] + a[4 + row] * b[1] + a[8 + row] * b[2] + a[12 + row] * b[3];
    return product;
}

Vec4 Mat4::operator*(Vec4 v) const {
    const float* a = m.data();
    auto row = [&](int i) { return a[i] * v.x + a[4 + i] * v.y + a[8 + i] * v.z + a[12 + i] * v.w; };
    return {row(0), row(1), row(2), row(3)};
}

Vec3 Mat4::Point(Vec3 p) const {
    const float* a = m.data();
    return {a[0] * p.x + a[4] * p.y + a[8] * p.z + a[12], a[1] * p.x + a[5] * p.y + a[9] * p.z + a[13],
            a[2] * p.x + a[6] * p.y + a[10] * p.z + a[14]};
}

Vec3 Mat4::Vector(Vec3 v) const {
    Vec4 result = *this * Vec4{v.x, v.y, v.z, 0};
    return {result.x, result.y, result.z};
}

// Gauss-Jordan elimination with partial pivoting.
Mat4 Mat4::Inverse() const {
    double rows[4][8] = {};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) rows[row][column] = m[column * 4 + row];
        rows[row][4 + row] = 1;
    }
    for (int column = 0; column < 4; ++column) {
        int pivot = column;
        for (int row = column + 1; row < 4; ++row)
            if (std::abs(rows[row][column]) > std::abs(rows[pivot][column])) pivot = row;
        std::swap(rows[column], rows[pivot]);
        double divisor = rows[column][column];
        if (divisor == 0) return {};
        for (double& cell : rows[column]) cell /= divisor;
        for (int row = 0; row < 4; ++row) {
            double factor = row == column ? 0 : rows[row][column];
            for (int i = 0; i < 8; ++i) rows[row][i] -= factor * rows[column][i];
        }
    }
    Mat4 inverse;
    for (int i = 0; i < 16; ++i) inverse.m[i] = static_cast<float>(rows[i % 4][4 + i / 4]);
    return inverse;
}

}  // namespace engine
