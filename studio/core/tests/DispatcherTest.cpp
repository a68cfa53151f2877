/*
 * Checks how dispatcher components carry actions from other threads over to the engine's thread. A
 * test creates a dispatcher, queues actions through Enqueue or RunOnThread, and steps a frame so
 * that the queue is run. RunOnThread runs the action at once when the caller is already on the
 * dispatcher's thread and queues it otherwise.
 */
#include "studio/core/threading/VexaThreadDispatcher.h"
#include "testing/engine/EngineFixture.h"

#include "runtime/engine/core/GameObject.h"
#include "testing/engine/EscapedExceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

class DispatcherTest : public hftest::EngineFixture {};

TEST_F(DispatcherTest, ActionsFromAnotherThreadRunInOrderOnTheMainThread) {
    auto* d = engine::GameObject::Create("Binding")->AddComponent<studio::VexaThreadUpdateDispatcher>();
    const auto mainId = std::this_thread::get_id();
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    bool workerSawOffThread = true;
    std::thread worker([&] {
        workerSawOffThread = !d->IsOnThread();
        for (int i = 0; i < 10; ++i) {
            studio::ThreadExtensions::RunOnThread(*d, [&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    // Joining first means all ten actions are queued before the frame runs, and makes
    // workerSawOffThread readable without a data race.
    worker.join();
    EXPECT_TRUE(workerSawOffThread);
    EXPECT_TRUE(order.empty());
    StepFrames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (auto id : threads) {
        EXPECT_EQ(id, mainId);
    }
}

TEST_F(DispatcherTest, NestedEnqueueRunsNextPassAndThrowingActionHoldsNothingBack) {
    hftest::ExpectEscapedExceptions(); // an action that throws, on purpose
    auto* d = engine::GameObject::Create("Binding")->AddComponent<studio::VexaThreadLateUpdateDispatcher>();
    std::vector<std::string> ran;
    d->Enqueue([&] {
        ran.push_back("first");
        // Queued while the queue is being run, so it waits for the next pass and shows up only
        // after the second frame.
        d->Enqueue([&] { ran.push_back("nested"); });
    });
    d->Enqueue([] { throw std::runtime_error("boom"); });
    // An empty action must not hold back the ones behind it either.
    d->Enqueue(nullptr);
    d->Enqueue([&] { ran.push_back("after"); });
    StepFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "after"}));
    ExpectLogContains("boom");
    StepFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "after", "nested"}));
}

TEST_F(DispatcherTest, RunOnThreadOnMainRunsAtOnceAndAsyncCompletesOnce) {
    auto* d = engine::GameObject::Create("Binding")->AddComponent<studio::VexaThreadEndOfFrameDispatcher>();
    bool ran = false;
    studio::ThreadExtensions::RunOnThread(*d, [&] { ran = true; });
    EXPECT_TRUE(ran);

    async::Task<void> task = studio::ThreadExtensions::RunOnThreadAsync(*d, [](std::function<void()> done) {
        done();
        // A second call must leave the already completed task as it is.
        done();
    });
    EXPECT_EQ(task.Status(), async::TaskStatus::RanToCompletion);

    std::thread worker([&] { d->Enqueue([&] { ran = false; }); });
    worker.join();
    StepFrames(1);
    EXPECT_FALSE(ran);
}

TEST(DispatcherThreadTest, NotOnThreadBeforeItRecordedOne) {
    // Built directly and never stepped, so it has recorded no thread. Even the creating thread
    // then counts as foreign, and the action stays queued.
    studio::VexaThreadUpdateDispatcher d;
    EXPECT_FALSE(d.IsOnThread());
    bool ran = false;
    studio::ThreadExtensions::RunOnThread(d, [&] { ran = true; });
    EXPECT_FALSE(ran);
}
