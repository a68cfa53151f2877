#pragma once
// A test seam of the preferences store (PlayerPrefs): a gate asked before each write of its file, so
// that a test can play a process that stops after a given write. Main thread only, like the store.

#include <functional>

namespace engine {

// A false answer of the gate drops the write as a process that stopped before it would (Save
// answers true, the file keeps what it had). None: every write goes.
void SetPlayerPrefsWriteGateForTests(std::function<bool()> gate);

} // namespace engine
