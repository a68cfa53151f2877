#include "runtime/engine/routines/Routine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Routine TwoSteps(int* progress) {
    *progress = 1;
    co_yield nullptr;
    *progress = 2;
    co_yield WaitForSeconds{1.0f};
    *progress = 3;
}

TEST(Routine, IsAPullGeneratorThatStartsSuspended) {
    int progress = 0;
    Routine r = TwoSteps(&progress);
    EXPECT_EQ(progress, 0);
    EXPECT_TRUE(r.MoveNext());
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(r.Current()));
    EXPECT_TRUE(r.MoveNext());
    EXPECT_FLOAT_EQ(std::get<WaitForSeconds>(r.Current()).seconds, 1.0f);
    EXPECT_FALSE(r.MoveNext());
    EXPECT_EQ(progress, 3);
    EXPECT_FALSE(r.MoveNext());
}

} // namespace
} // namespace engine
