#include "game/store/core/MirraStoreModule.h"
#include "game/store/core/StoreClickSignal.h"
#include "game/store/core/tests/StoreControlSupport.h"
#include "platform/MirraPurchaseHelper.h"
#include "studio/core/modules/MirraRoot.h"

#include <gtest/gtest.h>

namespace storecontroltest {
namespace {

class StoreControlInstanceTest : public StoreControlTest {};

TEST_F(StoreControlInstanceTest, AStandInServesUntilTheModulesControlRegistersAndASecondOneGoes) {
    auto* standIn = game::MirraStoreControl::Instance();
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(game::MirraStoreControl::Instance(), standIn) << "one per world";
    standIn->UpdateItemPurchaseState(ID::ChristmasOutfit, true);
    EXPECT_TRUE(standIn->IsPurchased(ID::ChristmasOutfit)) << "the shipped items stand in for the asset";
    // Owning one item of a bundle does not make the bundle owned, although ChristmasOutfit is a
    // slot of AllItems.
    EXPECT_TRUE(standIn->IsPurchased(ID::AllItems) == false);

    auto* control = MakeControl();
    EXPECT_EQ(game::MirraStoreControl::Instance(), control);

    auto* second = engine::GameObject::Create("StoreControlSecond");
    second->AddComponent<game::MirraStoreControl>();
    // The second control gets one frame in which to notice the first and remove itself.
    StepFrames(1);
    // Only the component is gone. Its game object remains, so the test destroys that itself.
    EXPECT_EQ(second->GetComponent<game::MirraStoreControl>(), nullptr)
        << "the second control destroys itself";
    EXPECT_EQ(game::MirraStoreControl::Instance(), control);
    engine::Object::DestroyImmediate(second);
}

TEST(StoreControlHelperTest, PurchaseLinesMaskProductAndTransactionIds) {
    fw::PurchaseIAPResult result;
    result.purchasedItem.id = "com.farm.gems_pack_large";
    result.purchasedItem.transactionId = "GPA.3372-1234-5678-90123";
    result.error = fw::BillerErrors::USER_CANCELLED;
    result.result = fw::PurchaseIAPResultCode::Cancelled;
    // Of each id only the beginning and the last four characters remain:
    // "com.farm.gems_pack_large" becomes "com....arge", and the transaction id ends in "0123".
    EXPECT_EQ(platform::MirraPurchaseHelper::Output(result),
              "item id: com....arge, result: Cancelled, error: USER_CANCELLED, transactionId: GPA....0123");
    EXPECT_EQ(platform::MirraPurchaseHelper::Output(std::nullopt), "null");
    const std::string line = platform::MirraPurchaseHelper::Output(fw::PurchaseIAPResult{});
    // An empty id stays empty and gets no dots. A default result reads as a success without error,
    // which differs from the "null" printed for no result at all.
    EXPECT_EQ(line, "item id: , result: Success, error: NO_ERROR, transactionId: ");
}

// The module binds into the game context: its signals, the configuration and its own control.
class StoreControlModuleTest : public hftest::EngineFixture {
protected:
    // The context needs a game object to stand on, and it has to be the studio root before a test
    // calls Init on the module.
    void SetUp() override {
        EngineFixture::SetUp();
        contextRoot = engine::GameObject::Create("StoreModuleContext");
        context = std::make_unique<inject::Context>(contextRoot);
        studio::MirraRoot::set_Context(context.get());
    }
    // The root lets go of the context before it is freed, so it never holds a dangling pointer.
    // The engine goes last, because the context was built on one of its objects.
    void TearDown() override {
        studio::MirraRoot::set_Context(nullptr);
        context.reset();
        EngineFixture::TearDown();
    }
    engine::GameObject* contextRoot = nullptr;
    std::unique_ptr<inject::Context> context;
};

TEST_F(StoreControlModuleTest, BindsSignalsConfigurationAndControlAndUnbindsThem) {
    auto* go = engine::GameObject::Create("StoreModule");
    auto* module = go->AddComponent<game::MirraStoreModule>();
    module->Init(studio::ModuleId{});
    auto& binder = context->injectionBinder();
    auto control = binder.TryGetInstance<game::MirraStoreControl>();
    ASSERT_NE(control, nullptr);
    // The bound control is the component on the module's own object, and no frame is needed before
    // Instance() returns it.
    EXPECT_EQ(control.get(), go->GetComponent<game::MirraStoreControl>());
    EXPECT_EQ(game::MirraStoreControl::Instance(), control.get());
    auto config = binder.TryGetInstance<game::IMirraStoreConfigData>();
    ASSERT_NE(config, nullptr);
    EXPECT_NE(dynamic_cast<game::MirraStoreConfigData*>(config.get()), nullptr);
    // This compares the pointers: the control must hold the very object that is bound, not an
    // equal copy. The same goes for the update signal below.
    EXPECT_EQ(control->StoreConfigData, config) << "the control reads the bound configuration";
    auto update = binder.TryGetInstance<studio::MirraStoreUpdateStateSignal>();
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(control->StoreUpdateStateSignal, update);
    EXPECT_NE(binder.TryGetInstance<game::StoreClickSignal>(), nullptr);

    // The module's object is still alive here, so the bindings have to disappear through Clean
    // itself and not through destruction.
    module->Clean();
    EXPECT_EQ(binder.TryGetInstance<game::MirraStoreControl>(), nullptr);
    EXPECT_EQ(binder.TryGetInstance<game::IMirraStoreConfigData>(), nullptr);
    EXPECT_EQ(binder.TryGetInstance<studio::MirraStoreUpdateStateSignal>(), nullptr);
    EXPECT_EQ(binder.TryGetInstance<game::StoreClickSignal>(), nullptr);
    engine::Object::DestroyImmediate(go);
}

} // namespace
} // namespace storecontroltest
