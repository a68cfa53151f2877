#pragma once
// What a routine step yields, and so what the runner waits for before the next step:
//   nullptr                      the next frame
//   WaitForSeconds{s}            s seconds of scaled game time, measured from the yield
//   WaitForSecondsRealtime{s}    s seconds of real time, measured from the yield
//   WaitForEndOfFrame{}          the end of the current frame
//   WaitForFixedUpdate{}         the next fixed step
//   WaitUntil{p} / WaitWhile{p}  until p() is true / while p() is true; tested at the yield, then
//                                once per frame
//   AsyncOperationPtr            the operation being done
//   Coroutine                    the end of that started routine
//   Routine (moved in)           a nested routine, run as a child to its end (its yields honoured)
//   shared_ptr<CustomYieldInstruction>  while keepWaiting(); tested at the yield, then once per frame
// Values are copyable, so a routine that advances another one can yield its Current() onwards.

#include "runtime/engine/core/AsyncOperation.h"
#include "runtime/engine/routines/Coroutine.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <variant>

namespace engine {

class Routine;

struct WaitForSeconds {
    float seconds = 0.0f;
};

struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};

struct WaitForEndOfFrame {};

struct WaitForFixedUpdate {};

struct WaitUntil {
    std::function<bool()> predicate;
};

struct WaitWhile {
    std::function<bool()> predicate;
};

// A wait defined by its own test, made by game code (a server answer pending, a state reached).
// Owned by shared pointer by whoever yields it.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    // The routine stays suspended while this is true.
    virtual bool keepWaiting() = 0;
};

using CustomYieldInstructionPtr = std::shared_ptr<CustomYieldInstruction>;

using YieldValue = std::variant<std::nullptr_t, WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame,
                                WaitForFixedUpdate, WaitUntil, WaitWhile, AsyncOperationPtr, Coroutine,
                                std::shared_ptr<Routine>, CustomYieldInstructionPtr>;

} // namespace engine
