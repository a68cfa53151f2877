// The decision-point request lock: the order waiting keys get the slot in, and that the slot is
// never stuck however a holder's request ends.
#include "online/liveops/BEDDNARequestLock.h"
#include "testing/engine/EngineFixture.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using online::BEDDNARequestLock;
using LockPtr = BEDDNARequestLock::LockPtr;

// An empty component that owns the coroutines; destroying its object ends them, which the last
// test relies on.
class LockHost : public engine::MonoBehaviour {
    HF_COMPONENT(LockHost, "belocktest::LockHost")
};

// Adds the key's id once the wait is over, so the list shows the order of grants. The lock is
// taken by value because the coroutine outlives the call: a reference could dangle while it is
// suspended. The list must outlive the coroutine as well.
engine::Routine RetainThen(LockPtr lock, std::vector<std::string>* granted) {
    engine::Routine wait = BEDDNARequestLock::WaitForRetain(lock);
    co_yield std::move(wait);
    granted->push_back(lock->id);
}

class BEDDNARequestLockTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        host_ = engine::GameObject::Create("LockHost")->AddComponent<LockHost>();
    }
    void Wait(const LockPtr& lock) { host_->StartCoroutine(RetainThen(lock, &granted_)); }

    LockHost* host_ = nullptr;
    std::vector<std::string> granted_;
};

TEST_F(BEDDNARequestLockTest, AFreeSlotIsTakenAtOnceAndHeldAgainWithoutWaiting) {
    auto first = BEDDNARequestLock::CreateLock("first", 1);
    Wait(first);
    EXPECT_EQ(granted_, std::vector<std::string>{"first"}) << "no frame passes for a free slot";
    // The same key asks while it holds the slot. If it were queued like any other, it would wait
    // for itself and the second entry would not appear.
    Wait(first);
    EXPECT_EQ(granted_.size(), 2u) << "the holder asking again holds already";
    EXPECT_EQ(BEDDNARequestLock::HolderId(), "first");
}

struct OrderCase {
    const char* name;
    // An empty priority is not zero: it ranks below every number, negative ones included.
    std::vector<std::pair<const char*, std::optional<int>>> waiting; // in arrival order
    std::vector<std::string> grants;
};

class LockOrderTest : public BEDDNARequestLockTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(LockOrderTest, TheSlotPassesToTheHighestPriorityThenTheEarliest) {
    const OrderCase& c = GetParam();
    // Takes the free slot first, so that every key of the case has to queue and the grants depend
    // on the queue's order alone.
    auto holder = BEDDNARequestLock::CreateLock("holder", 100);
    Wait(holder);
    std::vector<LockPtr> keys;
    for (const auto& [id, priority] : c.waiting) {
        keys.push_back(BEDDNARequestLock::CreateLock(id, priority));
        Wait(keys.back());
    }
    // Frames pass with the slot held, to show that waiting alone lets nobody in.
    StepFrames(2);
    EXPECT_EQ(BEDDNARequestLock::WaitingCount(), keys.size());
    // Drops the holder's own grant, so the list can be compared with the case's grants.
    granted_.clear();
    std::optional<std::string> current = "holder";
    LockPtr currentKey = holder;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        BEDDNARequestLock::Release(currentKey);
        StepFrames(1);
        // Stops the test here if nothing was granted, because the loop below reads the last entry.
        ASSERT_EQ(granted_.size(), i + 1) << "one grant per release";
        // Finds the key that has just been granted, since that is the one the next round must
        // release. The ids within a case therefore have to differ.
        for (const auto& key : keys) {
            if (key->id == granted_.back()) {
                currentKey = key;
            }
        }
    }
    EXPECT_EQ(granted_, c.grants);
    BEDDNARequestLock::Release(currentKey);
    EXPECT_EQ(BEDDNARequestLock::HolderId(), std::nullopt) << "free when nobody waits";
}

// In ByPriority 9 goes before 5 and 1, whatever the arrival. In NoPriorityLast "neg" arrives
// second but is served first, as -5 still beats no priority; the two keys without one then go by
// arrival.
INSTANTIATE_TEST_SUITE_P(
    Orders, LockOrderTest,
    ::testing::Values(OrderCase{"ByPriority", {{"low", 1}, {"high", 9}, {"mid", 5}}, {"high", "mid", "low"}},
                      OrderCase{"TiesByArrival", {{"a", 3}, {"b", 3}, {"c", 3}}, {"a", "b", "c"}},
                      OrderCase{"NoPriorityLast", {{"none", std::nullopt}, {"neg", -5}, {"none2", std::nullopt}},
                                {"neg", "none", "none2"}}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Ending { Released, KeyDropped, HeldTooLong };

struct EndingCase {
    const char* name;
    Ending ending;
};

// Holder and next have equal priority, so only the way the holder ends decides when next gets in.
class LockEndingTest : public BEDDNARequestLockTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(LockEndingTest, EveryEndingOfTheHolderLetsTheNextRequestIn) {
    auto holder = BEDDNARequestLock::CreateLock("holder", 1);
    Wait(holder);
    auto next = BEDDNARequestLock::CreateLock("next", 1);
    Wait(next);
    StepFrames(2);
    ASSERT_EQ(granted_, std::vector<std::string>{"holder"});
    switch (GetParam().ending) {
    case Ending::Released:
        BEDDNARequestLock::Release(holder);
        break;
    case Ending::KeyDropped:
        // No Release is called: the coroutine that shared the key has finished, so the test gives
        // up its own reference and the slot has to come free by that.
        holder.reset();
        break;
    case Ending::HeldTooLong:
        // Goes one second past the longest hold, in half-second steps, while the holder keeps its
        // key and does not release it.
        StepSeconds(static_cast<float>(BEDDNARequestLock::kMaxHoldSeconds) + 1.0f, 0.5f);
        break;
    }
    StepFrames(1);
    EXPECT_EQ(granted_, (std::vector<std::string>{"holder", "next"}));
    EXPECT_EQ(BEDDNARequestLock::HolderId(), "next");
    // Null after KeyDropped. In the other two cases the old key is released although next holds
    // the slot by now; a release that did not check the holder would take the slot from next.
    if (holder) {
        BEDDNARequestLock::Release(holder);
        EXPECT_EQ(BEDDNARequestLock::HolderId(), "next") << "a late release of the old holder changes nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, LockEndingTest,
                         ::testing::Values(EndingCase{"Released", Ending::Released},
                                           EndingCase{"KeyDropped", Ending::KeyDropped},
                                           EndingCase{"HeldTooLong", Ending::HeldTooLong}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BEDDNARequestLockTest, AWaiterWhoseHostIsGoneLeavesTheQueueAndGivesBackAHandedSlot) {
    auto holder = BEDDNARequestLock::CreateLock("holder", 1);
    Wait(holder);
    auto* other = engine::GameObject::Create("Other")->AddComponent<LockHost>();
    // Priority 9 against 1 makes the orphan the next in line ahead of "last". The test keeps this
    // key to the end, so the slot comes back because the waiting coroutine ended and not because
    // the key was dropped.
    auto orphan = BEDDNARequestLock::CreateLock("orphan", 9);
    other->StartCoroutine(RetainThen(orphan, &granted_));
    auto last = BEDDNARequestLock::CreateLock("last", 1);
    Wait(last);
    StepFrames(1);
    // The slot is handed to the orphan, whose host goes before it could see it.
    BEDDNARequestLock::Release(holder);
    // No frame has passed, so the release itself hands over the slot; the orphan's coroutine has
    // not resumed yet and has added nothing to the list.
    EXPECT_EQ(BEDDNARequestLock::HolderId(), "orphan");
    // Destroys the host at once, before a frame could let its coroutine see the grant.
    engine::Object::DestroyImmediate(other->gameObject());
    StepFrames(1);
    EXPECT_EQ(granted_, (std::vector<std::string>{"holder", "last"}));
    // Neither the orphan nor "last" is left in the queue.
    EXPECT_EQ(BEDDNARequestLock::WaitingCount(), 0u);
}

} // namespace
