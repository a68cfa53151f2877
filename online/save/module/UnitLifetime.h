#pragma once
// UnitLifetime: a save unit's lifetime token. What may outlive the unit (a client's handler, the
// unit's own coroutines resumed by a server answer, a popup or a clock) takes a Watch while the unit
// lives and asks it after every wait; once the unit is gone it touches nothing of the unit:
//
//     const UnitLifetime::Watch life = _lifetime.Take();
//     co_await read;
//     if (life.IsGone()) {
//         co_return;
//     }
//
// A member of its unit, so it goes with the unit; main thread only.

#include <memory>

namespace online {

class UnitLifetime {
public:
    class Watch {
    public:
        Watch() = default;
        // The unit went since the watch was taken; true for a watch never taken.
        bool IsGone() const { return token_.expired(); }

    private:
        friend class UnitLifetime;
        explicit Watch(std::weak_ptr<const bool> token) : token_(std::move(token)) {}
        std::weak_ptr<const bool> token_;
    };

    UnitLifetime() = default;
    // A copied unit is another unit: it gets a token of its own.
    UnitLifetime(const UnitLifetime&) : UnitLifetime() {}
    UnitLifetime& operator=(const UnitLifetime&) { return *this; }

    Watch Take() const { return Watch(token_); }

private:
    std::shared_ptr<const bool> token_ = std::make_shared<bool>(true);
};

} // namespace online
