/*
 * Runs ObjectPool through allocation, release, preloading and removal in the test engine. Each
 * test starts with an empty pool on its own object, one template and a loader that counts its
 * calls. Results are read from object identity, placement, pending destruction, the load count and
 * the log.
 */
#include "framework/core/collections/ObjectPool.h"
#include "framework/core/extensions/KernelAssets.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

class ObjectPoolTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        poolObject = engine::GameObject::Create("Pool");
        // Away from the origin, so that world and pool-relative placement give different results.
        poolObject->transform()->set_position(engine::Vector3(10, 0, 0));
        pool = poolObject->AddComponent<ObjectPool>();
        prefab = engine::GameObject::Create("Popup");
        loads = 0;
        // One path is known; any other gives null, which drives the missing-path case.
        KernelAssets::Install([this](const std::string& path) -> engine::GameObject* {
            ++loads;
            return path == "Popups/Popup" ? prefab : nullptr;
        });
    }
    void TearDown() override {
        // The loader captures this, so it must be removed before the fixture goes away.
        KernelAssets::Uninstall();
        EngineFixture::TearDown();
    }
    engine::GameObject* poolObject = nullptr;
    ObjectPool* pool = nullptr;
    engine::GameObject* prefab = nullptr;
    int loads = 0;
};

TEST_F(ObjectPoolTest, ReusesReleasedInstancesFirstReleasedFirstTaken) {
    auto* a = pool->Allocate(prefab);
    auto* b = pool->Allocate(prefab);
    EXPECT_NE(a, b);
    EXPECT_TRUE(pool->IsInstanceAllocated(a));
    // Set to see that reuse without a placement keeps the old local position.
    a->transform()->set_localPosition(engine::Vector3(1, 2, 3));
    pool->Release(a);
    pool->Release(b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(pool->IsInstanceAllocated(a));
    auto* again = pool->Allocate(prefab);
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform()->localPosition().y, 2.0f);
    EXPECT_EQ(pool->Allocate(prefab), b);
}

TEST_F(ObjectPoolTest, PlacementIsWorldForReusedAndRelativeForNew) {
    const engine::Quaternion rot = engine::Quaternion::identity();
    // The same argument gives x 10 + 1 = 11 for the new instance and x 1 for the reused one.
    auto* fresh = pool->Allocate(prefab, engine::Vector3(1, 0, 0), rot);
    EXPECT_FLOAT_EQ(fresh->transform()->position().x, 11.0f); // relative to the pool at x 10
    pool->Release(fresh);
    auto* reused = pool->Allocate(prefab, engine::Vector3(1, 0, 0), rot);
    EXPECT_EQ(reused, fresh);
    EXPECT_FLOAT_EQ(reused->transform()->position().x, 1.0f);
}

TEST_F(ObjectPoolTest, AddToPoolMakesIdleInstancesInCreationOrder) {
    pool->AddToPool(prefab, 3);
    EXPECT_TRUE(pool->IsInPool(prefab));
    EXPECT_EQ(pool->IdleCount(prefab), 3u);
    auto* first = pool->Allocate(prefab);
    pool->Allocate(prefab);
    pool->Allocate(prefab);
    EXPECT_EQ(pool->IdleCount(prefab), 0u);
    // Still three children: the allocations used up the idle instances instead of making more, and
    // handed-out ones stay under the pool.
    EXPECT_EQ(poolObject->transform()->childCount(), 3);
    // Ids can be negative, so a negative id is a valid key.
    EXPECT_LT(first->GetInstanceID(), 0);
}

TEST_F(ObjectPoolTest, ReleasingForeignOrRemovedInstancesDestroysThem) {
    auto* foreign = engine::GameObject::Create("Foreign");
    pool->Release(foreign);
    EXPECT_TRUE(foreign->IsDestroyPending());
    auto* out = pool->Allocate(prefab);
    // The instance is handed out at this point and is only forgotten; the later Release then
    // treats it like a foreign one.
    pool->RemoveFromPool(prefab);
    EXPECT_FALSE(pool->IsInPool(prefab));
    pool->Release(out);
    EXPECT_TRUE(out->IsDestroyPending());
}

TEST_F(ObjectPoolTest, SecondReleaseOfAnIdleInstanceIsIgnored) {
    auto* a = pool->Allocate(prefab);
    pool->Release(a);
    pool->Release(a);
    EXPECT_FALSE(a->IsDestroyPending());
    // Gives a wrongly queued destruction the chance to happen before the instance is taken again.
    StepFrames(1);
    EXPECT_EQ(pool->Allocate(prefab), a);
    EXPECT_TRUE(LogContains("released twice"));
}

TEST_F(ObjectPoolTest, PathsAreLoadedOnceForAllocateAndEachTimeForAddToPool) {
    auto* a = pool->Allocate("Popups/Popup");
    pool->Release(a);
    pool->Allocate("Popups/Popup");
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(pool->IsInPool("Popups/Popup"));
    // AddToPool loads afresh each time although the path is remembered: 1 + 2 = 3 loads.
    pool->AddToPool("Popups/Popup", 1);
    pool->AddToPool("Popups/Popup", 1);
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(pool->Allocate("Missing"), nullptr);
    EXPECT_FALSE(pool->IsInPool("Missing"));
}

TEST_F(ObjectPoolTest, RemoveFromPoolAllDestroysEverything) {
    auto* out = pool->Allocate(prefab);
    pool->AddToPool(prefab, 2);
    pool->RemoveFromPoolAll();
    EXPECT_TRUE(out->IsDestroyPending());
    EXPECT_FALSE(pool->IsInPool(prefab));
    // The heading is logged even with nothing pooled.
    pool->DebugPrint();
    EXPECT_TRUE(LogContains("============DebugPrint"));
}

} // namespace
} // namespace fw
