/*
 * Compares two vectors component by component within a tolerance and prints both whole vectors
 * when a component differs; being EXPECT checks, a mismatch doesn't stop the calling test.
 */
#pragma once
// Assertions shared by the maths tests.

#include "runtime/engine/math/Vector3.h"

#include <gtest/gtest.h>

namespace engine::testing {

inline void ExpectVectorNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString() << " vs " << expected.ToString();
}

} // namespace engine::testing
