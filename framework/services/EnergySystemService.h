#pragma once
// The framework's energy: the wallet's "energy" currency, spent by the game and recharged one unit
// per recharge time up to a maximum (both general parameters), counted on the game's clock from the
// stored last charge time, so time in the background counts like time in play. Guards against the
// clock going back (the wait restarts) and against jumps of over a year (repaired from the server
// time saved when the application went to the background). A cross-context singleton; main thread.

#include "framework/data/CurrencyStateModel.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/services/EnergyStateModel.h"
#include "framework/services/IServerTime.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/inject/Injectable.h"
#include "runtime/inject/Signal.h"

#include <functional>
#include <memory>
#include <string>

namespace fw {

class EnergyChargeCompleteSignal : public inject::Signal<> {};
class EnergyConsumedCompleteSignal : public inject::Signal<> {};

class EnergySystemService {
    HF_INJECTABLE(EnergySystemService);

public:
    using Stringifier = std::function<std::string(int seconds)>;
    // Minutes and two-digit seconds: 299 -> "4:59".
    static const Stringifier DefaultTimeUntilNextChargeStringfier;

    HF_INJECT(std::shared_ptr<CurrencyStateModel>, currencyStateModel);
    HF_INJECT(std::shared_ptr<EnergyStateModel>, energyStateModel);
    HF_INJECT(std::shared_ptr<EnergyChargeCompleteSignal>, energyChargeCompleteSignal);
    HF_INJECT(std::shared_ptr<EnergyConsumedCompleteSignal>, energyConsumedCompleteSignal);
    HF_INJECT(std::shared_ptr<GeneralParameterConfigModel>, generalParameterConfigModel);
    HF_INJECT(std::shared_ptr<IServerTime>, serverTime);

    virtual ~EnergySystemService() = default;

    void Init();
    HF_POST_CONSTRUCT(Init);

    // The energy held; a player without an energy entry starts full.
    int EnergyAmount();
    bool IsEnergyEmpty() { return EnergyAmount() == 0; }
    bool IsEnergyFull() { return EnergyAmount() == MaxEnergy(); }
    bool IsEnergyPartial() {
        const int amount = EnergyAmount();
        return amount != MaxEnergy() && amount != 0;
    }
    int MaxEnergy();
    // Seconds per unit; a missing, unreadable or non-positive setting counts as 300.
    int MaxCooldownTimer();
    static std::string Tag();

    void ConsumeEnergy(int energyToConsume);
    void ChargeEnergy(int energyToCharge, bool allowOvercharge);
    // Charges what the elapsed time earned, then formats the seconds left to the next unit.
    std::string TimeLeftUntilNextCharge(const Stringifier& timeLeftStringifer = nullptr);
    base::TimeSpan CalcTimeSinceLastCharge();
    void AdjustForShiftInServerTime();
    // True exactly once per installation.
    bool FirstTimeRun();

private:
    base::DateTime Now();
    void Log(const std::string& text);
};

} // namespace fw
