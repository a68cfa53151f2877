#pragma once
// SocialTestSuite: starts the games-platform service and opens its leaderboard and achievements;
// the tester judges the platform's own screens.
#include "debug/tools/TestSuite.h"
#include "framework/net/NetworkCheck.h"
#include "framework/services/KernelServices.h"

#include <memory>

namespace debugtools {

class SocialTestSuite : public TestSuite {
    HF_INJECTABLE(SocialTestSuite, TestSuite);

public:
    HF_INJECT(std::shared_ptr<fw::ISocialService>, socialService);
    HF_INJECT(std::shared_ptr<fw::NetworkCheck>, networkCheck);

    void Init();
    HF_POST_CONSTRUCT(Init);
};

} // namespace debugtools
