#pragma once
// GameFirebaseRemoteConfigTest: the remote-configuration test panel of the debug tools. Init hooks it
// up: listeners on the SDK's fetch-completed and value-provider-ready events, which only log, and
// the panel's entries of the debug menu. The remote-configuration facade calls Init first thing in
// its own Init. State per engine world; Init a second time changes nothing. Main thread only.

#include <string>
#include <vector>

namespace debugtools {

class GameFirebaseRemoteConfigTest {
public:
    static void Init();
    // The debug-menu entries the panel registered (empty before Init). The menu itself is not part
    // of this build, so the entries do nothing yet.
    static std::vector<std::string> MenuEntries();
};

} // namespace debugtools
