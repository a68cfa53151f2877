/*
 * Checks the small pieces around the store: commands, the waiting modal's back key listener and
 * the registry of purchase event kinds. Commands are executed directly, without a signal, either
 * created by a binder or filled by hand. Their effects are read from a recording manager, the
 * wallet or the store agent's call list.
 */
#include "framework/services/modality/tests/ModalTestSupport.h"
#include "framework/services/store/BillingReadyCommand.h"
#include "framework/services/store/InAppPurchase.h"
#include "framework/services/store/OpenShopCommand.h"
#include "framework/services/store/PurchaseCurrencyCommand.h"
#include "framework/services/store/PurchaseModalBackButtonListener.h"
#include "framework/services/store/tests/StoreTestSupport.h"
#include "runtime/engine/app/Application.h"

#include <gtest/gtest.h>

namespace fw::storetest {
namespace {

class StoreCommandsTest : public StoreTest {};

// Holds raw pointers and owns none of them, so a listener has to remove itself before it is
// destroyed.
class RecordingBackButtons : public IBackButtonService, public NullService {
public:
    void AddListener(IBackButtonListener* listener) override { listeners.push_back(listener); }
    void RemoveListener(IBackButtonListener* listener) override { std::erase(listeners, listener); }
    void DefaultBackButtonAction() override {}
    std::vector<IBackButtonListener*> listeners;
};

// The component registers itself when it is added and leaves when it is destroyed. Answering true
// claims the key press, which is what swallows it.
TEST_F(StoreCommandsTest, TheWaitingModalSwallowsTheBackKeyWhileItIsShown) {
    auto back = std::make_shared<RecordingBackButtons>();
    modaltest::MakeContext([&](inject::InjectionBinder& b) {
        b.Bind<IBackButtonService>().ToValue(std::static_pointer_cast<IBackButtonService>(back));
    });
    auto* go = engine::GameObject::Create("WaitForPurchaseModal");
    auto* listener = go->AddComponent<PurchaseModalBackButtonListener>();
    ASSERT_EQ(back->listeners.size(), 1u);
    EXPECT_TRUE(back->listeners[0]->HandleBackButtonPress());
    // Destroys at once, so the listener's removal can be checked on the next line without stepping
    // a frame.
    engine::Object::DestroyImmediate(go);
    EXPECT_TRUE(back->listeners.empty());
    (void)listener;
}

TEST_F(StoreCommandsTest, TheShopAndCurrencyCommandsDoTheirOneStep) {
    auto manager = std::make_shared<OpeningModalityManager>();
    inject::InjectionBinder local;
    local.Bind<IModalityManager>().ToValue(std::static_pointer_cast<IModalityManager>(manager));
    local.Create<OpenShopCommand>()->Execute();
    ASSERT_EQ(manager->added.size(), 1u);
    EXPECT_EQ(
        std::dynamic_pointer_cast<AppModalHandleBase>(manager->added[0].handle)->prefabPath().value_or(""),
        "GamePopups/ShopModal");
    // Unlike the waiting modal of a purchase, which is both overriding and stacking, the shop is
    // only overriding.
    EXPECT_TRUE(manager->added[0].isOverriding);
    EXPECT_FALSE(manager->added[0].isStacking);

    SetWallet(0, 0);
    auto currency = std::make_shared<PurchaseCurrencyCommand>();
    currency->currencyStateModel = Get<CurrencyStateModel>();
    currency->itemConfigData = *Get<ItemConfigModel>()->GetItem("saddle");
    currency->Execute();
    EXPECT_EQ(Soft(), 100) << "the costs list is the amount added";
    // The same command object runs again with another item. The wallet stays at 100, so nothing
    // left from the saddle run is added a second time.
    currency->itemConfigData = *Get<ItemConfigModel>()->GetItem("pebble");
    currency->Execute();
    EXPECT_EQ(Soft(), 100);
}

TEST_F(StoreCommandsTest, BillingReadyRestoresOnAndroidOnly) {
    auto& agent = sdk::BillingSdk::Current();
    const auto platform = engine::Application::platform();
    for (auto [target, restores] : {std::pair{engine::RuntimePlatform::LinuxPlayer, false},
                                    std::pair{engine::RuntimePlatform::Android, true}}) {
        agent.ClearCalls();
        engine::Application::set_platform(target);
        binder.Create<BillingReadyCommand>()->Execute();
        // The list may be empty after the Linux run, so that is tested before back() is called.
        // Only the last call counts; others before it do not matter.
        EXPECT_EQ(!agent.Calls().empty() && agent.Calls().back() == "RestorePurchases", restores);
    }
    engine::Application::set_platform(platform);
}

// NameToEvent adds a kind the first time it sees a name and returns the same object afterwards, so
// two lookups of "Vip" raise the count from 1 to 2, not 3. The first check counts on NoAds being
// the only kind registered so far in the process.
TEST_F(StoreCommandsTest, PurchaseEventKindsAreOnePerName) {
    EXPECT_EQ(InAppPurchase::Events().size(), 1u);
    EXPECT_EQ(InAppPurchase::NoAds().Name(), "NoAds");
    const InAppPurchase& vip = InAppPurchase::NameToEvent("Vip");
    EXPECT_EQ(&InAppPurchase::NameToEvent("Vip"), &vip);
    EXPECT_EQ(InAppPurchase::Events().size(), 2u);
    EXPECT_EQ(vip.ToString(), "Vip");
}

} // namespace
} // namespace fw::storetest
