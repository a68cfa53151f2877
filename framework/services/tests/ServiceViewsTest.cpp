/*
 * Checks the energy counter and the reward button as components on live scene objects. Two binders
 * are involved: the fixture's own, through which the tests change energy, and the one of the modal
 * test context, which supplies the views. SetUp passes the same energy service and signals to
 * both, so a change made by a test reaches the view. The tests then step the engine and compare
 * the texts shown, the listener count or the number of clock refreshes.
 */
#include "framework/data/LMPlayerPrefs.h"
#include "framework/services/EnergyCounterView.h"
#include "framework/services/RewardButtonView.h"
#include "framework/services/modality/tests/ModalTestSupport.h"
#include "framework/services/tests/ServiceTestSupport.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace fw::testdata {
namespace {

// The game's clock, counting the refreshes it is asked for.
class CountingServerTime : public LocalServerTime {
public:
    // Does not call the base method, so a refresh has no effect here beyond the count.
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

class ServiceViewsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The maximum of 5 decides which display the tests expect: 0 is empty, 3 is partial and 5
        // is full.
        Row("general_parameter_config", "EnergySystemMaxCharge",
            R"({"id":"EnergySystemMaxCharge","type":"int","value":"5"})");
        binder.Bind<EnergyChargeCompleteSignal>().ToSingleton();
        binder.Bind<EnergyConsumedCompleteSignal>().ToSingleton();
        binder.Bind<EnergyStateModel>().ToSingleton();
        binder.Bind<EnergySystemService>().ToSingleton();
        // The service is unbound before the state model. The energy signals have no entry here and
        // stay bound until the binder itself goes.
        unbinders.push_back([](inject::InjectionBinder& b) {
            b.Unbind<EnergySystemService>();
            b.Unbind<EnergyStateModel>();
        });
        LMPlayerPrefs::SetValue("firstTimer", 1);
        clock = std::make_shared<CountingServerTime>();
        // The views' context gets the instances the fixture's binder already holds, since separate
        // singletons would leave the views deaf to the tests. Only the clock differs: the context
        // has the counting one, while the fixture's services keep their LocalServerTime.
        modaltest::MakeContext([this](inject::InjectionBinder& b) {
            b.Bind<EnergySystemService>().ToValue(Get<EnergySystemService>());
            b.Bind<EnergyChargeCompleteSignal>().ToValue(Get<EnergyChargeCompleteSignal>());
            b.Bind<EnergyConsumedCompleteSignal>().ToValue(Get<EnergyConsumedCompleteSignal>());
            b.Bind<IServerTime>().ToValue(std::static_pointer_cast<IServerTime>(clock));
        });
    }
    // The counter with one object per display and its two texts.
    EnergyCounterView* MakeCounter() {
        auto* go = engine::GameObject::Create("EnergyCounter");
        // The object stays inactive while it is put together, so that OnEnable does not run before
        // the lists and texts it updates are set.
        go->SetActive(false);
        auto* view = go->AddComponent<EnergyCounterView>();
        for (auto* list : {&view->fullEnergyList, &view->partialEnergyList, &view->emptyEnergyList}) {
            list->push_back(engine::GameObject::Create("Display", go->transform()));
        }
        view->energyCounter =
            engine::GameObject::Create("Amount", go->transform())->AddComponent<engine::Text>();
        view->timerCounter =
            engine::GameObject::Create("Timer", go->transform())->AddComponent<engine::Text>();
        go->SetActive(true);
        return view;
    }
    // Joins the names of the active displays with the two texts, as in "partial 3 5:00". Two
    // displays active at once would run together, as in "fullpartial", and fail the comparison.
    // Only the first entry of each list is read, which is all MakeCounter adds.
    static std::string Display(const EnergyCounterView& view) {
        std::string shown;
        if (view.fullEnergyList[0]->activeSelf()) {
            shown += "full";
        }
        if (view.partialEnergyList[0]->activeSelf()) {
            shown += "partial";
        }
        if (view.emptyEnergyList[0]->activeSelf()) {
            shown += "empty";
        }
        return shown + " " + view.energyCounter->text() + " " + view.timerCounter->text();
    }
    void SetAmount(int amount) {
        auto energy = Get<EnergySystemService>();
        auto wallet = Get<CurrencyStateModel>();
        // Takes away what is there before adding the wanted amount: with 5 held and 3 wanted, 5 -
        // 5 + 3 = 3.
        wallet->DecreaseCurrency(CurrenciesType::energy, energy->EnergyAmount());
        wallet->IncreaseCurrency(CurrenciesType::energy, amount);
        // Setting the last charge to the present makes the countdown start at its full interval,
        // 5:00 in the first test.
        Get<EnergyStateModel>()->set_LastChargeTime(Get<IServerTime>()->GetLocalTime().ToString());
    }
    // One second of play on the engine and on the game's clock.
    void PlaySecond() {
        // The clock moves before the frames run, so a tick within them already sees the new
        // second.
        wallClock().Advance(base::TimeSpan::FromSeconds(1));
        StepSeconds(1.0f, 0.25f);
    }

    std::shared_ptr<CountingServerTime> clock;
};

TEST_F(ServiceViewsTest, TheEnergyCounterShowsTheAmountItsDisplayAndACountdown) {
    SetAmount(3);
    EnergyCounterView* view = MakeCounter();
    EXPECT_EQ(Display(*view), "partial 3 5:00");
    PlaySecond();
    EXPECT_EQ(Display(*view), "partial 3 4:59") << "the countdown ticks once a second";
    PlaySecond();
    PlaySecond();
    EXPECT_EQ(Display(*view), "partial 3 4:57");

    auto energy = Get<EnergySystemService>();
    // No second is played between this call and the check, so the new display can only come from
    // the signal, not from a tick. The comparison stops after the seven characters of "empty 0"
    // and leaves the countdown out.
    energy->ConsumeEnergy(3);
    EXPECT_EQ(Display(*view).substr(0, 7), "empty 0") << "spending updates the display at once";
    energy->ChargeEnergy(5, false);
    EXPECT_EQ(Display(*view), "full 5 Full") << "so does charging";
    PlaySecond();
    EXPECT_EQ(Display(*view), "full 5 Full");
}

TEST_F(ServiceViewsTest, TheEnergyCounterRestartsWhenEnabledAndStopsListeningWhenGone) {
    SetAmount(4);
    EnergyCounterView* view = MakeCounter();
    view->gameObject()->SetActive(false);
    // The object is inactive at this point, yet the text goes from 4 to 2: deactivating the view
    // does not end its listening.
    Get<EnergySystemService>()->ConsumeEnergy(2);
    EXPECT_EQ(view->energyCounter->text(), "2") << "the display follows the signals while registered";
    // MakeCounter has enabled the view once already, so the log is emptied to make sure the
    // message comes from the second time.
    ClearLog();
    view->gameObject()->SetActive(true);
    ExpectLogContains("OnEnable - Updating UI & Restarting counter");
    // The count is compared with its earlier value because the signal may have other listeners.
    const auto listeners = Get<EnergyConsumedCompleteSignal>()->listenerCount();
    engine::Object::Destroy(view->gameObject());
    // Destroy takes effect with the frame, so one has to pass before the listener is gone.
    StepFrames(1);
    EXPECT_EQ(Get<EnergyConsumedCompleteSignal>()->listenerCount(), listeners - 1);
    // Dispatches the signal once more with the view destroyed. There is nothing to compare; the
    // call just has to get through.
    Get<EnergySystemService>()->ConsumeEnergy(1);
}

TEST_F(ServiceViewsTest, ARewardButtonRefreshesTheServerTimeOnResume) {
    engine::GameObject::Create("RewardButton")->AddComponent<RewardButtonView>();
    engine().SetApplicationPaused(true);
    EXPECT_EQ(clock->refreshes, 0) << "nothing on pause";
    engine().SetApplicationPaused(false);
    EXPECT_EQ(clock->refreshes, 1);
    ExpectLogContains("RewardButtonView - Requesting refresh of server time");
}

} // namespace
} // namespace fw::testdata
