#include "debug/tools/EnergyTestSuite.h"

#include "framework/services/EnergySystemService.h"

namespace debugtools {

void EnergyTestSuite::Init() {
    auto energy = energySystemService;
    AddTest(
        [energy](const auto& report) {
            energy->ConsumeEnergy(1);
            report(TestCaseResult::Create(TestCaseResultCode::Success, "Success!"));
        },
        "Consume Energy", "", true, "");
    AddTest(
        [energy](const auto& report) {
            energy->ChargeEnergy(1, false);
            report(TestCaseResult::Create(TestCaseResultCode::Success, "Success!"));
        },
        "Charge Energy", "", true, "");
}

} // namespace debugtools
