#pragma once
// Matrix4x4: a 4x4 float matrix stored column-major, with fields mRC (row R, column C) laid out
// column by column, so the memory layout matches GLM's mat4. Points are column vectors: M * p.
// Projection matrices follow the OpenGL convention (clip z in [-1, 1], camera looking down -Z),
// as the engine's cameras expect. A plain value; == is exact.

#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/math/Vector4.h"

#include <string>

namespace engine {

struct Matrix4x4 {
    // Column 0, then 1, 2, 3.
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    constexpr Matrix4x4() = default;
    // From four columns.
    Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3);

    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 identity();

    // Element by row and column (0..3 each).
    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    // Element by column-major index 0..15.
    float& operator[](int index);
    float operator[](int index) const;

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, Vector4 column);
    void SetRow(int index, Vector4 row);

    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;
    // The rotation of a TRS matrix (scale removed).
    Quaternion rotation() const;
    // Length of each of the first three columns (the scale of a TRS matrix, signs lost).
    Vector3 lossyScale() const;
    // True when the upper 3x3 is a rotation times a scale without shear.
    bool ValidTRS() const;
    void SetTRS(Vector3 pos, Quaternion q, Vector3 s) { *this = TRS(pos, q, s); }

    // Full transform with the perspective divide.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform, faster; ignores the bottom row.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Direction transform (no translation).
    Vector3 MultiplyVector(Vector3 vector) const;

    static Matrix4x4 TRS(Vector3 pos, Quaternion q, Vector3 s);
    static Matrix4x4 Translate(Vector3 vector);
    static Matrix4x4 Scale(Vector3 vector);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // fov is the vertical field of view in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);
    // The transform of an object at `from` whose +Z looks at `to`, with +Y as close to `up` as
    // possible (an object-to-world matrix, not a view matrix).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }

    Matrix4x4 operator*(const Matrix4x4& rhs) const;
    Vector4 operator*(Vector4 v) const;
    bool operator==(const Matrix4x4&) const = default;

    // Four lines of four "F5" numbers, row by row, tab separated.
    std::string ToString() const;
};

} // namespace engine
