/*
 * Converts rotations between quaternions, Euler angles, angle and axis, and direction pairs, and
 * interpolates between them. Euler angles are read back through ToMatrix, while LookRotation
 * builds three perpendicular axes and hands them to FromMatrix. Many conversions compute in double
 * and narrow to float at the end. Since q and -q are the same rotation, the interpolations and
 * Angle first settle on the shorter arc.
 */
#include "runtime/engine/math/Quaternion.h"

#include "runtime/engine/math/MathFormat.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

struct Mat3 {
    double m[3][3]; // [row][column]
};

// Dividing by the squared length lets a quaternion of another length still give a pure rotation:
// (0, 0, 1, 1) has n = 2 and s = 1, which yields 90 degrees about Z. A zero quaternion gives the
// identity matrix.
Mat3 ToMatrix(Quaternion q) {
    double x = q.x, y = q.y, z = q.z, w = q.w;
    double n = x * x + y * y + z * z + w * w;
    double s = n > 0.0 ? 2.0 / n : 0.0;
    double xx = x * x * s, yy = y * y * s, zz = z * z * s;
    double xy = x * y * s, xz = x * z * s, yz = y * z * s;
    double wx = w * x * s, wy = w * y * s, wz = w * z * s;
    Mat3 r{};
    r.m[0][0] = 1.0 - (yy + zz);
    r.m[0][1] = xy - wz;
    r.m[0][2] = xz + wy;
    r.m[1][0] = xy + wz;
    r.m[1][1] = 1.0 - (xx + zz);
    r.m[1][2] = yz - wx;
    r.m[2][0] = xz - wy;
    r.m[2][1] = yz + wx;
    r.m[2][2] = 1.0 - (xx + yy);
    return r;
}

// Expects perpendicular unit columns. Each branch solves first for a component that is well away
// from zero, then divides by it. For 180 degrees about X the diagonal is (1, -1, -1) and the trace
// -1, so the second branch gets s = 4, x = 1 and w = 0, where the first would divide by zero.
Quaternion FromMatrix(const Mat3& r) {
    const auto& m = r.m;
    double trace = m[0][0] + m[1][1] + m[2][2];
    double x, y, z, w;
    if (trace > 0.0) {
        double s = 0.5 / std::sqrt(trace + 1.0);
        w = 0.25 / s;
        x = (m[2][1] - m[1][2]) * s;
        y = (m[0][2] - m[2][0]) * s;
        z = (m[1][0] - m[0][1]) * s;
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        double s = 2.0 * std::sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]);
        w = (m[2][1] - m[1][2]) / s;
        x = 0.25 * s;
        y = (m[0][1] + m[1][0]) / s;
        z = (m[0][2] + m[2][0]) / s;
    } else if (m[1][1] > m[2][2]) {
        double s = 2.0 * std::sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]);
        w = (m[0][2] - m[2][0]) / s;
        x = (m[0][1] + m[1][0]) / s;
        y = 0.25 * s;
        z = (m[1][2] + m[2][1]) / s;
    } else {
        double s = 2.0 * std::sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]);
        w = (m[1][0] - m[0][1]) / s;
        x = (m[0][2] + m[2][0]) / s;
        y = (m[1][2] + m[2][1]) / s;
        z = 0.25 * s;
    }
    double n = std::sqrt(x * x + y * y + z * z + w * w);
    return {static_cast<float>(x / n), static_cast<float>(y / n), static_cast<float>(z / n),
            static_cast<float>(w / n)};
}

// Angle in degrees wrapped into [0, 360), with values that round to 360 in float folded to 0.
float WrapDegrees(double a) {
    // fmod keeps the sign of its input: -450 becomes -90, then 270.
    a = std::fmod(a, 360.0);
    if (a < 0.0) {
        a += 360.0;
    }
    float f = static_cast<float>(a);
    return f >= 360.0f ? 0.0f : f;
}

} // namespace

float& Quaternion::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    case 3:
        return w;
    default:
        throw std::out_of_range("Quaternion index must be 0..3, got " + std::to_string(index));
    }
}

float Quaternion::operator[](int index) const {
    return const_cast<Quaternion&>(*this)[index];
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // A quaternion stores the sine and cosine of half its turn, so Euler(90, 0, 0) gives (0.7071,
    // 0, 0, 0.7071).
    double hx = ex * kDeg2Rad * 0.5, hy = ey * kDeg2Rad * 0.5, hz = ez * kDeg2Rad * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz expanded.
    double qx = cy * sx * cz + sy * cx * sz;
    double qy = sy * cx * cz - cy * sx * sz;
    double qz = cy * cx * sz - sy * sx * cz;
    double qw = cy * cx * cz + sy * sx * sz;
    return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)};
}

Vector3 Quaternion::eulerAngles() const {
    // For R = Ry * Rx * Rz: m12 = -sin(x), m02/m22 give y, m10/m11 give z.
    Mat3 r = ToMatrix(*this);
    const auto& m = r.m;
    // The root is never negative, so x stays within 90 degrees of level before wrapping. The
    // angles can therefore differ from those passed to Euler while meaning the same rotation:
    // Euler(100, 0, 0) reads back as (80, 180, 180).
    double cosX = std::sqrt(m[1][0] * m[1][0] + m[1][1] * m[1][1]);
    double ax, ay, az;
    if (cosX > 1e-6) {
        ax = std::atan2(-m[1][2], cosX);
        ay = std::atan2(m[0][2], m[2][2]);
        az = std::atan2(m[1][0], m[1][1]);
    } else {
        // Looking straight up or down: only y - z (or y + z) is defined; put it all in y.
        double sinX = -m[1][2] > 0.0 ? 1.0 : -1.0;
        ax = sinX * 3.14159265358979323846 * 0.5;
        // With x at 90 degrees the row holds the cosine and sine of y - z, so Euler(90, 30, 10)
        // reads back as (90, 20, 0).
        ay = std::atan2(sinX * m[0][1], m[0][0]);
        az = 0.0;
    }
    return {WrapDegrees(ax * kRad2Deg), WrapDegrees(ay * kRad2Deg), WrapDegrees(az * kRad2Deg)};
}

Quaternion Quaternion::normalized() const {
    float mag = std::sqrt(Dot(*this, *this));
    // Epsilon is the smallest positive float, so this catches a length of exactly zero, including
    // components so small that their squares underflow.
    if (mag < Mathf::Epsilon) {
        return identity();
    }
    return {x / mag, y / mag, z / mag, w / mag};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    // Choosing the copy with w >= 0 keeps the angle at 180 or below: 270 degrees about +Y comes
    // out as 90 about -Y.
    if (q.w < 0.0f) {
        q = {-q.x, -q.y, -q.z, -q.w};
    }
    // Rounding can push w just past 1, which would make the root and acos return NaN.
    double w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    double s = std::sqrt(1.0 - w * w);
    angle = static_cast<float>(2.0 * std::acos(w) * kRad2Deg);
    if (s < 1e-6) {
        axis = Vector3::right();
        return;
    }
    axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) {
        return identity();
    }
    double half = angle * kDeg2Rad * 0.5;
    double s = std::sin(half);
    return {static_cast<float>(n.x * s), static_cast<float>(n.y * s), static_cast<float>(n.z * s),
            static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) {
        return identity();
    }
    Vector3 r = Vector3::Cross(up, f);
    // Also catches a zero up. The fallback then leaves the roll about forward to the shortest
    // turn.
    if (r.sqrMagnitude() < 1e-12f) {
        return FromToRotation(Vector3::forward(), f);
    }
    r.Normalize();
    // f and r are perpendicular unit vectors, so u needs no normalising. The three become the
    // matrix columns, the images of +X, +Y and +Z.
    Vector3 u = Vector3::Cross(f, r);
    Mat3 m{};
    m.m[0][0] = r.x;
    m.m[1][0] = r.y;
    m.m[2][0] = r.z;
    m.m[0][1] = u.x;
    m.m[1][1] = u.y;
    m.m[2][1] = u.z;
    m.m[0][2] = f.x;
    m.m[1][2] = f.y;
    m.m[2][2] = f.z;
    return FromMatrix(m);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    Vector3 from = fromDirection.normalized();
    Vector3 to = toDirection.normalized();
    if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f) {
        return identity();
    }
    float d = Vector3::Dot(from, to);
    if (d >= 1.0f - 1e-7f) {
        return identity();
    }
    // For opposite directions both the cross product and 1 + d vanish, so a perpendicular axis is
    // picked for a half turn. If from lies along X, the first cross product is near zero and up is
    // used instead.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), from);
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::up(), from);
        }
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(from, to);
    // Normalising (cross, 1 + dot) gives the half-angle quaternion without trigonometry: +X to +Y
    // makes (0, 0, 1, 1), or 90 degrees about Z.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n < Mathf::Epsilon) {
        return identity();
    }
    // n is the squared length, so the inverse also holds for non-unit input: (0, 0, 0, 2) gives w
    // = 0.5.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double ax = a.x, ay = a.y, az = a.z, aw = a.w;
    double bx = b.x, by = b.y, bz = b.z, bw = b.w;
    double cosTheta = ax * bx + ay * by + az * bz + aw * bw;
    if (cosTheta < 0.0) {
        bx = -bx, by = -by, bz = -bz, bw = -bw;
        cosTheta = -cosTheta;
    }
    double k0, k1;
    // Near-equal rotations use linear weights, as sinTheta would approach zero and a cosine
    // rounded above 1 would make acos return NaN.
    if (cosTheta > 0.9999995) {
        k0 = 1.0 - t;
        k1 = t;
    } else {
        double theta = std::acos(cosTheta);
        double sinTheta = std::sin(theta);
        k0 = std::sin((1.0 - t) * theta) / sinTheta;
        k1 = std::sin(t * theta) / sinTheta;
    }
    Quaternion r(static_cast<float>(ax * k0 + bx * k1), static_cast<float>(ay * k0 + by * k1),
                 static_cast<float>(az * k0 + bz * k1), static_cast<float>(aw * k0 + bw * k1));
    return r.normalized();
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    Quaternion r(a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                 a.w + (sign * b.w - a.w) * t);
    return r.normalized();
}

// Angle returns exactly 0 for nearly equal rotations, so the last step snaps to the target and the
// division is avoided. Min stops overshoot; a negative delta turns away from the target.
Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

// Expects unit quaternions. The cutoff makes differences below about 0.16 degrees read as 0.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : static_cast<float>(std::acos(dot) * 2.0 * kRad2Deg);
}

// Applies the matrix that Matrix4x4::Rotate builds; unlike ToMatrix it does not correct for
// length, so the quaternion must be unit.
Vector3 Quaternion::operator*(Vector3 point) const {
    float x2 = x * 2.0f, y2 = y * 2.0f, z2 = z * 2.0f;
    float xx = x * x2, yy = y * y2, zz = z * z2;
    float xy = x * y2, xz = x * z2, yz = y * z2;
    float wx = w * x2, wy = w * y2, wz = w * z2;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

std::string Quaternion::ToString() const {
    return "(" + detail::FormatFixed(x, 5) + ", " + detail::FormatFixed(y, 5) + ", " +
           detail::FormatFixed(z, 5) + ", " + detail::FormatFixed(w, 5) + ")";
}

} // namespace engine
