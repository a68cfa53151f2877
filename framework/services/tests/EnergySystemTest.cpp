#include "framework/data/LMPlayerPrefs.h"
#include "framework/services/EnergySystemService.h"
#include "framework/services/tests/ServiceTestSupport.h"

#include <gtest/gtest.h>

namespace fw::testdata {
namespace {

class EnergySystemTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        Row("general_parameter_config", "EnergySystemMaxCharge",
            R"({"id":"EnergySystemMaxCharge","type":"int","value":"5"})");
        binder.Bind<EnergyChargeCompleteSignal>().ToSingleton();
        binder.Bind<EnergyConsumedCompleteSignal>().ToSingleton();
        binder.Bind<EnergyStateModel>().ToSingleton();
        binder.Bind<EnergySystemService>().ToSingleton();
        unbinders.push_back([](inject::InjectionBinder& b) {
            b.Unbind<EnergySystemService>();
            b.Unbind<EnergyStateModel>();
        });
        Get<EnergyChargeCompleteSignal>()->AddListener([this] { ++charges; });
    }
    // A player who has played before, holding `amount`, last charged `secondsAgo` ago.
    std::shared_ptr<EnergySystemService> Player(int amount, double secondsAgo) {
        LMPlayerPrefs::SetValue("firstTimer", 1);
        auto energy = Get<EnergySystemService>();
        auto wallet = Get<CurrencyStateModel>();
        wallet->IncreaseCurrency(CurrenciesType::energy, amount);
        const auto last = Get<IServerTime>()->GetLocalTime() - base::TimeSpan::FromSeconds(secondsAgo);
        Get<EnergyStateModel>()->set_LastChargeTime(last.ToString());
        charges = 0;
        return energy;
    }
    // One second of play: the engine steps a frame and the counter view asks for the time left.
    std::string PlaySecond(EnergySystemService& energy) {
        wallClock().Advance(base::TimeSpan::FromSeconds(1));
        StepFrames(1, 1.0f);
        return energy.TimeLeftUntilNextCharge();
    }
    int charges = 0;
};

TEST_F(EnergySystemTest, ANewPlayerStartsFull) {
    auto energy = Get<EnergySystemService>();
    EXPECT_EQ(energy->EnergyAmount(), 5);
    EXPECT_EQ(charges, 1);
    EXPECT_TRUE(energy->IsEnergyFull());
    EXPECT_EQ(energy->TimeLeftUntilNextCharge(), "5:00") << "full with the recharge time long passed";
}

TEST_F(EnergySystemTest, TimeLeftChargesWhatTheElapsedTimeEarned) {
    struct Case {
        int amount;
        double secondsAgo;
        int after;
        std::string left;
    };
    const std::vector<Case> cases = {
        {3, 700, 5, "5:00"}, // two units earned, the 100 s beyond them are dropped
        {4, 700, 5, "5:00"}, // capped at the maximum
        {1, 700, 3, "5:00"}, {3, 1, 3, "4:59"},
        {3, 300, 3, "0:00"}, // a unit is earned only once the recharge time is exceeded
        {3, 241, 3, "0:59"},
    };
    for (const auto& c : cases) {
        auto energy = Player(0, 0);
        Get<CurrencyStateModel>()->DecreaseCurrency(CurrenciesType::energy, energy->EnergyAmount());
        Get<CurrencyStateModel>()->IncreaseCurrency(CurrenciesType::energy, c.amount);
        Get<EnergyStateModel>()->set_LastChargeTime(
            (Get<IServerTime>()->GetLocalTime() - base::TimeSpan::FromSeconds(c.secondsAgo)).ToString());
        EXPECT_EQ(energy->TimeLeftUntilNextCharge(), c.left) << c.amount << " after " << c.secondsAgo;
        EXPECT_EQ(energy->EnergyAmount(), c.after) << c.amount << " after " << c.secondsAgo;
    }
}

TEST_F(EnergySystemTest, RechargeOverSteppedTimeAndAcrossAPause) {
    auto energy = Player(2, 0);
    std::string left;
    for (int s = 0; s < 300; ++s) {
        left = PlaySecond(*energy);
    }
    EXPECT_EQ(left, "0:00");
    EXPECT_EQ(energy->EnergyAmount(), 2);
    EXPECT_EQ(PlaySecond(*energy), "5:00");
    EXPECT_EQ(energy->EnergyAmount(), 3);
    energy->ConsumeEnergy(1);
    EXPECT_EQ(energy->EnergyAmount(), 2) << "spending does not restart the wait";
    EXPECT_EQ(PlaySecond(*energy), "4:59");

    // In the background no frame runs, but the game's clock moves on.
    wallClock().Advance(base::TimeSpan::FromMinutes(20));
    StepFrames(1, 1.0f);
    energy->TimeLeftUntilNextCharge();
    EXPECT_EQ(energy->EnergyAmount(), 5);
    energy->ConsumeEnergy(9);
    EXPECT_EQ(energy->EnergyAmount(), 5) << "not enough energy: nothing is spent";
}

TEST_F(EnergySystemTest, ChargesAndTheFirstRunOfAnInstallation) {
    auto energy = Get<EnergySystemService>();
    energy->ConsumeEnergy(1);
    energy->ChargeEnergy(1, false);
    ExpectLogContains("First time run - skipping charge");
    EXPECT_EQ(energy->EnergyAmount(), 4);
    struct Case {
        int request;
        bool overcharge;
        int after;
    };
    for (const Case& c : {Case{3, true, 7}, Case{3, false, 5}, Case{-2, false, 4}}) {
        Get<CurrencyStateModel>()->DecreaseCurrency(CurrenciesType::energy, energy->EnergyAmount() - 4);
        Get<EnergyStateModel>()->set_LastChargeTime("");
        energy->ChargeEnergy(c.request, c.overcharge);
        EXPECT_EQ(energy->EnergyAmount(), c.after) << c.request;
        EXPECT_NE(Get<EnergyStateModel>()->LastChargeTime(), "") << "every charge stamps the time";
    }
}

TEST_F(EnergySystemTest, ClockJumps) {
    auto energy = Player(1, 0);
    wallClock().Advance(base::TimeSpan::FromHours(-1));
    EXPECT_EQ(energy->TimeLeftUntilNextCharge(), "5:00");
    ExpectLogContains("TimeLeftUntilNextCharge - possible time manipulation");
    EXPECT_EQ(energy->EnergyAmount(), 1);

    // Two years forward; the server time saved on going to the background was 10 minutes after the
    // last charge, so only those 10 minutes count.
    const auto last = Get<IServerTime>()->GetLocalTime();
    LMPlayerPrefs::SetValue("ServerTime", (last + base::TimeSpan::FromSeconds(600)).ToString());
    wallClock().Advance(base::TimeSpan::FromDays(730));
    energy->TimeLeftUntilNextCharge();
    ExpectLogContains("Restting last charge time due to shift in server time");
    EXPECT_EQ(energy->EnergyAmount(), 3);
}

} // namespace
} // namespace fw::testdata
