#pragma once
// ABTestDDNAEvent: the analytics event "removeUsers" of the A/B tests, sent once per test for a
// player the test excluded. Class-level; it marks the result as sent and saves it. Offline it
// sends nothing and leaves the mark off, so a later start sends it.

#include "game/core/ABTestResultData.h"

namespace game {

class ABTestDDNAEvent {
public:
    // Sends the event for an excluded result that has not sent it yet, while online.
    static void SendRemoveUsersEvent(const ABTestResultDataPtr& result);
};

} // namespace game
