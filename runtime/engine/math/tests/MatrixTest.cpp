/*
 * Checks matrix layout, composition and inversion, and the projection and look-at builders by
 * pushing known points and directions through them. Column vectors are used, so in a product the
 * rightmost matrix acts first and translation sits in the last column. Most comparisons go through
 * a tolerance, since rotations built from angles aren't exact in float.
 */
#include "runtime/engine/math/Matrix4x4.h"

#include "runtime/engine/math/tests/MathTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::ExpectVectorNear;

// Goes through the flat index and prints both matrices, since one differing element says little by
// itself.
void ExpectMatrixNear(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-4f) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(a[i], b[i], tolerance) << "element " << i << "\n"
                                           << a.ToString() << "vs\n"
                                           << b.ToString();
    }
}

TEST(MatrixTest, FieldsAreColumnMajor) {
    Matrix4x4 t = Matrix4x4::Translate(Vector3(1, 2, 3));
    EXPECT_EQ(t.m03, 1.0f);
    EXPECT_EQ(t(1, 3), 2.0f);
    // The flat index is column * 4 + row, so 14 is row 2 of column 3, the z translation. The call
    // operator takes row first, then column.
    EXPECT_EQ(t[14], 3.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    Matrix4x4 m = Matrix4x4::identity();
    m.SetColumn(1, Vector4(5, 6, 7, 8));
    EXPECT_EQ(m.m01, 5.0f);
    EXPECT_EQ(m.m31, 8.0f);
    // Transposing swaps row and column: the 8 written to row 3, column 1 turns up at row 1, column
    // 3.
    EXPECT_EQ(m.transpose().m13, 8.0f);
}

TEST(MatrixTest, TrsTimesInverseIsIdentity) {
    // Goes from identity to uniform scale to uneven scale with large angles; in the last case the
    // inverse is no longer just a transpose and a single factor.
    const struct {
        Vector3 t;
        Vector3 r;
        Vector3 s;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{1, -2, 3}, {10, 20, 30}, {2, 2, 2}},
        {{100, 5, -7}, {-80, 190, 45}, {0.5f, 3, 1.25f}},
    };
    for (const auto& c : cases) {
        Matrix4x4 m = Matrix4x4::TRS(c.t, Quaternion::Euler(c.r), c.s);
        ExpectMatrixNear(m * m.inverse(), Matrix4x4::identity());
        ExpectMatrixNear(m.inverse() * m, Matrix4x4::identity());
        Vector3 p(0.3f, -4, 9);
        // States the order TRS must follow: scale, then rotate, then translate.
        Vector3 expected = Quaternion::Euler(c.r) * Vector3::Scale(p, c.s) + c.t;
        ExpectVectorNear(m.MultiplyPoint3x4(p), expected, 1e-3f);
        // The bottom row of a TRS matrix is (0, 0, 0, 1), so w stays 1 and the version with the
        // perspective divide must agree.
        ExpectVectorNear(m.MultiplyPoint(p), expected, 1e-3f);
        ExpectVectorNear(m.inverse().MultiplyPoint3x4(expected), p, 1e-3f);
        ExpectVectorNear(m.lossyScale(), c.s);
        EXPECT_TRUE(m.ValidTRS());
    }
    // A matrix that can't be inverted returns zero, not NaN or an exception.
    EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());
}

TEST(MatrixTest, MultiplyVectorIgnoresTranslation) {
    // A 90 degree turn about Y takes forward (+Z) to right (+X). The direction stays (1, 0, 0),
    // while the point also gains the offset and ends at (6, 5, 5).
    Matrix4x4 m = Matrix4x4::TRS(Vector3(5, 5, 5), Quaternion::Euler(0, 90, 0), Vector3::one());
    ExpectVectorNear(m.MultiplyVector(Vector3::forward()), Vector3::right());
    ExpectVectorNear(m.MultiplyPoint(Vector3::forward()), Vector3(6, 5, 5));
}

TEST(MatrixTest, PerspectiveProjectsKnownPoints) {
    // The arguments are vertical field of view in degrees, aspect, near and far.
    Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 101);
    // Camera looks down -Z: the near plane maps to -1, the far plane to +1.
    ExpectVectorNear(p.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1));
    // MultiplyPoint has to divide by w for this to hold; here w is about 101, and the looser
    // tolerance allows for the rounding.
    ExpectVectorNear(p.MultiplyPoint(Vector3(0, 0, -101)), Vector3(0, 0, 1), 1e-3f);
    // At distance 10 with a 90 degree vertical field, y = 10 is the top edge; x spans twice as far.
    ExpectVectorNear(p.MultiplyPoint(Vector3(0, 10, -10)),
                     Vector3(0, 1, p.MultiplyPoint(Vector3(0, 0, -10)).z));
    // Half the height at distance 10 is 10, and aspect 2 makes half the width 20, so x = 20 is the
    // right edge.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(20, 0, -10)).x, 1.0f, 1e-5f);
}

TEST(MatrixTest, OrthoProjectsKnownPoints) {
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0.5f, 10.5f);
    ExpectVectorNear(o.MultiplyPoint(Vector3(4, 3, -0.5f)), Vector3(1, 1, -1));
    ExpectVectorNear(o.MultiplyPoint(Vector3(-4, -3, -10.5f)), Vector3(-1, -1, 1));
    // Depth is linear here, so the midpoint of 0.5 and 10.5 maps to 0; a perspective matrix
    // wouldn't do that.
    ExpectVectorNear(o.MultiplyPoint(Vector3(0, 0, -5.5f)), Vector3(0, 0, 0));
}

TEST(MatrixTest, LookAtPlacesAnObjectFacingTheTarget) {
    // The result places an object in the world with +Z towards the target. It isn't a view matrix,
    // which would be the inverse and would move the eye to the origin.
    Matrix4x4 m = Matrix4x4::LookAt(Vector3(0, 0, -10), Vector3::zero(), Vector3::up());
    ExpectVectorNear(m.MultiplyPoint3x4(Vector3::zero()), Vector3(0, 0, -10));
    ExpectVectorNear(m.MultiplyVector(Vector3::forward()), Vector3::forward());
    ExpectVectorNear(m.MultiplyVector(Vector3::up()), Vector3::up());
    Matrix4x4 side = Matrix4x4::LookAt(Vector3::zero(), Vector3(5, 0, 0), Vector3::up());
    ExpectVectorNear(side.MultiplyVector(Vector3::forward()), Vector3::right());
    // Facing +X with Y up leaves the object's right side pointing along -Z.
    ExpectVectorNear(side.MultiplyVector(Vector3::right()), Vector3::back());
}

TEST(MatrixTest, RotationOfTrs) {
    Quaternion q = Quaternion::Euler(20, 40, 60);
    Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), q, Vector3(2, 3, 4));
    // q and -q are the same rotation, so the dot product may be 1 or -1 and only its size matters.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(m.rotation(), q)), 1.0f, 1e-4f);
    // m is translate * rotate * scale, so multiplying by the opposite translation on the left
    // cancels the first factor and leaves rotate * scale.
    ExpectMatrixNear(Matrix4x4::Rotate(q) * Matrix4x4::Scale(Vector3(2, 3, 4)),
                     Matrix4x4::Translate(Vector3(-1, -2, -3)) * m);
}

} // namespace
} // namespace engine
