// The kernel serves the framework's loads by path from its creation to its end: a list view made
// while it exists loads its template by path and takes in the items placed beforehand; once the
// kernel is gone, a list view does nothing more at its creation.
#include "framework/core/extensions/KernelAssets.h"
#include "framework/core/collections/ObjectPool.h"
#include "framework/core/ui/GenericViewList.h"
#include "framework/kernel/boot/GameApplication.h"
#include "runtime/engine/core/ComponentType.h"
#include "testing/engine/EngineFixture.h"
#include "testing/engine/ScopedTemplate.h"

#include <gtest/gtest.h>

namespace kerneltest {

class KernelListItem : public engine::MonoBehaviour {
    HF_COMPONENT(KernelListItem, "kerneltest::KernelListItem")
};

class KernelList : public fw::GenericViewList<KernelListItem, int> {
    HF_COMPONENT(KernelList, "kerneltest::KernelList")
};

namespace {

constexpr const char* kItemPath = "KernelAssetsTest/Item";

class KernelAssetsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        fw::GameApplication::ResetStaticsForTests();
    }
    void TearDown() override {
        fw::GameApplication::ResetStaticsForTests();
        hftest::EngineFixture::TearDown();
    }

    // A list made inactive, holding one item placed in the scene and naming its template by path.
    static KernelList* MakeList() {
        auto* go = engine::GameObject::Create("List");
        go->SetActive(false);
        auto* list = go->AddComponent<KernelList>();
        auto* placed = engine::GameObject::Create("Placed", go->transform());
        placed->AddComponent<KernelListItem>();
        list->gameObjectList.emplace_back(placed);
        list->prefabData.itemPrefabPath = kItemPath;
        go->SetActive(true);
        return list;
    }
};

TEST_F(KernelAssetsTest, TheKernelServesLoadsByPathFromItsCreationToItsEnd) {
    const hftest::ScopedTemplate item(kItemPath, [] {
        auto* go = engine::GameObject::Create("Item");
        go->AddComponent<KernelListItem>();
        return go;
    });
    EXPECT_FALSE(fw::KernelAssets::Installed());

    auto* kernelObject = engine::GameObject::Create("Lumora_Application");
    auto* kernel = kernelObject->AddComponent<fw::GameApplication>();
    EXPECT_TRUE(fw::KernelAssets::Installed()) << "installed at the kernel's creation";
    engine::Routine init = kernel->Init(true);
    while (init.MoveNext()) {
    }

    KernelList* list = MakeList();
    EXPECT_EQ(list->Count(), 1) << "the item placed beforehand joins the list";
    ASSERT_TRUE(list->prefabData.itemPrefab);
    EXPECT_NE(list->AddItem(), nullptr);
    EXPECT_EQ(list->Count(), 2);
    auto* pool = engine::GameObject::Create("Pool")->AddComponent<fw::ObjectPool>();
    engine::GameObject* pooled = pool->Allocate(kItemPath);
    ASSERT_NE(pooled, nullptr);
    EXPECT_NE(pooled->GetComponent<KernelListItem>(), nullptr);

    engine::Object::Destroy(kernelObject);
    StepFrames(1);
    EXPECT_FALSE(fw::KernelAssets::Installed()) << "removed at the kernel's end";
    KernelList* later = MakeList();
    EXPECT_EQ(later->Count(), 0) << "no kernel: nothing more happens at the list's creation";
    EXPECT_FALSE(later->prefabData.itemPrefab);
}

} // namespace
} // namespace kerneltest

HF_REGISTER_COMPONENT(kerneltest::KernelListItem)
HF_REGISTER_COMPONENT(kerneltest::KernelList)
