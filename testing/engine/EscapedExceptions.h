#pragma once
// The engine fixture fails a test in which an exception left an engine callback, a frame hook, a
// routine step, a tween's action or callback, or a signal's listener (the engine logs those as
// exceptions and goes on, so without the check a test whose outcome never came could still pass).
// A test that means to throw says so first.

namespace hftest {

// The current test expects exceptions to escape into the engine's log; the fixture lets them pass.
void ExpectEscapedExceptions();

} // namespace hftest
