/*
 * Checks that the queue runs posted actions in order on the draining thread, survives one that
 * throws, and refuses posts once closed.
 */
#include "runtime/engine/core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

TEST(MainThreadQueue, RunsPostsFromOtherThreadsInOrderAndDefersPostsMadeDuringDrain) {
    MainThreadQueue q;
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            q.Post([&ran, i] { ran.push_back(i); });
        }
    });
    worker.join();
    q.Post([&] { q.Post([&] { ran.push_back(99); }); });
    // Three posts from the worker and the outer one make 4. The inner post, made while draining,
    // waits for the next Drain.
    EXPECT_EQ(q.Drain(), 4u);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(q.Drain(), 1u);
    EXPECT_EQ(ran.back(), 99);
}

TEST(MainThreadQueue, ThrowingActionDoesNotStopTheDrainAndClosedQueueRefusesPosts) {
    MainThreadQueue q;
    int after = 0;
    q.Post([] { throw std::runtime_error("boom"); });
    q.Post([&] { ++after; });
    q.Drain();
    EXPECT_EQ(after, 1);
    q.Close();
    EXPECT_FALSE(q.Post([&] { ++after; }));
    EXPECT_EQ(q.Drain(), 0u);
}

} // namespace
} // namespace engine
