#pragma once
// EventsTestSuite: the framework's live events: names the player, registers to the first
// available event, reads the leaderboards of the first current event and raises its score. The
// network, the events and the player's name are asked each time a case is pressed.
#include "debug/tools/TestSuite.h"
#include "framework/net/NetworkCheck.h"
#include "framework/services/events/EventSystemService.h"
#include "framework/services/social/SocialStateModel.h"

#include <memory>

namespace debugtools {

class EventsTestSuite : public TestSuite {
    HF_INJECTABLE(EventsTestSuite, TestSuite);

public:
    HF_INJECT(std::shared_ptr<fw::EventSystemService>, eventSystemService);
    HF_INJECT(std::shared_ptr<fw::SocialStateModel>, socialStateModel);
    HF_INJECT(std::shared_ptr<fw::NetworkCheck>, networkCheck);

    void Init();
    HF_POST_CONSTRUCT(Init);
};

} // namespace debugtools
