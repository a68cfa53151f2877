/*
 * Builds, combines, inverts and takes apart 4x4 transforms. Matrix products, inverses, transposes
 * and determinants are copied into GLM and back, while the builders, point transforms and scale
 * and rotation readers work on the named fields directly. Access by row, column or index ends in
 * the non-const operator[], which relies on the column-by-column field order. No state is shared
 * between calls.
 */
#include "runtime/engine/math/Matrix4x4.h"

#include "runtime/engine/math/MathFormat.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <cstring>
#include <stdexcept>

namespace engine {

// This compares sizes, not field order: ToGlm and FromGlm copy raw bytes, so the fields must also
// stay declared column by column.
static_assert(sizeof(Matrix4x4) == sizeof(glm::mat4), "Matrix4x4 must share GLM's layout");

namespace {

// The layouts are the same (asserted above): a copy, not 16 checked element accesses, as the
// cameras and transforms convert several matrices per object and frame.
glm::mat4 ToGlm(const Matrix4x4& m) {
    glm::mat4 g;
    std::memcpy(static_cast<void*>(&g), &m, sizeof g);
    return g;
}

Matrix4x4 FromGlm(const glm::mat4& g) {
    Matrix4x4 m;
    std::memcpy(static_cast<void*>(&m), &g, sizeof m);
    return m;
}

void CheckIndex(int index, int limit, const char* what) {
    if (index < 0 || index >= limit) {
        throw std::out_of_range(fmt::format("Matrix4x4 {} {} is out of range 0..{}", what, index, limit - 1));
    }
}

} // namespace

Matrix4x4::Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
    : m00(c0.x), m10(c0.y), m20(c0.z), m30(c0.w), m01(c1.x), m11(c1.y), m21(c1.z), m31(c1.w), m02(c2.x),
      m12(c2.y), m22(c2.z), m32(c2.w), m03(c3.x), m13(c3.y), m23(c3.z), m33(c3.w) {}

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 m;
    m.m00 = m.m11 = m.m22 = m.m33 = 1.0f;
    return m;
}

// Treats the sixteen fields as one array in declaration order, so index 9 is m12. Reordering the
// fields would change what the indices mean.
float& Matrix4x4::operator[](int index) {
    CheckIndex(index, 16, "index");
    return reinterpret_cast<float*>(this)[index];
}

float Matrix4x4::operator[](int index) const {
    return const_cast<Matrix4x4&>(*this)[index];
}

// Row and column are checked separately because the combined index could still be in range: (5, 0)
// would otherwise reach element 5, which is m11.
float& Matrix4x4::operator()(int row, int column) {
    CheckIndex(row, 4, "row");
    CheckIndex(column, 4, "column");
    return (*this)[row + column * 4];
}

float Matrix4x4::operator()(int row, int column) const {
    return const_cast<Matrix4x4&>(*this)(row, column);
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckIndex(index, 4, "column");
    const Matrix4x4& m = *this;
    return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2], m[index * 4 + 3]};
}

// Neighbours in a row lie four floats apart: row 1 reads elements 1, 5, 9 and 13.
Vector4 Matrix4x4::GetRow(int index) const {
    CheckIndex(index, 4, "row");
    const Matrix4x4& m = *this;
    return {m[index], m[index + 4], m[index + 8], m[index + 12]};
}

// The check comes before the first write, so a bad index throws with the matrix unchanged.
void Matrix4x4::SetColumn(int index, Vector4 c) {
    CheckIndex(index, 4, "column");
    Matrix4x4& m = *this;
    m[index * 4] = c.x;
    m[index * 4 + 1] = c.y;
    m[index * 4 + 2] = c.z;
    m[index * 4 + 3] = c.w;
}

void Matrix4x4::SetRow(int index, Vector4 r) {
    CheckIndex(index, 4, "row");
    Matrix4x4& m = *this;
    m[index] = r.x;
    m[index + 4] = r.y;
    m[index + 8] = r.z;
    m[index + 12] = r.w;
}

Matrix4x4 Matrix4x4::inverse() const {
    // A singular matrix has no inverse; the engine answers with the zero matrix.
    if (determinant() == 0.0f) {
        return zero();
    }
    return FromGlm(glm::inverse(ToGlm(*this)));
}

Matrix4x4 Matrix4x4::transpose() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4x4::determinant() const {
    return glm::determinant(ToGlm(*this));
}

// The comparison is exact, so a product that is the identity except for rounding error gives
// false.
bool Matrix4x4::isIdentity() const {
    return *this == identity();
}

Vector3 Matrix4x4::lossyScale() const {
    return {Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(),
            Vector3(m02, m12, m22).magnitude()};
}

// LookRotation normalises the forward and up columns, which removes positive scale. Column 0 is
// not read, so a scale of (-1, 1, 1) gives the same rotation as (1, 1, 1).
Quaternion Matrix4x4::rotation() const {
    Vector3 forward(m02, m12, m22);
    Vector3 up(m01, m11, m21);
    if (forward.sqrMagnitude() == 0.0f) {
        return Quaternion::identity();
    }
    return Quaternion::LookRotation(forward, up);
}

bool Matrix4x4::ValidTRS() const {
    Vector3 c0(m00, m10, m20), c1(m01, m11, m21), c2(m02, m12, m22);
    if (m30 != 0.0f || m31 != 0.0f || m32 != 0.0f || m33 != 1.0f) {
        return false;
    }
    // The tolerance grows with the column lengths, so large scales are not rejected for rounding:
    // lengths 100 and 10 allow a dot product of 0.1. A zero-length column uses 1 instead and
    // passes, as its dot product is 0.
    auto orthogonal = [](Vector3 a, Vector3 b) {
        float scale = a.magnitude() * b.magnitude();
        return std::fabs(Vector3::Dot(a, b)) <= 1e-4f * (scale > 0.0f ? scale : 1.0f);
    };
    return orthogonal(c0, c1) && orthogonal(c0, c2) && orthogonal(c1, c2);
}

// For an affine matrix w is 1 and the result equals MultiplyPoint3x4; a projection needs the
// divide.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
    float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
    float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    w = 1.0f / w;
    return {x * w, y * w, z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Scale still applies, so a unit direction need not come out with unit length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

// Gives Translate * Rotate * Scale without two matrix products: scaling on the right multiplies
// whole columns. With position (5, 0, 0), no rotation and scale 2, the point (1, 0, 0) lands at
// (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion q, Vector3 s) {
    Matrix4x4 r = Rotate(q);
    r.m00 *= s.x;
    r.m10 *= s.x;
    r.m20 *= s.x;
    r.m01 *= s.y;
    r.m11 *= s.y;
    r.m21 *= s.y;
    r.m02 *= s.z;
    r.m12 *= s.z;
    r.m22 *= s.z;
    r.m03 = pos.x;
    r.m13 = pos.y;
    r.m23 = pos.z;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    Matrix4x4 m = identity();
    m.m03 = v.x;
    m.m13 = v.y;
    m.m23 = v.z;
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    Matrix4x4 m;
    m.m00 = v.x;
    m.m11 = v.y;
    m.m22 = v.z;
    m.m33 = 1.0f;
    return m;
}

// Expects a unit quaternion, since nothing here divides by its length. For 90 degrees about Z, z
// and w are 0.7071, so zz and wz are 1, m00 is 0 and m10 is 1: +X turns to +Y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
    float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    Matrix4x4 m;
    m.m00 = 1.0f - (yy + zz);
    m.m10 = xy + wz;
    m.m20 = xz - wy;
    m.m01 = xy - wz;
    m.m11 = 1.0f - (xx + zz);
    m.m21 = yz + wx;
    m.m02 = xz + wy;
    m.m12 = yz - wx;
    m.m22 = 1.0f - (xx + yy);
    m.m33 = 1.0f;
    return m;
}

// Visible points have negative z. With zNear 1 and zFar 3, m22 is -1 and m23 is -2, so z = -1 maps
// to -1 and z = -3 to 1.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity();
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 m;
    m.m00 = f / aspect;
    m.m11 = f;
    m.m22 = (zFar + zNear) / (zNear - zFar);
    m.m23 = 2.0f * zFar * zNear / (zNear - zFar);
    // Puts -z into w, so the later divide shrinks distant points; m33 must stay 0 for this.
    m.m32 = -1.0f;
    return m;
}

// The view volume may be off-centre. When it is symmetric, m02 and m12 become 0 and the matrix has
// the form Perspective builds.
Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m;
    m.m00 = 2.0f * zNear / (right - left);
    m.m02 = (right + left) / (right - left);
    m.m11 = 2.0f * zNear / (top - bottom);
    m.m12 = (top + bottom) / (top - bottom);
    m.m22 = -(zFar + zNear) / (zFar - zNear);
    m.m23 = -2.0f * zFar * zNear / (zFar - zNear);
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    Vector3 z = (to - from).normalized();
    if (z.sqrMagnitude() == 0.0f) {
        return Translate(from);
    }
    Vector3 x = Vector3::Cross(up, z).normalized();
    // The substitute axis is world X unless the view lies within about 26 degrees of it, where
    // that cross product would get too short.
    if (x.sqrMagnitude() == 0.0f) {
        // Up parallel to the view: any perpendicular will do.
        x = Vector3::Cross(std::fabs(z.x) < 0.9f ? Vector3::right() : Vector3::up(), z).normalized();
    }
    Vector3 y = Vector3::Cross(z, x);
    return Matrix4x4(Vector4(x.x, x.y, x.z, 0.0f), Vector4(y.x, y.y, y.z, 0.0f), Vector4(z.x, z.y, z.z, 0.0f),
                     Vector4(from.x, from.y, from.z, 1.0f));
}

// With column vectors the right-hand matrix acts first: (A * B) * v equals A * (B * v).
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& rhs) const {
    return FromGlm(ToGlm(*this) * ToGlm(rhs));
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z + m03 * v.w, m10 * v.x + m11 * v.y + m12 * v.z + m13 * v.w,
            m20 * v.x + m21 * v.y + m22 * v.z + m23 * v.w, m30 * v.x + m31 * v.y + m32 * v.z + m33 * v.w};
}

std::string Matrix4x4::ToString() const {
    std::string out;
    for (int r = 0; r < 4; ++r) {
        Vector4 row = GetRow(r);
        out += detail::FormatFixed(row.x, 5) + "\t" + detail::FormatFixed(row.y, 5) + "\t" +
               detail::FormatFixed(row.z, 5) + "\t" + detail::FormatFixed(row.w, 5) + "\n";
    }
    return out;
}

} // namespace engine
