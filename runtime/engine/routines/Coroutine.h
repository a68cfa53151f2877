#pragma once
// The handle of a started routine, returned by RoutineRunner::Start. Cheap to copy; it stays valid
// after the routine ended (also when it ended inside Start) and then reports finished. Another
// routine can yield it to wait for that routine's end. A default-constructed handle is "none": it
// has id 0 and reads as finished.

#include <compare>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Coroutine {
public:
    Coroutine() = default;

    // True once the routine has ended in any way: finished, stopped, failed, or its host was freed.
    bool IsFinished() const { return !state_ || state_->finished; }
    // Unique in the process; 0 for "none".
    std::uint64_t Id() const { return state_ ? state_->id : 0; }
    // The name given to Start (empty when none was given).
    const std::string& Name() const;

    explicit operator bool() const { return state_ != nullptr; }
    bool operator==(const Coroutine& other) const { return Id() == other.Id(); }
    auto operator<=>(const Coroutine& other) const { return Id() <=> other.Id(); }

private:
    friend class RoutineRunner;
    struct State {
        std::uint64_t id = 0;
        std::string name;
        bool finished = false;
    };
    explicit Coroutine(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

} // namespace engine
