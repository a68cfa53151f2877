#pragma once
// TeamsTestSuite: the player's country through the regional service and a team search by name.
#include "debug/tools/TestSuite.h"
#include "framework/net/ITeamSyncService.h"
#include "framework/net/RegionalService.h"

#include <memory>

namespace debugtools {

class TeamsTestSuite : public TestSuite {
    HF_INJECTABLE(TeamsTestSuite, TestSuite);

public:
    HF_INJECT(std::shared_ptr<fw::RegionalService>, regionalService);
    HF_INJECT(std::shared_ptr<fw::ITeamSyncService>, teamSyncService);

    void Init();
    HF_POST_CONSTRUCT(Init);
};

} // namespace debugtools
