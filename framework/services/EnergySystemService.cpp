/*
 * Computes recharging on demand instead of running a timer: the stored last charge time is
 * compared with the current clock whenever TimeLeftUntilNextCharge is called, and the units earned
 * since then are credited at that moment. The amount lives in the currency model and the clock in
 * the energy state model, so a charge updates both, the clock first. Init repairs a large clock
 * jump before first use, and TimeLeftUntilNextCharge repeats that repair before it trusts the
 * elapsed time.
 */
#include "framework/services/EnergySystemService.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/data/LMPlayerPrefs.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace fw {

namespace {
constexpr int kDefaultCooldown = 300;
const std::string kEnergy = "energy";
} // namespace

// Minutes are not wrapped into hours: 65 gives "1:05" and 3600 gives "60:00".
const EnergySystemService::Stringifier EnergySystemService::DefaultTimeUntilNextChargeStringfier =
    [](int seconds) { return base::Format("{0:0}:{1:00}", seconds / 60, seconds % 60); };

std::string EnergySystemService::Tag() {
    return StringLoggingExtensions::Colored("EnergySystemService", Colors::green);
}

void EnergySystemService::Log(const std::string& text) {
    engine::Debug::Log(Tag() + " " + text);
}

void EnergySystemService::Init() {
    AdjustForShiftInServerTime();
}

base::DateTime EnergySystemService::Now() {
    return serverTime ? serverTime->GetLocalTime() : base::DateTime::UtcNow();
}

int EnergySystemService::MaxEnergy() {
    return generalParameterConfigModel ? generalParameterConfigModel->GetInt("EnergySystemMaxCharge", 0) : 0;
}

int EnergySystemService::MaxCooldownTimer() {
    const std::string text = generalParameterConfigModel
                                 ? generalParameterConfigModel->GetString("EnergySystemRechargeTime", "300")
                                 : std::string("300");
    int seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be a number, so "300s", "", "0" and "-5" all fall back to the default; a
    // zero would otherwise divide by zero when units are counted.
    if (error != std::errc{} || end != text.data() + text.size() || seconds <= 0) {
        engine::Debug::LogError(Tag() + " EnergySystemRechargeTime \"" + text +
                                "\" is not a positive number of "
                                "seconds; using 300");
        return kDefaultCooldown;
    }
    return seconds;
}

// Reading can write: index -1 means the wallet has no energy entry, and the player is then granted
// the maximum. The grant comes before the signal because listeners read the amount again.
int EnergySystemService::EnergyAmount() {
    if (currencyStateModel->GetIndex(kEnergy) == -1) {
        const int max = MaxEnergy();
        currencyStateModel->IncreaseCurrency(CurrenciesType::energy, max);
        if (energyChargeCompleteSignal) {
            energyChargeCompleteSignal->Dispatch();
        }
        return max;
    }
    return currencyStateModel->GetCurrencyAmount(CurrenciesType::energy);
}

// All or nothing: with 3 held, a request for 5 changes nothing and raises no signal.
void EnergySystemService::ConsumeEnergy(int energyToConsume) {
    if (EnergyAmount() < energyToConsume) {
        return;
    }
    currencyStateModel->DecreaseCurrency(CurrenciesType::energy, energyToConsume);
    Log("Consuming energy by " + std::to_string(energyToConsume));
    if (energyConsumedCompleteSignal) {
        energyConsumedCompleteSignal->Dispatch();
    }
}

void EnergySystemService::ChargeEnergy(int energyToCharge, bool allowOvercharge) {
    const int amount = EnergyAmount();
    const int max = MaxEnergy();
    if (amount == max) {
        Log("Energy full - skipping charge");
        return;
    }
    int charge = energyToCharge;
    if (!allowOvercharge) {
        // With 3 of 5 held and 4 earned, this gives 2. When overcharged, say 7 of 5, the room is
        // -2, which the next step raises to 0 so that a charge never takes energy away.
        charge = std::min(charge, max - amount);
    }
    charge = std::max(charge, 0);
    // Written before the first-run check, so a first run gets no units but does start its wait
    // from now.
    energyStateModel->set_LastChargeTime(Now().ToString());
    if (FirstTimeRun()) {
        Log("First time run - skipping charge");
        return;
    }
    Log("Charging energy by " + std::to_string(charge));
    currencyStateModel->IncreaseCurrency(CurrenciesType::energy, charge);
    if (energyChargeCompleteSignal) {
        energyChargeCompleteSignal->Dispatch();
    }
}

// Asking uses up the answer: the first call stores the key, and later calls return false.
bool EnergySystemService::FirstTimeRun() {
    if (LMPlayerPrefs::HasKey("firstTimer")) {
        return false;
    }
    LMPlayerPrefs::SetValue("firstTimer", 1);
    return true;
}

base::TimeSpan EnergySystemService::CalcTimeSinceLastCharge() {
    const std::string stored = energyStateModel->LastChargeTime();
    // Without a server time there is no conversion either, so that case takes the same path as an
    // unreadable text: the wait restarts and zero is returned.
    const auto last = serverTime ? serverTime->ToLocal(stored) : std::nullopt;
    if (!last) {
        engine::Debug::LogError(Tag() + " unreadable last charge time \"" + stored + "\"; counting from now");
        energyStateModel->set_LastChargeTime(Now().ToString());
        return base::TimeSpan::Zero;
    }
    // Can be negative when the clock went back; TimeLeftUntilNextCharge handles that.
    return Now() - *last;
}

std::string EnergySystemService::TimeLeftUntilNextCharge(const Stringifier& timeLeftStringifer) {
    const Stringifier& format =
        timeLeftStringifer ? timeLeftStringifer : DefaultTimeUntilNextChargeStringfier;
    // Must come first, or a clock jump of years would be credited as earned energy.
    AdjustForShiftInServerTime();
    base::TimeSpan elapsed = CalcTimeSinceLastCharge();
    if (elapsed < base::TimeSpan::Zero) {
        Log("TimeLeftUntilNextCharge - possible time manipulation, time since last charge : " +
            std::to_string(elapsed.Seconds()));
        energyStateModel->set_LastChargeTime(Now().ToString());
        elapsed = base::TimeSpan::Zero;
    }
    const int cooldown = MaxCooldownTimer();
    // Strictly greater, so at exactly 300 of 300 seconds the result is "0:00" and the charge
    // follows on a later call. Past that point the division below gives at least 1.
    if (elapsed.TotalSeconds() > cooldown && EnergyAmount() != MaxEnergy()) {
        // Years without a charge do not overflow the count of units earned.
        const auto units = static_cast<std::int64_t>(elapsed.TotalSeconds()) / cooldown;
        // With 700 seconds and a cooldown of 300 this asks for 2 units. The charge moves the last
        // charge time to now, so the elapsed time has to be read again.
        ChargeEnergy(static_cast<int>(std::min<std::int64_t>(units, std::numeric_limits<int>::max())), false);
        elapsed = CalcTimeSinceLastCharge();
    }
    const std::int64_t leftSeconds = cooldown - static_cast<std::int64_t>(elapsed.TotalSeconds());
    // An overdue wait of whatever size becomes -1 before narrowing, so a huge value cannot wrap
    // into a plausible positive int.
    int left = leftSeconds < 0 ? -1 : static_cast<int>(leftSeconds);
    if (left < 0) {
        engine::Debug::LogError(Tag() +
                                " TimeLeftUntilNextCharge ERROR : " + std::to_string(elapsed.Seconds()));
        left = kDefaultCooldown;
    }
    return format(left);
}

void EnergySystemService::AdjustForShiftInServerTime() {
    if (!energyStateModel || !serverTime) {
        return;
    }
    const std::string stored = energyStateModel->LastChargeTime();
    const auto last = serverTime->ToLocal(stored);
    if (!last) {
        engine::Debug::LogError(Tag() +
                                " ERROR - Could not adjust last charge for shift in server time. "
                                "unreadable last charge time \"" +
                                stored + "\"");
        return;
    }
    // A gap of up to 365 days counts as a genuine absence and is left alone.
    if (Now() - *last <= base::TimeSpan::FromHours(365 * 24.0)) {
        return;
    }
    Log("AdjustForShiftInServerTime - shift in time since last charge");
    const base::DateTime persisted = serverTime->GetPersistedServerTime();
    // The part of the wait that had passed by the saved time. With the last charge at 10:00, the
    // saved time at 10:02 and a clock now years ahead, the difference is two minutes; the last
    // charge becomes now minus two minutes, leaving 180 of 300 seconds.
    const base::TimeSpan difference = persisted - *last;
    if (difference <= base::TimeSpan::Zero) {
        return;
    }
    Log("Restting last charge time due to shift in server time");
    try {
        // Date arithmetic can leave the valid range and throw. The result is computed before it is
        // stored, so such a failure keeps the old time.
        const std::string adjusted = (Now() - difference).ToString();
        energyStateModel->set_LastChargeTime(adjusted);
        Log(base::Format(
            "Adjusted for shift in server time - lastCharge:{0}, serverTimeWhenLastWentToBackground:{1} "
            "difference:{2} setting last charge time to: {3}",
            last->ToString(), persisted.ToString(), difference.ToString(), adjusted));
    } catch (const std::exception& e) {
        engine::Debug::LogError(Tag() + " ERROR - Could not adjust last charge for shift in server time. " +
                                e.what());
    }
}

} // namespace fw
