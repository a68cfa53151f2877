#pragma once
// Compares two points axis by axis within a tolerance; the message names what was compared.

#include "runtime/engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <string>

namespace hftest {

inline void ExpectVectorNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& what,
                             float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

} // namespace hftest
