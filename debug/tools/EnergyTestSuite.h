#pragma once
// EnergyTestSuite: consumes and charges one energy through the framework's energy service.
#include "debug/tools/TestSuite.h"
#include "framework/services/EnergySystemService.h"

#include <memory>

namespace debugtools {

class EnergyTestSuite : public TestSuite {
    HF_INJECTABLE(EnergyTestSuite, TestSuite);

public:
    HF_INJECT(std::shared_ptr<fw::EnergySystemService>, energySystemService);

    void Init();
    HF_POST_CONSTRUCT(Init);
};

} // namespace debugtools
