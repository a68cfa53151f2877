/*
 * Runs the buy and restore buttons as components on game objects, with clicks sent through the
 * engine button's onClick. The views get their services from a context built in SetUp, which is
 * handed the store fixture's own instances, so a click changes the same wallet, settings and
 * billing state that the tests read. Reachability and platform are application-wide values:
 * TearDown resets the first, and the test that changes the second puts it back.
 */
#include "framework/data/LMPlayerPrefs.h"
#include "framework/services/modality/tests/ModalTestSupport.h"
#include "framework/services/store/BuyItemButtonView.h"
#include "framework/services/store/RestoreButtonView.h"
#include "framework/services/store/tests/StoreTestSupport.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fw::storetest {
namespace {

// Records the message of each dialog instead of showing one. Show() returns a null handle, so it
// suits callers that do not need the handle.
class RecordingDialogs : public IGeneralDialogService, public NullService {
public:
    std::shared_ptr<IModalHandle> Show(const GeneralDialogData& data, bool, bool, bool) override {
        messages.push_back(data.message);
        return nullptr;
    }
    std::vector<std::string> messages;
};

class StoreButtonsTest : public StoreTest {
protected:
    // The base SetUp has to run first, since the sound bindings go into its binder and the context
    // below fetches its instances with Get().
    void SetUp() override {
        StoreTest::SetUp();
        binder.Bind<SoundManagerReadySignal>().ToSingleton();
        binder.Bind<SoundManager>().ToSingleton();
        unbinders.push_back([](inject::InjectionBinder& b) { b.Unbind<SoundManager>(); });
        dialogs = std::make_shared<RecordingDialogs>();
        // ToValue passes on the fixture's instances. A second billing service or settings model
        // made here would leave the tests reading state that the buttons never touch. The network
        // signal and check are the exceptions: the context makes them itself.
        modaltest::MakeContext([this](inject::InjectionBinder& b) {
            b.Bind<IBillingService>().ToValue(Get<IBillingService>());
            b.Bind<ItemConfigModel>().ToValue(Get<ItemConfigModel>());
            b.Bind<IAPConfigModel>().ToValue(Get<IAPConfigModel>());
            b.Bind<SoundManager>().ToValue(Get<SoundManager>());
            b.Bind<IGeneralDialogService>().ToValue(std::static_pointer_cast<IGeneralDialogService>(dialogs));
            b.Bind<NetworkConnectionChangedSignal>().ToSingleton();
            b.Bind<NetworkCheck>().ToSingleton();
            b.Bind<IStoreManager>().ToValue(Get<IStoreManager>());
            b.Bind<SettingsStateModel>().ToValue(Get<SettingsStateModel>());
            b.Bind<PurchasesRestoredSignal>().ToValue(Get<PurchasesRestoredSignal>());
            b.Bind<RequestRestoreSignal>().ToValue(Get<RequestRestoreSignal>());
        });
    }
    // Reachability is static and would carry over into the next test. Resetting it here also
    // covers a test that stops early at a failed ASSERT, because gtest still runs TearDown.
    void TearDown() override {
        engine::Application::set_internetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        StoreTest::TearDown();
    }
    // The object stays inactive while it is put together, so the view finds its item id, hide flag
    // and price text already set when it first wakes.
    BuyItemButtonView* MakeBuyButton(const std::string& itemId, bool hideOnPurchase = false) {
        auto* go = engine::GameObject::Create("Buy " + itemId);
        go->SetActive(false);
        go->AddComponent<engine::Button>();
        auto* view = go->AddComponent<BuyItemButtonView>();
        view->itemID = itemId;
        view->hideOnPurchase = hideOnPurchase;
        view->price = engine::GameObject::Create("Price", go->transform())->AddComponent<engine::Text>();
        // Starts as a dash, so a price seen later must have been written by the view.
        view->price->set_text("-");
        go->SetActive(true);
        return view;
    }
    // Built inactive like the buy button, so that hideOnAndroid is set before the view wakes. The
    // view may have switched its object off by the time it is returned.
    RestoreButtonView* MakeRestoreButton(bool hideOnAndroid = true) {
        auto* go = engine::GameObject::Create("Restore");
        go->SetActive(false);
        go->AddComponent<engine::Button>();
        go->AddComponent<RestoreButtonView>()->hideOnAndroid = hideOnAndroid;
        go->SetActive(true);
        return go->GetComponent<RestoreButtonView>();
    }
    static bool Interactable(engine::Component* view) {
        return view->GetComponent<engine::Button>()->interactable();
    }
    // Invokes the click event itself, without pointer input. Whether the button would accept a
    // real click is checked separately with Interactable().
    static void Click(engine::Component* view) { view->GetComponent<engine::Button>()->onClick().Invoke(); }

    std::shared_ptr<RecordingDialogs> dialogs;
};

// The same button is clicked offline and then online. The first click ends in a dialog, reaches no
// purchase and leaves the wallet at 0; the second buys and brings it to 50.
TEST_F(StoreButtonsTest, TheBuyButtonShowsThePriceAndBuysWhenOnline) {
    auto* button = MakeBuyButton("gems_pack");
    EXPECT_EQ(button->productId(), "gems_small");
    EXPECT_EQ(button->price->text(), "$0.99");

    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    // Drops the calls made so far, so the check below sees only what the offline click caused.
    sdk::BillingSdk::Current().ClearCalls();
    Click(button);
    StepFrames(2);
    EXPECT_THAT(dialogs->messages, ::testing::ElementsAre("No internet Connection"));
    EXPECT_THAT(sdk::BillingSdk::Current().Calls(),
                ::testing::Not(::testing::Contains("PurchaseItem(gems_small)")));
    EXPECT_EQ(Hard(), 0);

    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Click(button);
    StepFrames(2);
    EXPECT_EQ(Hard(), 50);
    EXPECT_TRUE(Interactable(button)) << "a consumable product can be bought again";
    ExpectLogContains("BuyItemButton itemId:gems_pack click");
}

TEST_F(StoreButtonsTest, AnOwnedProductOrAdvertsSwitchedOffDisableTheButton) {
    struct Case {
        const char* item;
        bool owned;  // the store reports the product owned
        bool adsOff; // adverts were bought off before
        bool hide;
        bool interactable, active;
    };
    // The second row has hide off, so the owned product's button is disabled but stays visible. In
    // the third row hide is on, and the whole object goes inactive.
    const std::vector<Case> cases = {
        {"NoAds", false, false, true, true, true},
        {"NoAds", true, false, false, false, true},
        {"NoAds", false, true, true, false, false},   // not reported owned, but adverts are off
        {"gems_pack", true, false, true, true, true}, // consumable: never disabled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.owned ? " owned" : "") + (c.adsOff ? " ads off" : ""));
        // The gems_small entry has no "consumable" key. The last row relies on the agent treating
        // such a product as consumable, which keeps the button on although the product is reported
        // owned.
        sdk::BillingSdk::Current().LoadCatalogue(
            std::string(R"([{"id":"noads","consumable":false,"owned":)") + (c.owned ? "true" : "false") +
            R"(},{"id":"gems_small","owned":)" + (c.owned ? "true" : "false") + "}]");
        // The catalogue and the advert setting are in place before the button is made, because the
        // checks read the state it takes on waking, with no refresh in between.
        Get<SettingsStateModel>()->SetNoAds(c.adsOff);
        auto* button = MakeBuyButton(c.item, c.hide);
        EXPECT_EQ(Interactable(button), c.interactable);
        EXPECT_EQ(button->gameObject()->activeSelf(), c.active);
        engine::Object::DestroyImmediate(button->gameObject());
    }
}

// The button is made while adverts are on, so it starts enabled. The flag is then set directly and
// the signal sent by hand, which leaves the store out and tests just the view's refresh.
TEST_F(StoreButtonsTest, TheNoAdsButtonRefreshesWhenPurchasesAreRestored) {
    auto* button = MakeBuyButton("NoAds", true);
    ASSERT_TRUE(Interactable(button));
    Get<SettingsStateModel>()->SetNoAds(true);
    Get<PurchasesRestoredSignal>()->Dispatch(true);
    EXPECT_FALSE(Interactable(button));
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

// Follows a restore from refused offline through running to done. The done state is kept in the
// "restoredPurchases" preference, so a button made later starts disabled. Starting a purchase sets
// the preference back to 0, which is why the last button is enabled.
TEST_F(StoreButtonsTest, TheRestoreButtonRestoresOnceOnlineAndStaysOffAfterwards) {
    auto* button = MakeRestoreButton();
    ASSERT_TRUE(Interactable(button));
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    Click(button);
    EXPECT_THAT(dialogs->messages, ::testing::ElementsAre("No internet Connection"));
    EXPECT_FALSE(Get<IBillingService>()->IsRestoreInProgress());

    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Click(button);
    EXPECT_TRUE(Get<IBillingService>()->IsRestoreInProgress());
    StepFrames(2);
    EXPECT_FALSE(Interactable(button)) << "a successful restore is done";
    EXPECT_EQ(LMPlayerPrefs::GetValue("restoredPurchases", 0), 1);
    EXPECT_FALSE(Interactable(MakeRestoreButton())) << "a button made later knows it";

    Buy("gems_pack");
    EXPECT_TRUE(Interactable(MakeRestoreButton())) << "a new purchase allows restoring again";
}

TEST_F(StoreButtonsTest, AFailedRestoreLeavesTheButtonOnAndAndroidHidesIt) {
    // Makes the agent report the restore as failed. It is set before the click, as the outcome
    // belongs to the restore that the click starts.
    sdk::BillingSdk::Current().set_RestoreSucceeds(false);
    auto* button = MakeRestoreButton();
    Click(button);
    StepFrames(2);
    EXPECT_TRUE(Interactable(button)) << "the player may try again";

    // TearDown resets only the reachability, so the platform is saved here and put back at the
    // end. The checks in between are EXPECTs, which let the test run on to that last line even
    // when they fail.
    const auto platform = engine::Application::platform();
    engine::Application::set_platform(engine::RuntimePlatform::Android);
    // Each check makes its own button, because the platform and the flag are looked at when the
    // view wakes.
    EXPECT_FALSE(MakeRestoreButton(true)->gameObject()->activeSelf());
    EXPECT_TRUE(MakeRestoreButton(false)->gameObject()->activeSelf());
    engine::Application::set_platform(platform);
}

} // namespace
} // namespace fw::storetest
